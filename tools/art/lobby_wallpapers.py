"""The lobby wallpapers' pictures: the skies of each period, the hills and town, the cat's
poses, clouds, the river, the sun and moon, stars, the seasonal beach scenes, the thumbnails
of the customisation list, the atlases that list each wallpaper's sprites, and the river's
material."""

import math
import os

import cairo

import draw

# Drawn at half the reference screen and stretched by the sprite renderers.
SKY_W, SKY_H = 640, 360

# Sky gradients (top, horizon) per period, from the palette's colours.
_SKIES = {
    "dawn": ("violet", "pink"),
    "morning": ("sky", "cream"),
    "afternoon": ("azure", "sky"),
    "evening": ("plum", "amber"),
    "night": ("navy", "violet"),
}


def _muted(c, t=0.25):
    """Backgrounds stay muted so figures stay the brightest things on screen."""
    return draw.mix(c, draw.named("ash"), t)


def sky(top, horizon):
    s, ctx = draw.surface(SKY_W, SKY_H)
    g = cairo.LinearGradient(0, 0, 0, SKY_H)
    g.add_color_stop_rgba(0, *_muted(draw.named(top)))
    g.add_color_stop_rgba(1, *_muted(draw.named(horizon), 0.15))
    ctx.set_source(g)
    ctx.paint()
    return s


def hills(night):
    """Two rows of rolling hills over the lower half, with a path."""
    s, ctx = draw.surface(SKY_W, SKY_H // 2)
    h = SKY_H // 2
    for row, (colour, base, amp) in enumerate((("moss", 0.35, 22), ("emerald", 0.6, 16))):
        c = _muted(draw.named(colour), 0.3)
        if night:
            c = draw.darker(c, 0.55)
        ctx.move_to(0, h)
        for x in range(0, SKY_W + 1, 8):
            y = h * base + amp * math.sin(x / (90.0 + 30 * row) + row)
            ctx.line_to(x, y)
        ctx.line_to(SKY_W, h)
        ctx.close_path()
        ctx.set_source_rgba(*c)
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(c))
        ctx.set_line_width(2)
        ctx.stroke()
    return s


def town(night):
    """A row of houses on a ridge; lit windows at night."""
    s, ctx = draw.surface(SKY_W, SKY_H // 2)
    h = SKY_H // 2
    ground = _muted(draw.named("stone"), 0.2)
    if night:
        ground = draw.darker(ground, 0.5)
    ctx.rectangle(0, h * 0.7, SKY_W, h * 0.3)
    ctx.set_source_rgba(*ground)
    ctx.fill()
    for i in range(9):
        x = 20 + i * 70
        w, hh = 50, 40 + (i * 17) % 30
        wall = _muted(draw.named("cream" if i % 2 else "wood"), 0.3)
        roof = _muted(draw.named("crimson" if i % 3 else "azure"), 0.35)
        if night:
            wall, roof = draw.darker(wall, 0.55), draw.darker(roof, 0.55)
        top = h * 0.7 - hh
        ctx.rectangle(x, top, w, hh)
        ctx.set_source_rgba(*wall)
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(wall))
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.move_to(x - 6, top)
        ctx.line_to(x + w / 2, top - 22)
        ctx.line_to(x + w + 6, top)
        ctx.close_path()
        ctx.set_source_rgba(*roof)
        ctx.fill_preserve()
        ctx.set_source_rgba(*draw.darkest(roof))
        ctx.stroke()
        ctx.rectangle(x + 18, top + 12, 14, 12)
        ctx.set_source_rgba(*(draw.named("lemon") if night else draw.darker(draw.named("sky"), 0.3)))
        ctx.fill()
    return s


def cat(pose, night):
    """The cat: sitting, lying or stretching; a darker coat and glowing eyes at night."""
    size = 96
    s, ctx = draw.surface(size, size)
    coat = draw.named("amber")
    if night:
        coat = draw.darker(coat, 0.5)
    edge = draw.darkest(coat)

    def blob(cx, cy, rx, ry):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgba(*coat)
        ctx.fill_preserve()
        ctx.set_source_rgba(*edge)
        ctx.set_line_width(2)
        ctx.stroke()

    if pose == "sit":
        blob(48, 62, 22, 26)
        head = (48, 30)
    elif pose == "lie":
        blob(50, 72, 34, 14)
        head = (22, 62)
    else:
        blob(52, 66, 32, 12)
        head = (80, 52)
    hx, hy = head
    for side in (-1, 1):
        ctx.move_to(hx + side * 6, hy - 8)
        ctx.line_to(hx + side * 14, hy - 22)
        ctx.line_to(hx + side * 16, hy - 4)
        ctx.close_path()
        ctx.set_source_rgba(*coat)
        ctx.fill_preserve()
        ctx.set_source_rgba(*edge)
        ctx.stroke()
    blob(hx, hy, 15, 13)
    eye = draw.named("eye_glow") if night else draw.named("charcoal")
    ctx.set_source_rgba(*eye)
    for side in (-1, 1):
        ctx.arc(hx + side * 6, hy - 1, 2.5, 0, 2 * math.pi)
        ctx.fill()
    return s


def cloud(width, shade):
    s, ctx = draw.surface(width, width // 2)
    c = draw.mix(draw.named("snow"), draw.named("steel"), shade)
    for i, (x, y, r) in enumerate(((0.3, 0.6, 0.2), (0.5, 0.45, 0.26), (0.72, 0.6, 0.18))):
        ctx.arc(width * x, width * 0.5 * y, width * r, 0, 2 * math.pi)
        ctx.set_source_rgba(*c)
        ctx.fill()
    return s


def river(night):
    s, ctx = draw.surface(SKY_W, 60)
    top = _muted(draw.named("teal"), 0.3)
    if night:
        top = draw.darker(top, 0.55)
    g = cairo.LinearGradient(0, 0, 0, 60)
    g.add_color_stop_rgba(0, *top)
    g.add_color_stop_rgba(1, *draw.darker(top, 0.3))
    ctx.set_source(g)
    ctx.rectangle(0, 0, SKY_W, 60)
    ctx.fill()
    ctx.set_source_rgba(*draw.lighter(top, 0.4))
    ctx.set_line_width(2)
    for i in range(12):
        x = 20 + i * 52
        ctx.move_to(x, 18 + (i % 3) * 12)
        ctx.line_to(x + 24, 18 + (i % 3) * 12)
        ctx.stroke()
    return s


def disc(size, colour, glow):
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    g = cairo.RadialGradient(c, c, size * 0.2, c, c, size * 0.5)
    g.add_color_stop_rgba(0, *glow[:3], 0.6)
    g.add_color_stop_rgba(1, *glow[:3], 0.0)
    ctx.set_source(g)
    ctx.paint()
    ctx.arc(c, c, size * 0.22, 0, 2 * math.pi)
    ctx.set_source_rgba(*colour)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(colour))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def stars():
    s, ctx = draw.surface(SKY_W, SKY_H // 2)
    ctx.set_source_rgba(*draw.named("snow"))
    for i in range(40):
        x = (i * 151) % SKY_W
        y = (i * 67) % (SKY_H // 2)
        ctx.arc(x, y, 1.2 + (i % 3) * 0.6, 0, 2 * math.pi)
        ctx.fill()
    return s


def beach(night):
    s, ctx = draw.surface(SKY_W, SKY_H)
    top, low = ("navy", "violet") if night else ("sky", "azure")
    g = cairo.LinearGradient(0, 0, 0, SKY_H * 0.55)
    g.add_color_stop_rgba(0, *_muted(draw.named(top)))
    g.add_color_stop_rgba(1, *_muted(draw.named(low)))
    ctx.set_source(g)
    ctx.rectangle(0, 0, SKY_W, SKY_H * 0.55)
    ctx.fill()
    sea = _muted(draw.named("teal"), 0.2)
    sand = _muted(draw.named("cream"), 0.2)
    if night:
        sea, sand = draw.darker(sea, 0.5), draw.darker(sand, 0.5)
    ctx.rectangle(0, SKY_H * 0.55, SKY_W, SKY_H * 0.2)
    ctx.set_source_rgba(*sea)
    ctx.fill()
    ctx.rectangle(0, SKY_H * 0.75, SKY_W, SKY_H * 0.25)
    ctx.set_source_rgba(*sand)
    ctx.fill()
    # A parasol.
    pole = draw.named("wood")
    ctx.set_source_rgba(*pole)
    ctx.rectangle(450, SKY_H * 0.6, 5, SKY_H * 0.3)
    ctx.fill()
    canopy = draw.named("crimson")
    if night:
        canopy = draw.darker(canopy, 0.5)
    ctx.move_to(390, SKY_H * 0.62)
    ctx.curve_to(410, SKY_H * 0.48, 500, SKY_H * 0.48, 515, SKY_H * 0.62)
    ctx.close_path()
    ctx.set_source_rgba(*canopy)
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.darkest(canopy))
    ctx.set_line_width(2)
    ctx.stroke()
    if night:
        ctx.arc(120, 60, 22, 0, 2 * math.pi)
        ctx.set_source_rgba(*draw.named("snow"))
        ctx.fill()
    return s


def thumbnail(picture):
    """A list thumbnail: the wallpaper's main picture scaled into a framed card."""
    w, h = 200, 112
    s, ctx = draw.surface(w, h)
    ctx.save()
    draw.rounded_rect(ctx, 0, 0, w, h, 8)
    ctx.clip()
    ctx.scale(w / picture.get_width(), h / picture.get_height())
    ctx.set_source_surface(picture, 0, 0)
    ctx.paint()
    ctx.restore()
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 8)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def _scene(layers):
    """Layers over one another, for thumbnails: (surface, y) pairs."""
    s, ctx = draw.surface(SKY_W, SKY_H)
    for layer, y in layers:
        ctx.set_source_surface(layer, 0, y)
        ctx.paint()
    return s


def zoom_hint(size):
    """The two-finger hint of the customisation screen: two finger tips and outward arrows."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, size * 0.46, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("panel")[:3], 0.7)
    ctx.fill()
    tip = draw.named("snow")
    ctx.set_line_width(size * 0.04)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for side in (-1, 1):
        x, y = c + side * size * 0.14, c - side * size * 0.14
        ctx.arc(x, y, size * 0.08, 0, 2 * math.pi)
        ctx.set_source_rgba(*tip)
        ctx.fill()
        ex, ey = c + side * size * 0.36, c - side * size * 0.36
        ctx.move_to(x + side * size * 0.1, y - side * size * 0.1)
        ctx.line_to(ex, ey)
        ctx.set_source_rgba(*draw.ui("gold_light"))
        ctx.stroke()
        ctx.move_to(ex, ey)
        ctx.line_to(ex - side * size * 0.1, ey)
        ctx.move_to(ex, ey)
        ctx.line_to(ex, ey + side * size * 0.1)
        ctx.stroke()
    return s


def music_disc(size):
    """The record of the customisation screen's music list: it turns while its track plays."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    ctx.arc(c, c, size * 0.47, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("ink"))
    ctx.fill()
    ctx.set_line_width(1)
    for k in range(5):
        ctx.arc(c, c, size * (0.22 + 0.05 * k), 0, 2 * math.pi)
        ctx.set_source_rgba(*draw.ui("slate_light")[:3], 0.45)
        ctx.stroke()
    # A highlight wedge, so the turn shows.
    ctx.move_to(c, c)
    ctx.arc(c, c, size * 0.45, -math.pi * 0.35, -math.pi * 0.15)
    ctx.close_path()
    ctx.set_source_rgba(*draw.named("snow")[:3], 0.25)
    ctx.fill()
    ctx.arc(c, c, size * 0.16, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("gold"))
    ctx.fill()
    ctx.arc(c, c, size * 0.035, 0, 2 * math.pi)
    ctx.set_source_rgba(*draw.ui("ink"))
    ctx.fill()
    return s


def limited_ribbon(w, h):
    """The corner ribbon of a limited-time wallpaper."""
    s, ctx = draw.surface(w, h)
    ctx.move_to(0, 0)
    ctx.line_to(w, 0)
    ctx.line_to(w - h * 0.4, h / 2.0)
    ctx.line_to(w, h)
    ctx.line_to(0, h)
    ctx.close_path()
    ctx.set_source_rgba(*draw.ui("red"))
    ctx.fill_preserve()
    ctx.set_source_rgba(*draw.ui("red_dark"))
    ctx.set_line_width(2)
    ctx.stroke()
    return s


def reward_glow(size):
    """The sunburst behind a wallpaper just received."""
    s, ctx = draw.surface(size, size)
    c = size / 2.0
    rays = 16
    for k in range(rays):
        a0 = 2 * math.pi * k / rays
        ctx.move_to(c, c)
        ctx.arc(c, c, size * 0.5, a0, a0 + math.pi / rays)
        ctx.close_path()
    ctx.set_source_rgba(*draw.ui("gold_light")[:3], 0.35)
    ctx.fill()
    g = cairo.RadialGradient(c, c, 0, c, c, size * 0.5)
    g.add_color_stop_rgba(0, *draw.ui("gold_light")[:3], 0.8)
    g.add_color_stop_rgba(1, *draw.ui("gold")[:3], 0.0)
    ctx.set_source(g)
    ctx.paint()
    return s


def build(out, resources):
    images = os.path.join(resources, "LobbyBackgrounds", "Images")
    atlases = {}

    tap2 = {"lobby_sky_" + period: sky(*colours) for period, colours in _SKIES.items()}
    tap2.update({
        "lobby_hills_day": hills(False),
        "lobby_hills_night": hills(True),
        "lobby_cat_sit": cat("sit", False),
        "lobby_cat_lie": cat("lie", False),
        "lobby_cat_stretch": cat("stretch", False),
        "lobby_cat_sit_night": cat("sit", True),
        "lobby_cat_lie_night": cat("lie", True),
        "lobby_cloud_a": cloud(160, 0.0),
        "lobby_cloud_b": cloud(120, 0.15),
        "lobby_river_day": river(False),
        "lobby_river_night": river(True),
        "lobby_sun": disc(96, draw.named("lemon"), draw.named("amber")),
        "lobby_moon": disc(80, draw.named("snow"), draw.named("lilac")),
        "lobby_stars": stars(),
    })
    atlases["lobby_tap2"] = tap2
    atlases["lobby_tap1"] = {
        "lobby_town_sky_afternoon": sky("azure", "cream"),
        "lobby_town_sky_night": sky("navy", "plum"),
        "lobby_town_day": town(False),
        "lobby_town_night": town(True),
        "lobby_town_cloud": cloud(140, 0.05),
    }
    atlases["lobby_beach"] = {
        "lobby_beach_afternoon": beach(False),
        "lobby_beach_night": beach(True),
    }
    # The town has the meadow's cat: its atlas lists her poses too (drawn once, with the meadow's).
    shared = {"lobby_tap1": sorted(name for name in tap2 if name.startswith("lobby_cat_"))}
    for atlas, pictures in sorted(atlases.items()):
        for name, picture in sorted(pictures.items()):
            out.png(picture, os.path.join(images, name + ".png"))
        out.json({"sprites": sorted(list(pictures) + shared.get(atlas, []))},
                 os.path.join(images, atlas + ".spriteatlas.json"))

    thumbs = os.path.join(resources, "LobbyBackgrounds", "Thumbnail")
    sunrise = _scene([(tap2["lobby_sky_morning"], 0), (tap2["lobby_hills_day"], SKY_H // 2)])
    starlight = _scene([(atlases["lobby_tap1"]["lobby_town_sky_night"], 0),
                        (atlases["lobby_tap1"]["lobby_town_night"], SKY_H // 2)])
    pictures = {
        "thumb_wallpaper_sunrise": thumbnail(sunrise),
        "thumb_wallpaper_starlight": thumbnail(starlight),
        "thumb_wallpaper_festival": thumbnail(atlases["lobby_beach"]["lobby_beach_afternoon"]),
        "thumb_wallpaper_dusk": thumbnail(_scene([(tap2["lobby_sky_evening"], 0),
                                                  (tap2["lobby_hills_night"], SKY_H // 2)])),
        "thumb_wallpaper_harbour": thumbnail(atlases["lobby_beach"]["lobby_beach_night"]),
    }
    for name, picture in sorted(pictures.items()):
        out.png(picture, os.path.join(thumbs, name + ".png"))

    out.png(zoom_hint(160), os.path.join(resources, "Sprites", "lobby_hint_zoom.png"))

    # The river's material: a reflection that scrolls its picture sideways.
    out.json({"shader": "reflection", "scroll": [0.05, 0.0], "tint": [0.85, 0.95, 1.0, 0.9]},
             os.path.join(resources, "LobbyBackRiver.json"))
    sprites = os.path.join(resources, "Sprites")
    out.png(music_disc(80), os.path.join(sprites, "lobby_music_disc.png"))
    out.png(limited_ribbon(120, 28), os.path.join(sprites, "lobby_limited_ribbon.png"))
    out.png(reward_glow(420), os.path.join(sprites, "lobby_reward_glow.png"))
