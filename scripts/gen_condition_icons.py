#!/usr/bin/env python3
"""Draws the battle's condition icons, content/bundles/icons/<icon name>.png.

One icon for every icon name of content/tables/Condition_info.csv: a square in the colour of
the condition's kind (red for harm, green for help, blue for the rest), a light frame and the
condition's first letter. The pictures are ours; run the script again after adding a
condition. The output is the same for the same table.

    python3 scripts/gen_condition_icons.py
"""

import csv
import os

from gen_help_image import png  # an RGB picture as PNG bytes

SIZE = 32
FRAME = (235, 235, 240)
LETTER = (255, 255, 255)
HARM = (190, 60, 60)
HELP = (60, 150, 80)
OTHER = (60, 100, 180)

# Conditions that help the unit that carries them (looked at first: a recovery over time
# helps) and those that hurt it.
HARMFUL = ("stun", "freezing", "provocation", "_down", "_dot")
HELPFUL = ("_up", "recovery", "shield", "immun")

# A 5 by 7 pixel font, one string of five columns' bits per row, for the letters the
# condition names start with.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
}
SCALE = 3  # font pixels per letter pixel


def colour(condition):
    if any(part in condition for part in HELPFUL):
        return HELP
    if any(part in condition for part in HARMFUL):
        return HARM
    return OTHER


def icon(condition):
    pixels = [[FRAME] * SIZE for _ in range(SIZE)]
    back = colour(condition)
    for y in range(2, SIZE - 2):
        for x in range(2, SIZE - 2):
            pixels[y][x] = back
    rows = FONT.get(condition[:1].upper())
    if rows:
        left = (SIZE - 5 * SCALE) // 2
        top = (SIZE - 7 * SCALE) // 2
        for row, bits in enumerate(rows):
            for column, bit in enumerate(bits):
                if bit != "1":
                    continue
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        pixels[top + row * SCALE + dy][left + column * SCALE + dx] = LETTER
    return pixels


def icons(table):
    """(condition, icon name) of every row that names an icon."""
    with open(table, newline="", encoding="utf-8") as f:
        for cells in csv.reader(f):
            names = [cell for cell in cells if cell.startswith("icon_")]
            if cells and names:
                yield cells[0], names[-1]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
    out = os.path.join(root, "bundles", "icons")
    os.makedirs(out, exist_ok=True)
    for condition, name in icons(os.path.join(root, "tables", "Condition_info.csv")):
        with open(os.path.join(out, name + ".png"), "wb") as f:
            f.write(png(icon(condition)))


if __name__ == "__main__":
    main()
