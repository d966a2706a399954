#!/usr/bin/python3
"""The gallery: every figure's animations as strips of frames, the skill cards in every
rank, the icon sheet, the effects and the screenshot tests' stored screens, on one page.

    gallery.py --content <content> --art <built art folder> --resources <built-in folder>
               --src <source root> --out <folder>

The figures are posed here as the engine poses them (figures.pose), from the rigged data
the content build wrote; nothing is taken from anywhere else.
"""

import argparse
import glob
import html
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cairo  # noqa: E402

import draw  # noqa: E402
import figures  # noqa: E402
import generate  # noqa: E402
import widgets  # noqa: E402


class Discard(generate.Output):
    """Builds the figures without writing their files again."""

    def png(self, surface, path):
        self.files += 1

    def json(self, value, path):
        self.files += 1


def sheet(pictures, cell, columns):
    rows = (len(pictures) + columns - 1) // columns
    s, ctx = draw.surface(cell * columns, cell * max(rows, 1))
    ctx.set_source_rgba(*draw.ui("panel"))
    ctx.paint()
    for i, picture in enumerate(pictures):
        k = min(cell / float(picture.get_width()), cell / float(picture.get_height())) * 0.92
        ctx.save()
        ctx.translate((i % columns) * cell + (cell - picture.get_width() * k) / 2, (i // columns) * cell + (cell - picture.get_height() * k) / 2)
        ctx.scale(k, k)
        ctx.set_source_surface(picture, 0, 0)
        ctx.paint()
        ctx.restore()
    return s


def main():
    parser = argparse.ArgumentParser()
    for arg in ("--content", "--art", "--resources", "--src", "--out"):
        parser.add_argument(arg, required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    sections = []

    built = generate.build_figures(args.content, Discard(), "/nonexistent", "/nonexistent")
    figure_rows = []
    for key, (fig, data) in sorted(built.items()):
        packed = glob.glob(os.path.join(args.art, "Characters", key, "sd_*_SkeletonData.json"))
        rows = []
        for anim in data.get("animations", []):
            strip = figures.strip(fig, data, anim["name"], 6, 120)
            name = "figure_%s_%s.png" % (key, anim["name"])
            strip.write_to_png(os.path.join(args.out, name))
            rows.append((anim["name"], name, anim.get("duration", 0), [e["name"] + "@" + str(e["time"]) for e in anim.get("events", [])]))
        skins = [s["name"] for s in data.get("skins", []) if s["name"] not in ("default", "skin01")]
        for skin in skins:
            strip = figures.strip(fig, data, "Stand", 3, 120, skin)
            name = "figure_%s_skin_%s.png" % (key, skin)
            strip.write_to_png(os.path.join(args.out, name))
            rows.append(("skin " + skin, name, 0, []))
        figure_rows.append((key, rows, len(packed)))

    sprites = os.path.join(args.art, "Sprites")
    cards = sorted(glob.glob(os.path.join(sprites, "card_*.png")))
    # Every rank of the in-battle card: the frame of the rank over a card face.
    ranks = []
    face = cairo.ImageSurface.create_from_png(cards[0]) if cards else None
    for frame_name in ("ingame_card_frame_1", "ingame_card_frame_2", "ingame_card_frame_3", "ingame_card_frame_awaken"):
        path = os.path.join(args.resources, "Sprites", frame_name + ".png")
        if not os.path.exists(path):
            continue
        frame = cairo.ImageSurface.create_from_png(path)
        s, ctx = draw.surface(frame.get_width(), frame.get_height())
        if face is not None:
            ctx.save()
            ctx.scale(frame.get_width() / float(face.get_width()), frame.get_height() / float(face.get_height()))
            ctx.set_source_surface(face, 0, 0)
            ctx.paint()
            ctx.restore()
        ctx.set_source_surface(frame, 0, 0)
        ctx.paint()
        ranks.append(s)
    sheet(ranks, 160, 4).write_to_png(os.path.join(args.out, "card_ranks.png"))
    sheet([cairo.ImageSurface.create_from_png(p) for p in cards], 110, 10).write_to_png(os.path.join(args.out, "cards.png"))
    icons = sorted(glob.glob(os.path.join(sprites, "icon_*.png"))) + sorted(glob.glob(os.path.join(args.resources, "Sprites", "*.png")))
    sheet([cairo.ImageSurface.create_from_png(p) for p in icons], 72, 14).write_to_png(os.path.join(args.out, "icons.png"))
    people = sorted(glob.glob(os.path.join(sprites, "potrait_*.png")) + glob.glob(os.path.join(sprites, "illustration_*.png")))
    sheet([cairo.ImageSurface.create_from_png(p) for p in people], 120, 10).write_to_png(os.path.join(args.out, "portraits.png"))
    effects = []
    for folder in sorted(glob.glob(os.path.join(args.resources, "Art", "Effects", "*"))):
        frames = sorted(glob.glob(os.path.join(folder, "*.png")), key=lambda p: int(os.path.basename(p)[:-4]))
        effects += [cairo.ImageSurface.create_from_png(p) for p in frames]
    sheet(effects, 64, 16).write_to_png(os.path.join(args.out, "effects.png"))
    productions = sorted(glob.glob(os.path.join(args.resources, "Art", "Productions", "*", "*.png")))
    sheet([cairo.ImageSurface.create_from_png(p) for p in productions], 160, 6).write_to_png(os.path.join(args.out, "productions.png"))

    screens = sorted(glob.glob(os.path.join(args.src, "src", "**", "testdata", "*.png"), recursive=True))
    screen_names = []
    for path in screens:
        name = "screen_" + os.path.relpath(path, args.src).replace(os.sep, "_")
        with open(path, "rb") as f:
            draw.write_bytes(os.path.join(args.out, name), f.read())
        screen_names.append((os.path.relpath(path, args.src), name))

    out = ["<!doctype html><meta charset='utf-8'><title>Art gallery</title>",
           "<style>body{background:#1a2030;color:#e8e8f0;font-family:sans-serif}img{image-rendering:auto;max-width:100%}"
           "h2{color:#d6a84a}td{vertical-align:top;padding:2px 8px}</style>",
           "<h1>The pack's art</h1><p>Drawn by tools/art from tools/art/inputs.</p>",
           "<h2>Figures</h2>"]
    for key, rows, packed in figure_rows:
        out.append("<h3>%s</h3><table>" % html.escape(key))
        for anim, name, duration, events in rows:
            out.append("<tr><td>%s<br><small>%.2f s %s</small></td><td><img src='%s'></td></tr>" %
                       (html.escape(anim), duration, html.escape(" ".join(events)), name))
        out.append("</table>")
    for title, image in (("Card ranks", "card_ranks.png"), ("Skill cards", "cards.png"), ("Portraits and illustrations", "portraits.png"),
                         ("Icons, marks and widgets", "icons.png"), ("Effects (8 frames each)", "effects.png"),
                         ("UI productions", "productions.png")):
        out.append("<h2>%s</h2><img src='%s'>" % (title, image))
    out.append("<h2>Screens of the screenshot tests</h2>")
    for source, name in screen_names:
        out.append("<h3>%s</h3><img src='%s'>" % (html.escape(source), name))
    with open(os.path.join(args.out, "index.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print("gallery: %s" % os.path.join(args.out, "index.html"))


if __name__ == "__main__":
    main()
