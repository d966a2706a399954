"""The pictures shown while something loads: the battle loading screen's five pictures
("UIResource/loading_00<n>_En", a place with heroines standing in it, full screen) and the
download window's eight heroine profiles ("UIResource/Profile_0<n>_En", a head-and-shoulders
portrait on a washed tile with a gold frame)."""
import os

import cairo

import draw
import sprites
import story_pictures

# The loading pictures: a place and who stands in it.
LOADING = [("story_bg_castle_day", ["aster", "brielle"]),
           ("story_bg_forest", ["corra", "esme"]),
           ("story_bg_gate", ["delphine", "fenna", "gwen"]),
           ("story_bg_harbor", ["halle", "iris"]),
           ("story_bg_camp_night", ["juno", "kira", "lumi"])]
# The download window's profiles, by the colour each tile is washed in.
PROFILES = [("aster", "azure"), ("brielle", "rose"), ("corra", "mint"), ("delphine", "teal"),
            ("esme", "violet"), ("fenna", "amber"), ("gwen", "steel"), ("halle", "ember")]
PROFILE_SIZE = 320


def _loading(place, people, built):
    w, h = 1280, 720
    s = story_pictures.scene(place, people, built, w, h, True)
    # A band darkened at the foot, where the loading screen writes its tip and gauge.
    ctx = cairo.Context(s)
    g = cairo.LinearGradient(0, h * 0.72, 0, h)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.55)
    ctx.rectangle(0, h * 0.72, w, h * 0.28)
    ctx.set_source(g)
    ctx.fill()
    return s


def _profile(key, wash, built):
    size = PROFILE_SIZE
    s, ctx = draw.surface(size, size)
    draw.rounded_rect(ctx, 0, 0, size, size, size * 0.08)
    ctx.clip()
    g = cairo.LinearGradient(0, 0, 0, size)
    g.add_color_stop_rgba(0, *draw.lighter(draw.named(wash), 0.3))
    g.add_color_stop_rgba(1, *draw.mix(draw.named(wash), draw.ui("panel"), 0.55))
    ctx.set_source(g)
    ctx.paint()
    if key in built:
        entry = built[key]
        focus, span = sprites.head_focus(entry)
        span *= 1.8
        focus = (focus[0], focus[1] + span * 0.04)
        ctx.set_source_surface(sprites.figure_picture(entry, size, size, focus, span, None, "smile"), 0, 0)
        ctx.paint()
    ctx.reset_clip()
    sprites.frame(ctx, size, size, draw.ui("gold"), width=6.0, radius=size * 0.08)
    return s


def build(out, resources, built):
    ui = os.path.join(resources, "UIResource")
    for i, (place, people) in enumerate(LOADING, start=1):
        out.png(_loading(place, people, built), os.path.join(ui, "loading_%03d_En.png" % i))
    for i, (key, wash) in enumerate(PROFILES, start=1):
        out.png(_profile(key, wash, built), os.path.join(ui, "Profile_%02d_En.png" % i))
