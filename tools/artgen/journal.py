"""The journal: an open book of parchment pages in a plum leather cover,
ribbon bookmarks for its sections, ruled stat rows and framed index entries.
Each function returns {relative path without extension: svg text}; the
stretchable ones (rows, frames) register their slice borders in ui.SLICES.
"""

import palette as C
import ui
from svg import Doc, P, rrect, star

# Section ribbons, in the order of the journal's sections.
BOOKMARKS = {
    "Sheet": C.BERRY,
    "Students": C.TEAL,
    "Teachers": C.PLUM,
    "Notes": C.AMBER,
}


def book():
    """1600 x 900: two facing pages on a leather cover, the spine in the middle."""
    w, h = 1600, 900
    d = Doc(w, h)
    # cover, with a soft shadow under it
    d.path(rrect(18, 30, w - 36, h - 40, 46), fill=C.INK, opacity=0.35)
    d.path(rrect(12, 14, w - 24, h - 34, 44), fill=d.lin([(0, "#5a3a6e"), (1, "#3a2450")], box=(0, 14, 1, h - 34)),
           stroke=C.GOLD, stroke_width=5)
    d.path(rrect(30, 32, w - 60, h - 70, 32), fill="none", stroke=C.GOLD, stroke_width=2, opacity=0.45)
    # the page block: a few paper edges under each page
    for i, col in enumerate(("#d9c59c", "#e6d4ae", C.PARCHMENT_DARK)):
        off = 3 - i
        d.path(rrect(52 + off * 2, 50 + off * 3, w / 2 - 58, h - 104, 20), fill=col)
        d.path(rrect(w / 2 + 6 - off * 2, 50 + off * 3, w / 2 - 58, h - 104, 20), fill=col)
    # the two pages, lighter near the spine's fold
    left = d.lin([(0, C.PARCHMENT), (0.85, "#fbf2df"), (1, "#e8d6b0")], x1=0, y1=0, x2=1, y2=0, box=(54, 0, w / 2 - 54, 1))
    right = d.lin([(0, "#e8d6b0"), (0.15, "#fbf2df"), (1, C.PARCHMENT)], x1=0, y1=0, x2=1, y2=0, box=(w / 2, 0, w / 2 - 54, 1))
    d.path(rrect(54, 46, w / 2 - 54, h - 108, 18), fill=left)
    d.path(rrect(w / 2, 46, w / 2 - 54, h - 108, 18), fill=right)
    # the fold
    d.rect(w / 2 - 26, 46, 52, h - 108, fill=d.lin([(0, C.INK, 0), (0.5, C.INK, 0.22), (1, C.INK, 0)],
                                                     x1=0, y1=0, x2=1, y2=0, box=(w / 2 - 26, 0, 52, 1)))
    d.line(w / 2, 50, w / 2, h - 66, stroke=C.WOOD_DARK, stroke_width=2, opacity=0.35)
    # faint corner flourishes on each page
    for cx, cy, sx, sy in ((92, 84, 1, 1), (w / 2 - 52, 84, -1, 1), (92, h - 100, 1, -1), (w / 2 - 52, h - 100, -1, -1),
                           (w / 2 + 52, 84, 1, 1), (w - 92, 84, -1, 1), (w / 2 + 52, h - 100, 1, -1), (w - 92, h - 100, -1, -1)):
        d.path(P("M", cx, cy + sy * 34, "Q", cx, cy, cx + sx * 34, cy), fill="none", stroke=C.AMBER,
               stroke_width=3, stroke_linecap="round", opacity=0.45)
        d.circle(cx + sx * 6, cy + sy * 6, 3, fill=C.AMBER, opacity=0.45)
    return {"art/ui/journal/Book": d.text()}


def bookmarks():
    """220 x 72 ribbon tabs that stick out of the book's right edge; the lit
    form for a hovered or selected tab; the current section's tab is longer."""
    out = {}
    for name, colour in BOOKMARKS.items():
        for state in ("Normal", "Hover"):
            w, h = 220, 72
            d = Doc(w, h)
            top = C.shade(colour, -0.25 if state == "Hover" else 0)
            bottom = C.shade(colour, 0.2 if state == "Normal" else 0.05)
            d.path(P("M", 0, 10, "L", w - 6, 10, "L", w - 30, 40, "L", w - 6, 70, "L", 0, 70, "Z"), fill=C.INK, opacity=0.25)
            d.path(P("M", 0, 4, "L", w - 8, 4, "L", w - 32, 35, "L", w - 8, 66, "L", 0, 66, "Z"),
                   fill=d.lin([(0, top), (1, bottom)], box=(0, 4, 1, 62)),
                   stroke=C.GOLD if state == "Hover" else C.shade(colour, 0.35), stroke_width=3, stroke_linejoin="round")
            d.line(8, 14, w - 28, 14, stroke=C.WHITE, stroke_width=3, opacity=0.25, stroke_linecap="round")
            d.path(P("M", 8, 57, "L", w - 28, 57), stroke=C.shade(colour, 0.4), stroke_width=2, stroke_dasharray="8 6", opacity=0.6)
            if state == "Hover":
                d.glow(w / 2, 35, 90, C.GOLD, 0.22)
            out[f"art/ui/journal/Bookmark-{name}-{state}"] = d.text()
    return out


def stat_row():
    """520 x 64: an inked rule with a gold star at its start, for one stat."""
    w, h = 520, 64
    d = Doc(w, h)
    d.path(rrect(2, 4, w - 4, h - 8, 20), fill=C.WHITE, opacity=0.35)
    d.path(star(28, 32, 13, 6), fill=C.GOLD, stroke=C.AMBER, stroke_width=2, stroke_linejoin="round")
    d.path(P("M", 50, h - 12, "C", 200, h - 9, 340, h - 15, w - 12, h - 12), fill="none", stroke=C.WOOD, stroke_width=2.5,
           stroke_linecap="round", opacity=0.7)
    ui.SLICES["art/ui/journal/StatRow"] = (56, 8, 24, 16)
    return {"art/ui/journal/StatRow": d.text()}


def entry_frames():
    """560 x 150 cards for an index entry: a cream card with a gold rim, and its lit form."""
    out = {}
    for state, (top, bottom, rim) in {"Normal": ("#fffaf0", "#f3e4c6", "#c9a877"),
                                      "Hover": ("#fffdf6", "#f8ecd2", C.AMBER)}.items():
        w, h = 560, 150
        d = Doc(w, h)
        d.path(rrect(6, 10, w - 10, h - 12, 26), fill=C.INK, opacity=0.18)
        d.path(rrect(3, 3, w - 8, h - 10, 26), fill=d.lin([(0, top), (1, bottom)], box=(0, 3, 1, h - 10)),
               stroke=rim, stroke_width=4)
        d.path(rrect(14, 12, w - 30, h - 30, 18), fill="none", stroke=rim, stroke_width=1.5, opacity=0.55)
        if state == "Hover":
            d.glow(w / 2, h / 2, 260, C.GOLD, 0.18)
        out[f"art/ui/journal/EntryFrame-{state}"] = d.text()
        ui.SLICES[f"art/ui/journal/EntryFrame-{state}"] = (36, 36, 36, 40)
    return out


def row_back():
    """240 x 40: the plum pill behind a reputation row, so white circles show on paper."""
    d = Doc(240, 40)
    d.path(rrect(2, 4, 236, 34, 17), fill=C.INK, opacity=0.2)
    d.path(rrect(0, 0, 236, 34, 17), fill=d.lin([(0, C.DUSK), (1, C.PLUM)], box=(0, 0, 1, 34)))
    ui.SLICES["art/ui/journal/RowBack"] = (18, 17, 18, 17)
    return {"art/ui/journal/RowBack": d.text()}


def quote_mark():
    """96 x 80: a large opening quotation mark for a character's quote."""
    d = Doc(96, 80)
    for x in (14, 52):
        d.path(P("M", x + 26, 12, "C", x + 8, 16, x, 30, x, 48, "C", x, 60, x + 8, 68, x + 18, 68,
                 "C", x + 28, 68, x + 34, 60, x + 34, 52, "C", x + 34, 42, x + 26, 36, x + 16, 38,
                 "C", x + 16, 28, x + 22, 22, x + 30, 18, "Z"), fill=C.PLUM, opacity=0.75)
    return {"art/ui/journal/Quote": d.text()}


def all_pictures():
    out = {}
    for fn in (book, bookmarks, stat_row, entry_frames, row_back, quote_mark):
        out.update(fn())
    return out
