"""The story chapter screen's and the photo book's pictures: chapter covers, episode
pictures, the faction covers of the heroine stories, and the album's event pictures.

Written under <resources>/StoryImages: ChapterList (chapter covers), MissionList (episode
pictures) and Backgrounds (the album's pictures, which the viewer shows full screen). The
faction pictures ship under both spellings of the sixth faction ("larok" for the chapter
list, "laRok" for the open chapter and its episodes), so each lookup finds its file on a
case-sensitive file system.
"""
import math
import os

import cairo

import draw
import scenes
import sprites

# Factions 1 to 6 by their picture names, with the colour each cover is washed in.
FACTIONS = [("rosemary", "rose"), ("volkslock", "steel"), ("fairy", "mint"), ("zarensara", "amber"),
            ("asirian", "azure"), ("larok", "violet")]
NO_FACTION = ("!", "slate")

# The main chapters' covers and the episodes' pictures: a place and who stands in it.
CHAPTERS = {"img_story_chapter_1": ("story_bg_castle_day", ["aster"]),
            "img_story_chapter_2": ("story_bg_forest", ["brielle"])}
EPISODES = {"img_story_episode_11": ("story_bg_castle_day", ["aster"]),
            "img_story_episode_12": ("story_bg_gate", ["aster", "brielle"]),
            "img_story_episode_13": ("story_bg_gate", ["brielle"]),
            "img_story_episode_21": ("story_bg_forest", ["corra"]),
            "img_story_episode_22": ("story_bg_harbor", ["corra", "aster"]),
            "img_story_episode_23": ("story_bg_cave", ["brielle", "corra"])}
# The album: nine event pictures, 1280 by 720, named apart from the scenarios' "story_bg_"
# backgrounds that share their folder.
ALBUM = [("story_ecg_castle", "story_bg_castle_day", ["aster"]),
         ("story_ecg_gate", "story_bg_gate", ["aster", "brielle"]),
         ("story_ecg_vale", "story_bg_gate", ["brielle"]),
         ("story_ecg_camp", "story_bg_camp_night", ["aster", "corra"]),
         ("story_ecg_forest", "story_bg_forest", ["corra"]),
         ("story_ecg_harbor", "story_bg_harbor", ["brielle", "corra"]),
         ("story_ecg_plain", "story_bg_plain", ["aster"]),
         ("story_ecg_lantern", "story_bg_camp_night", ["lumi"]),
         ("story_ecg_company", "story_bg_castle_day", ["aster", "brielle", "corra"])]


def _colour(name):
    return draw.ui(name) if name in draw.PALETTE["ui"] else draw.named(name)


def scene(place, people, built, w, h, full_body):
    """The place's background scaled to w by h, with its people standing in a row."""
    s, ctx = draw.surface(w, h)
    back = scenes.story_background(place)
    ctx.save()
    scale = max(w / scenes.WIDTH, h / scenes.HEIGHT)
    ctx.translate((w - scenes.WIDTH * scale) / 2, (h - scenes.HEIGHT * scale) / 2)
    ctx.scale(scale, scale)
    ctx.set_source_surface(back, 0, 0)
    ctx.paint()
    ctx.restore()
    present = [key for key in people if key in built]
    for i, key in enumerate(present):
        entry = built[key]
        focus, span = sprites.full_focus(entry) if full_body else sprites.head_focus(entry)
        if not full_body:
            span *= 2.2
            focus = (focus[0], focus[1] - span * 0.22)
        fh = int(h * (0.82 if full_body else 1.0))
        fw = int(fh * 0.8)
        figure = sprites.figure_picture(entry, fw, fh, focus, span, None, "smile")
        x = (i + 1) * w / (len(present) + 1) - fw / 2
        ctx.set_source_surface(figure, x, h - fh)
        ctx.paint()
    return s


def framed(s, w, h):
    ctx = cairo.Context(s)
    sprites.frame(ctx, w, h, draw.ui("gold"), width=4.0, radius=8.0)
    return s


def faction_cover(name, colour, w, h):
    """A heroine story's cover: the faction's colour washed from the top, with its sigil."""
    s, ctx = draw.surface(w, h)
    base = _colour(colour)
    g = cairo.LinearGradient(0, 0, 0, h)
    g.add_color_stop_rgba(0, *draw.lighter(base, 0.25))
    g.add_color_stop_rgba(1, *draw.mix(base, draw.ui("panel"), 0.75))
    ctx.set_source(g)
    draw.rounded_rect(ctx, 0, 0, w, h, 8)
    ctx.fill()
    # The sigil: rays behind a diamond, as many rays as letters in the faction's name.
    cx, cy, r = w / 2, h * 0.42, min(w, h) * 0.28
    rays = max(3, len(name))
    ctx.set_source_rgba(*draw.lighter(base, 0.45)[:3], 0.35)
    for i in range(rays):
        a = 2 * math.pi * i / rays
        ctx.move_to(cx, cy)
        ctx.line_to(cx + math.cos(a - 0.12) * r * 1.6, cy + math.sin(a - 0.12) * r * 1.6)
        ctx.line_to(cx + math.cos(a + 0.12) * r * 1.6, cy + math.sin(a + 0.12) * r * 1.6)
        ctx.close_path()
        ctx.fill()
    ctx.move_to(cx, cy - r)
    ctx.line_to(cx + r * 0.7, cy)
    ctx.line_to(cx, cy + r)
    ctx.line_to(cx - r * 0.7, cy)
    ctx.close_path()
    ctx.set_source_rgba(*draw.lighter(base, 0.2))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(base))
    ctx.set_line_width(2.0)
    ctx.stroke()
    return framed(s, w, h)


def mission_cover(w, h):
    """The frame laid over a heroine episode's picture: a dark vignette at both ends."""
    s, ctx = draw.surface(w, h)
    g = cairo.LinearGradient(0, 0, w, 0)
    shadow = draw.ui("shadow")
    g.add_color_stop_rgba(0, shadow[0], shadow[1], shadow[2], 0.55)
    g.add_color_stop_rgba(0.3, shadow[0], shadow[1], shadow[2], 0.0)
    g.add_color_stop_rgba(0.7, shadow[0], shadow[1], shadow[2], 0.0)
    g.add_color_stop_rgba(1, shadow[0], shadow[1], shadow[2], 0.55)
    ctx.set_source(g)
    ctx.rectangle(0, 0, w, h)
    ctx.fill()
    return framed(s, w, h)


def locked(w, h):
    """A locked episode's picture: a slate panel with a padlock."""
    s, ctx = draw.surface(w, h)
    ctx.set_source_rgba(*draw.ui("slate_dark"))
    draw.rounded_rect(ctx, 0, 0, w, h, 8)
    ctx.fill()
    cx, cy = w / 2, h / 2 + 6
    ctx.set_source_rgba(*draw.ui("slate_light"))
    ctx.set_line_width(6)
    ctx.arc(cx, cy - 12, 14, math.pi, 0)
    ctx.stroke()
    draw.rounded_rect(ctx, cx - 22, cy - 12, 44, 34, 5)
    ctx.fill()
    return framed(s, w, h)


def build(out, resources, built):
    root = os.path.join(resources, "StoryImages")
    chapters = os.path.join(root, "ChapterList")
    missions = os.path.join(root, "MissionList")
    backgrounds = os.path.join(root, "Backgrounds")
    for name, (place, people) in sorted(CHAPTERS.items()):
        out.png(framed(scene(place, people, built, 240, 300, False), 240, 300), os.path.join(chapters, name + ".png"))
    for name, (place, people) in sorted(EPISODES.items()):
        out.png(framed(scene(place, people, built, 280, 156, False), 280, 156), os.path.join(missions, name + ".png"))
    for name, colour in FACTIONS + [NO_FACTION]:
        spellings = [name, "laRok"] if name == "larok" else [name]
        for spelled in spellings:
            out.png(faction_cover(name, colour, 240, 300),
                    os.path.join(chapters, "main_title_image_%s_1.png" % spelled))
            out.png(faction_cover(name, colour, 280, 156), os.path.join(missions, "mission_image_%s_1.png" % spelled))
            out.png(mission_cover(280, 156), os.path.join(missions, "mission_image_%s_1_cover.png" % spelled))
    out.png(locked(280, 156), os.path.join(missions, "mission_image_lock.png"))
    for name, place, people in ALBUM:
        out.png(scene(place, people, built, scenes.WIDTH, scenes.HEIGHT, True), os.path.join(backgrounds, name + ".png"))
