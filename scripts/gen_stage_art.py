#!/usr/bin/env python3
"""Draws the stage screens' pictures into content/resources/UIResource/.

The world backgrounds "stage_lobby_bg_world_01" to "_03" and "_09" (the event world) are
muted layered landscapes at the 1280 x 720 reference screen (sky, far hills, near hills,
ground); the stage nodes (cleared, current, locked, boss), the reward box, the clear and
lock marks and the monster cell frames are deep blue-grey with warm-gold trim. Colours come
from the palette below. The output is the same for the same script (no randomness).

    python3 scripts/gen_stage_art.py
"""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "resources", "UIResource")

PALETTE = {
    "panel": (34, 42, 60),
    "panel_edge": (58, 68, 92),
    "gold": (214, 168, 74),
    "gold_dark": (150, 110, 44),
    "slate": (70, 82, 106),
    "red": (170, 60, 56),
    "green": (80, 150, 100),
    "white": (236, 236, 240),
    "clear": (0, 0, 0, 0),
}

# Per world: sky top, sky bottom, far hills, near hills, ground.
WORLDS = {
    "01": ((58, 78, 112), (120, 140, 160), (80, 100, 110), (62, 84, 80), (56, 66, 58)),
    "02": ((70, 66, 100), (150, 120, 130), (100, 86, 100), (84, 70, 80), (70, 60, 60)),
    "03": ((40, 56, 80), (96, 120, 140), (70, 90, 120), (56, 72, 96), (48, 56, 70)),
    "09": ((60, 40, 70), (150, 90, 80), (100, 60, 80), (76, 48, 66), (56, 40, 50)),
}


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def background(colours):
    sky_top, sky_bottom, far, near, ground = colours
    width, height = 1280, 720
    rows = []
    for y in range(height):
        row = bytearray()
        t = y / (height - 1)
        sky = mix(sky_top, sky_bottom, min(1.0, t * 1.4))
        for x in range(width):
            far_line = 400 - 60 * math.sin(x / 170.0) - 25 * math.sin(x / 61.0 + 1.0)
            near_line = 500 - 45 * math.sin(x / 230.0 + 2.0) - 15 * math.sin(x / 47.0)
            ground_line = 600 + 6 * math.sin(x / 90.0)
            if y >= ground_line:
                c = mix(ground, (0, 0, 0), (y - ground_line) / 400.0)
            elif y >= near_line:
                c = near
            elif y >= far_line:
                c = far
            else:
                c = sky
            row += bytes((c[0], c[1], c[2], 255))
        rows.append(bytes(row))
    return png(width, height, rows)


def shape(size, inside):
    """A picture of size x size whose pixels `inside(x, y)` colours (None: transparent)."""
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            c = inside(x, y)
            row += bytes((0, 0, 0, 0)) if c is None else bytes((c[0], c[1], c[2], 255))
        rows.append(bytes(row))
    return png(size, size, rows)


def node(fill, trim, mark=None):
    size, r = 96, 44

    def inside(x, y):
        d = math.hypot(x - 47.5, y - 47.5)
        if d > r:
            return None
        if d > r - 5:
            return trim
        if mark and mark(x, y):
            return PALETTE["white"]
        return mix(fill, PALETTE["panel_edge"], 0.25) if y < 40 else fill

    return shape(size, inside)


def rounded(size, fill, trim, radius=8, inner=None):
    def inside(x, y):
        cx = min(max(x, radius), size - 1 - radius)
        cy = min(max(y, radius), size - 1 - radius)
        d = math.hypot(x - cx, y - cy)
        if d > radius:
            return None
        edge = min(x, y, size - 1 - x, size - 1 - y)
        if edge < 3 or d > radius - 3:
            return trim
        if inner and inner(x, y):
            return PALETTE["gold"]
        return fill

    return shape(size, inside)


def frame(size, trim):
    def inside(x, y):
        edge = min(x, y, size - 1 - x, size - 1 - y)
        return trim if edge < 4 else None

    return shape(size, inside)


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {}
    for world, colours in WORLDS.items():
        pictures["stage_lobby_bg_world_" + world] = background(colours)
    check = lambda x, y: abs((y - 52) - (-(abs(x - 40) - 8))) < 5 and 26 < x < 70 and y > 40
    star = lambda x, y: abs(x - 47.5) + abs(y - 47.5) < 16
    skull = lambda x, y: math.hypot(x - 47.5, y - 42) < 14 or (40 < x < 56 and 50 < y < 64)
    pictures["stage_node_cleared"] = node(PALETTE["green"], PALETTE["gold"], check)
    pictures["stage_node_current"] = node(PALETTE["slate"], PALETTE["gold"], star)
    pictures["stage_node_locked"] = node(PALETTE["panel"], PALETTE["panel_edge"])
    pictures["stage_node_boss"] = node(PALETTE["red"], PALETTE["gold"], skull)
    pictures["stage_box_reward"] = rounded(64, PALETTE["gold_dark"], PALETTE["gold"], 8,
                                           lambda x, y: 28 <= x <= 35 or 26 <= y <= 31)
    pictures["stage_mark_clear"] = rounded(64, PALETTE["green"], PALETTE["gold"], 8, check)
    pictures["stage_mark_lock"] = rounded(64, PALETTE["panel"], PALETTE["slate"], 8,
                                          lambda x, y: (22 <= x <= 41 and 30 <= y <= 48) or
                                          (abs(math.hypot(x - 31.5, y - 26) - 9) < 2.5 and y < 30))
    pictures["stage_frame_boss"] = frame(96, PALETTE["red"])
    pictures["stage_frame_monster"] = frame(96, PALETTE["gold"])
    for name, data in sorted(pictures.items()):
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(data)
        print("wrote", name + ".png")


if __name__ == "__main__":
    main()
