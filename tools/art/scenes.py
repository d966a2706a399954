"""Scene pictures: the story's backgrounds, the title's background and the small built-in
pictures of the story and mission screens.

Story backgrounds are named by the story's scenario files ("story_bg_<place>"); each is drawn
in the layers of ART.md (sky, far, near, ground) in muted tones, with the shapes of its place
(towers, trees, a gate, tents, masts, rocks). Shapes that repeat (hills, trees, waves) are
placed by a stable hash of the name, never at random, so the same name gives the same bytes.
"""

import math
import os
import re

import cairo

import draw
import widgets

WIDTH, HEIGHT = 1280, 720
STORY_BG = re.compile(r"\bstory_bg_[a-z0-9_]+")

# Per place: sky top and bottom, far and near layer, ground; any other place takes "plain".
PLACES = {
    "castle_day": ("#7fa6c8", "#c9d8e0", "#7b8aa0", "#5d6a7e", "#6f7a5a"),
    "forest": ("#7fa0a4", "#c4d2c4", "#4f6e5a", "#3c5646", "#4a5e3e"),
    "gate": ("#8aa0bc", "#d4d6d4", "#7a8694", "#636c78", "#6c6656"),
    "camp_night": ("#1c2438", "#36405a", "#2a3246", "#20283a", "#2a3026"),
    "harbor": ("#86a8c4", "#d6dcd8", "#6e8aa2", "#4e6a86", "#5a6e84"),
    "cave": ("#2a2a32", "#3e3c44", "#34323a", "#28262e", "#3a3634"),
    "plain": ("#8aa4bc", "#d0d8dc", "#7a8a9a", "#5e6c7c", "#6a7458"),
    # The title: a castle on its hill at dusk, dark enough for the emblem and the words.
    "title": ("#121628", "#4a3a5a", "#2a2c44", "#1c1e32", "#181a2a"),
}


class Steps:
    """A stable sequence of numbers in [0, 1) from a name."""

    def __init__(self, name):
        self.state = draw.fnv(name) or 1

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / float(0x80000000)


def _fill(ctx, colour):
    ctx.set_source_rgba(*colour)
    ctx.fill()


def _glow(ctx, centre, inner, outer, colour):
    """A round light over the whole picture, fading from `colour` at `inner` to nothing at
    `outer` pixels from `centre`."""
    glow = cairo.RadialGradient(centre[0], centre[1], inner, centre[0], centre[1], outer)
    glow.add_color_stop_rgba(0, *colour)
    glow.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0.0)
    ctx.set_source(glow)
    ctx.rectangle(0, 0, WIDTH, HEIGHT)
    ctx.fill()


def _ridge(ctx, steps, base_y, height, colour, bumps):
    """A layer of hills across the picture, its top between base_y - height and base_y."""
    ctx.move_to(0, HEIGHT)
    ctx.line_to(0, base_y)
    step = WIDTH / bumps
    for i in range(bumps + 1):
        x = i * step
        y = base_y - height * (0.35 + 0.65 * steps.next())
        ctx.curve_to(x - step * 0.6, base_y - height * 0.2, x - step * 0.4, y, x, y)
    ctx.line_to(WIDTH, HEIGHT)
    ctx.close_path()
    _fill(ctx, colour)


def _towers(ctx, colour, ground):
    for x, w, h in ((340, 90, 300), (470, 160, 220), (660, 110, 340), (800, 150, 230), (980, 90, 280)):
        ctx.rectangle(x, ground - h, w, h)
        _fill(ctx, colour)
        for k in range(int(w // 30)):
            ctx.rectangle(x + 6 + k * 30, ground - h - 18, 18, 18)
            _fill(ctx, colour)
        ctx.move_to(x + w / 2 - 8, ground - h * 0.7)
        ctx.line_to(x + w / 2 + 8, ground - h * 0.7)
        ctx.line_to(x + w / 2 + 8, ground - h * 0.7 + 36)
        ctx.line_to(x + w / 2 - 8, ground - h * 0.7 + 36)
        ctx.close_path()
        _fill(ctx, draw.darker(colour, 0.35))


def _trees(ctx, steps, colour, ground, count, scale):
    for i in range(count):
        x = (i + 0.5) * WIDTH / count + (steps.next() - 0.5) * 60
        h = scale * (0.7 + 0.5 * steps.next())
        ctx.rectangle(x - h * 0.05, ground - h * 0.3, h * 0.1, h * 0.3)
        _fill(ctx, draw.darker(colour, 0.3))
        for k, r in enumerate((0.34, 0.28, 0.2)):
            ctx.move_to(x - h * r, ground - h * (0.25 + k * 0.22))
            ctx.line_to(x, ground - h * (0.62 + k * 0.2))
            ctx.line_to(x + h * r, ground - h * (0.25 + k * 0.22))
            ctx.close_path()
            _fill(ctx, colour)


def _gate(ctx, colour, ground):
    ctx.rectangle(380, ground - 360, 520, 360)
    _fill(ctx, colour)
    ctx.move_to(540, ground)
    ctx.line_to(540, ground - 180)
    ctx.arc(640, ground - 180, 100, math.pi, 2 * math.pi)
    ctx.line_to(740, ground)
    ctx.close_path()
    _fill(ctx, draw.darker(colour, 0.5))
    for k in range(9):
        ctx.rectangle(380 + k * 60, ground - 384, 36, 24)
        _fill(ctx, colour)


def _camp(ctx, colour, ground):
    for x, w in ((260, 220), (820, 260)):
        ctx.move_to(x, ground)
        ctx.line_to(x + w / 2, ground - w * 0.7)
        ctx.line_to(x + w, ground)
        ctx.close_path()
        _fill(ctx, colour)
        ctx.move_to(x + w * 0.42, ground)
        ctx.line_to(x + w / 2, ground - w * 0.3)
        ctx.line_to(x + w * 0.58, ground)
        ctx.close_path()
        _fill(ctx, draw.darker(colour, 0.5))
    # The fire and its glow, the brightest thing of the night.
    _glow(ctx, (640, ground - 30), 10, 260, (1.0, 0.7, 0.35, 0.45))
    for dx, h, c in ((-18, 70, "#e0803a"), (14, 56, "#e0a040"), (0, 90, "#f0c060")):
        ctx.move_to(640 + dx - 22, ground - 8)
        ctx.curve_to(640 + dx - 20, ground - h * 0.6, 640 + dx, ground - h * 0.7, 640 + dx, ground - h)
        ctx.curve_to(640 + dx, ground - h * 0.7, 640 + dx + 20, ground - h * 0.6, 640 + dx + 22, ground - 8)
        ctx.close_path()
        _fill(ctx, draw.rgba(c))
    for i in range(40):
        x = (draw.fnv("star%d" % i) % WIDTH)
        y = (draw.fnv("sky%d" % i) % int(ground * 0.6))
        ctx.arc(x, y, 1.6, 0, 2 * math.pi)
        _fill(ctx, (0.9, 0.92, 1.0, 0.7))


def _harbor(ctx, steps, colour, ground):
    ctx.rectangle(0, ground - 20, WIDTH, HEIGHT - ground + 20)
    _fill(ctx, draw.rgba("#4a6a8a"))
    for i in range(18):
        x = steps.next() * WIDTH
        y = ground + steps.next() * (HEIGHT - ground)
        ctx.move_to(x - 30, y)
        ctx.curve_to(x - 10, y - 6, x + 10, y - 6, x + 30, y)
        ctx.set_source_rgba(1, 1, 1, 0.35)
        ctx.set_line_width(3)
        ctx.stroke()
    for x, w in ((180, 300), (760, 360)):
        ctx.move_to(x, ground - 40)
        ctx.line_to(x + w, ground - 40)
        ctx.line_to(x + w - 40, ground + 10)
        ctx.line_to(x + 40, ground + 10)
        ctx.close_path()
        _fill(ctx, colour)
        ctx.rectangle(x + w / 2 - 5, ground - 300, 10, 260)
        _fill(ctx, colour)
        ctx.move_to(x + w / 2 + 8, ground - 290)
        ctx.line_to(x + w / 2 + 8, ground - 80)
        ctx.line_to(x + w * 0.95, ground - 90)
        ctx.close_path()
        _fill(ctx, draw.rgba("#d8d4c8"))


def _cave(ctx, steps, colour, ground):
    # The cave's mouth: the light beyond, framed by rock above and the floor below.
    _glow(ctx, (640, ground - 160), 40, 420, (0.55, 0.6, 0.62, 0.6))
    ctx.move_to(0, 0)
    ctx.line_to(WIDTH, 0)
    for i in range(12, -1, -1):
        x = i * WIDTH / 12
        y = 80 + steps.next() * 120 + (60 if 3 < i < 9 else 200)
        ctx.line_to(x, y)
    ctx.close_path()
    _fill(ctx, colour)
    for i in range(9):
        x = 60 + i * 145 + steps.next() * 40
        h = 40 + steps.next() * 90
        ctx.move_to(x - 26, 160 + (40 if 3 < i < 7 else 160))
        ctx.line_to(x, 160 + (40 if 3 < i < 7 else 160) + h)
        ctx.line_to(x + 26, 160 + (40 if 3 < i < 7 else 160))
        ctx.close_path()
        _fill(ctx, colour)


def story_background(name):
    place = name[len("story_bg_"):]
    sky_top, sky_bottom, far, near, ground_colour = (draw.rgba(c) for c in PLACES.get(place, PLACES["plain"]))
    s, ctx = draw.surface(WIDTH, HEIGHT)
    sky = cairo.LinearGradient(0, 0, 0, HEIGHT * 0.7)
    sky.add_color_stop_rgba(0, *sky_top)
    sky.add_color_stop_rgba(1, *sky_bottom)
    ctx.set_source(sky)
    ctx.rectangle(0, 0, WIDTH, HEIGHT)
    ctx.fill()
    steps = Steps(name)
    ground = HEIGHT * 0.74
    _ridge(ctx, steps, HEIGHT * 0.6, 170, far, 6)
    if place in ("castle_day", "title"):
        _towers(ctx, near, ground)
    elif place == "forest":
        _trees(ctx, steps, far, ground - 30, 9, 300)
        _trees(ctx, steps, near, ground, 6, 420)
    elif place == "gate":
        _gate(ctx, near, ground)
    elif place == "camp_night":
        _ridge(ctx, steps, HEIGHT * 0.68, 90, near, 5)
    elif place == "cave":
        pass
    elif place != "harbor":
        _ridge(ctx, steps, HEIGHT * 0.68, 110, near, 5)
    ctx.rectangle(0, ground, WIDTH, HEIGHT - ground)
    _fill(ctx, ground_colour)
    ctx.rectangle(0, ground, WIDTH, 6)
    _fill(ctx, draw.lighter(ground_colour, 0.15))
    if place == "camp_night":
        _camp(ctx, near, ground)
    elif place == "harbor":
        _harbor(ctx, steps, near, ground)
    elif place == "cave":
        _cave(ctx, steps, near, ground)
    return s


def auto_button(size, on):
    """The story's automatic-reading toggle: a play mark, gold when on."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, c - 2, 0, 2 * math.pi)
    _fill(ctx, draw.ui("gold") if on else draw.ui("slate"))
    ctx.arc(c, c, c - 6, 0, 2 * math.pi)
    _fill(ctx, draw.ui("gold_dark") if on else draw.ui("slate_dark"))
    r = size * 0.2
    for k in (0, 1):
        ctx.move_to(c - r * 1.1 + k * r, c - r)
        ctx.line_to(c - r * 0.1 + k * r, c)
        ctx.line_to(c - r * 1.1 + k * r, c + r)
        ctx.close_path()
        _fill(ctx, draw.ui("white") if on else draw.ui("slate_light"))
    return s


def trophy(size, colour, empty=False):
    """A cup on a stand; an empty place is its outline only."""
    s, ctx = draw.surface(size, size)
    w = size
    ctx.move_to(w * 0.28, w * 0.18)
    ctx.line_to(w * 0.72, w * 0.18)
    ctx.curve_to(w * 0.72, w * 0.5, w * 0.6, w * 0.6, w * 0.54, w * 0.62)
    ctx.line_to(w * 0.54, w * 0.74)
    ctx.line_to(w * 0.66, w * 0.82)
    ctx.line_to(w * 0.34, w * 0.82)
    ctx.line_to(w * 0.46, w * 0.74)
    ctx.line_to(w * 0.46, w * 0.62)
    ctx.curve_to(w * 0.4, w * 0.6, w * 0.28, w * 0.5, w * 0.28, w * 0.18)
    ctx.close_path()
    if empty:
        ctx.set_source_rgba(*draw.ui("slate_light"))
        ctx.set_dash([6, 4])
        ctx.set_line_width(3)
        ctx.stroke()
        return s
    ctx.set_source_rgba(*colour)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(colour))
    ctx.set_line_width(2.5)
    ctx.stroke()
    for side in (-1, 1):
        ctx.arc(w * 0.5 + side * w * 0.25, w * 0.3, w * 0.09, 0, 2 * math.pi)
        ctx.set_source_rgba(*colour)
        ctx.set_line_width(w * 0.04)
        ctx.stroke()
    widgets.star(ctx, w * 0.5, w * 0.36, w * 0.1, draw.lighter(colour, 0.5))
    return s


def story_background_names(content):
    names = set()
    folder = os.path.join(content, "story")
    for root, _, files in os.walk(folder):
        for file in sorted(files):
            if file.endswith((".csv", ".txt", ".json")):
                with open(os.path.join(root, file), encoding="utf-8", errors="replace") as f:
                    names.update(STORY_BG.findall(f.read()))
    return sorted(names)


def stage_background_names(content):
    """The stage table's information backgrounds (its column "info_background")."""
    names = set()
    with open(os.path.join(content, "tables", "Stage.csv"), encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split(",")
            if len(cells) > 19 and cells[19].startswith("bg_"):
                names.add(cells[19])
    return sorted(names)


def stage_background(name):
    """A stage's information background at half the screen: a story place chosen by the
    name's world, darker for the hard stages."""
    places = sorted(PLACES)
    digits = "".join(ch for ch in name if ch.isdigit())
    place = places[(int(digits) if digits else len(name)) % len(places)]
    full = story_background("story_bg_" + place)
    s, ctx = draw.surface(WIDTH // 2, HEIGHT // 2)
    ctx.scale(0.5, 0.5)
    ctx.set_source_surface(full, 0, 0)
    ctx.paint()
    if name.endswith("_hard"):
        ctx.set_source_rgba(0.25, 0.05, 0.08, 0.35)
        ctx.paint()
    return s


def table_column(content, table, column, prefix):
    """The distinct values of a content table's `column` that start with `prefix`."""
    names = set()
    with open(os.path.join(content, "tables", table), encoding="utf-8") as f:
        for line in f:
            cells = line.rstrip("\n").split(",")
            if len(cells) > column and cells[column].startswith(prefix):
                names.add(cells[column])
    return sorted(names)


def screen_background_names(content):
    """The screen pictures a table or a world names that the committed folder does not hold:
    the stage screen's world backgrounds (world 0 is the first-play stages'), the guild
    raid's stage backgrounds (its column "info_background")."""
    worlds = [0] + [int(w) for w in table_column(content, "World.csv", 0, "") if w.isdigit()]
    names = ["stage_lobby_bg_world_%02d" % w for w in sorted(set(worlds))]
    names += table_column(content, "Guild_raid_info.csv", 5, "bg_raid_")
    committed = os.path.join(content, "resources", "UIResource")
    return [n for n in names if not os.path.exists(os.path.join(committed, n + ".png"))]


def build(content, out, resources):
    for name in stage_background_names(content) + screen_background_names(content):
        out.png(stage_background(name), os.path.join(resources, "UIResource", name + ".png"))
    for name in story_background_names(content):
        out.png(story_background(name), os.path.join(resources, "StoryImages", "Backgrounds", name + ".png"))
    ui = os.path.join(resources, "UIResource")
    out.png(story_background("story_bg_title"), os.path.join(ui, "title_bg.png"))
    out.png(auto_button(64, True), os.path.join(ui, "story_auto_on.png"))
    out.png(auto_button(64, False), os.path.join(ui, "story_auto_off.png"))
    out.png(trophy(96, draw.ui("slate"), empty=True), os.path.join(ui, "achieve_trophy_empty.png"))
