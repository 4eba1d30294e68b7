"""Room backgrounds, 1920 x 1080, built from a small kit of shared pieces.

Every room is deterministic: the few "random" details (book spines, stars,
leaves) come from a generator seeded by the room's name.
"""

import math
import random

import palette as C
from svg import Doc, P, arch, blob, fmt, heart, pointed_arch, rounded_star, rrect, star, smooth_closed

W, H = 1920, 1080
FULL = (0, 0, W, H)


def rng(name):
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))


# ---------------------------------------------------------------------------
# Sky and outdoors

def sky(d, night, y0=0, y1=H, r=None):
    if night:
        d.rect(0, y0, W, y1 - y0, fill=d.lin([(0, "#141a3a"), (0.6, C.INDIGO), (1, C.DUSK)], box=(0, y0, 1, y1 - y0)))
        r = r or rng("sky")
        for _ in range(90):
            x, y = r.uniform(0, W), r.uniform(y0, y0 + (y1 - y0) * 0.8)
            s = r.choice((1.2, 1.6, 2.2, 3))
            d.circle(x, y, s, fill=C.CREAM, opacity=fmt(r.uniform(0.4, 0.95)))
        for _ in range(7):
            x, y = r.uniform(0, W), r.uniform(y0, y0 + (y1 - y0) * 0.6)
            d.path(rounded_star(x, y, 9, 2.5), fill=C.CREAM, opacity=0.9)
    else:
        d.rect(0, y0, W, y1 - y0, fill=d.lin([(0, "#7fbde0"), (0.65, C.SKY_DAY), (1, C.SKY_DAY_LOW)], box=(0, y0, 1, y1 - y0)))


def moon(d, x, y, r=60):
    d.glow(x, y, r * 4.5, C.GOLD, 0.35)
    d.circle(x, y, r, fill=d.rad([(0, "#fffbe8"), (1, "#f6e3a8")], 0.4, 0.4, 0.6, box=(x - r, y - r, 2 * r, 2 * r)))
    d.circle(x - r * 0.3, y + r * 0.2, r * 0.16, fill="#eed793", opacity=0.7)
    d.circle(x + r * 0.25, y - r * 0.3, r * 0.1, fill="#eed793", opacity=0.7)


def sun(d, x, y, r=70):
    d.glow(x, y, r * 4, "#fff2c0", 0.55)
    d.circle(x, y, r, fill="#fff5d0")


def cloud(d, x, y, s=1.0, col=C.WHITE, op=0.9):
    with d.group(transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})", opacity=fmt(op)):
        d.path(P("M", -120, 30, "Q", -130, -10, -80, -12, "Q", -70, -60, -10, -50, "Q", 30, -90, 80, -40,
                 "Q", 140, -40, 130, 30, "Z"), fill=col)
        d.path(P("M", -110, 30, "Q", 0, 44, 124, 30, "L", 120, 34, "Q", 0, 50, -108, 34, "Z"), fill=C.shade(col, 0.08))


def hills(d, night, y, layers=3, seed="hills"):
    r = rng(seed)
    cols = (["#2c3566", "#25305a", "#1c2447"] if night else ["#9cc59a", "#7fb07f", "#5f8f6b"])
    for i in range(layers):
        base = y + i * 60
        pts = [(0, H)]
        n = 7
        for k in range(n + 1):
            pts.append((k * W / n, base - r.uniform(20, 90) + (0 if k % 2 else 30)))
        pts.append((W, H))
        dd = "M0 " + fmt(H) + " L" + " ".join(f"{fmt(x)} {fmt(yy)}" for x, yy in pts[1:-1]) + f" L{W} {H}Z"
        d.path(dd, fill=cols[i], stroke=cols[i], stroke_width=40, stroke_linejoin="round")


def tree(d, x, y, s=1.0, night=False, kind="round"):
    trunk = "#4f3a3a" if night else C.WOOD
    leaf = ("#2b4a4a", "#335a52") if night else (C.LEAF, C.MOSS)
    with d.group(transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"):
        d.path(P("M", -12, 0, "Q", -8, -60, -16, -120, "L", 16, -120, "Q", 8, -60, 12, 0, "Z"), fill=trunk)
        if kind == "pine":
            for k, (w_, y_) in enumerate(((90, -60), (70, -130), (50, -190))):
                d.path(P("M", -w_, y_, "Q", 0, y_ - 110, w_, y_, "Q", 0, y_ + 16, -w_, y_, "Z"), fill=leaf[k % 2])
        else:
            d.path(blob(0, -170, 95, 85, n=9, wobble=0.2, seed=int(x) % 17), fill=leaf[0])
            d.path(blob(-20, -190, 60, 50, n=8, wobble=0.2, seed=int(x) % 13), fill=leaf[1], opacity=0.9)


def castle(d, x, y, s=1.0, night=True, lit=True):
    """The school on its hill: towers with pointed roofs and warm windows."""
    wall = "#3a3f6e" if night else "#c9bfb3"
    wall2 = "#30345c" if night else "#b3a89c"
    roof = "#5a3f6e" if night else "#7a5a8a"
    win = C.GOLD if lit else "#2a2f50"
    with d.group(transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"):
        # main hall
        d.rect(-260, -220, 520, 220, fill=wall)
        for k in range(-240, 260, 40):
            d.rect(k, -240, 24, 24, fill=wall)
        for tx, th, tw in ((-300, 380, 90), (300, 340, 90), (-120, 460, 80), (110, 520, 96)):
            d.rect(tx - tw / 2, -th, tw, th, fill=wall2 if tx < 0 else wall)
            d.path(P("M", tx - tw / 2 - 14, -th, "L", tx, -th - tw * 1.3, "L", tx + tw / 2 + 14, -th, "Z"), fill=roof)
            d.path(P("M", tx, -th - tw * 1.3, "L", tx, -th - tw * 1.3 - 30), stroke=C.GOLD, stroke_width=4)
            d.path(P("M", tx, -th - tw * 1.3 - 30, "L", tx + 26, -th - tw * 1.3 - 22, "L", tx, -th - tw * 1.3 - 14, "Z"), fill=C.BERRY)
            for wy in range(-th + 50, -60, 80):
                d.path(arch(tx - 12, wy, 24, 40), fill=win)
        for wx in range(-220, 240, 70):
            d.path(pointed_arch(wx - 16, -170, 32, 70), fill=win)
        d.path(arch(-40, -110, 80, 110), fill=C.WOOD_DARK)
        if lit and night:
            d.glow(0, -100, 300, C.GOLD, 0.18)


def lake(d, y, night):
    top = "#2e3f78" if night else "#7fb8d8"
    bot = "#1c2650" if night else "#4c7fb0"
    d.rect(0, y, W, H - y, fill=d.lin([(0, top), (1, bot)], box=(0, y, 1, H - y)))
    r = rng("lake")
    for _ in range(26):
        x = r.uniform(0, W)
        yy = r.uniform(y + 20, H - 20)
        w = r.uniform(40, 140)
        d.path(P("M", x - w / 2, yy, "Q", x, yy - 5, x + w / 2, yy), stroke=C.CREAM if night else C.WHITE,
               stroke_width=3, fill="none", opacity=fmt(r.uniform(0.15, 0.45)), stroke_linecap="round")


def fireflies(d, seed, n=24, area=(0, 300, W, H)):
    r = rng(seed)
    for _ in range(n):
        x, y = r.uniform(area[0], area[2]), r.uniform(area[1], area[3])
        d.glow(x, y, 18, "#fff0a0", 0.7)
        d.circle(x, y, 3, fill="#fffbe0")


# ---------------------------------------------------------------------------
# Indoors

def wall(d, top, bottom, col=C.STONE_WARM, night=False, blocks=True, seed="wall"):
    base = C.shade(col, 0.45) if night else col
    d.rect(0, top, W, bottom - top, fill=d.lin([(0, C.shade(base, 0.2)), (1, C.shade(base, -0.08))], box=(0, top, 1, bottom - top)))
    if blocks:
        r = rng(seed)
        row = 70
        y = top
        k = 0
        while y < bottom:
            off = (k % 2) * 80
            for x in range(-160 + off, W, 160):
                d.path(rrect(x + 4, y + 4, 152, row - 8, 14), fill=C.shade(base, r.uniform(-0.06, 0.06)), opacity=0.5)
            y += row
            k += 1


def floor(d, top, col=C.WOOD, kind="planks", night=False):
    base = C.shade(col, 0.35) if night else col
    d.rect(0, top, W, H - top, fill=d.lin([(0, C.shade(base, 0.25)), (1, base)], box=(0, top, 1, H - top)))
    vx = W / 2
    if kind == "planks":
        for k in range(-14, 15):
            x0 = vx + k * 50
            x1 = vx + k * 190
            d.line(x0, top, x1, H, stroke=C.shade(base, 0.3), stroke_width=3, opacity=0.5)
    else:  # tiles
        for k in range(-10, 11):
            d.line(vx + k * 80, top, vx + k * 260, H, stroke=C.shade(base, 0.25), stroke_width=3, opacity=0.5)
        y, step = top, 30
        while y < H:
            d.line(0, y, W, y, stroke=C.shade(base, 0.25), stroke_width=3, opacity=0.5)
            step *= 1.45
            y += step
    d.rect(0, top, W, 14, fill=C.shade(base, 0.45), opacity=0.6)


def rug(d, cx, cy, rx, ry, col=C.BERRY):
    d.ellipse(cx, cy, rx, ry, fill=C.shade(col, 0.15))
    d.ellipse(cx, cy, rx * 0.86, ry * 0.8, fill=col)
    d.ellipse(cx, cy, rx * 0.6, ry * 0.5, fill="none", stroke=C.GOLD, stroke_width=6, opacity=0.8)
    d.path(rounded_star(cx, cy, ry * 0.3, ry * 0.1), fill=C.GOLD, opacity=0.8)


def window(d, x, y, w, h, night, pointed=True, frame=C.WOOD_DARK, sill=True):
    shape = pointed_arch if pointed else arch
    d.path(shape(x - 14, y - 14, w + 28, h + 28), fill=C.shade(frame, 0.1))
    if night:
        g = d.lin([(0, "#1b2250"), (1, C.DUSK)], box=(0, y, 1, h))
    else:
        g = d.lin([(0, "#8fc8e8"), (1, C.SKY_DAY_LOW)], box=(0, y, 1, h))
    d.path(shape(x, y, w, h), fill=g)
    if night:
        r = rng(f"win{x}")
        for _ in range(8):
            d.circle(r.uniform(x + 10, x + w - 10), r.uniform(y + w * 0.5, y + h * 0.6), r.choice((1.5, 2, 2.5)), fill=C.CREAM)
    else:
        d.path(P("M", x + 6, y + h * 0.72, "Q", x + w * 0.3, y + h * 0.6, x + w * 0.55, y + h * 0.7, "Q", x + w * 0.8, y + h * 0.62, x + w - 6, y + h * 0.7,
                 "V", y + h, "H", x + 6, "Z"), fill=C.SAGE, opacity=0.8)
    d.line(x + w / 2, y + 10, x + w / 2, y + h, stroke=frame, stroke_width=8)
    d.line(x, y + h * 0.55, x + w, y + h * 0.55, stroke=frame, stroke_width=8)
    if sill:
        d.path(rrect(x - 24, y + h + 6, w + 48, 20, 8), fill=C.shade(frame, -0.1))
    # light falling from the window
    if not night:
        d.path(P("M", x, y + h, "L", x + w, y + h, "L", x + w * 1.8, y + h + 380, "L", x - w * 0.6, y + h + 380, "Z"),
               fill=d.lin([(0, C.CREAM, 0.35), (1, C.CREAM, 0)], box=(0, y + h, 1, 380)))


def sconce(d, x, y, s=1.0):
    d.glow(x, y - 30 * s, 240 * s, C.GOLD, 0.42)
    d.path(P("M", x - 18 * s, y, "L", x + 18 * s, y, "L", x + 10 * s, y + 30 * s, "L", x - 10 * s, y + 30 * s, "Z"), fill=C.WOOD_DARK)
    d.rect(x - 7 * s, y - 40 * s, 14 * s, 40 * s, rx=4 * s, fill=C.CREAM)
    d.path(P("M", x, y - 70 * s, "Q", x + 12 * s, y - 52 * s, x, y - 42 * s, "Q", x - 12 * s, y - 52 * s, x, y - 70 * s, "Z"), fill=C.AMBER)
    d.path(P("M", x, y - 62 * s, "Q", x + 6 * s, y - 52 * s, x, y - 46 * s, "Q", x - 6 * s, y - 52 * s, x, y - 62 * s, "Z"), fill="#fff3c0")


def floating_candles(d, seed, n, area):
    r = rng(seed)
    for _ in range(n):
        x, y = r.uniform(area[0], area[2]), r.uniform(area[1], area[3])
        s = r.uniform(0.5, 0.8)
        d.glow(x, y - 50 * s, 90 * s, C.GOLD, 0.5)
        d.rect(x - 8 * s, y - 40 * s, 16 * s, 60 * s, rx=5 * s, fill=C.CREAM)
        d.path(P("M", x, y - 72 * s, "Q", x + 11 * s, y - 54 * s, x, y - 44 * s, "Q", x - 11 * s, y - 54 * s, x, y - 72 * s, "Z"), fill=C.AMBER)


def banner(d, x, y, w, h, col, emblem="star"):
    d.rect(x - 10, y - 10, w + 20, 14, rx=7, fill=C.WOOD_DARK)
    d.path(P("M", x, y, "H", x + w, "V", y + h, "L", x + w / 2, y + h - w * 0.35, "L", x, y + h, "Z"),
           fill=d.lin([(0, C.shade(col, -0.15)), (1, C.shade(col, 0.2))], 0, 0, 1, 0, box=(x, 0, w, 1)))
    d.path(P("M", x + 10, y, "V", y + h - 20), stroke=C.GOLD, stroke_width=4, opacity=0.8)
    d.path(P("M", x + w - 10, y, "V", y + h - 20), stroke=C.GOLD, stroke_width=4, opacity=0.8)
    cx, cy = x + w / 2, y + h * 0.4
    if emblem == "star":
        d.path(star(cx, cy, w * 0.26, w * 0.11), fill=C.GOLD)
    elif emblem == "moon":
        d.path(P("M", cx, cy - w * 0.25, "A", w * 0.25, w * 0.25, 0, 1, 0, cx + w * 0.2, cy + w * 0.14,
                 "A", w * 0.19, w * 0.19, 0, 1, 1, cx, cy - w * 0.25, "Z"), fill=C.GOLD)
    else:
        d.path(heart(cx, cy, w * 0.22), fill=C.GOLD)


def bookshelf(d, x, y, w, h, seed, night=False):
    wood = C.shade(C.WOOD, 0.3) if night else C.WOOD
    d.path(rrect(x, y, w, h, 10), fill=C.shade(wood, 0.25))
    d.rect(x + 14, y + 14, w - 28, h - 28, fill=C.shade(wood, 0.55))
    r = rng(seed)
    cols = (C.BERRY, C.TEAL, C.PLUM, C.MOSS, C.AMBER, "#3f5a8a", C.EMBER, C.SAGE, C.ROSE)
    shelves = max(2, int((h - 28) // 120))
    sh = (h - 28) / shelves
    for k in range(shelves):
        sy = y + 14 + k * sh
        bx = x + 20
        while bx < x + w - 40:
            bw = r.uniform(14, 30)
            bh = r.uniform(sh * 0.55, sh * 0.85)
            c = r.choice(cols)
            if night:
                c = C.shade(c, 0.3)
            if r.random() < 0.08:
                # a leaning book
                d.path(P("M", bx, sy + sh - 10, "L", bx + bw, sy + sh - 10, "L", bx + bw + bh * 0.35, sy + sh - 10 - bh * 0.9,
                         "L", bx + bh * 0.35, sy + sh - 10 - bh * 0.94, "Z"), fill=c)
                bx += bw + bh * 0.4
                continue
            d.path(rrect(bx, sy + sh - 10 - bh, bw, bh, 3), fill=c)
            d.rect(bx + 3, sy + sh - 10 - bh * 0.8, bw - 6, 4, fill=C.GOLD, opacity=0.6)
            bx += bw + r.uniform(1, 4)
        d.rect(x + 10, sy + sh - 12, w - 20, 14, fill=wood)


def table(d, x, y, w, col=C.WOOD, night=False, cloth=None):
    c = C.shade(col, 0.3) if night else col
    d.path(P("M", x, y, "L", x + w, y, "L", x + w + 40, y + 50, "L", x - 40, y + 50, "Z"), fill=C.shade(c, -0.1))
    d.rect(x - 40, y + 50, w + 80, 22, fill=C.shade(c, 0.2))
    for lx in (x - 24, x + w + 10):
        d.rect(lx, y + 72, 16, 120, fill=C.shade(c, 0.3))
    if cloth:
        d.path(P("M", x + 10, y, "L", x + w - 10, y, "L", x + w + 20, y + 50, "L", x + w + 20, y + 90,
                 "Q", x + w / 2, y + 110, x - 20, y + 90, "L", x - 20, y + 50, "Z"), fill=cloth, opacity=0.95)


def plant(d, x, y, s=1.0, pot=C.EMBER, leaf=C.LEAF):
    with d.group(transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})"):
        for a in (-60, -30, 0, 30, 60, -45, 45):
            rad = math.radians(a - 90)
            tx, ty = 90 * math.cos(rad), 90 * math.sin(rad) - 60
            d.path(P("M", 0, -50, "Q", tx * 0.3, ty * 0.6, tx, ty, "Q", tx * 0.6, ty * 0.3 - 10, 0, -50, "Z"),
                   fill=leaf if a % 60 else C.shade(leaf, -0.2))
        d.path(P("M", -40, -60, "L", 40, -60, "L", 30, 0, "L", -30, 0, "Z"), fill=pot)
        d.rect(-46, -70, 92, 16, rx=6, fill=C.shade(pot, 0.15))


def potion_shelf(d, x, y, w, seed):
    r = rng(seed)
    d.rect(x, y, w, 16, rx=6, fill=C.WOOD)
    px = x + 20
    while px < x + w - 40:
        c = r.choice((C.TEAL, C.ROSE, C.LILAC, C.AMBER, C.SAGE))
        h = r.uniform(40, 80)
        d.path(P("M", px, y, "Q", px - 6, y - h * 0.6, px + 8, y - h * 0.7, "L", px + 8, y - h, "L", px + 20, y - h,
                 "L", px + 20, y - h * 0.7, "Q", px + 34, y - h * 0.6, px + 28, y, "Z"), fill=c, opacity=0.9)
        d.rect(px + 6, y - h - 10, 16, 12, rx=3, fill=C.WOOD_LIGHT)
        d.ellipse(px + 8, y - h * 0.4, 4, 8, fill=C.WHITE, opacity=0.5)
        px += r.uniform(40, 60)


def vignette(d, night):
    col = "#0d1030" if night else "#3a2a40"
    d.rect(0, 0, W, H, fill=d.rad([(0, col, 0), (0.7, col, 0), (1, col, 0.45 if night else 0.25)], 0.5, 0.5, 0.62, box=FULL))


def warm_wash(d, op=0.12):
    d.rect(0, 0, W, H, fill=C.AMBER, opacity=fmt(op))


# ---------------------------------------------------------------------------
# The rooms.  Each function draws one picture into d.

def great_hall(d, night=False):
    wall(d, 0, 760, C.STONE_WARM, night, seed="hall")
    for x in (180, 560, 1220, 1600):
        window(d, x, 120, 140, 360, night)
    floor(d, 760, C.STONE, "tiles", night)
    for x, c, e in ((420, C.BERRY, "star"), (900, C.INDIGO, "moon"), (1470, C.TEAL, "heart")):
        banner(d, x, 60, 120, 300, c, e)
    # the staff table on its dais
    d.rect(300, 700, 1320, 60, fill=C.shade(C.WOOD, 0.2))
    table(d, 520, 640, 880, night=night, cloth=C.BERRY)
    floating_candles(d, "hall", 16, (120, 60, 1800, 420))
    for x in (120, 1800):
        sconce(d, x, 560)
    rug(d, 960, 950, 520, 90, C.INDIGO)
    vignette(d, night)


def classroom(d, night=False):
    wall(d, 0, 780, "#c8b59a", night, seed="class")
    # blackboard with chalk doodles
    d.path(rrect(560, 130, 800, 420, 20), fill=C.WOOD)
    d.rect(590, 160, 740, 360, fill="#2f4a44")
    chalk = dict(stroke=C.CREAM, stroke_width=5, fill="none", stroke_linecap="round", opacity=0.85)
    d.path(star(720, 260, 60, 25), **chalk)
    d.path(P("M", 820, 420, "Q", 900, 300, 980, 420, "Q", 1060, 300, 1140, 420), **chalk)
    d.path(P("M", 840, 220, "H", 1100, "M", 840, 270, "H", 1040, "M", 1160, 220, "A", 40, 40, 0, 1, 1, 1240, 220), **chalk)
    d.circle(1230, 400, 40, **chalk)
    d.path(P("M", 1205, 400, "L", 1255, 400, "M", 1230, 375, "L", 1230, 425), **chalk)
    d.rect(600, 515, 720, 16, fill=C.WOOD_LIGHT)
    window(d, 150, 150, 220, 380, night, pointed=False)
    bookshelf(d, 1500, 180, 300, 560, "classbooks", night)
    floor(d, 780, C.WOOD, "planks", night)
    # desks in two rows
    for row, (y, s) in enumerate(((790, 0.9), (900, 1.1))):
        for k in range(3):
            x = 300 + k * 520 + row * 40
            table(d, x, y, 260 * s, night=night)
    # a globe of the heavens on the teacher's desk
    d.rect(1390, 720, 16, 60, fill=C.WOOD_DARK)
    d.circle(1398, 690, 46, fill=C.INDIGO)
    d.path(P("M", 1352, 690, "Q", 1398, 660, 1444, 690), stroke=C.GOLD, stroke_width=4, fill="none")
    d.path(star(1384, 700, 10, 4), fill=C.GOLD)
    if night:
        sconce(d, 480, 520)
    else:
        warm_wash(d, 0.06)
    vignette(d, night)


def library(d, night=True):
    wall(d, 0, 800, "#a58a78", night, seed="lib")
    for k, x in enumerate((40, 420, 1180, 1560)):
        bookshelf(d, x, 100, 320, 700, f"lib{k}", night)
    window(d, 820, 90, 280, 460, night)
    floor(d, 800, C.WOOD_DARK, "planks", False)
    rug(d, 960, 960, 600, 100, C.PLUM)
    table(d, 700, 820, 520, night=False)
    # reading lamp and open book
    d.glow(1100, 740, 300, C.GOLD, 0.5)
    d.rect(1090, 760, 20, 60, fill=C.WOOD_DARK)
    d.path(P("M", 1050, 770, "L", 1150, 770, "L", 1130, 720, "L", 1070, 720, "Z"), fill="#4f7a5a")
    d.path(P("M", 840, 836, "Q", 900, 816, 960, 836, "Q", 1020, 816, 1080, 836, "L", 1080, 850, "L", 840, 850, "Z"), fill=C.PARCHMENT)
    # a rolling ladder
    d.path(P("M", 1380, 100, "L", 1440, 800, "M", 1480, 100, "L", 1540, 800), stroke=C.WOOD_LIGHT, stroke_width=12)
    for k in range(1, 10):
        y = 100 + k * 70
        xo = (y - 100) / 700 * 60
        d.line(1380 + xo, y, 1480 + xo, y, stroke=C.WOOD_LIGHT, stroke_width=8)
    floating_candles(d, "lib", 7, (200, 80, 1700, 300))
    vignette(d, night)


def dormitory(d, night=True):
    wall(d, 0, 760, "#b8a3c4", night, blocks=False)
    # wallpaper stars
    r = rng("dorm")
    for _ in range(40):
        d.path(rounded_star(r.uniform(0, W), r.uniform(20, 700), 10, 3), fill=C.CREAM, opacity=0.35)
    window(d, 800, 110, 320, 420, night, pointed=True)
    if night:
        d.circle(1010, 220, 34, fill="#fff6d8")
    floor(d, 760, C.WOOD, "planks", night)
    # two canopy beds
    for x, q in ((120, C.TEAL), (1340, C.BERRY)):
        d.rect(x, 260, 20, 560, fill=C.WOOD_DARK)
        d.rect(x + 440, 260, 20, 560, fill=C.WOOD_DARK)
        d.path(P("M", x - 20, 260, "H", x + 480, "Q", x + 430, 420, x + 460, 560, "H", x + 420, "Q", x + 380, 380, x + 230, 330,
                 "Q", x + 80, 380, x + 40, 560, "H", x, "Q", x + 30, 420, x - 20, 260, "Z"), fill=C.shade(q, 0.2), opacity=0.9)
        d.path(rrect(x + 20, 560, 420, 200, 30), fill=C.shade(C.WOOD, 0.1))
        d.path(rrect(x + 40, 600, 380, 160, 40), fill=q)
        d.path(rrect(x + 60, 570, 140, 70, 30), fill=C.CREAM)
        for k in range(4):
            d.path(P("M", x + 60 + k * 90, 640, "V", 760), stroke=C.shade(q, -0.2), stroke_width=4, opacity=0.6)
    # trunk and lamp
    d.path(rrect(720, 700, 220, 130, 20), fill=C.WOOD_LIGHT)
    d.rect(720, 740, 220, 14, fill=C.GOLD)
    d.glow(1160, 620, 260, C.GOLD, 0.5)
    d.rect(1140, 640, 40, 160, fill=C.WOOD_DARK)
    d.path(P("M", 1110, 650, "L", 1210, 650, "L", 1190, 590, "L", 1130, 590, "Z"), fill=C.AMBER)
    rug(d, 960, 960, 380, 70, C.LILAC)
    vignette(d, night)


def corridor(d, night=False):
    # a long hall seen down its length
    wall(d, 0, H, C.STONE_WARM, night, seed="corr")
    vx, vy = 960, 470
    d.path(P("M", 0, 0, "L", vx - 220, vy - 200, "L", vx - 220, vy + 160, "L", 0, H, "Z"), fill=C.shade(C.STONE_WARM, 0.55 if night else 0.18))
    d.path(P("M", W, 0, "L", vx + 220, vy - 200, "L", vx + 220, vy + 160, "L", W, H, "Z"), fill=C.shade(C.STONE_WARM, 0.5 if night else 0.12))
    d.path(P("M", 0, H, "L", vx - 220, vy + 160, "L", vx + 220, vy + 160, "L", W, H, "Z"), fill=C.shade(C.STONE, 0.4 if night else 0.05))
    d.path(P("M", 0, 0, "L", vx - 220, vy - 200, "L", vx + 220, vy - 200, "L", W, 0, "Z"), fill=C.shade(C.STONE_WARM, 0.6 if night else 0.3))
    # the far door with light behind it
    d.rect(vx - 220, vy - 200, 440, 360, fill=C.shade(C.STONE_WARM, 0.3 if night else 0.0))
    d.glow(vx, vy + 40, 300, C.GOLD, 0.5)
    d.path(arch(vx - 70, vy - 60, 140, 220), fill=C.GOLD)
    d.path(arch(vx - 60, vy - 50, 120, 210), fill="#fff0c0")
    # arches along the walls
    for k, t in enumerate((0.15, 0.45, 0.7)):
        for side in (-1, 1):
            x_out = 0 if side < 0 else W
            x_in = vx + side * 220
            x = x_out + (x_in - x_out) * t
            top = 0 + (vy - 200) * t
            bot = H + (vy + 160 - H) * t
            w = (1 - t) * 180 + 30
            d.path(P("M", x, bot, "V", top + (bot - top) * 0.3, "Q", x + side * -w * 0.0, top + (bot - top) * 0.05,
                     x - side * w, top + (bot - top) * 0.28, "V", bot - (bot - top) * 0.02, "Z"),
                   fill=C.shade(C.STONE_WARM, 0.7 if night else 0.35), opacity=0.6)
            sconce(d, x - side * w * 0.5, top + (bot - top) * 0.45, 1.4 * (1 - t) + 0.4)
    # runner carpet
    d.path(P("M", vx - 70, vy + 160, "L", vx + 70, vy + 160, "L", 1260, H, "L", 660, H, "Z"), fill=C.BERRY)
    d.path(P("M", vx - 50, vy + 160, "L", 700, H, "M", vx + 50, vy + 160, "L", 1220, H), stroke=C.GOLD, stroke_width=6, opacity=0.8)
    for x, c in ((250, C.TEAL), (1670, C.PLUM)):
        banner(d, x - 60, 120, 120, 300, c)
    vignette(d, night)


def courtyard(d, night=False):
    sky(d, night, 0, 700)
    if night:
        moon(d, 1500, 170, 55)
    else:
        sun(d, 1560, 150)
        cloud(d, 400, 160, 1.1)
        cloud(d, 1100, 100, 0.8)
    castle(d, 960, 620, 1.0, night)
    # cloister walls to both sides
    for side in (-1, 1):
        x0 = 0 if side < 0 else W - 420
        d.rect(x0, 280, 420, 520, fill=C.shade(C.STONE_WARM, 0.5 if night else 0.05))
        for k in range(3):
            ax = x0 + 30 + k * 130
            d.path(arch(ax, 420, 100, 300), fill=C.shade(C.STONE_WARM, 0.75 if night else 0.4))
        d.rect(x0, 260, 420, 30, fill=C.shade(C.STONE_WARM, 0.6 if night else 0.2))
    d.rect(0, 800, W, 280, fill=d.lin([(0, C.shade(C.SAGE, 0.5 if night else 0.05)), (1, C.shade(C.MOSS, 0.5 if night else 0.1))], box=(0, 800, 1, 280)))
    # stone path and fountain
    d.path(P("M", 800, 800, "L", 1120, 800, "L", 1400, H, "L", 520, H, "Z"), fill=C.shade(C.STONE_WARM, 0.45 if night else 0.1))
    d.ellipse(960, 880, 260, 60, fill=C.shade(C.STONE, 0.3 if night else 0.0))
    d.ellipse(960, 870, 220, 44, fill=C.WATER if not night else "#2e4f88")
    d.rect(940, 760, 40, 110, fill=C.shade(C.STONE, 0.2 if night else 0.0))
    d.ellipse(960, 760, 80, 18, fill=C.shade(C.STONE, 0.25 if night else 0.05))
    d.path(P("M", 960, 700, "Q", 900, 710, 890, 760, "M", 960, 700, "Q", 1020, 710, 1030, 760), stroke="#bfe6ff", stroke_width=6, fill="none", opacity=0.8)
    for x in (480, 1440):
        tree(d, x, 860, 1.0, night)
    if night:
        fireflies(d, "court", 18, (300, 500, 1620, 1000))
        for x in (700, 1220):
            lamp_post(d, x, 900)
    vignette(d, night)


def lamp_post(d, x, y):
    d.rect(x - 6, y - 260, 12, 260, fill="#2b2238")
    d.glow(x, y - 280, 200, C.GOLD, 0.55)
    d.path(P("M", x - 24, y - 250, "L", x + 24, y - 250, "L", x + 16, y - 310, "L", x - 16, y - 310, "Z"), fill="#ffe3a0")
    d.path(P("M", x - 30, y - 310, "L", x + 30, y - 310, "L", x, y - 336, "Z"), fill="#2b2238")


def greenhouse(d, night=False):
    sky(d, night, 0, H)
    if night:
        moon(d, 300, 180, 50)
    # glass house frame: panes with a tinted glaze
    glaze = "#bfe6d8" if not night else "#5a7fa0"
    d.path(P("M", 0, 160, "Q", 960, -120, W, 160, "V", H, "H", 0, "Z"), fill=glaze, opacity=0.25)
    for k in range(0, 13):
        x = k * 160
        d.path(P("M", x, H, "V", 160 + 120 * math.sin(math.pi * k / 12) * -1 + 0), stroke=C.shade(C.MOSS, 0.4), stroke_width=12)
    d.path(P("M", 0, 160, "Q", 960, -120, W, 160), stroke=C.shade(C.MOSS, 0.4), stroke_width=16, fill="none")
    for y in (420, 680):
        d.line(0, y, W, y, stroke=C.shade(C.MOSS, 0.4), stroke_width=10)
    d.rect(0, 820, W, 260, fill=C.shade(C.WOOD, 0.3 if night else 0.0))
    # benches with pots, hanging vines
    for x0 in (80, 1100):
        d.rect(x0, 780, 740, 40, rx=8, fill=C.WOOD_LIGHT)
        d.rect(x0 + 20, 820, 20, 180, fill=C.WOOD)
        d.rect(x0 + 700, 820, 20, 180, fill=C.WOOD)
        for k in range(4):
            plant(d, x0 + 100 + k * 180, 780, 0.9 + 0.15 * (k % 2), pot=(C.EMBER, C.AMBER, C.ROSE, C.TEAL)[k],
                  leaf=(C.LEAF, C.MOSS, "#3f7a5f", C.SAGE)[k])
    r = rng("vines")
    for k in range(10):
        x = 80 + k * 190
        ln = r.uniform(180, 360)
        d.path(P("M", x, 140, "Q", x + 30, 140 + ln * 0.5, x - 10, 140 + ln), stroke=C.LEAF, stroke_width=5, fill="none")
        for t in range(5):
            yy = 140 + ln * (t + 1) / 6
            d.ellipse(x + 10 + (t % 2) * 14 - 7, yy, 14, 8, fill=C.SAGE, transform=f"rotate({(t % 2) * 60 - 30} {x + 10} {fmt(yy)})")
    # a glowing moon-flower in the middle
    d.glow(960, 700, 200, "#c9f0ff", 0.5)
    for k in range(6):
        a = 2 * math.pi * k / 6
        d.ellipse(960 + 26 * math.cos(a), 690 + 26 * math.sin(a), 24, 14, fill="#eaf8ff",
                  transform=f"rotate({fmt(math.degrees(a))} {fmt(960 + 26 * math.cos(a))} {fmt(690 + 26 * math.sin(a))})")
    d.circle(960, 690, 14, fill=C.GOLD)
    d.path(P("M", 960, 704, "Q", 950, 760, 962, 800), stroke=C.LEAF, stroke_width=6, fill="none")
    vignette(d, night)


def dining_hall(d, night=False):
    wall(d, 0, 740, "#c9a98a", night, seed="dine")
    for x in (160, 1560):
        window(d, x, 120, 200, 380, night)
    # a big hearth
    d.path(rrect(760, 300, 400, 440, 20), fill=C.STONE)
    d.path(arch(820, 420, 280, 320), fill="#2a1a1a")
    d.glow(960, 660, 320, C.EMBER, 0.6)
    for k, (x, h_) in enumerate(((900, 120), (960, 170), (1020, 110))):
        d.path(P("M", x - 40, 740, "Q", x - 30, 740 - h_ * 0.6, x, 740 - h_, "Q", x + 30, 740 - h_ * 0.6, x + 40, 740, "Z"), fill=(C.EMBER, C.AMBER, C.EMBER)[k])
        d.path(P("M", x - 20, 740, "Q", x - 12, 740 - h_ * 0.4, x, 740 - h_ * 0.6, "Q", x + 12, 740 - h_ * 0.4, x + 20, 740, "Z"), fill=C.GOLD)
    d.rect(730, 280, 460, 30, rx=8, fill=C.WOOD_DARK)
    floor(d, 740, C.STONE_WARM, "tiles", night)
    # two long tables with food
    for y, s in ((800, 1.0), (920, 1.2)):
        table(d, 200, y, 620 * s * 0.9, night=night, cloth=C.CREAM)
        table(d, 1100, y, 620 * s * 0.9, night=night, cloth=C.CREAM)
    for x in (300, 460, 620, 1220, 1380, 1540):
        d.ellipse(x, 812, 50, 14, fill=C.WHITE)
        d.path(blob(x, 796, 30, 18, n=7, wobble=0.2, seed=x), fill=(C.AMBER if x % 3 else C.EMBER))
    for x in (380, 1300):
        d.path(P("M", x - 30, 806, "L", x + 30, 806, "L", x + 20, 760, "L", x - 20, 760, "Z"), fill=C.ROSE)
        d.circle(x - 10, 752, 12, fill=C.RED)
        d.circle(x + 10, 752, 12, fill=C.GOLD)
    floating_candles(d, "dine", 10, (300, 80, 1650, 260))
    vignette(d, night)


def lake_night(d):
    sky(d, True, 0, 640)
    moon(d, 1420, 200, 70)
    castle(d, 560, 600, 0.8, True)
    hills(d, True, 620, 1, "lakehills")
    lake(d, 640, True)
    # moon's reflection
    for k in range(8):
        y = 680 + k * 40
        w = 140 - k * 10
        d.path(rrect(1420 - w / 2, y, w, 10, 5), fill=C.GOLD, opacity=fmt(0.5 - k * 0.05))
    # reeds and a jetty in the foreground
    d.path(P("M", 1100, 1080, "L", 1160, 860, "L", 1400, 860, "L", 1460, 1080, "Z"), fill="#3a2a38")
    for x in range(1170, 1400, 40):
        d.rect(x, 860, 26, 220, fill="#4a3446")
    r = rng("reeds")
    for k in range(40):
        x = r.uniform(0, 900) if k % 2 else r.uniform(1500, W)
        hgt = r.uniform(100, 240)
        d.path(P("M", x, H, "Q", x + 10, H - hgt * 0.5, x + r.uniform(-20, 20), H - hgt), stroke="#1e2a40", stroke_width=6, fill="none")
    lamp_post(d, 1380, 880)
    fireflies(d, "lake", 30, (0, 560, W, 1000))
    vignette(d, True)


def title_screen(d):
    sky(d, True, 0, H, rng("title"))
    moon(d, 1500, 220, 90)
    hills(d, True, 760, 2, "titlehills")
    castle(d, 960, 760, 1.25, True)
    lake(d, 900, True)
    for k in range(6):
        y = 930 + k * 26
        w = 300 - k * 30
        d.path(rrect(960 - w / 2, y, w, 8, 4), fill=C.GOLD, opacity=fmt(0.45 - k * 0.06))
    for x, s in ((160, 1.3), (320, 1.0), (1700, 1.4), (1820, 1.0)):
        tree(d, x, 1000, s, True, "pine")
    fireflies(d, "titleflies", 26, (0, 650, W, 1050))
    cloud(d, 420, 260, 1.2, C.LILAC, 0.35)
    cloud(d, 1200, 120, 0.9, C.LILAC, 0.3)
    vignette(d, True)


# --- places on the maps -----------------------------------------------------

def exercise_room(d, night=False):
    wall(d, 0, 760, "#b7a48c", night, seed="gym")
    for x in (200, 1500):
        window(d, x, 120, 220, 360, night, pointed=False)
    floor(d, 760, C.WOOD_LIGHT, "planks", night)
    # climbing bars and mats
    d.rect(760, 120, 400, 600, fill="none", stroke=C.WOOD, stroke_width=14)
    for k in range(1, 9):
        d.line(760, 120 + k * 66, 1160, 120 + k * 66, stroke=C.WOOD, stroke_width=10)
    d.path(rrect(500, 850, 420, 110, 30), fill=C.TEAL)
    d.path(rrect(1000, 850, 420, 110, 30), fill=C.BERRY)
    # floating practice orbs and a rope
    for x, c in ((560, C.AMBER), (1360, C.LILAC)):
        d.glow(x, 500, 120, c, 0.5)
        d.circle(x, 500, 40, fill=c)
    d.path(P("M", 1300, 0, "Q", 1320, 300, 1300, 700), stroke=C.WOOD_LIGHT, stroke_width=14, fill="none")
    vignette(d, night)


def teacher_office(d, night=False):
    wall(d, 0, 780, "#8f6f7f", night, blocks=False)
    for k in range(0, W, 120):
        d.rect(k, 0, 60, 780, fill=C.WHITE, opacity=0.05)
    bookshelf(d, 60, 120, 420, 660, "office1", night)
    window(d, 840, 120, 240, 400, night)
    bookshelf(d, 1440, 120, 420, 660, "office2", night)
    floor(d, 780, C.WOOD_DARK, "planks", False)
    rug(d, 960, 960, 500, 90, C.INDIGO)
    table(d, 640, 760, 640, C.WOOD_DARK)
    d.glow(760, 700, 240, C.GOLD, 0.55)
    d.rect(750, 700, 20, 60, fill=C.GOLD)
    d.path(P("M", 720, 710, "L", 800, 710, "L", 785, 660, "L", 735, 660, "Z"), fill="#6a9a7a")
    # stacks of papers, a quill and an hourglass
    for k in range(4):
        d.rect(1000, 742 - k * 10, 120, 10, fill=C.PARCHMENT if k % 2 else C.CREAM)
    d.path(P("M", 1150, 760, "Q", 1190, 690, 1230, 650, "Q", 1200, 700, 1156, 762, "Z"), fill=C.WHITE)
    d.path(P("M", 880, 690, "L", 940, 690, "L", 910, 725, "L", 940, 760, "L", 880, 760, "L", 910, 725, "Z"), fill="#cfe8ff", stroke=C.GOLD, stroke_width=4)
    sconce(d, 600, 500)
    sconce(d, 1320, 500)
    vignette(d, night)


def infirmary(d, night=False):
    wall(d, 0, 760, "#dfe6e0", night, blocks=False)
    for k in range(0, W, 90):
        d.rect(k, 0, 4, 760, fill=C.SAGE, opacity=0.35)
    window(d, 860, 110, 200, 380, night)
    floor(d, 760, "#c8d4cc", "tiles", night)
    for x in (80, 1380):
        d.path(rrect(x, 560, 460, 220, 30), fill=C.WHITE)
        d.path(rrect(x, 600, 460, 180, 30), fill="#9ad8bd")
        d.path(rrect(x + 30, 560, 150, 60, 26), fill=C.CREAM)
        d.rect(x + 10, 520, 16, 360, fill="#c9ced8")
        d.rect(x + 434, 600, 16, 280, fill="#c9ced8")
    # a screen and the healer's cabinet
    for k in range(3):
        d.path(rrect(640 + k * 120, 420, 110, 400, 20), fill=C.CREAM, stroke="#c9ced8", stroke_width=6)
    d.path(rrect(1120, 240, 200, 480, 16), fill=C.WOOD_LIGHT)
    potion_shelf(d, 1130, 380, 180, "infirm1")
    potion_shelf(d, 1130, 560, 180, "infirm2")
    d.path(heart(1220, 290, 26), fill=C.RED)
    if night:
        sconce(d, 600, 400)
    vignette(d, night)


def kitchen(d, night=False):
    wall(d, 0, 760, "#d8b48c", night, seed="kitchen")
    # copper pans on a rail
    d.rect(200, 150, 760, 12, fill=C.WOOD_DARK)
    for k in range(6):
        x = 250 + k * 120
        d.line(x, 160, x, 210, stroke=C.WOOD_DARK, stroke_width=4)
        d.circle(x, 250, 40 + (k % 3) * 8, fill=d.rad([(0, "#f0b080"), (1, "#b0643a")], 0.35, 0.35, 0.6, box=(x - 50, 200, 100, 100)))
    window(d, 1300, 140, 220, 320, night, pointed=False)
    # the oven
    d.path(rrect(1100, 420, 600, 340, 40), fill=C.STONE_WARM)
    d.path(arch(1250, 520, 300, 240), fill="#2a1a1a")
    d.glow(1400, 700, 240, C.EMBER, 0.55)
    d.path(P("M", 1320, 760, "Q", 1400, 620, 1480, 760, "Z"), fill=C.AMBER)
    floor(d, 760, "#b98a6a", "tiles", night)
    table(d, 240, 800, 700)
    for x, c in ((340, C.AMBER), (520, C.ROSE), (720, C.CREAM)):
        d.ellipse(x, 810, 70, 18, fill=C.WHITE)
        d.path(P("M", x - 50, 808, "Q", x, 740, x + 50, 808, "Z"), fill=c)
    # a pie cooling with steam
    d.path(P("M", 880, 790, "Q", 870, 740, 890, 700, "M", 910, 790, "Q", 930, 740, 910, 690), stroke=C.WHITE, stroke_width=6, fill="none", opacity=0.6)
    vignette(d, night)


def rec_room(d, night=True):
    wall(d, 0, 760, "#a0708a", night, blocks=False)
    for k in range(0, W, 160):
        d.path(P("M", k, 0, "V", 760), stroke=C.shade("#a0708a", 0.2), stroke_width=40, opacity=0.3)
    window(d, 150, 130, 200, 360, night)
    # fireplace with armchairs
    d.path(rrect(760, 340, 400, 420, 20), fill=C.STONE_WARM)
    d.path(arch(830, 460, 260, 300), fill="#2a1a1a")
    d.glow(960, 700, 300, C.EMBER, 0.6)
    d.path(P("M", 880, 760, "Q", 960, 600, 1040, 760, "Z"), fill=C.AMBER)
    d.path(rrect(730, 320, 460, 30, 8), fill=C.WOOD_DARK)
    floor(d, 760, C.WOOD, "planks", night)
    rug(d, 960, 920, 560, 100, C.TEAL)
    for x, c in ((420, C.BERRY), (1500, C.PLUM)):
        d.path(rrect(x - 150, 620, 300, 260, 60), fill=c)
        d.path(rrect(x - 170, 720, 60, 180, 28), fill=C.shade(c, 0.15))
        d.path(rrect(x + 110, 720, 60, 180, 28), fill=C.shade(c, 0.15))
        d.path(rrect(x - 120, 760, 240, 100, 30), fill=C.shade(c, -0.15))
    # game board on a little table
    d.ellipse(960, 880, 160, 30, fill=C.WOOD_DARK)
    d.path(P("M", 880, 870, "L", 1040, 870, "L", 1010, 850, "L", 910, 850, "Z"), fill=C.CREAM)
    banner(d, 1600, 120, 120, 280, C.GOLD, "heart")
    vignette(d, night)


def store(d, night=False):
    wall(d, 0, 760, "#c7a37a", night, seed="store")
    for k in range(3):
        y = 160 + k * 170
        d.rect(100, y, 1720, 18, fill=C.WOOD)
        r = rng(f"store{k}")
        x = 130
        while x < 1780:
            kind = r.random()
            c = r.choice((C.BERRY, C.TEAL, C.AMBER, C.ROSE, C.LILAC, C.SAGE))
            if kind < 0.4:
                d.path(rrect(x, y - 70, 50, 70, 10), fill=c)
                d.rect(x + 10, y - 84, 30, 16, rx=4, fill=C.WOOD_LIGHT)
            elif kind < 0.7:
                d.circle(x + 26, y - 28, 26, fill=c)
                d.path(P("M", x + 14, y - 50, "L", x + 38, y - 50, "L", x + 26, y - 62, "Z"), fill=C.GOLD)
            else:
                d.path(rrect(x, y - 54, 60, 54, 6), fill=C.PARCHMENT)
                d.rect(x + 26, y - 54, 8, 54, fill=c)
            x += r.uniform(70, 110)
    floor(d, 760, C.WOOD, "planks", night)
    # the counter with a bell and jars of sweets
    d.path(rrect(300, 700, 1320, 200, 20), fill=C.WOOD_DARK)
    d.rect(300, 700, 1320, 26, rx=10, fill=C.WOOD_LIGHT)
    for x, c in ((500, C.ROSE), (620, C.AMBER), (740, C.SAGE)):
        d.path(rrect(x - 40, 590, 80, 110, 20), fill=C.WHITE, opacity=0.45)
        for k in range(5):
            d.circle(x - 20 + (k % 3) * 20, 680 - (k // 3) * 22, 10, fill=c)
    d.path(P("M", 1300, 700, "Q", 1300, 650, 1340, 650, "Q", 1380, 650, 1380, 700, "Z"), fill=C.GOLD)
    d.circle(1340, 644, 7, fill=C.GOLD)
    sconce(d, 200, 560)
    sconce(d, 1720, 560)
    vignette(d, night)


def tower_garden(d, night=True):
    sky(d, night, 0, H)
    if night:
        moon(d, 1450, 200, 70)
    # battlements and flower beds on the tower top
    d.rect(0, 760, W, 320, fill=C.shade(C.STONE_WARM, 0.45 if night else 0.05))
    for x in range(0, W, 160):
        d.rect(x, 680, 100, 100, fill=C.shade(C.STONE_WARM, 0.5 if night else 0.1))
    d.rect(0, 740, W, 40, fill=C.shade(C.STONE_WARM, 0.55 if night else 0.15))
    for x0 in (120, 1220):
        d.path(rrect(x0, 820, 580, 120, 20), fill=C.shade(C.WOOD, 0.2))
        r = rng(f"bed{x0}")
        for k in range(9):
            x = x0 + 40 + k * 62
            hgt = r.uniform(60, 140)
            d.path(P("M", x, 830, "Q", x + 10, 830 - hgt * 0.5, x + 4, 830 - hgt), stroke=C.LEAF, stroke_width=5, fill="none")
            c = r.choice((C.LILAC, "#eaf8ff", C.ROSE, C.GOLD))
            d.glow(x + 4, 830 - hgt, 40, c, 0.5 if night else 0.2)
            d.circle(x + 4, 830 - hgt, 12, fill=c)
    # a telescope
    d.path(P("M", 900, 760, "L", 960, 560, "L", 1020, 760), stroke=C.WOOD_DARK, stroke_width=10, fill="none")
    d.path(rrect(880, 520, 200, 44, 20), fill=C.GOLD, transform="rotate(-25 960 540)")
    fireflies(d, "tower", 14, (0, 400, W, 900))
    vignette(d, night)


def wine_cellar(d, night=True):
    wall(d, 0, H, "#6a5060", True, seed="cellar")
    for x in range(40, W, 420):
        d.path(arch(x, 100, 340, 700), fill="#3a2a36")
        for row in range(4):
            for k in range(4):
                cx, cy = x + 60 + k * 74, 360 + row * 110
                d.circle(cx, cy, 34, fill=C.WOOD_DARK)
                d.circle(cx, cy, 22, fill=C.shade(C.BERRY, 0.4))
    d.rect(0, 820, W, 260, fill="#3a2a30")
    for x in (500, 1400):
        d.ellipse(x, 800, 120, 150, fill=C.WOOD)
        for dy in (-90, 0, 90):
            d.path(P("M", x - 116, 800 + dy, "Q", x, 810 + dy, x + 116, 800 + dy), stroke="#5a5a60", stroke_width=10, fill="none")
    sconce(d, 960, 420, 1.2)
    vignette(d, True)


def workshop(d, night=False):
    wall(d, 0, 760, "#b08a6a", night, blocks=False)
    for k in range(0, W, 140):
        d.rect(k, 0, 130, 760, fill=C.shade(C.WOOD_LIGHT, 0.1 + (k // 140 % 2) * 0.08), opacity=0.8)
    window(d, 780, 120, 360, 300, night, pointed=False)
    floor(d, 760, C.WOOD, "planks", night)
    # pegboard of tools and a workbench with a half-built broom
    d.path(rrect(120, 140, 520, 420, 10), fill="#d8c0a0")
    for k, (x, y) in enumerate(((200, 220), (300, 240), (420, 200), (540, 260), (220, 400), (400, 420))):
        d.line(x, y, x + (k % 2) * 20, y + 120, stroke=C.shade(C.STONE, 0.3), stroke_width=10, stroke_linecap="round")
        d.circle(x, y, 14, fill=(C.EMBER, C.TEAL, C.AMBER)[k % 3])
    table(d, 700, 760, 600)
    d.path(P("M", 720, 740, "L", 1240, 700), stroke=C.WOOD_LIGHT, stroke_width=14)
    d.path(P("M", 1240, 700, "L", 1330, 660, "L", 1350, 740, "Z"), fill=C.GOLD)
    d.path(rrect(1480, 360, 320, 400, 20), fill=C.WOOD_DARK)
    for k in range(3):
        d.path(rrect(1500, 380 + k * 130, 280, 110, 10), fill=C.WOOD)
        d.circle(1640, 435 + k * 130, 10, fill=C.GOLD)
    d.glow(1000, 640, 260, C.GOLD, 0.35)
    vignette(d, night)


def outdoor(d, night, ground=C.SAGE, seed="out"):
    sky(d, night, 0, 720)
    if night:
        moon(d, 1500, 180, 60)
    else:
        sun(d, 1600, 160, 60)
        cloud(d, 380, 200, 1.0)
        cloud(d, 1000, 120, 0.7)
    hills(d, night, 600, 2, seed)
    g = C.shade(ground, 0.5) if night else ground
    d.rect(0, 760, W, 320, fill=d.lin([(0, g), (1, C.shade(g, 0.2))], box=(0, 760, 1, 320)))


def practice_field(d, night=False):
    outdoor(d, night, seed="field")
    castle(d, 1500, 660, 0.5, night)
    # hoops on tall posts and a painted ring on the grass
    for x, h_ in ((520, 520), (760, 620), (1000, 500)):
        d.rect(x - 8, 900 - h_, 16, h_, fill=C.shade(C.GOLD, 0.2))
        d.circle(x, 900 - h_ - 50, 56, fill="none", stroke=C.GOLD, stroke_width=14)
    d.ellipse(960, 960, 520, 80, fill="none", stroke=C.WHITE, stroke_width=8, opacity=0.6)
    # stands with pennants
    d.path(P("M", 1240, 900, "L", 1880, 900, "L", 1880, 700, "L", 1240, 800, "Z"), fill=C.WOOD)
    for k in range(6):
        x = 1260 + k * 104
        d.path(P("M", x, 800 - k * 17, "V", 740 - k * 17, "L", x + 40, 756 - k * 17, "L", x, 772 - k * 17), fill=(C.BERRY, C.TEAL, C.GOLD)[k % 3], stroke=C.WOOD_DARK, stroke_width=3)
    tree(d, 180, 920, 1.2, night)
    vignette(d, night)


def festival_grounds(d, night=True):
    outdoor(d, night, seed="fest")
    # strings of lanterns between poles, tents
    for x, c in ((360, C.BERRY), (1560, C.TEAL)):
        d.path(P("M", x - 220, 900, "L", x, 560, "L", x + 220, 900, "Z"), fill=c)
        d.path(P("M", x - 60, 900, "L", x, 720, "L", x + 60, 900, "Z"), fill=C.shade(c, 0.4))
        for k in range(-2, 3):
            d.path(P("M", x, 560, "L", x + k * 88, 900), stroke=C.CREAM, stroke_width=4, opacity=0.5)
        d.path(P("M", x, 560, "V", 500, "L", x + 40, 514, "L", x, 528), fill=C.GOLD)
    for x in (120, 960, 1800):
        d.rect(x - 8, 420, 16, 500, fill=C.WOOD_DARK)
    for (xa, xb) in ((120, 960), (960, 1800)):
        pts = [(xa + (xb - xa) * t / 10, 440 + 120 * math.sin(math.pi * t / 10)) for t in range(11)]
        d.path("M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts), stroke="#2b2238", stroke_width=3, fill="none")
        for k, (x, y) in enumerate(pts[1:-1]):
            c = (C.GOLD, C.ROSE, C.TEAL, C.AMBER)[k % 4]
            d.glow(x, y + 24, 50, c, 0.6)
            d.path(rrect(x - 14, y + 6, 28, 36, 12), fill=c)
    fireflies(d, "fest", 10)
    vignette(d, night)


def herb_garden(d, night=False):
    outdoor(d, night, ground="#a8c890", seed="herb")
    # low stone walls around raised beds of herbs
    for row, y in enumerate((800, 920)):
        for k in range(4):
            x = 140 + k * 430 + row * 60
            d.path(rrect(x, y, 360, 90, 20), fill=C.shade(C.STONE_WARM, 0.4 if night else 0.0))
            d.path(rrect(x + 14, y + 10, 332, 50, 16), fill=C.shade(C.WOOD, 0.35))
            r = rng(f"herb{row}{k}")
            for j in range(7):
                hx = x + 40 + j * 44
                d.path(blob(hx, y, 28, 34, n=7, wobble=0.3, seed=j + k), fill=r.choice((C.LEAF, C.MOSS, C.SAGE, "#6aa86a")))
                if r.random() < 0.5:
                    d.circle(hx + 6, y - 20, 7, fill=r.choice((C.LILAC, C.CREAM, C.ROSE, C.GOLD)))
    # a little potting shed
    d.path(P("M", 1560, 790, "V", 560, "L", 1700, 460, "L", 1840, 560, "V", 790, "Z"), fill=C.WOOD_LIGHT)
    d.path(P("M", 1540, 570, "L", 1700, 440, "L", 1860, 570), stroke=C.BERRY, stroke_width=24, fill="none", stroke_linejoin="round")
    d.rect(1660, 640, 80, 150, rx=10, fill=C.WOOD_DARK)
    vignette(d, night)


def overlook(d, night=True):
    sky(d, night, 0, H)
    if night:
        moon(d, 1300, 240, 80)
    else:
        sun(d, 1300, 260, 80)
    # far valley, river and the cliff edge with a bench
    hills(d, night, 640, 3, "over")
    d.path(P("M", 700, 1080, "Q", 900, 900, 1100, 820, "Q", 1300, 760, 1500, 740, "L", 1540, 744, "Q", 1300, 790, 1140, 860, "Q", 960, 950, 840, 1080, "Z"),
           fill="#4c6fb0" if night else "#8fc8e8", opacity=0.8)
    d.path(P("M", 0, 860, "Q", 300, 820, 560, 880, "L", 640, H, "L", 0, H, "Z"), fill=C.shade(C.STONE, 0.45 if night else 0.1))
    d.path(rrect(120, 790, 300, 30, 10), fill=C.WOOD)
    for x in (150, 370):
        d.rect(x, 820, 20, 70, fill=C.WOOD_DARK)
    d.path(rrect(120, 730, 300, 24, 10), fill=C.WOOD)
    tree(d, 520, 900, 1.3, night, "pine")
    if night:
        for k in range(3):
            d.path(P("M", 1500 + k * 90, 120 + k * 40, "L", 1560 + k * 90, 150 + k * 40), stroke=C.CREAM, stroke_width=3, opacity=0.7, stroke_linecap="round")
    vignette(d, night)


def beach(d, night=False):
    sky(d, night, 0, 620)
    if night:
        moon(d, 500, 200, 60)
    else:
        sun(d, 1500, 240, 70)
        cloud(d, 600, 180, 1.1)
    lake(d, 600, night)
    d.path(P("M", 0, 780, "Q", 600, 720, 1200, 780, "Q", 1600, 820, W, 760, "V", H, "H", 0, "Z"),
           fill=C.shade("#f0d9a8", 0.5) if night else "#f0d9a8")
    d.path(P("M", 0, 790, "Q", 600, 730, 1200, 790, "Q", 1600, 830, W, 770), stroke=C.WHITE, stroke_width=10, fill="none", opacity=0.5)
    # shells, a rowing boat and a cliff with the school above
    for x, y in ((300, 900), (820, 960), (1500, 940)):
        d.path(P("M", x - 20, y, "Q", x, y - 34, x + 20, y, "Z"), fill=C.ROSE)
    d.path(P("M", 1100, 880, "Q", 1260, 940, 1420, 880, "L", 1400, 850, "L", 1120, 850, "Z"), fill=C.WOOD)
    d.path(P("M", W, 200, "L", 1700, 260, "L", 1640, 620, "L", W, 640, "Z"), fill=C.shade(C.STONE, 0.45 if night else 0.1))
    castle(d, 1820, 250, 0.35, night)
    vignette(d, night)


def game_over(d):
    sky(d, True, 0, H, rng("end"))
    moon(d, 960, 380, 140)
    hills(d, True, 820, 2, "endhills")
    fireflies(d, "endflies", 40, (0, 500, W, 1050))
    for x, s in ((200, 1.4), (1720, 1.5)):
        tree(d, x, 1040, s, True, "pine")
    vignette(d, True)


# name -> (draw function, keyword arguments, description for the README)
ROOMS = {
    "Title": (title_screen, {}, "title screen: the school on its hill over the lake, moonlit"),
    "GameOver": (game_over, {}, "end screen: a big moon over the hills"),
    "GreatHall": (great_hall, {}, "great hall by day: banners, floating candles, staff table"),
    "GreatHallNight": (great_hall, {"night": True}, "great hall at night"),
    "Classroom": (classroom, {}, "classroom by day: blackboard, desks, star globe"),
    "ClassroomNight": (classroom, {"night": True}, "classroom at night"),
    "Library": (library, {}, "library at night: tall shelves, reading lamp, ladder"),
    "Dormitory": (dormitory, {}, "dormitory at night: two canopy beds, trunk, lamp"),
    "Bedroom": (dormitory, {"night": False}, "the dormitory in the morning light"),
    "Corridor": (corridor, {}, "corridor by day: a long arched hall with sconces"),
    "CorridorNight": (corridor, {"night": True}, "corridor at night"),
    "Courtyard": (courtyard, {}, "courtyard by day: fountain, cloisters, the towers behind"),
    "CourtyardNight": (courtyard, {"night": True}, "courtyard at night with lamp posts and fireflies"),
    "Greenhouse": (greenhouse, {}, "greenhouse by day: glass roof, potting benches, moon-flower"),
    "GreenhouseNight": (greenhouse, {"night": True}, "greenhouse at night"),
    "DiningHall": (dining_hall, {}, "dining hall: hearth, long tables with food"),
    "DiningHallNight": (dining_hall, {"night": True}, "dining hall at night"),
    "LakeNight": (lake_night, {}, "the grounds at night: the lake, the jetty, the school across the water"),
    "ExerciseRoom": (exercise_room, {}, "exercise room: climbing bars, mats, practice orbs"),
    "TeacherOffice": (teacher_office, {}, "teachers' office: desk with lamp, hourglass, shelves"),
    "Infirmary": (infirmary, {}, "infirmary: beds, screens, the healer's cabinet"),
    "Kitchen": (kitchen, {}, "kitchen: copper pans, bread oven, pies cooling"),
    "RecRoom": (rec_room, {}, "recreation room at night: fireplace, armchairs, game table"),
    "Store": (store, {}, "school store: shelves of goods, counter with sweets and a bell"),
    "TowerGarden": (tower_garden, {}, "tower garden at night: glowing flowers, telescope, battlements"),
    "WineCellar": (wine_cellar, {}, "cellar: vaulted racks and barrels"),
    "Workshop": (workshop, {}, "workshop: tool wall, workbench with a broom being built"),
    "PracticeField": (practice_field, {}, "practice field by day: hoops, stands, pennants"),
    "FestivalGrounds": (festival_grounds, {}, "festival grounds at night: tents and lantern strings"),
    "HerbGarden": (herb_garden, {}, "herb garden by day: raised beds and a potting shed"),
    "Overlook": (overlook, {}, "overlook at night: cliff edge with a bench above the valley"),
    "Beach": (beach, {}, "beach by day: sand, rowing boat, cliff with the school above"),
}


def render(name):
    fn, kw, _ = ROOMS[name]
    d = Doc(W, H)
    fn(d, **kw)
    return d.text()
