#!/usr/bin/env python3
"""Writes the screens' theme header from the art generator's palette.

The "screen" section of tools/art/inputs/palette.json names every role the screens draw with.
A role's value is a colour ("#rrggbb" or "#rrggbbaa"), the name of a colour of the palette's
"ui" section ("ui.gold"), the name of another role of "screen" ("slate"), or a whole number
(a label size). Each role becomes a constant of `Theme` in upper camel case (inner_panel ->
InnerPanel), so the art and the screens read one table and a change of a tone reaches both.

usage: make_theme.py PALETTE OUTPUT
"""

import json
import re
import sys


def camel(name):
    return "".join(part[:1].upper() + part[1:] for part in name.split("_"))


def resolve(palette, name, seen=()):
    screen = palette["screen"]
    value = screen[name]
    if isinstance(value, int):
        return value
    if value.startswith("#"):
        return value
    if value.startswith("ui."):
        return palette["ui"][value[3:]]
    if value in seen or value not in screen:
        raise SystemExit("theme role %s names %s, which is not a role" % (name, value))
    return resolve(palette, value, seen + (name,))


def colour(text):
    c = text.lstrip("#")
    if not re.fullmatch(r"[0-9a-fA-F]{6}([0-9a-fA-F]{2})?", c):
        raise SystemExit("not a colour: " + text)
    channels = [int(c[i:i + 2], 16) for i in range(0, len(c), 2)]
    return "engine::Color::FromBytes(%s)" % ", ".join(str(v) for v in channels)


def main():
    palette_path, output_path = sys.argv[1], sys.argv[2]
    with open(palette_path, encoding="utf-8") as f:
        palette = json.load(f)
    lines = []
    for name in palette["screen"]:
        if name.startswith("_"):
            continue
        value = resolve(palette, name)
        if isinstance(value, int):
            lines.append("    static constexpr int %s = %d;" % (camel(name), value))
        else:
            lines.append("    static constexpr engine::Color %s = %s;" % (camel(name), colour(value)))
    text = """#pragma once
// Generated from tools/art/inputs/palette.json by src/ui/kit/make_theme.py: edit the palette.

#include "engine/Math.h"

/// The screens' named tones and label sizes. Screens name a tone by its role here, never by
/// its value, so the screens and the art generator draw from the same palette.
struct Theme
{
%s

    /// The veil's tone at `alpha`: the dark layer laid over a screen behind a popup, a locked
    /// cell or a picture that must read darker.
    static constexpr engine::Color Shade(float alpha) { return WithAlpha(Veil, alpha); }
    /// `tone` at `alpha`, for a role drawn see-through.
    static constexpr engine::Color WithAlpha(engine::Color tone, float alpha)
    {
        return engine::Color(tone.r, tone.g, tone.b, alpha);
    }
};
""" % "\n".join(lines)
    try:
        with open(output_path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(output_path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
