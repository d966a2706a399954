"""Effects as short picture sequences: additive-looking glows in the effect's colour, a few
large shapes (ART.md), 8 frames each. The clip of an effect object is named like the object
(content/bundles/fx/<name>.object), and the projectile parts by their part names."""

import math
import os

import cairo

import draw

SIZE = 128
FRAMES = 8

# Which drawing and colour an effect gets, by the first word of its name that matches.
KINDS = [
    ("slash", "slash", "slash"), ("hit", "burst", "hit"), ("burst", "burst", "burst"), ("nova", "ring", "burst"),
    ("recovery", "rise", "heal"), ("heal", "rise", "heal"), ("shield", "shield", "shield"), ("immun", "shield", "shield"),
    ("freezing", "ring", "ice"), ("stun", "stars", "buff"), ("provocation", "ring", "fire"), ("burn", "rise", "fire"),
    ("poison", "rise", "debuff"), ("down", "fall", "debuff"), ("_up", "rise", "buff"), ("aura", "ring", "buff"),
    ("touch", "ring", "hit"), ("reward", "stars", "buff"), ("awaken", "ring", "buff"), ("cardgrade_down", "fall", "debuff"),
    ("card", "stars", "buff"), ("fusion", "burst", "buff"), ("resist", "shield", "shield"), ("dot", "rise", "debuff"),
    ("Flying", "orb", "burst"), ("Collision", "burst", "fire"), ("Destroy", "ring", "hit"), ("ui_", "ring", "buff"),
]


def kind_of(name):
    for word, shape, element in KINDS:
        if word in name:
            return shape, element
    return "burst", "hit"


def glow(ctx, cx, cy, r, colour, alpha):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, 1, 1, 1, alpha)
    g.add_color_stop_rgba(0.35, colour[0], colour[1], colour[2], alpha * 0.85)
    g.add_color_stop_rgba(1, colour[0], colour[1], colour[2], 0)
    ctx.set_source(g)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.fill()


def frame(shape, colour, t):
    """Frame at phase t (0 to 1) of a clip."""
    s, ctx = draw.surface(SIZE, SIZE)
    c = SIZE / 2.0
    fade = 1.0 - t
    if shape == "slash":
        ctx.save()
        ctx.translate(c, c)
        ctx.rotate(-0.7)
        sweep = min(1.0, t * 2.2)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for width, alpha in ((18, 0.35), (8, 0.9)):
            ctx.set_source_rgba(colour[0], colour[1], colour[2], alpha * fade)
            ctx.set_line_width(width * (1.0 - 0.5 * t))
            ctx.arc(0, 18, 50, math.pi * (1.1 - 0.0), math.pi * (1.1 + 0.9 * sweep))
            ctx.stroke()
        ctx.restore()
        glow(ctx, c, c, 30 * (1 - t) + 4, colour, 0.6 * fade)
    elif shape == "burst":
        r = 14 + 46 * t
        glow(ctx, c, c, r * 1.2, colour, 0.9 * fade)
        ctx.set_source_rgba(1, 1, 1, 0.9 * fade)
        spikes = 8
        for i in range(spikes * 2):
            a = i * math.pi / spikes + t
            rr = r if i % 2 == 0 else r * 0.35
            (ctx.move_to if i == 0 else ctx.line_to)(c + math.cos(a) * rr, c + math.sin(a) * rr)
        ctx.close_path()
        ctx.fill()
    elif shape == "ring":
        r = 10 + 48 * t
        ctx.set_source_rgba(colour[0], colour[1], colour[2], 0.85 * fade)
        ctx.set_line_width(10 * fade + 2)
        ctx.arc(c, c, r, 0, 2 * math.pi)
        ctx.stroke()
        glow(ctx, c, c, r * 0.8, colour, 0.35 * fade)
    elif shape in ("rise", "fall"):
        for i in range(5):
            phase = (t + i / 5.0) % 1.0
            y = SIZE * (0.9 - 0.8 * phase) if shape == "rise" else SIZE * (0.1 + 0.8 * phase)
            x = SIZE * (0.2 + 0.15 * i)
            a = math.sin(phase * math.pi)
            glow(ctx, x, y, 14, colour, 0.9 * a)
            ctx.set_source_rgba(1, 1, 1, 0.8 * a)
            ctx.move_to(x, y - 8 if shape == "rise" else y + 8)
            ctx.line_to(x - 5, y + (4 if shape == "rise" else -4))
            ctx.line_to(x + 5, y + (4 if shape == "rise" else -4))
            ctx.close_path()
            ctx.fill()
    elif shape == "shield":
        pulse = 0.75 + 0.25 * math.sin(t * 2 * math.pi)
        ctx.set_source_rgba(colour[0], colour[1], colour[2], 0.3 * pulse)
        ctx.arc(c, c, 54, 0, 2 * math.pi)
        ctx.fill()
        ctx.set_source_rgba(*draw.lighter(colour, 0.4)[:3], 0.9 * pulse)
        ctx.set_line_width(4)
        for i in range(6):
            a = i * math.pi / 3 + t * 0.5
            (ctx.move_to if i == 0 else ctx.line_to)(c + math.cos(a) * 54, c + math.sin(a) * 54)
        ctx.close_path()
        ctx.stroke()
    elif shape == "stars":
        for i in range(3):
            a = t * 2 * math.pi + i * 2 * math.pi / 3
            x, y = c + math.cos(a) * 36, c * 0.7 + math.sin(a) * 12
            glow(ctx, x, y, 12, colour, 0.9)
            ctx.set_source_rgba(1, 1, 1, 0.9)
            for k in range(8):
                ang = -math.pi / 2 + k * math.pi / 4
                rr = 9 if k % 2 == 0 else 3.5
                (ctx.move_to if k == 0 else ctx.line_to)(x + math.cos(ang) * rr, y + math.sin(ang) * rr)
            ctx.close_path()
            ctx.fill()
    else:  # orb
        glow(ctx, c, c, 34, colour, 0.95)
        glow(ctx, c - 14 - 10 * t, c, 20, colour, 0.5)
    return s


def build(content, out, resources):
    names = set()
    for folder in ("fx",):
        path = os.path.join(content, "bundles", folder)
        for file in sorted(os.listdir(path)):
            if file.endswith(".object"):
                names.add(file[: -len(".object")])
    names.update({"FlyingFx", "CollisionFx", "DestroyFx"})
    for name in sorted(names):
        shape, element = kind_of(name)
        colour = draw.rgba(draw.PALETTE["elements"][element])
        folder = os.path.join(resources, "Art", "Effects", name)
        for i in range(FRAMES):
            out.png(frame(shape, colour, i / float(FRAMES - 1)), os.path.join(folder, "%d.png" % i))
        scale = 1.0 if name.endswith("Fx") else 2.6
        out.json({"frames": FRAMES, "fps": 14, "scale": scale}, os.path.join(folder, "clip.json"))
    return sorted(names)
