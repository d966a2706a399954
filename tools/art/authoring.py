"""The scenario authoring tool's small pictures: the row list's backgrounds by step kind and
the tab buttons' selected and plain looks (built-in resources, UIResource/authoring_*)."""

import os

import draw

# The row list's entries: a dark body with a stripe in the colour of the step kind.
ROW_KINDS = {
    "plain": "#7a808c",
    "text": "#4f86d9",
    "delay": "#d9a441",
    "sound": "#58b37a",
    "bgm": "#9a6fd0",
}
ROW_SIZE = (600, 26)
TAB_SIZE = (134, 30)


def row_background(stripe):
    w, h = ROW_SIZE
    s, ctx = draw.surface(w, h)
    ctx.set_source_rgba(*draw.rgba("#2a2d34"))
    draw.rounded_rect(ctx, 0, 0, w, h, 4)
    ctx.fill()
    ctx.set_source_rgba(*draw.rgba(stripe))
    draw.rounded_rect(ctx, 0, 0, 6, h, 2)
    ctx.fill()
    ctx.set_source_rgba(*draw.rgba(stripe)[:3], 0.18)
    ctx.rectangle(6, 0, w - 6, h)
    ctx.fill()
    return s


def tab(selected):
    w, h = TAB_SIZE
    s, ctx = draw.surface(w, h)
    fill = draw.rgba("#c8964a") if selected else draw.rgba("#484e5c")
    ctx.set_source_rgba(*fill)
    draw.rounded_rect(ctx, 0, 0, w, h, 6)
    ctx.fill()
    ctx.set_source_rgba(*draw.darker(fill, 0.35))
    ctx.set_line_width(2)
    draw.rounded_rect(ctx, 1, 1, w - 2, h - 2, 5)
    ctx.stroke()
    return s


def build(out, resources):
    folder = os.path.join(resources, "UIResource")
    for kind, stripe in ROW_KINDS.items():
        out.png(row_background(stripe), os.path.join(folder, "authoring_row_" + kind + ".png"))
    out.png(tab(True), os.path.join(folder, "authoring_tab_on.png"))
    out.png(tab(False), os.path.join(folder, "authoring_tab_off.png"))
