"""The spell defence's aiming and interface pieces that sit beside the field art in
ui.py: the aiming dots of the launch arrow, the glowing ring around the chosen
spell, the round backing of a spell button and the panel of the end screen.
Each function returns {relative path without extension: svg text}.
"""

import palette as C
from svg import Doc, P, blob, rrect

FOLDER = "art/minigames/hexblast"


def aim_dot():
    d = Doc(32, 32)
    d.glow(16, 16, 15, C.GOLD, 0.6)
    d.circle(16, 16, 6, fill="#fff3c0")
    return d.text()


def spell_ring():
    d = Doc(160, 160)
    d.glow(80, 80, 78, C.GOLD, 0.45)
    d.circle(80, 80, 66, fill="none", stroke=C.GOLD, stroke_width=8)
    d.circle(80, 80, 58, fill="none", stroke=C.CREAM, stroke_width=2, opacity=0.7)
    return d.text()


def spell_slot():
    d = Doc(160, 160)
    d.circle(80, 84, 64, fill=C.INK, opacity=0.35)
    d.circle(80, 80, 64, fill="#1b2145", stroke="#5a5f96", stroke_width=4)
    return d.text()


def end_panel():
    d = Doc(720, 480)
    d.path(rrect(10, 16, 700, 456, 40), fill=C.INK, opacity=0.35)
    d.path(rrect(10, 8, 700, 456, 40), fill=d.lin([(0, "#272c5c"), (1, "#171a3a")], box=(0, 8, 1, 456)),
           stroke=C.GOLD, stroke_width=6)
    d.path(rrect(30, 28, 660, 416, 28), fill="none", stroke=C.CREAM, stroke_width=2, opacity=0.35)
    return d.text()


# The spells' colours (light, dark, core), as the field art in ui.py has them.
SPELL_COLOURS = {
    "Incendia": ("#ffb050", "#e0502e", "#fff3c0"),
    "Frigidia": ("#9fe0ff", "#3f8ad0", "#ffffff"),
    "Fumen": ("#c9b8e8", "#6e5a9a", "#f4eeff"),
}


def falling_comet(name):
    """A comet flying down and to the left, its tail streaming up to the right: a
    tight square around it, since a full sky of them is drawn every frame."""
    light, dark, core = SPELL_COLOURS[name]
    d = Doc(96, 96)
    hx, hy = 30, 66
    d.path(P("M", hx, hy, "L", 92, 6, "Q", 80, 2, 70, 12, "Z"), fill=light, opacity=0.35)
    d.path(P("M", hx, hy, "L", 84, 4, "Q", 94, 14, 90, 22, "Z"), fill=light, opacity=0.5)
    d.glow(hx, hy, 26, light, 0.8)
    d.path(blob(hx, hy, 17, 16, n=8, wobble=0.25, seed=len(name)), fill=dark, stroke=core, stroke_width=2.5)
    d.circle(hx - 5, hy - 5, 4.5, fill=core, opacity=0.7)
    return d.text()


def all_pictures():
    return {
        **{f"{FOLDER}/Falling-{name}": falling_comet(name) for name in SPELL_COLOURS},
        f"{FOLDER}/AimDot": aim_dot(),
        f"{FOLDER}/SpellRing": spell_ring(),
        f"{FOLDER}/SpellSlot": spell_slot(),
        f"{FOLDER}/EndPanel": end_panel(),
    }
