#!/usr/bin/python3
"""The art generator: draws the content pack's pictures and rigs its figures.

    generate.py --content <content folder> --names <sprite name list> \\
                --bundle-art <folder> --resources <built-in resource folder> [--stamp <file>]

Inputs: the figures' source data under <content>/resources/Characters and HaxCharacter, the
sprite names the bundles hold (written by content-bundles --list) and the small inputs of
tools/art/inputs (palette, part shapes, who wears what). Outputs:
  <bundle-art>/Characters/<key>/*_SkeletonData.json  the rigged figures (packed into bundles)
  <bundle-art>/Sprites/<name>.png                    bundle sprites (portraits, cards, icons)
  <resources>/Art/...                                part pictures and built-in art
  <resources>/StoryImages/Backgrounds, UIResource    the story's backgrounds, screen pictures
  <resources>/BGM, BGM_Local, <bundle-art>/Audio     the synthesised music and effect clips
The same inputs give the same bytes; files whose bytes did not change are not rewritten.
It prints the number of files and bytes it wrote, and the time it took.
"""

import argparse
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bingo  # noqa: E402
import event_shops  # noqa: E402
import loading_pictures  # noqa: E402
import lobby_wallpapers  # noqa: E402
import authoring  # noqa: E402
import draw  # noqa: E402
import effects  # noqa: E402
import figures  # noqa: E402
import productions  # noqa: E402
import scenes  # noqa: E402
import search_pictures  # noqa: E402
import sounds  # noqa: E402
import sprites  # noqa: E402
import story_pictures  # noqa: E402
import dungeon_pictures  # noqa: E402
import tower_pictures  # noqa: E402


class Output:
    def __init__(self):
        self.files = 0
        self.bytes = 0

    def png(self, surface, path):
        self.files += 1
        self.bytes += draw.save_png(surface, path)

    def bytes_file(self, data, path):
        self.files += 1
        self.bytes += len(data)
        draw.write_bytes(path, data)

    def json(self, value, path):
        data = (json.dumps(value, indent=1) + "\n").encode("utf-8")
        self.files += 1
        self.bytes += len(data)
        draw.write_bytes(path, data)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def look_of(key, kind):
    table = figures.FIGURES["heroines" if kind == "heroine" else "monsters"]
    if key not in table:
        raise SystemExit("art: no look for %s %s in inputs/figures.json" % (kind, key))
    return table[key]


def heroine_variants(look):
    tones = {"": figures.heroine_tones(look)}
    for skin, change in sorted(look.get("skins", {}).items()):
        merged = dict(look)
        merged.update(change)
        tones[skin] = figures.heroine_tones(merged)
    return tones


def build_figures(content, out, bundle_art, resources):
    """Every figure of the pack; returns {key: (Figure, skeleton data)} of the main figures."""
    built = {}
    characters = os.path.join(content, "resources", "Characters")
    for key in sorted(os.listdir(characters)):
        folder = os.path.join(characters, key)
        for file in sorted(os.listdir(folder)):
            if not file.endswith("_SkeletonData.json"):
                continue
            stem = file[: -len("_SkeletonData.json")]
            source = read_json(os.path.join(folder, file))
            images = "Art/Figures/" + stem
            if stem.startswith("illustration_move_"):
                continue  # drawn after the figures, from them
            if stem.startswith("sd_ally_"):
                look = look_of(key, "heroine")
                if stem.endswith("_wing"):
                    plan = figures.extra_plan("wing", source["bounds"])
                    tones = {v: {"shade": t["trim"], "base": t["light"]} for v, t in heroine_variants(look).items()}
                    fig = figures.Figure(key, source, plan, tones, "none", images)
                else:
                    fig = figures.Figure(key, source, figures.heroine_plan(look), heroine_variants(look), look["weapon"], images)
            elif stem.startswith("sd_enemy_"):
                look = look_of(key, "monster")
                tones = {"": figures.monster_tones(look)}
                if stem.endswith("_arm"):
                    fig = figures.Figure(key, source, figures.extra_plan("arm", source["bounds"]), tones, "none", images)
                else:
                    fig = figures.Figure(key, source, figures.monster_plan(look["kind"], look), tones, "none", images)
            else:
                continue
            data = fig.skeleton()
            out.json(data, os.path.join(bundle_art, "Characters", key, file))
            for name, (slot, shape, variant, tones, w, h) in fig.part_pictures().items():
                out.png(fig.draw_part(shape, tones, w, h), os.path.join(resources, images, name + ".png"))
            if not stem.endswith("_wing") and not stem.endswith("_arm"):
                built[key] = (fig, data)
    # The hex model: a small slime of its own colours, built in.
    hax_source = os.path.join(content, "resources", "HaxCharacter", "sd_special_cd_hax_SkeletonData.json")
    look = figures.FIGURES["hex"]
    fig = figures.Figure("hax", read_json(hax_source), figures.monster_plan(look["kind"], look),
                         {"": figures.monster_tones(look)}, "none", "Art/Figures/sd_special_cd_hax")
    data = fig.skeleton()
    out.json(data, os.path.join(resources, "HaxCharacter", "sd_special_cd_hax_SkeletonData.json"))
    for name, (slot, shape, variant, tones, w, h) in fig.part_pictures().items():
        out.png(fig.draw_part(shape, tones, w, h), os.path.join(resources, "Art/Figures/sd_special_cd_hax", name + ".png"))
    built["hax"] = (fig, data)
    return built


def build_npcs():
    """The story's other characters, posed like heroines for their illustrations."""
    npcs = {}
    for key, look in sorted(figures.FIGURES["npcs"].items()):
        source = {"bounds": {"x": -0.45, "y": 0, "width": 0.9, "height": 1.3}, "bones": [{"name": "root"}],
                  "skins": [{"name": "default", "attachments": {}}], "animations": []}
        fig = figures.Figure(key, source, figures.heroine_plan(look), {"": figures.heroine_tones(look)}, "none", "")
        npcs[key] = (fig, fig.skeleton())
    return npcs


def main():
    parser = argparse.ArgumentParser(description="Draws the content pack's art.")
    parser.add_argument("--content", required=True)
    parser.add_argument("--names", required=True)
    parser.add_argument("--bundle-art", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--stamp")
    parser.add_argument("--max-mb", type=float, help="fail when the output is larger (megabytes)")
    args = parser.parse_args()
    start = time.monotonic()
    out = Output()
    built = build_figures(args.content, out, args.bundle_art, args.resources)
    npcs = build_npcs()
    with open(args.names, encoding="utf-8") as f:
        names = [line.strip() for line in f if line.strip() and not line.startswith("figure:")]
    sprites.build(args.content, out, args.bundle_art, args.resources, names, built, npcs)
    effects.build(args.content, out, args.resources)
    scenes.build(args.content, out, args.resources)
    productions.build(args.content, out, args.resources)
    bingo.build(out, args.resources)
    event_shops.build(out, args.resources)
    lobby_wallpapers.build(out, args.resources)
    authoring.build(out, args.resources)
    story_pictures.build(out, args.resources, built)
    loading_pictures.build(out, args.resources, built)
    dungeon_pictures.build(out, args.resources)
    tower_pictures.build(out, args.resources)
    search_pictures.build(out, args.resources)
    sounds.build(out, args.bundle_art, args.resources)
    print("art: %d files, %.1f MB, in %.1f s" % (out.files, out.bytes / 1e6, time.monotonic() - start))
    if args.max_mb is not None and out.bytes > args.max_mb * 1e6:
        print("art: the output (%.1f MB) is over its bound of %g MB" % (out.bytes / 1e6, args.max_mb))
        sys.exit(1)
    if args.stamp:
        # Always written: the build compares its time with the inputs'.
        with open(args.stamp, "w", encoding="utf-8") as f:
            f.write("%d %d\n" % (out.files, out.bytes))


if __name__ == "__main__":
    main()
