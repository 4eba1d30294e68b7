"""Interface pictures: speech bubbles, buttons, choices, panels, hearts, icons,
the spell-defence pieces, decorations, the crest and the default
screenshot.  Each function returns {relative path without extension: svg text}.

Stretchable pictures (bubbles, buttons, panels) are drawn so that their corners
and tails sit inside the slice borders listed in SLICES, which gen.py writes to
art/ui/Slices.json (left, top, right, bottom, in picture pixels).
"""

import math

import palette as C
from characters import PORTRAIT_OUTLINE
from svg import Doc, P, blob, fmt, heart, rounded_star, rrect, star

SLICES = {}


def _doc(w, h):
    return Doc(w, h)


# ---------------------------------------------------------------------------
# Speech bubbles

BUBBLE_THEMES = {
    # folder: (fill top, fill bottom, outline)
    "bubbles": ("#fffaf0", "#f6ead2", "#c9a877"),
    "bubbles/player": ("#f6f0ff", "#e6dcfa", "#8a72c0"),
}


def _bubble(name, theme, w, h, body, tail):
    """body: (x, y, w, h) of the rounded box; tail: list of points of the pointer."""
    top, bottom, line = theme
    d = _doc(w, h)
    bx, by, bw, bh = body
    r = min(34, bh / 2 - 2)
    tx = [p[0] for p in tail]
    # soft drop shadow, then tail and body share one outline
    d.path(rrect(bx + 4, by + 8, bw, bh, r), fill=C.INK, opacity=0.18)
    fill = d.lin([(0, top), (1, bottom)], box=(0, by, 1, bh))
    tail_d = "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in tail) + "Z"
    d.path(tail_d, fill=fill, stroke=line, stroke_width=4, stroke_linejoin="round")
    d.path(rrect(bx, by, bw, bh, r), fill=fill, stroke=line, stroke_width=4)
    # cover the seam where the tail meets the body
    a, b = tail[0], tail[-1]
    d.path(f"M{fmt(a[0])} {fmt(a[1])}L{fmt(b[0])} {fmt(b[1])}", stroke=bottom if a[1] > by + bh / 2 else top, stroke_width=7)
    d.path(rrect(bx + 10, by + 8, bw - 20, min(16, bh / 4), 8), fill=C.WHITE, opacity=0.5)
    return d.text()


def bubbles():
    out = {}
    for folder, theme in BUBBLE_THEMES.items():
        # small bubble, pointer at the bottom left: the mirror image of
        # Talker-Tiny-Left for a speaker in the left half of the stage (its
        # body reaches lower, for the smaller bottom padding of its name)
        out[f"art/ui/{folder}/Talker-Tiny"] = _bubble("Talker-Tiny", theme, 320, 132, (34, 4, 280, 110),
                                                      [(84, 106), (16, 130), (50, 102)])
        # small bubble, pointer at the bottom right
        out[f"art/ui/{folder}/Talker-Tiny-Left"] = _bubble("Talker-Tiny-Left", theme, 320, 132, (6, 6, 280, 100),
                                                           [(236, 100), (304, 128), (270, 96)])
        # large bubble, pointer at the bottom left: the player's leans out to the
        # portrait beside it; a character's points straight down, the mirror
        # image of LargeBottom's, for a speaker in the left half of the stage
        left_tail = [(60, 200), (28, 236), (110, 200)] if folder == "bubbles/player" else [(140, 200), (170, 236), (200, 200)]
        out[f"art/ui/{folder}/Left"] = _bubble("Left", theme, 640, 240, (6, 6, 624, 200), left_tail)
        # large bubble, pointer at the bottom right
        out[f"art/ui/{folder}/Large-Right"] = _bubble("Large-Right", theme, 640, 240, (6, 6, 624, 200),
                                                      [(530, 200), (612, 236), (580, 200)])
        # large bubble, pointer below, towards the right
        out[f"art/ui/{folder}/LargeBottom"] = _bubble("LargeBottom", theme, 640, 250, (6, 6, 590, 200),
                                                      [(440, 200), (470, 246), (500, 200)])
    for name in ("Talker-Tiny", "Talker-Tiny-Left"):
        SLICES[f"art/ui/bubbles/{name}"] = SLICES[f"art/ui/bubbles/player/{name}"] = (64, 40, 40, 44) if name == "Talker-Tiny" else (40, 40, 64, 44)
    for name in ("Left", "Large-Right", "LargeBottom"):
        SLICES[f"art/ui/bubbles/{name}"] = SLICES[f"art/ui/bubbles/player/{name}"] = (120, 44, 120, 54)

    # narrator: a parchment banner with rolled ends, small and large
    for name, (w, h) in (("Narrator", (420, 120)), ("Narrator-Large", (760, 220))):
        d = _doc(w, h)
        d.path(rrect(10, 12, w - 20, h - 18, 22), fill=C.INK, opacity=0.2)
        d.path(rrect(6, 4, w - 12, h - 16, 22), fill=d.lin([(0, "#fbf1dc"), (1, C.PARCHMENT_DARK)], box=(0, 4, 1, h - 16)),
               stroke=C.shade(C.PARCHMENT_DARK, 0.3), stroke_width=4)
        d.path(rrect(18, 14, w - 36, h - 36, 14), fill="none", stroke=C.shade(C.PARCHMENT_DARK, 0.15), stroke_width=3,
               stroke_dasharray="10 8")
        for x in (26, w - 26):
            d.path(rounded_star(x, h / 2 - 6, 10, 3), fill=C.AMBER)
        out[f"art/ui/bubbles/{name}"] = d.text()
        SLICES[f"art/ui/bubbles/{name}"] = (44, 30, 44, 36)
    # interrupt: a night-blue note that appears over the journal
    d = _doc(560, 160)
    d.path(rrect(8, 12, 544, 140, 30), fill=C.INK, opacity=0.3)
    d.path(rrect(4, 4, 544, 140, 30), fill=d.lin([(0, C.DUSK), (1, C.INDIGO)], box=(0, 4, 1, 140)), stroke=C.GOLD, stroke_width=4)
    out["art/ui/bubbles/Interrupt"] = d.text()
    SLICES["art/ui/bubbles/Interrupt"] = (40, 40, 40, 44)

    # the blinking continue indicator: a small falling star
    d = _doc(48, 48)
    d.glow(24, 26, 22, C.GOLD, 0.6)
    d.path(P("M", 10, 16, "L", 38, 16, "L", 24, 38, "Z"), fill=C.AMBER, stroke=C.shade(C.AMBER, 0.3), stroke_width=3, stroke_linejoin="round")
    out["art/ui/ContinueIndicator"] = d.text()
    return out


# ---------------------------------------------------------------------------
# Buttons, choices and panels

BUTTON_STATES = {
    "Normal": ("#7d62b3", "#4b3a7e", C.GOLD, 1.0),
    "Hover": ("#9679cf", "#5c4794", "#ffe3a0", 1.0),
    "Pressed": ("#4b3a7e", "#3a2c66", C.AMBER, 1.0),
    "Disabled": ("#8a869a", "#6a667a", "#b8b4c4", 0.75),
}


def buttons():
    out = {}
    for state, (top, bottom, rim, op) in BUTTON_STATES.items():
        d = _doc(320, 96)
        dy = 4 if state == "Pressed" else 0
        with d.group(opacity=fmt(op)):
            if state != "Pressed":
                d.path(rrect(6, 14, 308, 78, 39), fill=C.INK, opacity=0.3)
            d.path(rrect(4, 4 + dy, 312, 80, 40), fill=d.lin([(0, top), (1, bottom)], box=(0, 4, 1, 80)), stroke=rim, stroke_width=4)
            d.path(rrect(20, 10 + dy, 280, 22, 11), fill=C.WHITE, opacity=0.18)
            if state == "Hover":
                d.glow(160, 44, 150, C.GOLD, 0.25)
        out[f"art/ui/buttons/Button-{state}"] = d.text()
        SLICES[f"art/ui/buttons/Button-{state}"] = (44, 40, 44, 44)

    choice = {
        "Normal": ("#fffaf0", "#f1e2c4", "#c9a877", C.AMBER),
        "Hover": ("#fffdf6", "#f8ecd2", C.AMBER, C.EMBER),
        "Selected": ("#fff1cc", "#f6d98e", C.EMBER, C.BERRY),
        "Pressed": ("#f1e2c4", "#e2cfa8", C.EMBER, C.BERRY),
        "Disabled": ("#e8e4ec", "#d4d0dc", "#b8b4c4", "#b8b4c4"),
    }
    for state, (top, bottom, rim, bullet) in choice.items():
        d = _doc(800, 88)
        d.path(rrect(6, 12, 792, 72, 30), fill=C.INK, opacity=0.2)
        d.path(rrect(4, 4, 792, 72, 30), fill=d.lin([(0, top), (1, bottom)], box=(0, 4, 1, 72)), stroke=rim, stroke_width=4)
        d.path(rounded_star(40, 40, 16, 5), fill=bullet)
        if state in ("Hover", "Selected"):
            d.path(rrect(12, 10, 776, 60, 24), fill="none", stroke=C.GOLD, stroke_width=3, opacity=0.8)
        out[f"art/ui/choices/Choice-{state}"] = d.text()
        SLICES[f"art/ui/choices/Choice-{state}"] = (72, 36, 40, 40)

    # panels for the sidebar, quiz, menus and prompts
    d = _doc(400, 300)
    d.path(rrect(8, 12, 388, 284, 36), fill=C.INK, opacity=0.35)
    d.path(rrect(4, 4, 388, 284, 36), fill=d.lin([(0, "#333a72", 0.96), (1, "#1f2550", 0.96)], box=(0, 4, 1, 284)), stroke=C.GOLD, stroke_width=4)
    d.path(rrect(16, 16, 364, 260, 26), fill="none", stroke=C.GOLD, stroke_width=2, opacity=0.45)
    for x, y in ((34, 34), (362, 34), (34, 258), (362, 258)):
        d.path(rounded_star(x, y, 9, 3), fill=C.GOLD)
    out["art/ui/Panel"] = d.text()
    SLICES["art/ui/Panel"] = (56, 56, 56, 56)

    # the light panel, and its lit form for an option under the pointer or keys:
    # paler parchment, a gold rim and a gold inner line (same slices)
    for name, (top, bottom, rim, rim_width) in (("PanelLight", ("#fbf1dc", C.PARCHMENT_DARK, C.WOOD_LIGHT, 5)),
                                                ("PanelLight-Hover", ("#fffdf6", "#f8ead0", C.AMBER, 6))):
        d = _doc(400, 300)
        d.path(rrect(8, 12, 388, 284, 30), fill=C.INK, opacity=0.25)
        d.path(rrect(4, 4, 388, 284, 30), fill=d.lin([(0, top), (1, bottom)], box=(0, 4, 1, 284)), stroke=rim, stroke_width=rim_width)
        if name.endswith("-Hover"):
            d.path(rrect(14, 14, 368, 264, 22), fill="none", stroke=C.GOLD, stroke_width=3, opacity=0.9)
        out[f"art/ui/{name}"] = d.text()
        SLICES[f"art/ui/{name}"] = (48, 48, 48, 48)

    # skill-up notice: a ribbon with a star
    d = _doc(420, 100)
    d.path(P("M", 0, 20, "L", 40, 20, "L", 40, 80, "L", 0, 80, "L", 18, 50, "Z"), fill=C.shade(C.BERRY, 0.25))
    d.path(P("M", 420, 20, "L", 380, 20, "L", 380, 80, "L", 420, 80, "L", 402, 50, "Z"), fill=C.shade(C.BERRY, 0.25))
    d.path(rrect(26, 10, 368, 70, 16), fill=d.lin([(0, "#d8668a"), (1, C.BERRY)], box=(0, 10, 1, 70)), stroke=C.GOLD, stroke_width=4)
    d.path(star(60, 45, 20, 9), fill=C.GOLD)
    out["art/ui/SkillUpNotice"] = d.text()
    SLICES["art/ui/SkillUpNotice"] = (90, 30, 50, 30)

    # portrait frame: a rounded rim over the portrait; the corners outside it stay
    # clear so the frame sits on any background without a dark square behind it
    # (portraits are cut to the rim's middle line, so the rim hides their edge)
    d = _doc(256, 256)
    frame = d.lin([(0, C.GOLD), (1, C.AMBER)], box=(0, 0, 1, 256))
    d.path(rrect(*PORTRAIT_OUTLINE), fill="none", stroke=frame, stroke_width=10)
    d.path(rrect(20, 20, 216, 216, 36), fill="none", stroke=C.CREAM, stroke_width=2, opacity=0.6)
    out["art/ui/PortraitFrame"] = d.text()

    # map place buttons and the travel confirmation frame
    for state, col, op in (("Normal", C.GOLD, 1), ("Hover", "#ffe9b0", 1), ("Disabled", "#a8a4b4", 0.7)):
        d = _doc(96, 120)
        with d.group(opacity=fmt(op)):
            if state == "Hover":
                # the pointed-at or selected place stands out with a halo
                d.glow(48, 48, 48, C.CREAM, 0.9)
            d.ellipse(48, 112, 22, 7, fill=C.INK, opacity=0.3)
            d.path(P("M", 48, 112, "C", 20, 80, 8, 62, 8, 44, "A", 40, 40, 0, 1, 1, 88, 44, "C", 88, 62, 76, 80, 48, 112, "Z"),
                   fill=col, stroke=C.WHITE if state == "Hover" else C.shade(col, 0.4),
                   stroke_width=6 if state == "Hover" else 4)
            d.circle(48, 44, 20, fill=C.CREAM)
            d.path(star(48, 44, 13, 6), fill=C.BERRY if state != "Disabled" else "#8a869a")
        out[f"art/ui/map/Place-{state}"] = d.text()
    return out


# ---------------------------------------------------------------------------
# Hearts and circles for reputation

def hearts():
    out = {}
    def one(name, body, rim, half=False, shine=True):
        d = _doc(64, 64)
        d.path(heart(32, 33, 26), fill="none" if half else body, stroke=rim, stroke_width=4, stroke_linejoin="round")
        if half:
            # left half filled: the heart outline as two halves
            d.path(P("M", 32, 57.7, "C", 22.9, 48.6, 4.7, 38.2, 6, 25.2, "C", 7.3, 10.9, 25.5, 7, 32, 20, "Z"), fill=body)
            d.path(heart(32, 33, 26), fill="none", stroke=rim, stroke_width=4, stroke_linejoin="round")
        if shine:
            d.ellipse(20, 22, 7, 4, fill=C.WHITE, opacity=0.55, transform="rotate(-35 20 22)")
        out[f"art/ui/hearts/{name}"] = d.text()
    one("Heart-Full", C.RED, C.shade(C.RED, 0.35))
    one("Heart-Half", C.RED, C.shade(C.RED, 0.35), half=True)
    one("Heart-Empty", "#f3e6ea", "#c9a0aa", shine=False)
    one("Heart-Black", "#2b2238", "#120e18")
    one("Heart-White", C.WHITE, "#d8d0dc")
    for name, body, rim in (("Circle", C.WHITE, "#d8d0dc"), ("Circle-Filled", C.RED, C.shade(C.RED, 0.35))):
        d = _doc(64, 64)
        d.circle(32, 32, 24, fill=body, stroke=rim, stroke_width=4)
        d.ellipse(24, 23, 7, 4, fill=C.WHITE, opacity=0.5, transform="rotate(-35 24 23)")
        out[f"art/ui/hearts/{name}"] = d.text()
    return out


# ---------------------------------------------------------------------------
# Icons, 128 x 128: a gold medallion with a cream glyph

def _icon(glyph, hover=False):
    # hover: the lit form for a selected or pointed-at icon button, brighter like Button-Hover
    top, bottom, rim = ("#8a74c6", "#54458f", "#ffe3a0") if hover else ("#6a56a6", "#3a2f6e", C.GOLD)
    d = _doc(128, 128)
    d.circle(64, 68, 58, fill=C.INK, opacity=0.3)
    d.circle(64, 64, 58, fill=d.lin([(0, top), (1, bottom)], box=(0, 6, 1, 116)), stroke=rim, stroke_width=5)
    if hover:
        d.glow(64, 64, 56, C.GOLD, 0.3)
    d.circle(64, 64, 48, fill="none", stroke=rim, stroke_width=2, opacity=0.7 if hover else 0.4)
    st = dict(stroke=C.CREAM, stroke_width=7, fill="none", stroke_linecap="round", stroke_linejoin="round")
    glyph(d, st)
    return d.text()


def icons():
    def journal(d, st):
        d.path(rrect(38, 32, 52, 64, 8), fill=C.BERRY, stroke=C.CREAM, stroke_width=5)
        d.path(P("M", 48, 32, "V", 96), stroke=C.CREAM, stroke_width=4)
        d.path(heart(70, 58, 9), fill=C.GOLD)

    def map_(d, st):
        d.path(P("M", 30, 40, "L", 50, 32, "L", 78, 42, "L", 98, 34, "V", 88, "L", 78, 96, "L", 50, 86, "L", 30, 94, "Z"), **st)
        d.path(P("M", 50, 32, "V", 86, "M", 78, 42, "V", 96), stroke=C.CREAM, stroke_width=4)

    def menu(d, st):
        for y in (44, 64, 84):
            d.line(38, y, 90, y, **st)

    def skip(d, st):
        d.path(P("M", 36, 40, "L", 60, 64, "L", 36, 88, "Z", "M", 62, 40, "L", 86, 64, "L", 62, 88, "Z"), fill=C.CREAM)
        d.line(94, 40, 94, 88, **st)

    def save(d, st):
        d.path(rrect(36, 36, 56, 56, 8), **st)
        d.path(P("M", 48, 36, "V", 54, "H", 80, "V", 36), stroke=C.CREAM, stroke_width=5, fill="none")
        d.path(star(64, 74, 10, 4.5), fill=C.GOLD)

    def load(d, st):
        d.path(rrect(36, 44, 56, 46, 8), **st)
        d.path(P("M", 36, 52, "L", 44, 36, "H", 60, "L", 66, 44), **st)
        d.path(P("M", 64, 82, "V", 58, "M", 54, 68, "L", 64, 58, "L", 74, 68), **st)

    def settings(d, st):
        for k in range(8):
            a = math.radians(k * 45)
            d.line(64 + 22 * math.cos(a), 64 + 22 * math.sin(a), 64 + 34 * math.cos(a), 64 + 34 * math.sin(a),
                   stroke=C.CREAM, stroke_width=11, stroke_linecap="round")
        d.circle(64, 64, 22, fill=C.CREAM)
        d.circle(64, 64, 9, fill="#4b3a7e")

    def close(d, st):
        d.path(P("M", 44, 44, "L", 84, 84, "M", 84, 44, "L", 44, 84), **st)

    def back(d, st):
        d.path(P("M", 60, 40, "L", 36, 64, "L", 60, 88, "M", 38, 64, "H", 92), **st)

    def play(d, st):
        d.path(P("M", 50, 38, "L", 90, 64, "L", 50, 90, "Z"), fill=C.CREAM)

    def quit_(d, st):
        d.path(P("M", 70, 36, "H", 44, "V", 92, "H", 70), **st)
        d.path(P("M", 60, 64, "H", 96, "M", 84, 52, "L", 96, 64, "L", 84, 76), **st)

    def expand(d, st):
        d.path(P("M", 40, 54, "L", 64, 78, "L", 88, 54), **st)

    def collapse(d, st):
        d.path(P("M", 40, 74, "L", 64, 50, "L", 88, 74), **st)

    def restart(d, st):
        d.path(P("M", 88, 64, "A", 24, 24, 0, 1, 1, 80, 46), **st)
        d.path(P("M", 80, 30, "V", 48, "H", 62), **st)

    def title(d, st):
        d.path(P("M", 36, 62, "L", 64, 38, "L", 92, 62, "M", 44, 56, "V", 90, "H", 84, "V", 56), **st)

    glyphs = {"Journal": journal, "Map": map_, "Menu": menu, "Skip": skip, "Save": save, "Load": load,
              "Settings": settings, "Close": close, "Back": back, "Play": play, "Quit": quit_,
              "Expand": expand, "Collapse": collapse, "Restart": restart, "Title": title}
    out = {f"art/ui/icons/{k}": _icon(g) for k, g in glyphs.items()}
    out.update({f"art/ui/icons/{k}-Hover": _icon(g, hover=True) for k, g in glyphs.items()})
    return out


# ---------------------------------------------------------------------------
# Spell defence

SPELLS = {
    "Incendia": ("#ffb050", "#e0502e", "#fff3c0"),
    "Frigidia": ("#9fe0ff", "#3f8ad0", "#ffffff"),
    "Fumen": ("#c9b8e8", "#6e5a9a", "#f4eeff"),
}


def hexblast():
    out = {}
    d = _doc(1920, 1080)
    d.rect(0, 0, 1920, 1080, fill=d.lin([(0, "#0f1230"), (0.7, C.INDIGO), (1, C.PLUM)], box=(0, 0, 1, 1080)))
    import random
    r = random.Random(11)
    for _ in range(140):
        d.circle(r.uniform(0, 1920), r.uniform(0, 900), r.choice((1.2, 1.8, 2.5)), fill=C.CREAM, opacity=fmt(r.uniform(0.3, 0.9)))
    for k in range(5):
        d.path(P("M", r.uniform(0, 1920), r.uniform(0, 500), "l", 120, 60), stroke=C.CREAM, stroke_width=2, opacity=0.3)
    # battlements where the player stands
    d.rect(0, 900, 1920, 180, fill="#2a2f50")
    for x in range(0, 1920, 160):
        d.rect(x, 850, 100, 60, fill="#2a2f50")
    d.glow(960, 960, 500, C.GOLD, 0.25)
    out["art/minigames/hexblast/Background"] = d.text()

    for name, (light, dark, core) in SPELLS.items():
        d = _doc(96, 96)
        d.glow(48, 48, 46, light, 0.8)
        d.circle(48, 48, 22, fill=dark)
        d.circle(48, 48, 14, fill=core)
        d.path(rounded_star(48, 48, 30, 6), fill=core, opacity=0.8)
        out[f"art/minigames/hexblast/Spell-{name}"] = d.text()

        d = _doc(128, 128)
        d.circle(64, 68, 56, fill=C.INK, opacity=0.3)
        d.circle(64, 64, 56, fill=d.lin([(0, light), (1, dark)], box=(0, 8, 1, 112)), stroke=C.GOLD, stroke_width=5)
        if name == "Incendia":
            d.path(P("M", 64, 26, "C", 80, 46, 92, 60, 88, 78, "A", 26, 24, 0, 0, 1, 40, 78, "C", 36, 62, 52, 52, 54, 40, "C", 58, 50, 62, 44, 64, 26, "Z"), fill=core)
        elif name == "Frigidia":
            for k in range(6):
                a = math.radians(k * 60)
                d.line(64, 64, 64 + 34 * math.cos(a), 64 + 34 * math.sin(a), stroke=core, stroke_width=7, stroke_linecap="round")
                d.line(64 + 20 * math.cos(a), 64 + 20 * math.sin(a), 64 + 28 * math.cos(a + 0.4), 64 + 28 * math.sin(a + 0.4), stroke=core, stroke_width=5, stroke_linecap="round")
        else:
            for k, (x, y, rr) in enumerate(((50, 72, 18), (72, 66, 20), (62, 48, 16), (80, 82, 12))):
                d.circle(x, y, rr, fill=core, opacity=0.9)
        out[f"art/minigames/hexblast/SpellIcon-{name}"] = d.text()

        # a comet that this spell destroys: tail and head in the spell's colour
        d = _doc(200, 200)
        d.path(P("M", 150, 150, "L", 20, 40, "Q", 30, 20, 50, 24, "Z"), fill=light, opacity=0.35)
        d.path(P("M", 150, 150, "L", 40, 30, "Q", 60, 30, 170, 130, "Z"), fill=light, opacity=0.5)
        d.glow(150, 150, 46, light, 0.8)
        d.path(blob(150, 150, 28, 26, n=8, wobble=0.25, seed=len(name)), fill=dark, stroke=core, stroke_width=3)
        d.circle(142, 142, 7, fill=core, opacity=0.7)
        out[f"art/minigames/hexblast/Comet-{name}"] = d.text()

    d = _doc(160, 160)
    d.path(star(80, 80, 76, 36, n=10), fill=C.AMBER)
    d.path(star(80, 80, 50, 26, n=8, rot=-70), fill=C.GOLD)
    d.circle(80, 80, 22, fill="#fff3c0")
    out["art/minigames/hexblast/Explosion"] = d.text()

    d = _doc(120, 120)
    d.circle(60, 60, 46, fill="none", stroke="#c9c3e6", stroke_width=8, stroke_dasharray="12 10")
    d.path(P("M", 36, 36, "L", 84, 84, "M", 84, 36, "L", 36, 84), stroke="#c9c3e6", stroke_width=10, stroke_linecap="round")
    out["art/minigames/hexblast/NegateHit"] = d.text()

    d = _doc(96, 96)
    d.glow(48, 48, 46, "#8fe0ff", 0.7)
    pts = [(48 + (4 + t * 1.3) * math.cos(t * 0.9), 48 + (4 + t * 1.3) * math.sin(t * 0.9)) for t in range(0, 28)]
    d.path("M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts), stroke="#eaffff", stroke_width=6, fill="none", stroke_linecap="round")
    out["art/minigames/hexblast/ManaSpiral"] = d.text()

    d = _doc(80, 240)
    d.path(P("M", 40, 6, "L", 74, 70, "L", 52, 64, "L", 52, 234, "L", 28, 234, "L", 28, 64, "L", 6, 70, "Z"),
           fill=d.lin([(0, C.GOLD), (1, C.GOLD, 0.1)], box=(0, 6, 1, 228)), stroke=C.CREAM, stroke_width=3)
    out["art/minigames/hexblast/LaunchArrow"] = d.text()

    for name, fill in (("ManaBar-Frame", None), ("ManaBar-Fill", True)):
        d = _doc(480, 48)
        if fill:
            d.path(rrect(4, 4, 472, 40, 20), fill=d.lin([(0, "#8fe0ff"), (1, "#3f8ad0")], 0, 0, 1, 0, box=(4, 0, 472, 1)))
            d.path(rrect(14, 8, 452, 10, 5), fill=C.WHITE, opacity=0.4)
        else:
            d.path(rrect(4, 4, 472, 40, 20), fill="#1b2145", stroke=C.GOLD, stroke_width=4)
        out[f"art/minigames/hexblast/{name}"] = d.text()
        SLICES[f"art/minigames/hexblast/{name}"] = (24, 20, 24, 20)
    return out


# ---------------------------------------------------------------------------
# Decorations for the ambient motion: clouds, stars, fireflies, leaves...

def decorations():
    out = {}
    for k, (w, h, bumps) in enumerate(((420, 180, 5), (320, 150, 4), (560, 200, 6)), 1):
        d = _doc(w, h)
        base = h * 0.72
        d.path(P("M", 20, base, "Q", 4, base - 40, 40, base - 54, "Q", w * 0.2, h * 0.12, w * 0.42, h * 0.3,
                 "Q", w * 0.56, h * 0.02, w * 0.74, h * 0.26, "Q", w - 10, h * 0.24, w - 26, base - 20,
                 "Q", w - 4, base + 10, w - 40, base + 20, "H", 40, "Q", 4, base + 16, 20, base, "Z"),
               fill=d.lin([(0, C.WHITE), (1, "#e6e0f4")], box=(0, 0, 1, h)))
        d.path(P("M", 40, base + 14, "H", w - 40), stroke="#d4cce8", stroke_width=6, stroke_linecap="round", opacity=0.8)
        out[f"art/decorations/Cloud{k}"] = d.text()
    d = _doc(64, 64)
    d.glow(32, 32, 30, C.GOLD, 0.5)
    d.path(rounded_star(32, 32, 24, 6), fill="#fff6d8")
    out["art/decorations/Star"] = d.text()
    d = _doc(48, 48)
    d.glow(24, 24, 22, "#fff0a0", 0.8)
    d.circle(24, 24, 5, fill="#fffbe0")
    out["art/decorations/Firefly"] = d.text()
    d = _doc(64, 64)
    d.path(P("M", 8, 56, "Q", 8, 12, 56, 8, "Q", 56, 52, 8, 56, "Z"), fill=C.MOSS)
    d.path(P("M", 10, 54, "Q", 30, 34, 50, 14), stroke=C.SAGE, stroke_width=3, fill="none")
    out["art/decorations/Leaf"] = d.text()
    d = _doc(64, 64)
    d.path(P("M", 8, 56, "Q", 8, 12, 56, 8, "Q", 56, 52, 8, 56, "Z"), fill=C.AMBER)
    d.path(P("M", 10, 54, "Q", 30, 34, 50, 14), stroke=C.GOLD, stroke_width=3, fill="none")
    out["art/decorations/AutumnLeaf"] = d.text()
    d = _doc(120, 200)
    d.glow(60, 110, 60, C.GOLD, 0.6)
    d.line(60, 0, 60, 40, stroke=C.INK, stroke_width=4)
    d.path(rrect(30, 40, 60, 16, 6), fill=C.INK)
    d.path(rrect(34, 56, 52, 90, 20), fill="#ffe3a0", stroke=C.INK, stroke_width=5)
    d.path(P("M", 60, 76, "Q", 72, 96, 60, 110, "Q", 48, 96, 60, 76, "Z"), fill=C.AMBER)
    d.path(rrect(30, 146, 60, 16, 6), fill=C.INK)
    out["art/decorations/Lantern"] = d.text()
    d = _doc(60, 140)
    d.glow(30, 30, 30, C.GOLD, 0.6)
    d.path(P("M", 30, 8, "Q", 44, 30, 30, 46, "Q", 16, 30, 30, 8, "Z"), fill=C.AMBER)
    d.path(rrect(20, 48, 20, 88, 6), fill=C.CREAM)
    out["art/decorations/Candle"] = d.text()
    d = _doc(200, 200)
    d.glow(100, 100, 98, C.GOLD, 0.4)
    d.path(P("M", 100, 40, "A", 60, 60, 0, 1, 0, 160, 120, "A", 48, 48, 0, 1, 1, 100, 40, "Z"), fill="#fff3c8")
    out["art/decorations/Moon"] = d.text()
    d = _doc(64, 64)
    d.path(rounded_star(32, 32, 28, 5), fill=C.WHITE)
    d.path(rounded_star(32, 32, 12, 3, rot=-45), fill=C.GOLD)
    out["art/decorations/Sparkle"] = d.text()
    d = _doc(96, 64)
    d.path(P("M", 48, 40, "Q", 20, 0, 6, 24, "Q", 20, 44, 48, 40, "Z", "M", 48, 40, "Q", 76, 0, 90, 24, "Q", 76, 44, 48, 40, "Z"), fill=C.LILAC)
    d.ellipse(48, 40, 4, 12, fill=C.INK)
    out["art/decorations/Moth"] = d.text()
    return out


# ---------------------------------------------------------------------------

def crest():
    """The school crest, shown above the game's title text on the title screen."""
    d = _doc(512, 512)
    d.glow(256, 256, 250, C.GOLD, 0.35)
    shield = P("M", 256, 470, "C", 150, 420, 96, 330, 96, 200, "V", 110, "Q", 180, 96, 256, 50, "Q", 332, 96, 416, 110,
               "V", 200, "C", 416, 330, 362, 420, 256, 470, "Z")
    d.path(shield, fill=d.lin([(0, "#3a3f8a"), (1, C.NIGHT)], box=(0, 50, 1, 420)), stroke=C.GOLD, stroke_width=12, stroke_linejoin="round")
    d.path(P("M", 256, 440, "C", 170, 396, 124, 320, 124, 206, "V", 132, "Q", 196, 120, 256, 84, "Q", 316, 120, 388, 132,
             "V", 206, "C", 388, 320, 342, 396, 256, 440, "Z"), fill="none", stroke=C.GOLD, stroke_width=3, opacity=0.5)
    d.path(P("M", 250, 140, "A", 80, 80, 0, 1, 0, 330, 250, "A", 64, 64, 0, 1, 1, 250, 140, "Z"), fill="#fff3c8")
    d.path(star(300, 170, 22, 9), fill=C.GOLD)
    d.path(rounded_star(190, 190, 14, 4), fill=C.CREAM)
    # an open book at the base
    d.path(P("M", 160, 330, "Q", 208, 306, 256, 330, "Q", 304, 306, 352, 330, "V", 380, "Q", 304, 356, 256, 380,
             "Q", 208, 356, 160, 380, "Z"), fill=C.CREAM, stroke=C.GOLD, stroke_width=5)
    d.line(256, 330, 256, 380, stroke=C.GOLD, stroke_width=4)
    # ribbon across
    d.path(P("M", 60, 410, "L", 120, 390, "L", 120, 440, "L", 60, 460, "L", 80, 434, "Z"), fill=C.shade(C.BERRY, 0.25))
    d.path(P("M", 452, 410, "L", 392, 390, "L", 392, 440, "L", 452, 460, "L", 432, 434, "Z"), fill=C.shade(C.BERRY, 0.25))
    d.path(P("M", 110, 390, "Q", 256, 430, 402, 390, "V", 440, "Q", 256, 480, 110, 440, "Z"), fill=C.BERRY, stroke=C.GOLD, stroke_width=4)
    return {"art/ui/Logo": d.text()}


def default_screenshot():
    """Shown in place of a saved game's missing screenshot."""
    d = _doc(480, 270)
    d.rect(0, 0, 480, 270, fill=d.lin([(0, "#1b2250"), (1, C.DUSK)], box=(0, 0, 1, 270)))
    for x, y in ((60, 40), (140, 80), (400, 50), (330, 30), (240, 60), (90, 120), (430, 120)):
        d.circle(x, y, 2, fill=C.CREAM, opacity=0.8)
    d.glow(360, 90, 90, C.GOLD, 0.4)
    d.circle(360, 90, 26, fill="#fff6d8")
    d.path(P("M", 0, 210, "Q", 120, 170, 240, 200, "Q", 360, 230, 480, 190, "V", 270, "H", 0, "Z"), fill="#25305a")
    with d.group(transform="translate(150 210) scale(0.28)"):
        for tx, th, tw in ((-120, 460, 80), (110, 520, 96), (-300, 380, 90)):
            d.rect(tx - tw / 2, -th, tw, th, fill="#3a3f6e")
            d.path(P("M", tx - tw / 2 - 14, -th, "L", tx, -th - tw * 1.3, "L", tx + tw / 2 + 14, -th, "Z"), fill="#5a3f6e")
            d.path(P("M", tx - 12, -th + 60, "V", -th + 100, "H", tx + 12, "V", -th + 60, "Z"), fill=C.GOLD)
    # a picture frame corner hint: this is a placeholder picture
    d.path(rrect(8, 8, 464, 254, 18), fill="none", stroke=C.GOLD, stroke_width=6, opacity=0.8)
    return {"DefaultScreenshot": d.text()}


def all_pictures():
    out = {}
    for fn in (bubbles, buttons, hearts, icons, hexblast, decorations, crest, default_screenshot):
        out.update(fn())
    return out
