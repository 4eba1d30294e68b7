"""Settings and prompt pictures: the settings panel, the confirmation panel,
slider track, fill and knob, the toggle box and its check, and the round
step buttons.  Same palette, gold rims and soft shadows as ui.py.  Each
function returns {relative path without extension: svg text}; stretchable
ones add their slice borders to ui.SLICES.
"""

import palette as C
import ui
from svg import Doc, P, fmt, rounded_star, rrect, star


def panels():
    out = {}
    # the settings panel: the night-blue panel with a gold header band
    d = Doc(640, 520)
    d.path(rrect(10, 16, 624, 500, 40), fill=C.INK, opacity=0.35)
    d.path(rrect(4, 4, 624, 500, 40), fill=d.lin([(0, "#333a72", 0.97), (1, "#1f2550", 0.97)], box=(0, 4, 1, 500)),
           stroke=C.GOLD, stroke_width=4)
    d.path(rrect(18, 18, 596, 472, 30), fill="none", stroke=C.GOLD, stroke_width=2, opacity=0.45)
    d.path(P("M", 60, 92, "H", 572), stroke=C.GOLD, stroke_width=3, opacity=0.7)
    d.path(star(316, 92, 12, 5), fill=C.GOLD)
    for x, y in ((40, 40), (592, 40), (40, 468), (592, 468)):
        d.path(rounded_star(x, y, 9, 3), fill=C.GOLD)
    out["art/ui/settings/SettingsPanel"] = d.text()
    ui.SLICES["art/ui/settings/SettingsPanel"] = (64, 110, 64, 64)

    # the confirmation panel: parchment with a gold star above the question
    d = Doc(560, 300)
    d.path(rrect(10, 16, 544, 280, 36), fill=C.INK, opacity=0.3)
    d.path(rrect(4, 4, 544, 280, 36), fill=d.lin([(0, "#fbf1dc"), (1, C.PARCHMENT_DARK)], box=(0, 4, 1, 280)),
           stroke=C.WOOD_LIGHT, stroke_width=5)
    d.path(rrect(16, 16, 520, 256, 26), fill="none", stroke=C.GOLD, stroke_width=3, opacity=0.8)
    d.glow(276, 40, 30, C.GOLD, 0.35)
    d.path(star(276, 40, 18, 8), fill=C.GOLD, stroke=C.AMBER, stroke_width=3, stroke_linejoin="round")
    out["art/ui/settings/PromptPanel"] = d.text()
    ui.SLICES["art/ui/settings/PromptPanel"] = (60, 70, 60, 60)
    return out


def slider():
    out = {}
    d = Doc(400, 40)
    d.path(rrect(4, 8, 392, 28, 14), fill=C.INK, opacity=0.25)
    d.path(rrect(4, 4, 392, 28, 14), fill=d.lin([(0, "#161a3c"), (1, "#2a2f5e")], box=(0, 4, 1, 28)),
           stroke=C.GOLD, stroke_width=3, opacity=1)
    out["art/ui/settings/Track"] = d.text()
    ui.SLICES["art/ui/settings/Track"] = (20, 18, 20, 18)

    d = Doc(400, 40)
    d.path(rrect(4, 4, 392, 28, 14), fill=d.lin([(0, "#ffe3a0"), (1, C.AMBER)], box=(0, 4, 1, 28)))
    d.path(rrect(14, 8, 372, 8, 4), fill=C.WHITE, opacity=0.4)
    out["art/ui/settings/Fill"] = d.text()
    ui.SLICES["art/ui/settings/Fill"] = (18, 18, 18, 18)

    for name, (top, bottom, rim, lit) in (("Knob", (C.CREAM, C.GOLD, C.AMBER, False)),
                                          ("Knob-Hover", (C.WHITE, "#ffe3a0", C.EMBER, True))):
        d = Doc(64, 64)
        if lit:
            d.glow(32, 32, 31, C.GOLD, 0.5)
        d.circle(32, 35, 24, fill=C.INK, opacity=0.3)
        d.circle(32, 32, 24, fill=d.lin([(0, top), (1, bottom)], box=(0, 8, 1, 48)), stroke=rim, stroke_width=4)
        d.path(star(32, 32, 11, 5), fill=C.BERRY if lit else C.PLUM)
        out[f"art/ui/settings/{name}"] = d.text()
    return out


def toggle():
    out = {}
    for name, rim, lit in (("Box", C.GOLD, False), ("Box-Hover", "#ffe3a0", True)):
        d = Doc(64, 64)
        if lit:
            d.glow(32, 32, 31, C.GOLD, 0.45)
        d.path(rrect(6, 9, 52, 52, 12), fill=C.INK, opacity=0.3)
        d.path(rrect(6, 6, 52, 52, 12), fill=d.lin([(0, "#2a2f5e"), (1, "#161a3c")], box=(0, 6, 1, 52)),
               stroke=rim, stroke_width=4)
        out[f"art/ui/settings/{name}"] = d.text()
    d = Doc(64, 64)
    d.path(P("M", 16, 33, "L", 28, 45, "L", 50, 19), fill="none", stroke=C.GOLD, stroke_width=8,
           stroke_linecap="round", stroke_linejoin="round")
    out["art/ui/settings/Check"] = d.text()
    return out


def step_buttons():
    """Round gold-rimmed buttons with a chevron, for the up and down of a setting."""
    def left(d, st):
        d.path(P("M", 72, 40, "L", 48, 64, "L", 72, 88), **st)

    def right(d, st):
        d.path(P("M", 56, 40, "L", 80, 64, "L", 56, 88), **st)

    out = {}
    for name, glyph in (("Less", left), ("More", right)):
        out[f"art/ui/settings/{name}"] = ui._icon(glyph)
        out[f"art/ui/settings/{name}-Hover"] = ui._icon(glyph, hover=True)
    return out


def all_pictures():
    out = {}
    for fn in (panels, slider, toggle, step_buttons):
        out.update(fn())
    return out
