#!/usr/bin/python3
"""Checks that every picture the client's code names by a fixed path is in the built pack.

    check_fixed_names.py --src <src folder> --resources <built-in resource folder>
                         [--content <content folder>] [--names <sprite name list> --bundle-art <folder>]

It reads the code (tests and test support left out) for the literals "Sprites/<name>" and
"UIResource/<name>" and the unit bars "ui_ingame_<name>" that templates put on images, and
looks each up in the built-in folder as the drawing backends do (<name>.png there); a literal
that ends in "_" is a prefix that a number completes, so at least one picture must start
with it. With --content it also looks up the story backgrounds the scenario files name
("story_bg_<place>", under StoryImages/Backgrounds). With --names, every sprite the bundles
hold (the list content-bundles --list writes, icons among them) must have been drawn into
<bundle-art>/Sprites. It prints every name it cannot find, and fails when there is one.
"""

import argparse
import os
import re
import sys

LITERAL = re.compile(r'"((?:Sprites|UIResource)/[A-Za-z0-9_/]+)"')
STORY_BG = re.compile(r"\bstory_bg_[a-z0-9_]+")
# The unit bars and marks the battle HUD puts on images by name (other "ui_ingame_" keys
# are texts).
BAR_CALL = re.compile(r'(?:SetSprite|HpBar)\([^)]*?"(ui_ingame_[a-z0-9_]+)"')


def names_in(src):
    found = {}
    for folder, dirs, files in os.walk(src):
        dirs[:] = [d for d in dirs if d not in ("testing", "testdata")]
        for file in files:
            if not file.endswith((".cpp", ".h")) or file.endswith("_test.cpp"):
                continue
            path = os.path.join(folder, file)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for pattern in (LITERAL, BAR_CALL):
                for name in pattern.findall(text):
                    found.setdefault(name, os.path.relpath(path, src))
    return found


def story_backgrounds(content):
    found = {}
    for folder, _, files in os.walk(os.path.join(content, "story")):
        for file in sorted(files):
            if file.endswith(".csv"):
                with open(os.path.join(folder, file), encoding="utf-8", errors="replace") as f:
                    for name in STORY_BG.findall(f.read()):
                        found.setdefault("StoryImages/Backgrounds/" + name, "story/" + file)
    return found


def bundle_sprites(names_file):
    with open(names_file, encoding="utf-8") as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("figure:")]


def present(resources, name):
    if name.endswith("_"):
        folder = os.path.join(resources, os.path.dirname(name))
        stem = os.path.basename(name)
        return os.path.isdir(folder) and any(f.startswith(stem) and f.endswith(".png") for f in os.listdir(folder))
    return os.path.isfile(os.path.join(resources, name + ".png"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--src", required=True)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--content")
    parser.add_argument("--names")
    parser.add_argument("--bundle-art")
    args = parser.parse_args()
    names = names_in(args.src)
    if args.content:
        names.update(story_backgrounds(args.content))
    missing = sorted(n for n in names if not present(args.resources, n))
    for name in missing:
        print("art: the pack has no picture %s (named in %s)" % (name, names[name]))
    print("art: %d fixed picture names, %d missing" % (len(names), len(missing)))
    undrawn = []
    if args.names:
        listed = bundle_sprites(args.names)
        sprites = os.path.join(args.bundle_art, "Sprites")
        undrawn = [n for n in listed if not os.path.isfile(os.path.join(sprites, n + ".png"))]
        for name in undrawn:
            print("art: the bundles hold %s but nothing drew it" % name)
        print("art: %d bundle sprites, %d not drawn" % (len(listed), len(undrawn)))
    return 1 if missing or undrawn or not names else 0


if __name__ == "__main__":
    sys.exit(main())
