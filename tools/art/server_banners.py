#!/usr/bin/env python3
"""Draws the notice banners that the stand-in game server serves under "/images/".

    python3 tools/art/server_banners.py content/server/images

The server data keeps the pictures as files; run this again after changing the look.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import draw  # noqa: E402
import widgets  # noqa: E402

BANNERS = {"banner-season.png": ("rose", "star"), "banner-quiz.png": ("teal", "gift"),
           "banner-update.png": ("amber", "gem")}


def main():
    folder = sys.argv[1]
    for name, (colour, motif) in sorted(BANNERS.items()):
        draw.save_png(widgets.lobby_banner(320, 124, colour, motif), os.path.join(folder, name))


if __name__ == "__main__":
    main()
