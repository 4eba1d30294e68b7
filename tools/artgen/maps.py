"""The two maps as illustrated pictures: the school cut open like a doll's
house (Interior) and its grounds seen from the hill (Exterior).

Each place is drawn as a small scene of its own at the spot that
assets/maps.json gives it ("at"), so the map scenes' pins stand on it.
"""

import json
import math
import os

import palette as C
from backgrounds import FULL, H, W, castle, cloud, fireflies, moon, rng, sky, sun, tree, vignette
from svg import Doc, P, arch, blob, fmt, heart, pointed_arch, rounded_star, rrect, star

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def places(scene):
    """Spot of every place (and the way) on the map `scene`, from assets/maps.json."""
    with open(os.path.join(ROOT, "assets", "maps.json"), encoding="utf-8") as f:
        text = "\n".join(l for l in f.read().splitlines() if not l.lstrip().startswith("//"))
    for plan in json.loads(text)["maps"]:
        if plan["scene"] == scene:
            spots = {p["name"]: tuple(p["at"]) for p in plan["places"]}
            if plan.get("way"):
                spots[plan["way"]["name"]] = tuple(plan["way"]["at"])
            return spots
    raise SystemExit(f"assets/maps.json has no map {scene}")


# --- Interior: a cutaway of the school --------------------------------------

ROOM_W, ROOM_H = 300, 200


def stone_wall(d, x, y, w, h, seed):
    d.rect(x, y, w, h, fill=d.lin([(0, "#8c84a3"), (1, "#6d6688")], box=(x, y, w, h)))
    r = rng(seed)
    for row in range(int(h // 36)):
        off = 0 if row % 2 else 40
        for k in range(int(w // 80) + 1):
            bx = x + k * 80 - off
            if bx < x or bx + 74 > x + w:
                continue
            d.path(rrect(bx + 3, y + row * 36 + 3, 74, 30, 6), fill="#9d95b4", opacity=fmt(r.uniform(0.25, 0.6)))


def roof(d, x, y, w, h, col=C.PLUM):
    d.path(P("M", x - 30, y, "L", x + w / 2, y - h, "L", x + w + 30, y, "Z"), fill=col)
    for k in range(1, 5):
        yy = y - h * k / 5
        half = (w / 2 + 30) * (1 - k / 5)
        d.line(x + w / 2 - half, yy, x + w / 2 + half, yy, stroke=C.shade(col, 0.3), stroke_width=4)


def room_box(d, cx, cy, wall_col, floor_col, w=ROOM_W, h=ROOM_H):
    """An open room in the cutaway: back wall, floor, lamp light; returns its corners."""
    x, y = cx - w / 2, cy - h / 2
    d.path(rrect(x - 8, y - 8, w + 16, h + 16, 16), fill="#4a4468")
    d.rect(x, y, w, h * 0.72, fill=d.lin([(0, C.shade(wall_col, 0.15)), (1, wall_col)], box=(x, y, w, h * 0.72)))
    d.rect(x, y + h * 0.72, w, h * 0.28, fill=d.lin([(0, floor_col), (1, C.shade(floor_col, 0.3))], box=(x, y + h * 0.72, w, h * 0.28)))
    d.glow(cx, y + 30, w * 0.55, C.GOLD, 0.25)
    return x, y, w, h


def library(d, cx, cy):
    x, y, w, h = room_box(d, cx, cy, "#8e6fb0", C.WOOD_LIGHT)
    r = rng("maplib")
    for sx in (x + 16, x + w - 96):
        d.rect(sx, y + 20, 80, h * 0.7, fill=C.WOOD_DARK)
        for k in range(3):
            by = y + 30 + k * 42
            bx = sx + 6
            while bx < sx + 70:
                bw = r.uniform(7, 12)
                d.rect(bx, by + 10, bw, 28, fill=r.choice((C.BERRY, C.TEAL, C.GOLD, C.SAGE, C.ROSE)))
                bx += bw + 2
            d.rect(sx, by + 38, 80, 5, fill=C.WOOD)
    d.path(P("M", cx - 40, y + h * 0.72, "L", cx + 40, y + h * 0.72, "L", cx + 46, y + h * 0.8, "L", cx - 46, y + h * 0.8, "Z"), fill=C.WOOD)
    d.path(P("M", cx - 24, y + h * 0.7, "Q", cx - 12, y + h * 0.64, cx, y + h * 0.7, "Q", cx + 12, y + h * 0.64, cx + 24, y + h * 0.7), fill=C.CREAM)


def exercise_room(d, cx, cy):
    x, y, w, h = room_box(d, cx, cy, "#d99a6c", "#c98b5a")
    for k in range(6):
        d.line(x + 30 + k * 18, y + 18, x + 30 + k * 18, y + h * 0.72, stroke=C.WOOD_LIGHT, stroke_width=5)
    for k in range(5):
        d.line(x + 26, y + 30 + k * 24, x + 128, y + 30 + k * 24, stroke=C.WOOD_LIGHT, stroke_width=4)
    d.path(rrect(x + 160, y + h * 0.66, 110, 22, 8), fill=C.TEAL)
    for ox, col in ((cx + 70, C.BERRY), (cx + 110, C.GOLD)):
        d.circle(ox, y + 60, 16, fill=col)
        d.glow(ox, y + 60, 40, col, 0.35)


def courtyard(d, cx, cy):
    x, y, w, h = cx - 170, cy - 120, 340, 240
    d.path(rrect(x - 8, y - 8, w + 16, h + 16, 20), fill="#4a4468")
    d.rect(x, y, w, h * 0.45, fill=d.lin([(0, "#2a2f5e"), (1, "#4b4685")], box=(x, y, w, h * 0.45)))
    for k in range(9):
        d.circle(x + 20 + k * 37, y + 14 + (k * 23) % 50, 2, fill=C.CREAM, opacity=0.8)
    d.rect(x, y + h * 0.45, w, h * 0.55, fill=d.lin([(0, "#7fb07f"), (1, "#5f8f6b")], box=(x, y + h * 0.45, w, h * 0.55)))
    d.path(P("M", cx - 40, y + h, "Q", cx, y + h * 0.62, cx + 40, y + h), fill="#d9c9a8")
    tree(d, x + 50, y + h * 0.82, 0.42, True)
    tree(d, x + w - 50, y + h * 0.82, 0.38, True)
    d.ellipse(cx, y + h * 0.72, 70, 20, fill="#8f87a6")
    d.ellipse(cx, y + h * 0.7, 58, 14, fill=C.WATER)
    d.rect(cx - 8, y + h * 0.48, 16, 50, fill="#8f87a6")
    d.path(P("M", cx, y + h * 0.48, "Q", cx - 40, y + h * 0.42, cx - 52, y + h * 0.68, "M", cx, y + h * 0.48, "Q", cx + 40, y + h * 0.42, cx + 52, y + h * 0.68),
           stroke="#bfe6ff", stroke_width=5, fill="none")


def rec_room(d, cx, cy):
    x, y, w, h = room_box(d, cx, cy, "#b5577a", C.WOOD, w=240, h=190)
    d.path(arch(x + 20, y + 50, 80, 90), fill="#3a2a3a")
    d.glow(x + 60, y + 120, 60, C.EMBER, 0.7)
    d.path(P("M", x + 40, y + 138, "Q", x + 60, y + 90, x + 80, y + 138, "Z"), fill=C.AMBER)
    d.path(rrect(x + 130, y + 104, 90, 40, 14), fill=C.BERRY)
    d.path(rrect(x + 136, y + 80, 78, 34, 12), fill=C.shade(C.BERRY, 0.25))


def store(d, cx, cy):
    x, y, w, h = room_box(d, cx, cy, "#e5c26a", C.WOOD_LIGHT, w=240, h=190)
    r = rng("mapstore")
    for k in range(2):
        sy = y + 40 + k * 46
        d.rect(x + 16, sy + 30, w - 32, 6, fill=C.WOOD)
        for j in range(7):
            col = r.choice((C.BERRY, C.TEAL, C.LILAC, C.EMBER, C.SAGE))
            d.path(rrect(x + 26 + j * 28, sy + 6, 20, 24, 5), fill=col)
    d.rect(x + 30, y + h * 0.6, w - 60, 40, fill=C.WOOD)
    d.path(P("M", x + 30, y + h * 0.6, "H", x + w - 30), stroke=C.GOLD, stroke_width=5)
    d.circle(cx + 60, y + h * 0.58, 9, fill=C.GOLD)


def tower_garden(d, cx, cy):
    x, y, w, h = cx - 150, cy - 70, 300, 140
    d.rect(x, y + 40, w, h - 40, fill="#6d6688")
    for k in range(8):
        d.rect(x + k * 40, y + 20, 26, 26, fill="#6d6688")
    d.rect(x + 10, y + 70, w - 20, 30, fill="#5f8f6b")
    r = rng("maptower")
    for k in range(11):
        fx = x + 24 + k * 25
        d.line(fx, y + 76, fx, y + 54, stroke=C.LEAF, stroke_width=3)
        col = r.choice(("#9ff0ff", "#ffd0f0", C.GOLD, "#c8b0ff"))
        d.glow(fx, y + 52, 18, col, 0.6)
        d.circle(fx, y + 52, 6, fill=col)
    d.line(x + w - 60, y + 60, x + w - 30, y + 16, stroke=C.GOLD, stroke_width=8, stroke_linecap="round")


def teacher_office(d, cx, cy):
    x, y, w, h = room_box(d, cx, cy, "#8c6a58", "#6b4a3a", w=280, h=160)
    d.path(pointed_arch(cx - 26, y + 16, 52, 70), fill="#2a2f5e")
    d.circle(cx + 10, y + 38, 10, fill=C.CREAM)
    d.rect(x + 40, y + h * 0.58, w - 80, 26, fill=C.WOOD_DARK)
    d.rect(x + 50, y + h * 0.58 + 26, 14, 30, fill=C.WOOD_DARK)
    d.rect(x + w - 64, y + h * 0.58 + 26, 14, 30, fill=C.WOOD_DARK)
    d.glow(x + 70, y + h * 0.5, 40, C.GOLD, 0.6)
    d.path(P("M", x + 62, y + h * 0.58, "L", x + 78, y + h * 0.58, "L", x + 70, y + h * 0.44, "Z"), fill=C.GOLD)
    d.path(P("M", cx + 40, y + h * 0.58, "L", cx + 70, y + h * 0.58 - 50), stroke=C.CREAM, stroke_width=4)


def infirmary(d, cx, cy):
    x, y, w, h = room_box(d, cx, cy, "#bfe3d4", "#9fc7b8")
    for bx in (x + 20, x + 160):
        d.path(rrect(bx, y + h * 0.56, 120, 34, 10), fill=C.CREAM)
        d.path(rrect(bx + 4, y + h * 0.5, 34, 22, 8), fill=C.WHITE)
        d.rect(bx + 40, y + h * 0.56, 80, 20, fill="#7fb0d8")
    d.path(heart(cx, y + 46, 22), fill=C.RED)


def kitchen(d, cx, cy):
    x, y, w, h = room_box(d, cx, cy, "#e9b27a", "#b9805a")
    d.path(arch(x + 20, y + 40, 110, 100), fill="#5a3a30")
    d.glow(x + 75, y + 110, 60, C.EMBER, 0.7)
    d.path(P("M", x + 50, y + 140, "Q", x + 75, y + 96, x + 100, y + 140, "Z"), fill=C.AMBER)
    for k, px in enumerate((x + 160, x + 200, x + 240)):
        d.line(px, y + 18, px, y + 40, stroke=C.INK, stroke_width=3)
        d.circle(px, y + 52, 14 + 2 * k, fill="#d98b4f")
    d.rect(x + 150, y + h * 0.62, 130, 20, fill=C.WOOD)
    d.path(P("M", x + 176, y + h * 0.62, "Q", x + 200, y + h * 0.5, x + 224, y + h * 0.62, "Z"), fill="#e0a060")


def wine_cellar(d, cx, cy):
    x, y, w, h = room_box(d, cx, cy, "#6a4a58", "#4f3a40", w=180, h=170)
    for k, (bx, by) in enumerate(((x + 46, y + 110), (x + 120, y + 110), (x + 84, y + 64))):
        d.ellipse(bx, by, 32, 28, fill=C.WOOD)
        d.path(P("M", bx - 32, by - 8, "H", bx + 32, "M", bx - 32, by + 8, "H", bx + 32), stroke=C.INK, stroke_width=4)
    d.path(arch(x + 8, y + 8, w - 16, 30), fill="none", stroke="#2a2030", stroke_width=6)


def gate(d, cx, cy):
    x, y = cx - 90, cy - 120
    d.path(arch(x, y, 180, 240), fill="#4a4468")
    d.path(arch(x + 18, y + 18, 144, 222), fill=C.WOOD_DARK)
    for k in range(1, 4):
        d.line(x + 18 + k * 36, y + 40, x + 18 + k * 36, y + 240, stroke=C.WOOD, stroke_width=5)
    d.circle(cx + 40, cy + 20, 8, fill=C.GOLD)
    d.glow(cx, cy - 40, 120, C.GOLD, 0.2)


INTERIOR_DRAW = {
    "Library": library, "ExerciseRoom": exercise_room, "Courtyard": courtyard, "RecRoom": rec_room,
    "Store": store, "TowerGarden": tower_garden, "TeacherOffice": teacher_office, "Infirmary": infirmary,
    "Kitchen": kitchen, "WineCellar": wine_cellar, "GoOutside": gate,
}


def interior(d):
    spots = places("Interior")
    sky(d, True, 0, H, rng("mapsky"))
    moon(d, 1700, 120, 50)
    # the ground and the hill the school stands on
    d.path(P("M", 0, 1010, "Q", 960, 960, W, 1010, "V", H, "H", 0, "Z"), fill="#25305a")
    # the school's body, its wings' roofs and the central tower
    stone_wall(d, 90, 200, W - 180, 800, "mapwall")
    roof(d, 90, 200, 560, 120)
    roof(d, W - 650, 200, 560, 120)
    stone_wall(d, 780, 30, 360, 300, "maptower")
    for k in range(9):
        d.rect(780 + k * 40, 10, 26, 26, fill="#8c84a3")
    d.rect(70, 990, W - 140, 20, fill="#4a4468")
    for fy in (430, 680):
        d.rect(90, fy, W - 180, 14, fill="#4a4468")
    for name, draw in INTERIOR_DRAW.items():
        if name in spots:
            draw(d, *spots[name])
    fireflies(d, "mapflies", 10, (0, 0, W, 200))
    vignette(d, True)


# --- Exterior: the grounds from the hill ------------------------------------

def workshop(d, cx, cy):
    d.path(P("M", cx - 120, cy + 70, "V", cy - 20, "L", cx, cy - 100, "L", cx + 120, cy - 20, "V", cy + 70, "Z"), fill="#a86f4c")
    d.path(P("M", cx - 140, cy - 14, "L", cx, cy - 116, "L", cx + 140, cy - 14, "Z"), fill="#6e4f8c")
    d.rect(cx - 30, cy + 10, 60, 60, fill=C.WOOD_DARK)
    d.rect(cx + 50, cy - 10, 40, 34, fill=C.GOLD)
    d.rect(cx + 60, cy - 140, 22, 50, fill="#5d5779")
    for k in range(3):
        d.circle(cx + 72 + k * 10, cy - 156 - k * 22, 10 + k * 4, fill=C.CREAM, opacity=0.5)


def practice_field(d, cx, cy):
    d.ellipse(cx, cy + 40, 190, 80, fill="#8fcf7f")
    d.ellipse(cx, cy + 40, 150, 56, fill="none", stroke=C.WHITE, stroke_width=4, opacity=0.8)
    for k, hx in enumerate((cx - 80, cx, cx + 80)):
        top = cy - 70 - (20 if k == 1 else 0)
        d.line(hx, cy + 40, hx, top + 24, stroke=C.GOLD, stroke_width=6)
        d.circle(hx, top, 24, fill="none", stroke=C.GOLD, stroke_width=7)
    for k in range(5):
        d.path(P("M", cx + 130 + k * 14, cy - 30, "V", cy + 10), stroke=C.WOOD, stroke_width=3)
        d.path(P("M", cx + 130 + k * 14, cy - 30, "L", cx + 144 + k * 14, cy - 24, "L", cx + 130 + k * 14, cy - 18, "Z"),
               fill=(C.BERRY, C.TEAL, C.GOLD)[k % 3])


def festival(d, cx, cy):
    for k, (tx, col) in enumerate(((cx - 100, C.BERRY), (cx, C.TEAL), (cx + 100, C.PLUM))):
        s = 1.0 if k == 1 else 0.8
        d.path(P("M", tx - 60 * s, cy + 60, "L", tx, cy - 60 * s, "L", tx + 60 * s, cy + 60, "Z"), fill=col)
        d.path(P("M", tx - 14 * s, cy + 60, "L", tx, cy + 10, "L", tx + 14 * s, cy + 60, "Z"), fill=C.shade(col, 0.4))
    d.path(P("M", cx - 170, cy - 40, "Q", cx, cy + 10, cx + 170, cy - 40), stroke=C.WOOD_DARK, stroke_width=2, fill="none")
    for k in range(9):
        t = k / 8
        lx = cx - 170 + 340 * t
        ly = cy - 40 + 50 * 4 * t * (1 - t) * 0.5 * 2
        d.glow(lx, ly + 8, 16, C.GOLD, 0.6)
        d.circle(lx, ly + 8, 5, fill=C.GOLD)
    # roped off until the festival
    d.path(P("M", cx - 180, cy + 80, "Q", cx, cy + 100, cx + 180, cy + 80), stroke=C.RED, stroke_width=4, fill="none")


def herb_garden(d, cx, cy):
    r = rng("mapherbs")
    for row in range(3):
        by = cy - 40 + row * 46
        d.path(rrect(cx - 140, by, 220, 34, 10), fill="#7a4b36")
        for k in range(8):
            px = cx - 126 + k * 27
            d.path(blob(px, by + 8, 12, 10, n=6, wobble=0.3, seed=row * 10 + k), fill=r.choice((C.LEAF, C.SAGE, C.MOSS)))
            if r.random() < 0.4:
                d.circle(px, by + 4, 4, fill=r.choice((C.ROSE, C.GOLD, C.LILAC)))
    d.path(P("M", cx + 100, cy + 60, "V", cy - 40, "L", cx + 140, cy - 70, "L", cx + 180, cy - 40, "V", cy + 60, "Z"), fill="#c9bfb3")
    d.path(P("M", cx + 90, cy - 34, "L", cx + 140, cy - 80, "L", cx + 190, cy - 34, "Z"), fill="#5f8f6b")


def overlook(d, cx, cy):
    d.path(P("M", cx - 170, cy + 80, "Q", cx - 100, cy - 30, cx + 40, cy - 40, "L", cx + 130, cy - 30, "L", cx + 150, cy + 90, "Z"),
           fill="#8f87a6")
    d.path(P("M", cx + 130, cy - 30, "L", cx + 150, cy + 90, "L", cx + 190, cy + 90, "Z"), fill="#5d5779")
    d.rect(cx - 40, cy - 64, 90, 12, fill=C.WOOD)
    d.rect(cx - 36, cy - 52, 8, 20, fill=C.WOOD_DARK)
    d.rect(cx + 38, cy - 52, 8, 20, fill=C.WOOD_DARK)
    d.rect(cx - 40, cy - 86, 90, 8, fill=C.WOOD)
    tree(d, cx - 120, cy + 10, 0.45, False, "pine")


def beach(d, cx, cy):
    d.path(P("M", cx - 220, cy + 40, "Q", cx, cy - 50, cx + 240, cy + 30, "V", cy + 90, "H", cx - 220, "Z"), fill="#f0dca0")
    d.path(P("M", cx - 60, cy + 20, "Q", cx, cy - 10, cx + 60, cy + 20, "Z"), fill=C.WOOD)
    d.line(cx - 10, cy + 12, cx + 20, cy - 40, stroke=C.WOOD_DARK, stroke_width=4)
    # the landslide that closes the path
    for k in range(6):
        d.path(blob(cx - 200 + k * 18, cy - 10 - (k % 3) * 10, 20, 14, n=6, wobble=0.3, seed=k), fill="#8a7a6a")


def way_in(d, cx, cy):
    d.path(arch(cx - 44, cy - 40, 88, 110), fill=C.WOOD_DARK)
    d.glow(cx, cy, 90, C.GOLD, 0.25)


EXTERIOR_DRAW = {
    "Workshop": workshop, "PracticeField": practice_field, "FestivalGrounds": festival,
    "HerbGarden": herb_garden, "Overlook": overlook, "Beach": beach, "GoInside": way_in,
}


def exterior(d):
    spots = places("Exterior")
    sky(d, False, 0, 300)
    sun(d, 1800, 80, 46)
    cloud(d, 1500, 90, 0.7)
    # rolling grounds down to the sea
    d.rect(0, 180, W, H - 180, fill=d.lin([(0, "#a8d890"), (1, "#6fa86a")], box=(0, 180, 1, H - 180)))
    d.path(P("M", 0, 300, "Q", 480, 220, 960, 280, "Q", 1440, 340, W, 260, "V", 420, "H", 0, "Z"), fill="#9cc88a", opacity=0.7)
    d.path(P("M", 0, 960, "Q", 420, 900, 760, 980, "Q", 1200, 1060, W, 940, "V", H, "H", 0, "Z"), fill=C.WATER)
    for k in range(14):
        x = 60 + k * 140
        d.path(P("M", x, 1020, "q", 30, -12, 60, 0), stroke=C.WHITE, stroke_width=3, fill="none", opacity=0.5)
    # paths from the school's door to every place
    gx, gy = spots.get("GoInside", (960, 220))
    for name, (x, y) in spots.items():
        if name == "GoInside":
            continue
        d.path(P("M", gx, gy + 40, "Q", (gx + x) / 2 + 80, (gy + y) / 2, x, y), stroke="#e8d8b0", stroke_width=26,
               fill="none", stroke_linecap="round", opacity=0.9)
    castle(d, gx, gy + 70, 0.3, False)
    r = rng("mapwoods")
    for _ in range(60):
        x, y = r.uniform(60, W - 60), r.uniform(330, 900)
        if any(abs(x - px) < 230 and abs(y - py) < 160 for px, py in spots.values()):
            continue
        tree(d, x, y, r.uniform(0.25, 0.4), False, r.choice(("round", "pine")))
    for name, draw in EXTERIOR_DRAW.items():
        if name in spots:
            draw(d, *spots[name])
    vignette(d, False)


MAPS = {"Interior": interior, "Exterior": exterior}


def render(name):
    d = Doc(W, H)
    MAPS[name](d)
    return d.text()
