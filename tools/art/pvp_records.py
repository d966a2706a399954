"""The arenas' records: the history rows' win and loss plates, and the account ranking board's
grade marks and ladder cells."""

import pvp_battle
import draw


def result_plate(w, h, won):
    """A plate in the result's colour: green-gold for a win, a dark crimson for a loss."""
    s, _ = pvp_battle._plate(w, h, draw.ui("gold") if won else draw.named("crimson"))
    return s


def pvp_records_rules():
    rules = {
        "pvp_history_win": lambda: result_plate(96, 60, True),
        "pvp_history_lose": lambda: result_plate(96, 60, False),
    }
    rules.update(rank_board_rules())
    return rules


TIER_COLOURS = ["bronze", "silver", "gold", "crimson"]


def _tier_colour(tier):
    name = TIER_COLOURS[tier]
    return draw.ui(name) if name == "gold" else draw.named(name)


def grade_mark(size, tier):
    """An account grade tier's mark: a shield of the tier's metal with one to four stars."""
    s, ctx = draw.surface(size, size)
    colour = _tier_colour(tier)
    pts = [(0.5, 0.06), (0.9, 0.2), (0.84, 0.62), (0.5, 0.94), (0.16, 0.62), (0.1, 0.2)]
    pvp_battle._polygon(ctx, [(size * x, size * y) for x, y in pts], colour)
    ctx.set_source_rgba(*draw.darker(colour, 0.5))
    ctx.set_line_width(2)
    ctx.move_to(size * pts[0][0], size * pts[0][1])
    for x, y in pts[1:]:
        ctx.line_to(size * x, size * y)
    ctx.close_path()
    ctx.stroke()
    stars = tier + 1
    for k in range(stars):
        cx = size * (0.5 + (k - (stars - 1) / 2.0) * 0.17)
        pvp_battle._star(ctx, cx, size * 0.46, size * 0.08, draw.lighter(colour, 0.6))
    return s


def grade_cell(w, h, lit, step):
    """A grade cell of the ladder: a dim plate, or lit in the step's brightness."""
    colour = draw.ui("gold") if lit else draw.ui("slate")
    if lit:
        colour = draw.lighter(colour, 0.15 * step)
    s, _ = pvp_battle._plate(w, h, colour, radius=6)
    return s


def rank_board_rules():
    rules = {"account_grade_tier": lambda: grade_cell(46, 52, False, 0)}
    for tier in range(4):
        rules["account_grade_mark_%d" % tier] = (lambda t=tier: grade_mark(96, t))
    for step in range(1, 4):
        rules["account_grade_step_%d" % step] = (lambda n=step: grade_cell(46, 52, True, n))
    return rules
