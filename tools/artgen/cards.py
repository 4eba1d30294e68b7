"""The card duel's pictures: "Cards/Back" and "Cards/{0}" (1 Water .. 5 Pizza,
bomb), the table, the water and bomb marks, the discard pile, and the table
pieces around the cards: the glow of a picked card, the marks where the played
cards land, the pot token of a showdown and the score plaques.  all_pictures()
returns {relative path without extension: svg text}.
"""

import math

import palette as C
from svg import Doc, P, rounded_star, rrect, star


def _doc(w, h):
    return Doc(w, h)


# Cards: "Cards/Back" and "Cards/{0}" for 1..5 and bomb, plus table pieces

CARD_W, CARD_H = 240, 336
SUITS = {
    "1": ("Water", "#5aa8e0", "#2f6fb0"),
    "2": ("Fire", "#f39a4a", "#c8452e"),
    "3": ("Air", "#bfe3f0", "#6fa8c0"),
    "4": ("Earth", "#8fc06a", "#4e7d3a"),
    "5": ("Pizza", "#ffd06a", "#d8902a"),
    "bomb": ("Bomb", "#6a5a7a", "#2b2238"),
}


def _card_base(d, top, bottom):
    d.path(rrect(6, 10, CARD_W - 10, CARD_H - 12, 22), fill=C.INK, opacity=0.3)
    d.path(rrect(4, 4, CARD_W - 12, CARD_H - 14, 22), fill=C.CREAM, stroke=C.shade(bottom, 0.3), stroke_width=5)
    d.path(rrect(18, 18, CARD_W - 40, CARD_H - 42, 14), fill=d.lin([(0, top), (1, bottom)], box=(0, 18, 1, CARD_H - 42)))


def _glyph(d, key, cx, cy, s):
    if key == "1":
        d.path(P("M", cx, cy - 48 * s, "C", cx + 10 * s, cy - 20 * s, cx + 40 * s, cy, cx + 40 * s, cy + 22 * s,
                 "A", 40 * s, 40 * s, 0, 1, 1, cx - 40 * s, cy + 22 * s, "C", cx - 40 * s, cy, cx - 10 * s, cy - 20 * s, cx, cy - 48 * s, "Z"),
               fill="#eaf6ff", stroke="#1f4f8a", stroke_width=4)
        d.ellipse(cx - 14 * s, cy + 14 * s, 8 * s, 14 * s, fill=C.WHITE, opacity=0.8)
    elif key == "2":
        d.path(P("M", cx, cy - 56 * s, "C", cx + 20 * s, cy - 26 * s, cx + 48 * s, cy - 6 * s, cx + 40 * s, cy + 26 * s,
                 "A", 42 * s, 38 * s, 0, 0, 1, cx - 40 * s, cy + 26 * s, "C", cx - 46 * s, cy, cx - 20 * s, cy - 14 * s, cx - 10 * s, cy - 32 * s,
                 "C", cx - 4 * s, cy - 20 * s, cx + 4 * s, cy - 24 * s, cx, cy - 56 * s, "Z"), fill="#ffd06a", stroke="#a8301e", stroke_width=4)
        d.path(P("M", cx, cy - 10 * s, "C", cx + 20 * s, cy + 6 * s, cx + 22 * s, cy + 26 * s, cx + 14 * s, cy + 40 * s,
                 "A", 18 * s, 16 * s, 0, 0, 1, cx - 14 * s, cy + 40 * s, "C", cx - 20 * s, cy + 24 * s, cx - 10 * s, cy + 10 * s, cx, cy - 10 * s, "Z"), fill="#fff3c0")
    elif key == "3":
        for k, r in enumerate((44, 30, 16)):
            d.path(P("M", cx - 50 * s, cy - 30 * s + k * 28 * s, "H", cx + 10 * s, "A", r * 0.45 * s, r * 0.45 * s, 0, 1, 0, cx, cy - 30 * s + k * 28 * s - r * 0.9 * s),
                   stroke="#2f6f90", stroke_width=7 * s, fill="none", stroke_linecap="round")
    elif key == "4":
        d.path(P("M", cx - 56 * s, cy + 36 * s, "L", cx - 16 * s, cy - 34 * s, "L", cx + 6 * s, cy - 2 * s, "L", cx + 22 * s, cy - 22 * s,
                 "L", cx + 56 * s, cy + 36 * s, "Z"), fill="#7a5a3a", stroke="#3a2a1a", stroke_width=4, stroke_linejoin="round")
        d.path(P("M", cx - 16 * s, cy - 34 * s, "L", cx - 28 * s, cy - 14 * s, "L", cx - 16 * s, cy - 18 * s, "L", cx - 6 * s, cy - 16 * s, "Z"), fill=C.WHITE)
        d.path(P("M", cx + 24 * s, cy + 36 * s, "Q", cx + 30 * s, cy + 6 * s, cx + 50 * s, cy - 6 * s, "Q", cx + 44 * s, cy + 20 * s, cx + 24 * s, cy + 36 * s, "Z"), fill=C.SAGE)
    elif key == "5":
        d.path(P("M", cx, cy + 52 * s, "L", cx - 50 * s, cy - 38 * s, "Q", cx, cy - 60 * s, cx + 50 * s, cy - 38 * s, "Z"),
               fill="#ffe08a", stroke="#b8741e", stroke_width=4, stroke_linejoin="round")
        d.path(P("M", cx - 50 * s, cy - 38 * s, "Q", cx, cy - 60 * s, cx + 50 * s, cy - 38 * s, "L", cx + 44 * s, cy - 28 * s,
                 "Q", cx, cy - 48 * s, cx - 44 * s, cy - 28 * s, "Z"), fill="#d8902a")
        for (x, y) in ((-16, -18), (14, -12), (0, 12), (-4, -32 + 4)):
            d.circle(cx + x * s, cy + y * s, 8 * s, fill=C.RED)
        d.circle(cx + 22 * s, cy - 30 * s, 4 * s, fill=C.LEAF)
    else:  # bomb
        d.circle(cx, cy + 10 * s, 42 * s, fill="#2b2238", stroke="#120e18", stroke_width=4)
        d.ellipse(cx - 14 * s, cy - 6 * s, 10 * s, 7 * s, fill=C.WHITE, opacity=0.35)
        d.path(rrect(cx + 14 * s, cy - 40 * s, 20 * s, 16 * s, 4 * s), fill="#6a5a7a")
        d.path(P("M", cx + 24 * s, cy - 40 * s, "Q", cx + 30 * s, cy - 60 * s, cx + 44 * s, cy - 58 * s), stroke=C.WOOD_LIGHT, stroke_width=5 * s, fill="none")
        d.glow(cx + 46 * s, cy - 60 * s, 22 * s, C.GOLD, 0.9)
        d.path(star(cx + 46 * s, cy - 60 * s, 12 * s, 5 * s, n=6), fill="#fff3c0")


def cards():
    out = {}
    d = _doc(CARD_W, CARD_H)
    _card_base(d, "#4b3a7e", "#2a2f5e")
    for k in range(7):
        for j in range(5):
            if (k + j) % 2 == 0:
                d.path(rounded_star(46 + j * 37, 48 + k * 40, 7, 2), fill=C.GOLD, opacity=0.35)
    d.circle(CARD_W / 2 - 4, CARD_H / 2 - 4, 54, fill=C.NIGHT, stroke=C.GOLD, stroke_width=5)
    d.path(P("M", 112, 126, "A", 40, 40, 0, 1, 0, 150, 186, "A", 32, 32, 0, 1, 1, 112, 126, "Z"), fill=C.GOLD)
    out["Cards/Back"] = d.text()
    for key, (_, top, bottom) in SUITS.items():
        d = _doc(CARD_W, CARD_H)
        _card_base(d, C.shade(top, -0.3), top)
        d.glow(CARD_W / 2 - 4, CARD_H / 2 - 4, 110, C.WHITE, 0.5)
        _glyph(d, key, CARD_W / 2 - 4, CARD_H / 2 - 4, 1.3)
        # the value as pips in two corners (a bomb has eight sparks)
        n = 8 if key == "bomb" else int(key)
        for corner in (0, 1):
            for i in range(n):
                x = 34 + (i % 4) * 12 if corner == 0 else CARD_W - 46 - (i % 4) * 12
                y = 36 + (i // 4) * 12 if corner == 0 else CARD_H - 48 - (i // 4) * 12
                d.circle(x, y, 4.5, fill=C.CREAM, stroke=C.shade(bottom, 0.4), stroke_width=1.5)
        out[f"Cards/{key}"] = d.text()

    # table, water splash, bomb blast, discard pile
    d = _doc(1920, 1080)
    d.rect(0, 0, 1920, 1080, fill=d.lin([(0, C.WOOD_DARK), (1, "#3a2320")], box=(0, 0, 1, 1080)))
    d.path(rrect(120, 90, 1680, 900, 120), fill=C.WOOD, stroke=C.WOOD_LIGHT, stroke_width=10)
    d.path(rrect(170, 140, 1580, 800, 90), fill=d.rad([(0, "#4f8a6a"), (1, "#2e5a48")], 0.5, 0.5, 0.6, box=(170, 140, 1580, 800)))
    d.path(rrect(200, 170, 1520, 740, 70), fill="none", stroke=C.GOLD, stroke_width=4, opacity=0.5)
    d.path(star(960, 540, 120, 50, n=8), fill=C.GOLD, opacity=0.12)
    d.glow(960, 300, 700, C.GOLD, 0.18)
    out["art/minigames/fizzlepop/Table"] = d.text()

    d = _doc(320, 320)
    for k in range(10):
        a = 2 * math.pi * k / 10
        d.path(P("M", 160, 170, "Q", 160 + 70 * math.cos(a - 0.3), 170 + 70 * math.sin(a - 0.3), 160 + 130 * math.cos(a), 170 + 130 * math.sin(a),
                 "Q", 160 + 70 * math.cos(a + 0.3), 170 + 70 * math.sin(a + 0.3), 160, 170, "Z"), fill="#5aa8e0", opacity=0.85)
    d.circle(160, 170, 60, fill="#bfe6ff")
    for x, y, r in ((60, 80, 14), (260, 90, 10), (280, 240, 16), (40, 250, 10)):
        d.circle(x, y, r, fill="#bfe6ff")
    out["art/minigames/fizzlepop/Water"] = d.text()

    d = _doc(320, 320)
    d.path(star(160, 160, 150, 80, n=12), fill=C.EMBER)
    d.path(star(160, 160, 110, 60, n=10, rot=-70), fill=C.AMBER)
    d.path(star(160, 160, 70, 40, n=8), fill="#fff3c0")
    out["art/minigames/fizzlepop/Bomb"] = d.text()

    d = _doc(CARD_W + 40, CARD_H + 40)
    for k, (dx, rot) in enumerate(((0, -8), (14, 5), (6, -2))):
        with d.group(transform=f"translate({20 + dx} 20) rotate({rot} {CARD_W / 2} {CARD_H / 2})"):
            d.path(rrect(4, 4, CARD_W - 12, CARD_H - 14, 22), fill="#3a2f6e", stroke=C.GOLD, stroke_width=4, opacity=0.9)
            if k == 2:  # the top card shows the back's moon
                d.circle(CARD_W / 2 - 4, CARD_H / 2 - 4, 46, fill=C.NIGHT, stroke=C.GOLD, stroke_width=4)
                d.path(P("M", 114, 132, "A", 34, 34, 0, 1, 0, 146, 182, "A", 27, 27, 0, 1, 1, 114, 132, "Z"), fill=C.GOLD)
    out["art/minigames/fizzlepop/DiscardPile"] = d.text()
    return out


def table_pieces():
    out = {}
    # the glow around a picked card: a gold rim with soft light outside the card
    # (drawn over it, so the card's own face stays clear), for a card plus 24 px each side
    w, h = CARD_W + 48, CARD_H + 48
    d = _doc(w, h)
    for k, width, op in ((2, 10, 0.18), (8, 10, 0.3), (14, 8, 0.45)):
        d.path(rrect(k, k, w - 2 * k, h - 2 * k, 38 - k), fill="none", stroke=C.GOLD, stroke_width=width, opacity=op)
    d.path(rrect(21, 21, w - 42, h - 42, 26), fill="none", stroke="#fff3c0", stroke_width=7)
    out["art/minigames/fizzlepop/CardGlow"] = d.text()

    # where a played card lands: a dashed outline on the cloth with a faint star
    d = _doc(CARD_W, CARD_H)
    d.path(rrect(8, 8, CARD_W - 16, CARD_H - 16, 22), fill="#1e3d31", opacity=0.45)
    d.path(rrect(8, 8, CARD_W - 16, CARD_H - 16, 22), fill="none", stroke=C.GOLD, stroke_width=4,
           stroke_dasharray="18 12", opacity=0.55)
    d.path(rounded_star(CARD_W / 2, CARD_H / 2, 38, 12), fill=C.GOLD, opacity=0.18)
    out["art/minigames/fizzlepop/SlotMark"] = d.text()

    # the pot of a showdown: a stack of gold tokens on a small ribbon
    d = _doc(200, 80)
    d.path(rrect(4, 12, 192, 56, 28), fill=C.PARCHMENT, stroke=C.WOOD_LIGHT, stroke_width=4)
    for i, x in enumerate((26, 44, 62)):
        d.ellipse(x - 4, 58 - i * 2, 16, 6, fill=C.shade(C.AMBER, 0.25))
        d.circle(x, 40, 15, fill=d.rad([(0, "#fff3c0"), (1, C.AMBER)], box=(x - 15, 25, 30, 30)), stroke=C.WOOD, stroke_width=2)
        d.path(star(x, 40, 7, 3), fill=C.WOOD, opacity=0.5)
    out["art/minigames/fizzlepop/Pot"] = d.text()

    # a score plaque: dark wood with a gold rim, room for a portrait at the left
    d = _doc(330, 120)
    d.path(rrect(4, 8, 322, 108, 26), fill=C.INK, opacity=0.35)
    d.path(rrect(2, 2, 322, 108, 26), fill=d.lin([(0, "#5a3a2e"), (1, C.WOOD_DARK)], box=(0, 2, 1, 108)),
           stroke=C.GOLD, stroke_width=4)
    d.path(rrect(12, 12, 302, 88, 18), fill="none", stroke=C.GOLD, stroke_width=1.5, opacity=0.45)
    out["art/minigames/fizzlepop/ScorePlaque"] = d.text()
    return out


def all_pictures():
    out = cards()
    out.update(table_pieces())
    return out
