"""Props: the story objects the rooms show and hide, 512 x 512 on transparent
ground, each with a soft glow behind it so it reads as a close-up."""

import math

import palette as C
from svg import Doc, P, blob, fmt, heart, rounded_star, rrect, star

S = 512


def _doc():
    d = Doc(S, S)
    d.glow(256, 270, 240, C.CREAM, 0.35)
    d.ellipse(256, 450, 170, 26, fill=C.INK, opacity=0.18)
    return d


def letter(d):
    d.path(rrect(96, 150, 320, 220, 14), fill=C.PARCHMENT, stroke=C.PARCHMENT_DARK, stroke_width=6)
    d.path(P("M", 96, 160, "L", 256, 280, "L", 416, 160), stroke=C.PARCHMENT_DARK, stroke_width=6, fill="none")
    d.circle(256, 282, 34, fill=C.BERRY)
    d.path(star(256, 282, 18, 8), fill=C.shade(C.BERRY, 0.3))


def lantern(d):
    d.glow(256, 280, 200, C.GOLD, 0.6)
    d.path(P("M", 226, 120, "Q", 256, 70, 286, 120), stroke=C.INK, stroke_width=10, fill="none")
    d.path(rrect(196, 120, 120, 30, 10), fill=C.INK)
    d.path(rrect(206, 150, 100, 210, 34), fill="#ffe3a0", stroke=C.INK, stroke_width=10)
    d.path(P("M", 256, 200, "Q", 286, 250, 256, 300, "Q", 226, 250, 256, 200, "Z"), fill=C.AMBER)
    d.path(rrect(196, 360, 120, 30, 10), fill=C.INK)


def cauldron(d):
    d.glow(256, 200, 160, "#9fe0a0", 0.5)
    for k, (x, y, r) in enumerate(((220, 170, 22), (280, 140, 16), (250, 110, 11))):
        d.circle(x, y, r, fill="#b8f0b0", opacity=0.8)
    d.path(P("M", 120, 230, "Q", 110, 420, 256, 420, "Q", 402, 420, 392, 230, "Z"), fill="#2b2238")
    d.ellipse(256, 230, 140, 34, fill="#3a3050")
    d.ellipse(256, 232, 118, 24, fill="#6ac46a")
    d.path(P("M", 160, 420, "L", 140, 450, "M", 352, 420, "L", 372, 450), stroke="#2b2238", stroke_width=14, stroke_linecap="round")


def starchart(d):
    d.path(rrect(90, 110, 332, 300, 20), fill=C.INDIGO, stroke=C.GOLD, stroke_width=6)
    pts = [(150, 170), (210, 210), (260, 180), (320, 240), (360, 200), (300, 320), (200, 330)]
    d.path("M" + " L".join(f"{x} {y}" for x, y in pts), stroke=C.GOLD, stroke_width=3, fill="none", opacity=0.7)
    for x, y in pts:
        d.path(rounded_star(x, y, 14, 4), fill=C.CREAM)
    d.circle(360, 340, 26, fill="none", stroke=C.GOLD, stroke_width=3, opacity=0.6)
    for x in (90, 422):
        d.path(rrect(x - 14, 100, 28, 320, 14), fill=C.WOOD_LIGHT)


def scroll(d):
    d.path(rrect(140, 130, 232, 260, 10), fill=C.PARCHMENT)
    for y in (180, 220, 260, 300, 340):
        d.line(170, y, 340, y, stroke=C.PARCHMENT_DARK, stroke_width=6, stroke_linecap="round")
    for y in (130, 390):
        d.path(rrect(120, y - 22, 272, 44, 22), fill=C.PARCHMENT_DARK, stroke=C.WOOD_LIGHT, stroke_width=4)
    d.path(P("M", 256, 390, "L", 236, 450, "L", 256, 436, "L", 276, 450, "Z"), fill=C.BERRY)


def pie(d):
    d.ellipse(256, 330, 190, 60, fill=C.WHITE)
    d.path(P("M", 86, 300, "Q", 86, 200, 256, 200, "Q", 426, 200, 426, 300, "Q", 256, 350, 86, 300, "Z"), fill="#e0a050")
    d.path(P("M", 86, 300, "Q", 256, 360, 426, 300, "L", 416, 330, "Q", 256, 384, 96, 330, "Z"), fill="#c8823a")
    for k in range(5):
        x = 150 + k * 52
        d.path(P("M", x, 240, "L", x + 20, 300), stroke="#f4c890", stroke_width=10, stroke_linecap="round")
    for x in (230, 290):
        d.path(P("M", x, 190, "Q", x - 16, 150, x, 110), stroke=C.WHITE, stroke_width=8, fill="none", opacity=0.6, stroke_linecap="round")


def skylanterns(d):
    for k, (x, y, s) in enumerate(((170, 200, 1.0), (320, 140, 0.8), (380, 300, 0.6), (240, 340, 0.7))):
        c = (C.AMBER, C.ROSE, C.GOLD, C.EMBER)[k]
        d.glow(x, y, 110 * s, c, 0.55)
        d.path(P("M", x - 40 * s, y + 50 * s, "L", x - 52 * s, y - 50 * s, "Q", x, y - 80 * s, x + 52 * s, y - 50 * s,
                 "L", x + 40 * s, y + 50 * s, "Z"), fill=c)
        d.ellipse(x, y + 50 * s, 40 * s, 10 * s, fill="#fff3c0")


def noticeboard(d):
    d.path(rrect(80, 100, 352, 280, 16), fill=C.WOOD, stroke=C.WOOD_DARK, stroke_width=8)
    d.rect(100, 120, 312, 240, fill="#c8a070")
    for (x, y, w, h, c, r) in ((120, 140, 110, 130, C.CREAM, -4), (250, 150, 140, 90, "#fff0c0", 3),
                               (140, 285, 120, 60, "#e8f0ff", 2), (280, 255, 110, 90, C.ROSE, -3)):
        d.path(rrect(x, y, w, h, 4), fill=c, transform=f"rotate({r} {x + w / 2} {y + h / 2})")
        d.circle(x + w / 2, y + 8, 7, fill=C.RED)
    for x in (130, 380):
        d.rect(x, 380, 18, 80, fill=C.WOOD_DARK)


def weights(d):
    d.line(110, 300, 402, 300, stroke="#8a8fa0", stroke_width=20, stroke_linecap="round")
    for x in (140, 372):
        d.path(rrect(x - 28, 210, 56, 180, 16), fill="#3a3550")
        d.path(rrect(x - 16 + (30 if x < 256 else -30), 236, 32, 128, 12), fill="#4a4570")
    d.path(star(256, 200, 30, 12), fill=C.GOLD)


def report(d):
    d.path(rrect(140, 90, 232, 320, 12), fill=C.WHITE, stroke="#c9ced8", stroke_width=5)
    d.rect(160, 120, 192, 26, rx=6, fill=C.INDIGO)
    for k in range(6):
        y = 176 + k * 34
        d.line(166, y, 300, y, stroke="#c9ced8", stroke_width=6, stroke_linecap="round")
        d.path(star(330, y, 10, 4.5), fill=C.GOLD if k % 3 else "#c9ced8")
    d.circle(320, 380, 30, fill=C.BERRY)
    d.path(P("M", 300, 400, "L", 292, 440, "L", 310, 428, "L", 320, 448, "Z"), fill=C.BERRY)


def tonic(d):
    d.glow(256, 300, 150, "#9fe0ff", 0.5)
    d.path(P("M", 226, 140, "V", 210, "Q", 150, 250, 160, 330, "Q", 170, 410, 256, 410, "Q", 342, 410, 352, 330,
             "Q", 362, 250, 286, 210, "V", 140, "Z"), fill="#9fd8f0", opacity=0.85, stroke="#5a8fb0", stroke_width=6)
    d.path(P("M", 170, 300, "Q", 256, 280, 342, 300, "Q", 350, 400, 256, 404, "Q", 162, 400, 170, 300, "Z"), fill="#7cc4a2")
    d.path(rrect(216, 110, 80, 40, 10), fill=C.WOOD_LIGHT)
    d.path(heart(256, 350, 22), fill=C.WHITE, opacity=0.8)
    d.ellipse(200, 270, 12, 30, fill=C.WHITE, opacity=0.5)


def cake(d):
    d.ellipse(256, 380, 180, 40, fill=C.WHITE)
    d.path(rrect(116, 250, 280, 130, 20), fill="#f6c8d0")
    d.path(rrect(116, 250, 280, 40, 20), fill=C.CREAM)
    for k in range(7):
        x = 136 + k * 40
        d.path(P("M", x, 286, "Q", x + 20, 320, x + 40, 286), fill=C.CREAM)
    d.path(rrect(166, 170, 180, 90, 16), fill="#f6c8d0")
    d.path(rrect(166, 170, 180, 28, 14), fill=C.CREAM)
    d.circle(256, 156, 18, fill=C.RED)
    d.path(P("M", 256, 140, "Q", 264, 122, 276, 120), stroke=C.LEAF, stroke_width=5, fill="none")


def book(d):
    d.path(P("M", 80, 190, "Q", 168, 150, 256, 190, "Q", 344, 150, 432, 190, "V", 380, "Q", 344, 340, 256, 380,
             "Q", 168, 340, 80, 380, "Z"), fill=C.CREAM, stroke=C.BERRY, stroke_width=10)
    d.line(256, 190, 256, 380, stroke=C.PARCHMENT_DARK, stroke_width=5)
    for k in range(4):
        y = 220 + k * 34
        d.line(110, y + 4, 226, y - 6, stroke=C.PARCHMENT_DARK, stroke_width=5, stroke_linecap="round")
        d.line(286, y - 6, 402, y + 4, stroke=C.PARCHMENT_DARK, stroke_width=5, stroke_linecap="round")
    d.glow(256, 200, 120, C.GOLD, 0.4)
    d.path(rounded_star(256, 150, 22, 6), fill=C.GOLD)


def cards(d):
    for k, (rot, col) in enumerate(((-18, "#5aa8e0"), (-6, "#f39a4a"), (6, "#8fc06a"), (18, "#ffd06a"))):
        with d.group(transform=f"rotate({rot} 256 440)"):
            d.path(rrect(186, 130, 140, 200, 16), fill=C.CREAM, stroke=C.shade(col, 0.3), stroke_width=5)
            d.path(rrect(198, 142, 116, 176, 10), fill=col)
            d.path(rounded_star(256, 230, 26, 8), fill=C.CREAM)


def sugar(d):
    d.path(P("M", 170, 200, "L", 342, 200, "L", 362, 400, "L", 150, 400, "Z"), fill=C.WHITE, stroke="#c9ced8", stroke_width=6)
    d.path(P("M", 170, 200, "L", 200, 150, "L", 312, 150, "L", 342, 200), fill=C.PARCHMENT, stroke="#c9ced8", stroke_width=6)
    d.path(rrect(186, 260, 140, 80, 12), fill=C.ROSE)
    d.path(heart(256, 300, 20), fill=C.WHITE)
    for x, y in ((110, 380), (390, 390), (410, 350)):
        d.path(rrect(x - 16, y - 16, 32, 32, 6), fill=C.WHITE, stroke="#d8d0dc", stroke_width=3)


def moonflower(d):
    d.glow(256, 220, 200, "#c9f0ff", 0.6)
    d.path(P("M", 256, 260, "Q", 236, 360, 262, 440), stroke=C.LEAF, stroke_width=10, fill="none")
    d.ellipse(216, 360, 40, 16, fill=C.SAGE, transform="rotate(-30 216 360)")
    for k in range(6):
        a = 2 * math.pi * k / 6
        x, y = 256 + 52 * math.cos(a), 220 + 52 * math.sin(a)
        d.ellipse(x, y, 50, 28, fill="#eaf8ff", transform=f"rotate({fmt(math.degrees(a))} {fmt(x)} {fmt(y)})")
    d.circle(256, 220, 26, fill=C.GOLD)
    for k in range(5):
        a = 2 * math.pi * k / 5 + 0.3
        d.path(rounded_star(256 + 150 * math.cos(a), 220 + 150 * math.sin(a), 10, 3), fill=C.CREAM)


def telescope(d):
    d.path(P("M", 200, 440, "L", 256, 300, "L", 312, 440), stroke=C.WOOD_DARK, stroke_width=14, fill="none", stroke_linecap="round")
    d.line(256, 300, 256, 440, stroke=C.WOOD_DARK, stroke_width=12)
    with d.group(transform="rotate(-30 256 290)"):
        d.path(rrect(110, 262, 300, 56, 24), fill=C.GOLD, stroke=C.shade(C.GOLD, 0.35), stroke_width=5)
        d.path(rrect(390, 252, 40, 76, 12), fill=C.shade(C.GOLD, 0.2))
        d.path(rrect(86, 272, 40, 36, 10), fill=C.shade(C.GOLD, 0.25))
    d.path(rounded_star(420, 110, 20, 6), fill=C.CREAM)


def glider(d):
    d.path(P("M", 70, 300, "Q", 256, 160, 442, 300, "Q", 256, 250, 70, 300, "Z"), fill=C.PARCHMENT, stroke=C.WOOD, stroke_width=6)
    d.line(256, 200, 256, 330, stroke=C.WOOD, stroke_width=8)
    d.path(P("M", 210, 330, "L", 302, 330, "L", 256, 370, "Z"), fill=C.BERRY)
    for x in (150, 360):
        d.line(x, 262, 256, 330, stroke=C.WOOD_LIGHT, stroke_width=3)
    d.path(star(256, 230, 18, 8), fill=C.GOLD)


def ball(d):
    d.circle(256, 260, 130, fill=d.rad([(0, "#ffd08a"), (1, C.EMBER)], 0.35, 0.3, 0.7, box=(126, 130, 260, 260)))
    d.path(P("M", 140, 200, "Q", 256, 280, 372, 200), stroke=C.CREAM, stroke_width=10, fill="none")
    d.path(P("M", 150, 330, "Q", 256, 250, 362, 330), stroke=C.CREAM, stroke_width=10, fill="none")
    for x in (160, 352):
        d.path(P("M", x, 260, "L", x + (-60 if x < 256 else 60), 240, "L", x + (-40 if x < 256 else 40), 280, "Z"), fill=C.CREAM)


def mandrake(d):
    d.path(P("M", 256, 220, "Q", 200, 120, 170, 90, "M", 256, 220, "Q", 260, 110, 256, 70, "M", 256, 220, "Q", 310, 120, 350, 100),
           stroke=C.LEAF, stroke_width=12, fill="none", stroke_linecap="round")
    for x, y in ((170, 90), (256, 70), (350, 100)):
        d.ellipse(x, y, 34, 16, fill=C.MOSS, transform=f"rotate(-20 {x} {y})")
    d.path(blob(256, 310, 80, 100, n=9, wobble=0.15, seed=4), fill="#d8b08a")
    for sx in (-1, 1):
        d.path(P("M", 256 + sx * 60, 340, "Q", 256 + sx * 120, 380, 256 + sx * 110, 430), stroke="#c89a70", stroke_width=12, fill="none", stroke_linecap="round")
    d.circle(232, 290, 9, fill=C.INK)
    d.circle(280, 290, 9, fill=C.INK)
    d.ellipse(256, 330, 16, 20, fill=C.INK)


def sketchbook(d):
    d.path(rrect(110, 120, 292, 300, 14), fill=C.CREAM, stroke=C.WOOD_DARK, stroke_width=8)
    for k in range(8):
        d.circle(140 + k * 33, 120, 9, fill="none", stroke="#8a8fa0", stroke_width=5)
    d.path(P("M", 150, 350, "Q", 200, 260, 250, 320, "Q", 300, 220, 370, 330), stroke=C.INK, stroke_width=5, fill="none")
    d.circle(320, 200, 26, fill="none", stroke=C.INK, stroke_width=5)
    d.path(P("M", 330, 430, "L", 440, 250, ), stroke=C.AMBER, stroke_width=16, stroke_linecap="round")
    d.path(P("M", 330, 430, "L", 336, 414), stroke=C.INK, stroke_width=10, stroke_linecap="round")


PROPS = {
    "letter": (letter, "a sealed letter"), "lantern": (lantern, "a lit lantern"),
    "cauldron": (cauldron, "a bubbling cauldron"), "starchart": (starchart, "a chart of the stars"),
    "scroll": (scroll, "a scroll with a ribbon"), "pie": (pie, "a steaming pie"),
    "skylanterns": (skylanterns, "sky lanterns rising"), "noticeboard": (noticeboard, "the notice board"),
    "weights": (weights, "a set of weights"), "report": (report, "a report card"),
    "tonic": (tonic, "a healing tonic"), "cake": (cake, "a strawberry cake"),
    "book": (book, "an open, glowing book"), "cards": (cards, "a fan of duel cards"),
    "sugar": (sugar, "a bag of sweets"), "moonflower": (moonflower, "a glowing moon-flower"),
    "telescope": (telescope, "a brass telescope"), "glider": (glider, "a paper-and-wood glider"),
    "ball": (ball, "a practice ball"), "mandrake": (mandrake, "a (sleeping) mandrake root"),
    "sketchbook": (sketchbook, "a sketchbook and pencil"),
}


def all_props():
    out = {}
    for name, (fn, _) in PROPS.items():
        d = _doc()
        fn(d)
        out[f"art/props/{name}"] = d.text()
    return out
