#!/usr/bin/env python3
"""Draws the help window's picture of merging cards, content/bundles/uibundle/img_help_2.png.

The picture is ours: two matching cards side by side, an arrow, and the stronger card they
merge into, on the help page's dark panel colour. Run it again after changing the drawing;
the output is the same for the same script.

    python3 scripts/gen_help_image.py
"""

import os
import struct
import zlib

WIDTH, HEIGHT = 340, 140
BACKGROUND = (30, 34, 52)
CARD = (70, 120, 200)
CARD_EDGE = (220, 230, 250)
STRONG = (220, 150, 50)
ARROW = (235, 235, 235)


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in pixels)
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def fill(pixels, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(HEIGHT, y1)):
        for x in range(max(0, x0), min(WIDTH, x1)):
            pixels[y][x] = colour


def card(pixels, x, y, w, h, colour):
    fill(pixels, x, y, x + w, y + h, CARD_EDGE)
    fill(pixels, x + 3, y + 3, x + w - 3, y + h - 3, colour)
    # A diamond in the middle: the card's mark.
    cx, cy, r = x + w // 2, y + h // 2, min(w, h) // 5
    for dy in range(-r, r + 1):
        half = r - abs(dy)
        fill(pixels, cx - half, cy + dy, cx + half + 1, cy + dy + 1, CARD_EDGE)


def main():
    pixels = [[BACKGROUND] * WIDTH for _ in range(HEIGHT)]
    card(pixels, 20, 30, 60, 84, CARD)
    card(pixels, 90, 30, 60, 84, CARD)
    # The arrow: a shaft and a head.
    fill(pixels, 168, 66, 210, 76, ARROW)
    for i in range(16):
        fill(pixels, 210 + i, 56 + i, 211 + i, 86 - i, ARROW)
    card(pixels, 240, 16, 80, 108, STRONG)

    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "bundles", "uibundle",
                       "img_help_2.png")
    with open(out, "wb") as f:
        f.write(png(pixels))


if __name__ == "__main__":
    main()
