"""The arenas' records: the history rows' win and loss plates."""

import pvp_battle
import draw


def result_plate(w, h, won):
    """A plate in the result's colour: green-gold for a win, a dark crimson for a loss."""
    s, _ = pvp_battle._plate(w, h, draw.ui("gold") if won else draw.named("crimson"))
    return s


def pvp_records_rules():
    return {
        "pvp_history_win": lambda: result_plate(96, 60, True),
        "pvp_history_lose": lambda: result_plate(96, 60, False),
    }
