"""The spell defence's aiming and interface pieces that sit beside the field art in
ui.py: the aiming dots of the launch arrow, the glowing ring around the chosen
spell, the round backing of a spell button and the panel of the end screen.
Each function returns {relative path without extension: svg text}.
"""

import palette as C
from svg import Doc, rrect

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


def all_pictures():
    return {
        f"{FOLDER}/AimDot": aim_dot(),
        f"{FOLDER}/SpellRing": spell_ring(),
        f"{FOLDER}/SpellSlot": spell_slot(),
        f"{FOLDER}/EndPanel": end_panel(),
    }
