"""The cast: two protagonists and ten classmates and teachers.

Each figure is built from the same parts (body, sleeves, head, face, hair,
accessories), so one character keeps exactly the same body in every mood and
only the face changes.  Stage pictures are 420 x 720 (cut at the thighs);
portraits crop the same drawing to head and shoulders over a soft backdrop,
cut to the rounded outline of the portrait frame.
"""

import math

import palette as C
from clip import ClippedDoc, rrect_points
from svg import Doc, P, blob, fmt, rrect, smooth_closed, rounded_star, star

MOODS = ("neutral", "happy", "sad", "angry", "surprised")

W, H = 420, 720
CX = 210          # figure centre line
HY = 250          # head centre before the figure's scale
NECK_Y = 322      # where the neck meets the shoulders
SHOULDER_Y = 352

MOUTH = "#7a2e3a"
TONGUE = "#e46f7e"

# ---------------------------------------------------------------------------
# The cast.  s: height scale about the bottom edge; sw: shoulder half-width;
# ww: half-width at the bottom edge.
CAST = {
    "Pimsy": dict(
        look="protagonist; strawberry hair in two buns with star clips, freckles, gold tie",
        skin="#f6cfb0", hair="#d9774a", style="buns", eyes="#3f7f6e",
        robe="#2f3a6b", accent="#e2a23b", shirt=C.CREAM, neck="tie",
        s=0.93, sw=80, ww=104, freckles=True, lashes=True, backdrop="#f3b46a",
        pin="star"),
    "Ozenne": dict(
        look="protagonist; tall, curly high puff with a teal band, gold earrings, teal scarf",
        skin="#8a5a3f", hair="#2a1c22", style="puff", eyes="#4a2e22",
        robe="#3b2c5e", accent="#3fa6a0", shirt=C.CREAM, neck="scarf",
        s=1.02, sw=84, ww=108, lashes=True, backdrop="#7cc6c0", earrings=C.GOLD,
        portrait_up=24),
    "Osric": dict(
        look="teacher; the eldest: pointed starry hat, long white beard, star-strewn robe",
        skin="#f0c9ad", hair="#eceaf2", style="wizard", eyes="#4a5a8a",
        robe="#2c2f6e", accent=C.GOLD, teacher=True, robe_kind="stars",
        s=1.04, sw=98, ww=136, beard=True, old=True, backdrop="#8c8fd6",
        hat="#38358a"),
    "Vells": dict(
        look="teacher; grey bun with pins, half-moon spectacles, tall collar, buttoned plum robe",
        skin="#efd2c0", hair="#b9b4c8", style="bun_high", eyes="#5a4a6a",
        robe="#4a2c48", accent="#c98fb0", teacher=True, robe_kind="collar",
        s=1.03, sw=86, ww=112, glasses="half", old=True, lashes=True,
        backdrop="#c79ac0"),
    "Ferrin": dict(
        look="teacher, the coach; spiky copper hair and a short beard, broad, green track robe with white stripes, whistle",
        skin="#f3c8a4", hair="#c4532e", style="spiky", eyes="#4f6f3a",
        robe="#2f5a44", accent="#f4f2ea", teacher=True, robe_kind="coach",
        s=1.03, sw=104, ww=126, freckles=True, old=True, short_beard=True, backdrop="#9fcf7e"),
    "Amsel": dict(
        look="teacher; bald with side tufts, round glasses, moustache, waistcoat and bow tie, broad",
        skin="#b9825c", hair="#6d625e", style="bald", eyes="#3a2a24",
        robe="#5a3b2a", accent="#e0b25a", teacher=True, robe_kind="waistcoat",
        s=0.98, sw=104, ww=140, glasses="round", moustache=True, old=True,
        backdrop="#e8b877"),
    "Lumo": dict(
        look="student; long silver-lilac hair with a moon clip, sleepy eyes, lilac scarf",
        skin="#f7e1d6", hair="#cfc4ee", style="long", eyes="#6a5aa8",
        robe="#2b2a55", accent="#a58be0", shirt=C.CREAM, neck="scarf",
        s=0.96, sw=78, ww=100, lashes=True, backdrop="#a99be6", pin="moon",
        sleepy=True),
    "Nessa": dict(
        look="student; black bob with a berry headband, round glasses, berry tie",
        skin="#f0d2b4", hair="#2c2233", style="bob", eyes="#3a2a2a",
        robe="#3a2e4e", accent="#c0506a", shirt=C.CREAM, neck="tie",
        s=0.94, sw=78, ww=100, glasses="round", lashes=True,
        backdrop="#e48c9b"),
    "Jory": dict(
        look="student; broad-shouldered, close crop with an orange sweatband, open collar, whistle",
        skin="#6b4530", hair="#1b1416", style="crop", eyes="#2a1a14",
        robe="#2e3f5c", accent="#ef8a3a", shirt=C.CREAM, neck="open", whistle=False,
        s=1.02, sw=100, ww=118, backdrop="#f0a860"),
    "Quenby": dict(
        look="student; small, golden braid over the shoulder, mint scarf, heart pin",
        skin="#fbe0cc", hair="#eec56a", style="braid", eyes="#4a78a8",
        robe="#2f4a52", accent="#7cc4a2", shirt=C.CREAM, neck="scarf",
        s=0.92, sw=76, ww=98, lashes=True, blush=0.45, backdrop="#9ad8bd",
        pin="heart"),
    "Tavish": dict(
        look="student; swept-up dark quiff, smug half-lidded look, cape with a popped red collar",
        skin="#e8c0a0", hair="#2b2030", style="quiff", eyes="#6a3a5a",
        robe="#2a2030", accent="#c23a4a", shirt=C.CREAM, neck="cape",
        s=1.01, sw=88, ww=110, smug=True, backdrop="#c9656f"),
    "Elowen": dict(
        look="student; auburn waves under a wide straw hat with flowers, freckles, gardener's green robe with a gold tie",
        skin="#e9bf98", hair="#9a4a2e", style="gardener", eyes="#4f7a4a",
        robe="#3f5f3f", accent="#e8c46a", shirt=C.CREAM, neck="tie",
        s=0.95, sw=80, ww=104, freckles=True, lashes=True,
        backdrop="#a9cf8e", hat="#d9b777", pin="sprig"),
}

PROTAGONISTS = ("Pimsy", "Ozenne")


def head_center(ch):
    s = ch["s"]
    return CX, H - (H - HY) * s


# ---------------------------------------------------------------------------
# Body

def body(d, ch):
    sw, ww = ch["sw"], ch["ww"]
    robe, accent = ch["robe"], ch["accent"]
    light = C.shade(robe, -0.25)
    dark = C.shade(robe, 0.35)
    grad = d.lin([(0, light), (0.55, robe), (1, dark)], 0, 0, 1, 0.3, box=(CX - ww, SHOULDER_Y - 20, 2 * ww, H - SHOULDER_Y))
    teacher = ch.get("teacher")
    kind = ch.get("robe_kind", "uniform")

    # cape behind the body (Tavish) and the long cloak of the teachers
    if ch.get("neck") == "cape":
        d.path(P("M", CX - sw - 18, SHOULDER_Y - 6, "Q", CX - sw - 40, 560, CX - ww - 40, H,
                 "L", CX + ww + 40, H, "Q", CX + sw + 40, 560, CX + sw + 18, SHOULDER_Y - 6, "Z"),
               fill=d.lin([(0, "#7a1f2c"), (1, "#3a0f18")], 0, 0, 1, 0, box=(CX - ww - 40, 0, 2 * ww + 80, 1)))

    # torso
    torso = P("M", CX - sw, SHOULDER_Y + 40,
              "Q", CX - sw, SHOULDER_Y - 8, CX - 44, SHOULDER_Y - 18,
              "L", CX + 44, SHOULDER_Y - 18,
              "Q", CX + sw, SHOULDER_Y - 8, CX + sw, SHOULDER_Y + 40,
              "L", CX + ww, H, "L", CX - ww, H, "Z")
    d.path(torso, fill=grad)

    if kind == "uniform":
        # shirt and lapels of the school robe
        d.path(P("M", CX - 40, SHOULDER_Y - 18, "L", CX + 40, SHOULDER_Y - 18,
                 "L", CX + 14, 470, "L", CX - 14, 470, "Z"), fill=ch["shirt"])
        d.path(P("M", CX - 40, SHOULDER_Y - 18, "L", CX - 6, 420, "L", CX - 20, 470,
                 "L", CX - 62, SHOULDER_Y + 20, "Z"), fill=C.shade(robe, -0.4))
        d.path(P("M", CX + 40, SHOULDER_Y - 18, "L", CX + 6, 420, "L", CX + 20, 470,
                 "L", CX + 62, SHOULDER_Y + 20, "Z"), fill=C.shade(robe, -0.4))
        # trim down the robe front
        d.path(P("M", CX - 20, 470, "L", CX - 30, H), stroke=accent, stroke_width=6, fill="none")
        d.path(P("M", CX + 20, 470, "L", CX + 30, H), stroke=accent, stroke_width=6, fill="none")
        # school crest
        d.path(P("M", CX + 48, 430, "L", CX + 72, 430, "L", CX + 72, 450, "Q", CX + 72, 466, CX + 60, 472,
                 "Q", CX + 48, 466, CX + 48, 450, "Z"), fill=accent)
        d.path(rounded_star(CX + 60, 448, 8, 2.5), fill=C.CREAM)
    elif kind == "stars":
        d.path(P("M", CX, SHOULDER_Y - 18, "L", CX, H), stroke=accent, stroke_width=8, fill="none")
        for (x, y, r) in ((-50, 440, 9), (40, 500, 7), (-30, 600, 8), (62, 640, 10), (-70, 690, 6), (20, 410, 5)):
            d.path(star(CX + x, y, r, r * 0.45), fill=accent, opacity=0.85)
        d.path(P("M", CX - 44, SHOULDER_Y - 18, "Q", CX, SHOULDER_Y + 40, CX + 44, SHOULDER_Y - 18),
               stroke=accent, stroke_width=7, fill="none")
    elif kind == "collar":
        d.path(P("M", CX, SHOULDER_Y - 18, "L", CX, H), stroke=C.shade(robe, 0.5), stroke_width=3, fill="none")
        for y in range(400, 700, 46):
            d.circle(CX, y, 5, fill=accent)
        # tall standing collar
        d.path(P("M", CX - 46, SHOULDER_Y - 14, "L", CX - 70, SHOULDER_Y - 70, "Q", CX - 40, SHOULDER_Y - 40,
                 CX, SHOULDER_Y - 10, "Q", CX + 40, SHOULDER_Y - 40, CX + 70, SHOULDER_Y - 70,
                 "L", CX + 46, SHOULDER_Y - 14, "Z"), fill=C.shade(robe, 0.25))
        d.path(rounded_star(CX, SHOULDER_Y + 14, 12, 4), fill=accent)
    elif kind == "waistcoat":
        d.path(P("M", CX - 34, SHOULDER_Y - 18, "L", CX + 34, SHOULDER_Y - 18, "L", CX + 58, H,
                 "L", CX - 58, H, "Z"), fill=C.CREAM)
        d.path(P("M", CX - 30, SHOULDER_Y + 10, "L", CX, 560, "L", CX + 30, SHOULDER_Y + 10,
                 "L", CX + 70, H, "L", CX - 70, H, "Z"), fill=d.lin([(0, "#c48a3a"), (1, "#8a5a24")], 0, 0, 1, 0, box=(CX - 70, 0, 140, 1)))
        for y in (590, 630, 670):
            d.circle(CX, y, 5, fill=C.GOLD)
        # bow tie
        d.path(P("M", CX, SHOULDER_Y - 6, "L", CX - 30, SHOULDER_Y - 22, "L", CX - 30, SHOULDER_Y + 12, "Z"), fill=C.BERRY)
        d.path(P("M", CX, SHOULDER_Y - 6, "L", CX + 30, SHOULDER_Y - 22, "L", CX + 30, SHOULDER_Y + 12, "Z"), fill=C.BERRY)
        d.circle(CX, SHOULDER_Y - 5, 7, fill=C.shade(C.BERRY, 0.2))
        # a pocket watch chain
        d.path(P("M", CX + 8, 610, "Q", CX + 40, 640, CX + 52, 612), stroke=C.GOLD, stroke_width=3, fill="none")
    elif kind == "coach":
        # a zipped track robe with two stripes down each side, and the whistle
        d.path(P("M", CX, SHOULDER_Y - 18, "L", CX, H), stroke=C.shade(robe, 0.4), stroke_width=4, fill="none")
        for sx in (-1, 1):
            for off in (30, 44):
                d.path(P("M", CX + sx * off, SHOULDER_Y - 10, "L", CX + sx * (off + 18), H), stroke=accent, stroke_width=6, fill="none")
        d.path(P("M", CX - 40, SHOULDER_Y - 18, "L", CX, SHOULDER_Y + 14, "L", CX + 40, SHOULDER_Y - 18), stroke=C.shade(robe, -0.3), stroke_width=12, fill="none")
        d.path(P("M", CX - 32, SHOULDER_Y - 12, "Q", CX - 10, 460, CX + 6, 470), stroke=C.RED, stroke_width=3, fill="none")
        d.path(P("M", CX + 32, SHOULDER_Y - 12, "Q", CX + 14, 460, CX + 6, 470), stroke=C.RED, stroke_width=3, fill="none")
        d.path(rrect(CX - 6, 466, 30, 16, 7), fill="#c9ced8", stroke="#8a8fa0", stroke_width=2)
    elif kind == "apron":
        d.path(P("M", CX - 50, 420, "L", CX + 50, 420, "L", CX + 70, H, "L", CX - 70, H, "Z"),
               fill=d.lin([(0, "#e9dcc0"), (1, "#cdb98f")], 0, 0, 1, 0, box=(CX - 70, 0, 140, 1)))
        d.path(P("M", CX - 50, 420, "L", CX - 40, SHOULDER_Y - 16), stroke="#cdb98f", stroke_width=8, fill="none")
        d.path(P("M", CX + 50, 420, "L", CX + 40, SHOULDER_Y - 16), stroke="#cdb98f", stroke_width=8, fill="none")
        d.path(P("M", CX - 40, 560, "L", CX + 40, 560, "L", CX + 36, 620, "L", CX - 36, 620, "Z"),
               fill="#bfa878")
        # a sprig in the pocket
        d.path(P("M", CX - 14, 566, "Q", CX - 20, 530, CX - 8, 510), stroke=C.LEAF, stroke_width=4, fill="none")
        d.ellipse(CX - 8, 512, 9, 5, fill=C.SAGE, transform=f"rotate(-40 {CX - 8} 512)")
        d.ellipse(CX - 20, 534, 8, 4, fill=C.SAGE, transform=f"rotate(30 {CX - 20} 534)")
        d.path(P("M", CX - 44, SHOULDER_Y - 16, "Q", CX, SHOULDER_Y + 30, CX + 44, SHOULDER_Y - 16),
               stroke=accent, stroke_width=6, fill="none")

    # neckwear of the students
    neck = ch.get("neck")
    if not teacher:
        if neck == "tie":
            d.path(P("M", CX - 26, SHOULDER_Y - 18, "L", CX - 6, SHOULDER_Y + 6, "L", CX - 30, SHOULDER_Y + 12, "Z"), fill=C.WHITE)
            d.path(P("M", CX + 26, SHOULDER_Y - 18, "L", CX + 6, SHOULDER_Y + 6, "L", CX + 30, SHOULDER_Y + 12, "Z"), fill=C.WHITE)
            d.path(P("M", CX - 9, SHOULDER_Y + 2, "L", CX + 9, SHOULDER_Y + 2, "L", CX + 6, SHOULDER_Y + 16,
                     "L", CX - 6, SHOULDER_Y + 16, "Z"), fill=C.shade(accent, 0.2))
            d.path(P("M", CX - 6, SHOULDER_Y + 16, "L", CX + 6, SHOULDER_Y + 16, "L", CX + 14, 440,
                     "L", CX, 456, "L", CX - 14, 440, "Z"), fill=accent)
            d.path(P("M", CX - 10, 400, "L", CX + 12, 384), stroke=C.shade(accent, 0.25), stroke_width=5, fill="none")
            d.path(P("M", CX - 12, 426, "L", CX + 13, 408), stroke=C.shade(accent, 0.25), stroke_width=5, fill="none")
        elif neck == "scarf":
            d.path(P("M", CX - 58, SHOULDER_Y - 22, "Q", CX, SHOULDER_Y + 22, CX + 58, SHOULDER_Y - 22,
                     "Q", CX + 64, SHOULDER_Y + 2, CX + 40, SHOULDER_Y + 24, "Q", CX, SHOULDER_Y + 46,
                     CX - 40, SHOULDER_Y + 24, "Q", CX - 64, SHOULDER_Y + 2, CX - 58, SHOULDER_Y - 22, "Z"),
                   fill=accent)
            d.path(P("M", CX + 18, SHOULDER_Y + 24, "L", CX + 44, 470, "L", CX + 14, 476, "L", CX + 2, SHOULDER_Y + 30, "Z"),
                   fill=C.shade(accent, 0.12))
            for y in (420, 446):
                d.path(P("M", CX + 12 + (y - 400) * 0.1, y, "L", CX + 38 + (y - 400) * 0.1, y - 3),
                       stroke=C.CREAM, stroke_width=6, fill="none", opacity=0.8)
        elif neck == "open":
            d.path(P("M", CX - 30, SHOULDER_Y - 18, "L", CX, SHOULDER_Y + 20, "L", CX + 30, SHOULDER_Y - 18),
                   stroke=C.WHITE, stroke_width=8, fill="none")
            d.path(P("M", CX - 8, SHOULDER_Y + 6, "L", CX, SHOULDER_Y + 30, "L", CX + 8, SHOULDER_Y + 6), stroke=ch["accent"], stroke_width=5, fill="none")
        elif neck == "cape":
            d.path(P("M", CX - 30, SHOULDER_Y - 18, "L", CX - 6, SHOULDER_Y + 8, "L", CX - 34, SHOULDER_Y + 12, "Z"), fill=C.WHITE)
            d.path(P("M", CX + 30, SHOULDER_Y - 18, "L", CX + 6, SHOULDER_Y + 8, "L", CX + 34, SHOULDER_Y + 12, "Z"), fill=C.WHITE)
            # popped collar of the cape
            d.path(P("M", CX - 48, SHOULDER_Y - 12, "L", CX - 92, SHOULDER_Y - 74, "Q", CX - 84, SHOULDER_Y - 10, CX - 60, SHOULDER_Y + 16, "Z"), fill="#7a1f2c")
            d.path(P("M", CX + 48, SHOULDER_Y - 12, "L", CX + 92, SHOULDER_Y - 74, "Q", CX + 84, SHOULDER_Y - 10, CX + 60, SHOULDER_Y + 16, "Z"), fill="#7a1f2c")
            d.circle(CX, SHOULDER_Y + 16, 9, fill=C.GOLD)
            d.path(P("M", CX - 6, SHOULDER_Y + 26, "L", CX + 6, SHOULDER_Y + 26, "L", CX + 10, 440, "L", CX, 452, "L", CX - 10, 440, "Z"), fill=ch["accent"])
    pin = ch.get("pin")
    if pin == "heart":
        from svg import heart
        d.path(heart(CX - 56, 430, 11), fill=C.RED)

    if pin == "sprig":
        d.path(P("M", CX - 60, 446, "Q", CX - 64, 420, CX - 52, 404), stroke=C.LEAF, stroke_width=4, fill="none")
        d.ellipse(CX - 52, 406, 9, 5, fill=C.SAGE, transform=f"rotate(-50 {CX - 52} 406)")
        d.ellipse(CX - 64, 426, 8, 4, fill=C.SAGE, transform=f"rotate(30 {CX - 64} 426)")
        d.circle(CX - 50, 400, 5, fill=C.ROSE)
    sleeves(d, ch)


def sleeves(d, ch):
    sw = ch["sw"]
    robe = ch["robe"]
    teacher = ch.get("teacher")
    for side in (-1, 1):
        x0 = CX + side * (sw - 6)
        top = SHOULDER_Y - 4
        cuff_y = 600
        cuff_x = CX + side * (sw + 14)
        half = 44 if teacher else 30
        sleeve = P("M", x0 - side * 26, top + 20,
                   "Q", x0 + side * 10, top - 20, x0 + side * 26, top + 30,
                   "Q", cuff_x + side * half * 0.9, cuff_y - 80, cuff_x + side * half, cuff_y,
                   "Q", cuff_x, cuff_y + 16, cuff_x - side * half, cuff_y,
                   "Q", cuff_x - side * half * 0.6, cuff_y - 140, x0 - side * 26, top + 20, "Z")
        col = C.shade(robe, -0.15) if side < 0 else C.shade(robe, 0.2)
        d.path(sleeve, fill=col)
        # hand peeking out of the cuff
        d.ellipse(cuff_x, cuff_y + 14, 17, 20, fill=ch["skin"])
        d.ellipse(cuff_x - side * 4, cuff_y + 18, 10, 9, fill=C.shade(ch["skin"], 0.1), opacity=0.5)
        # cuff band
        d.path(P("M", cuff_x - side * half, cuff_y, "Q", cuff_x, cuff_y + 16, cuff_x + side * half, cuff_y),
               stroke=ch["accent"], stroke_width=7 if teacher else 5, fill="none", stroke_linecap="round")


# ---------------------------------------------------------------------------
# Head (drawn in head-local coordinates: centre 0,0; face about 144 x 156)

FACE_RX, FACE_RY = 72, 78


def neck(d, ch, hx, hy):
    skin = ch["skin"]
    d.path(P("M", hx - 24, hy + 50, "L", hx - 26, NECK_Y + 22, "Q", hx, NECK_Y + 36, hx + 26, NECK_Y + 22,
             "L", hx + 24, hy + 50, "Z"), fill=C.shade(skin, 0.12))


def face_base(d, ch):
    skin = ch["skin"]
    # ears
    for sx in (-1, 1):
        d.ellipse(sx * 70, 12, 13, 19, fill=C.shade(skin, 0.06))
        d.ellipse(sx * 70, 12, 6, 10, fill=C.shade(skin, 0.18), opacity=0.6)
    if ch.get("earrings"):
        for sx in (-1, 1):
            d.circle(sx * 72, 36, 6, fill=ch["earrings"])
    g = d.rad([(0, C.shade(skin, -0.18)), (0.7, skin), (1, C.shade(skin, 0.08))], cx=0.4, cy=0.35, r=0.7, box=(-FACE_RX, -FACE_RY, 2 * FACE_RX, 2 * FACE_RY))
    d.ellipse(0, 0, FACE_RX, FACE_RY, fill=g)
    # jaw shadow
    d.path(P("M", -52, 54, "Q", 0, 92, 52, 54, "Q", 0, 78, -52, 54, "Z"), fill=C.shade(skin, 0.1), opacity=0.5)


def blush(d, ch, mood):
    amt = ch.get("blush", 0.3)
    if mood == "happy":
        amt += 0.2
    if mood == "angry":
        amt += 0.1
    for sx in (-1, 1):
        d.ellipse(sx * 44, 36, 15, 9, fill=C.ROSE, opacity=fmt(min(amt, 0.8)))
    if ch.get("freckles"):
        for sx in (-1, 1):
            for (x, y) in ((38, 28), (46, 34), (52, 27), (42, 40)):
                d.circle(sx * x, y, 1.8, fill=C.shade(ch["skin"], 0.4), opacity=0.7)


# Brow offsets per mood: (inner dy, outer dy, arch)
BROWS = {
    "neutral": (0, 0, -4),
    "happy": (-6, -4, -7),
    "sad": (-10, 4, -2),
    "angry": (9, -6, 1),
    "surprised": (-16, -12, -9),
}


def brows(d, ch, mood):
    inner, outer, arch = BROWS[mood]
    if ch.get("smug") and mood == "neutral":
        inner, outer, arch = (2, -4, -3)
    col = C.shade(ch["hair"], 0.35) if ch["hair"] not in ("#eceaf2", "#b9b4c8", "#cfc4ee") else C.shade(ch["hair"], 0.25)
    wid = 7 if ch.get("beard") or ch.get("moustache") else 5
    for sx in (-1, 1):
        x_in, x_out = sx * 13, sx * 42
        y0 = -26
        d.path(P("M", x_in, y0 + inner, "Q", (x_in + x_out) / 2, y0 + (inner + outer) / 2 + arch, x_out, y0 + outer),
               stroke=col, stroke_width=wid, fill="none", stroke_linecap="round")


def _ellipse_pts(cx, cy, rx, ry, n=36):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def _clip_below(pts, a, b):
    """Keep the part of a polygon below the line a-b (larger y), Sutherland-Hodgman style."""
    (ax, ay), (bx, by) = a, b

    def side(p):
        # positive below the line (screen y grows downwards)
        return (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax) if bx > ax else (ax - bx) * (p[1] - by) - (ay - by) * (p[0] - bx)

    out = []
    n = len(pts)
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        sp, sq = side(p), side(q)
        if sp >= 0:
            out.append(p)
        if (sp >= 0) != (sq >= 0):
            t = sp / (sp - sq)
            out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
    return out


def _poly_path(pts):
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + "Z"


def eyes(d, ch, mood):
    iris = ch["eyes"]
    skin = ch["skin"]
    ey = 8
    for sx in (-1, 1):
        ex = sx * 27
        inner = -sx  # towards the nose
        if mood == "happy":
            d.path(P("M", ex - 12, ey + 3, "Q", ex, ey - 12, ex + 12, ey + 3),
                   stroke=C.INK, stroke_width=4.5, fill="none", stroke_linecap="round")
            continue
        if mood == "surprised":
            d.ellipse(ex, ey - 2, 13, 15, fill=C.WHITE, stroke=C.INK, stroke_width=2.5)
            d.ellipse(ex, ey, 6.5, 7.5, fill=C.shade(iris, 0.35))
            d.circle(ex - 2, ey - 3, 2.4, fill=C.WHITE)
            continue
        ry = 12
        lid = None
        if mood == "sad":
            lid = ((ex + inner * 14, ey - 9), (ex - inner * 14, ey - 1))
        elif mood == "angry":
            lid = ((ex + inner * 14, ey - 1), (ex - inner * 14, ey - 11))
        elif ch.get("sleepy") and mood == "neutral":
            lid = ((ex + inner * 14, ey - 4), (ex - inner * 14, ey - 4))
        elif ch.get("smug") and mood == "neutral":
            lid = ((ex + inner * 14, ey - 3), (ex - inner * 14, ey - 6))
        outer_pts = _ellipse_pts(ex, ey, 9.5, ry)
        inner_pts = _ellipse_pts(ex, ey + 3, 7, ry - 5, 24)
        if lid:
            a, b = sorted(lid)
            outer_pts = _clip_below(outer_pts, a, b)
            inner_pts = _clip_below(inner_pts, a, b)
        d.path(_poly_path(outer_pts), fill=C.shade(iris, 0.45))
        if len(inner_pts) > 2:
            d.path(_poly_path(inner_pts), fill=iris, opacity=0.8)
        hl_y = ey - 4 if not lid else max(lid[0][1], lid[1][1]) + 3.5
        d.circle(ex - 3, hl_y, 3.2, fill=C.WHITE)
        d.circle(ex + 3.5, ey + 5, 1.6, fill=C.WHITE, opacity=0.8)
        if lid:
            (ax, ay), (bx, by) = lid
            d.path(P("M", ax, ay, "L", bx, by), stroke=C.INK, stroke_width=3.5, stroke_linecap="round")
        else:
            d.path(P("M", ex - 12, ey - 6, "Q", ex, ey - 16, ex + 12, ey - 6),
                   stroke=C.INK, stroke_width=3.5, fill="none", stroke_linecap="round")
        if ch.get("lashes"):
            ox = ex - inner * 12
            oy = ey - 6 if not lid else (lid[1][1])
            d.path(P("M", ox, oy, "L", ox - inner * 6, oy - 4), stroke=C.INK, stroke_width=3, stroke_linecap="round")
    if mood == "sad":
        d.path(P("M", 40, 24, "Q", 46, 36, 40, 40, "Q", 34, 36, 40, 24, "Z"), fill="#9fd3f0", opacity=0.9)
    if ch.get("old"):
        for sx in (-1, 1):
            d.path(P("M", sx * 44, ey + 2, "L", sx * 50, ey - 2, "M", sx * 44, ey + 8, "L", sx * 51, ey + 8),
                   stroke=C.shade(skin, 0.3), stroke_width=1.8, stroke_linecap="round", opacity=0.7)
            d.path(P("M", sx * 20, 36, "Q", sx * 27, 46, sx * 24, 58), stroke=C.shade(skin, 0.25),
                   stroke_width=2, fill="none", stroke_linecap="round", opacity=0.6)


def nose(d, ch):
    d.path(P("M", -4, 26, "Q", 0, 33, 5, 27), stroke=C.shade(ch["skin"], 0.3), stroke_width=3,
           fill="none", stroke_linecap="round")


def mouth(d, ch, mood):
    y = 48
    if mood == "neutral":
        if ch.get("smug"):
            d.path(P("M", -12, y + 2, "Q", 2, y + 6, 14, y - 4), stroke=MOUTH, stroke_width=3.5, fill="none", stroke_linecap="round")
        else:
            d.path(P("M", -12, y, "Q", 0, y + 7, 12, y), stroke=MOUTH, stroke_width=3.5, fill="none", stroke_linecap="round")
    elif mood == "happy":
        d.path(P("M", -19, y - 3, "Q", 0, y + 1, 19, y - 3, "Q", 16, y + 22, 0, y + 22, "Q", -16, y + 22, -19, y - 3, "Z"), fill=MOUTH)
        d.path(P("M", -16, y - 1, "Q", 0, y + 3, 16, y - 1, "L", 14, y + 4, "Q", 0, y + 7, -14, y + 4, "Z"), fill=C.WHITE)
        d.ellipse(0, y + 15, 9, 5, fill=TONGUE)
    elif mood == "sad":
        d.path(P("M", -12, y + 6, "Q", 0, y - 3, 12, y + 6), stroke=MOUTH, stroke_width=3.5, fill="none", stroke_linecap="round")
    elif mood == "angry":
        d.path(P("M", -15, y + 4, "Q", 0, y - 4, 15, y + 4, "Q", 0, y + 10, -15, y + 4, "Z"), fill=MOUTH)
        d.path(P("M", -12, y + 2, "Q", 0, y - 2, 12, y + 2), stroke=C.WHITE, stroke_width=2.5, fill="none")
    elif mood == "surprised":
        d.ellipse(0, y + 6, 9, 12, fill=MOUTH)
        d.ellipse(0, y + 11, 6, 4, fill=TONGUE)


def glasses(d, ch):
    kind = ch.get("glasses")
    if not kind:
        return
    frame = "#5a3a2a" if kind == "half" else "#3a3550"
    if kind == "round":
        for sx in (-1, 1):
            d.circle(sx * 27, 8, 19, fill=C.WHITE, fill_opacity=0.15, stroke=frame, stroke_width=3.5)
        d.path(P("M", -9, 4, "Q", 0, -1, 9, 4), stroke=frame, stroke_width=3.5, fill="none")
        d.path(P("M", -46, 6, "L", -68, 0, "M", 46, 6, "L", 68, 0), stroke=frame, stroke_width=3)
    else:  # half-moon reading glasses, low on the nose
        for sx in (-1, 1):
            d.path(P("M", sx * 10, 16, "L", sx * 44, 16, "Q", sx * 42, 34, sx * 27, 34, "Q", sx * 12, 34, sx * 10, 16, "Z"),
                   fill=C.WHITE, fill_opacity=0.2, stroke=C.GOLD, stroke_width=3)
        d.path(P("M", -10, 16, "Q", 0, 10, 10, 16), stroke=C.GOLD, stroke_width=3, fill="none")
        d.path(P("M", -44, 16, "L", -68, 4, "M", 44, 16, "L", 68, 4), stroke=C.GOLD, stroke_width=2.5)


# ---------------------------------------------------------------------------
# Hair styles: back(d, ch) is drawn behind the body, front(d, ch) over the face.

def _dark(c):
    c = c.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return 0.3 * r + 0.59 * g + 0.11 * b < 70


def hair_light(h):
    # dark hair gets a plum sheen instead of a grey wash
    return C.mix(h, "#9a6a9a", 0.3) if _dark(h) else C.shade(h, -0.25)


def hair_grad(d, ch):
    h = ch["hair"]
    return d.lin([(0, hair_light(h)), (0.5, h), (1, C.shade(h, 0.25))], 0, 0, 0.6, 1, box=(-90, -130, 180, 260))


def shine(d, ch, path):
    d.path(path, stroke=C.mix(ch["hair"], "#c9a0d0", 0.45) if _dark(ch["hair"]) else C.shade(ch["hair"], -0.45), stroke_width=5, fill="none", stroke_linecap="round", opacity=0.6)


def style_buns(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        for sx in (-1, 1):
            d.circle(sx * 60, -66, 30, fill=g)
            d.path(P("M", sx * 44, -80, "Q", sx * 62, -96, sx * 78, -76), stroke=C.shade(ch["hair"], 0.25), stroke_width=3, fill="none")
        d.path(P("M", -84, 0, "C", -88, -62, -50, -98, 0, -98, "C", 50, -98, 88, -62, 84, 0,
                 "L", 82, 48, "Q", 66, 66, 54, 44, "L", -54, 44, "Q", -66, 66, -82, 48, "Z"), fill=C.shade(ch["hair"], 0.15))
        return
    d.path(P("M", -76, 2, "C", -80, -66, -34, -94, 0, -92, "C", 42, -94, 80, -66, 76, 2,
             "C", 70, -34, 52, -52, 28, -54, "C", 20, -38, 6, -40, -2, -54,
             "C", -22, -44, -50, -44, -76, 2, "Z"), fill=g)
    shine(d, ch, P("M", -40, -70, "Q", -20, -82, 2, -80))
    for sx in (-1, 1):
        d.path(star(sx * 62, -40, 10, 4.5), fill=C.GOLD)


def style_puff(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        d.path(blob(0, -108, 74, 56, n=11, wobble=0.16, seed=3), fill=g)
        d.path(blob(0, -20, 82, 76, n=10, wobble=0.1, seed=5), fill=C.shade(ch["hair"], 0.1))
        return
    d.path(P("M", -74, 0, "C", -80, -62, -40, -90, 0, -90, "C", 40, -90, 80, -62, 74, 0,
             "C", 66, -36, 40, -56, 0, -58, "C", -40, -56, -66, -36, -74, 0, "Z"), fill=g)
    for (x, y) in ((-60, -30), (-46, -50), (60, -30), (46, -50)):
        d.circle(x, y, 10, fill=ch["hair"])
    d.path(P("M", -56, -72, "Q", 0, -104, 56, -72), stroke=ch["accent"], stroke_width=12, fill="none", stroke_linecap="round")
    shine(d, ch, P("M", -30, -140, "Q", 0, -152, 26, -142))


def style_wizard(d, ch, front):
    hair = ch["hair"]
    if not front:
        d.path(P("M", -74, -30, "C", -96, 40, -92, 120, -70, 150, "L", -36, 126, "L", 36, 126, "L", 70, 150,
                 "C", 92, 120, 96, 40, 74, -30, "Z"), fill=d.lin([(0, "#ffffff"), (1, "#c9c5d6")], box=(0, -30, 1, 180)))
        return
    # beard, then the hat
    d.path(P("M", -64, 22, "C", -70, 90, -40, 170, 0, 190, "C", 40, 170, 70, 90, 64, 22,
             "C", 50, 60, 30, 70, 0, 70, "C", -30, 70, -50, 60, -64, 22, "Z"),
           fill=d.lin([(0, "#ffffff"), (1, "#cfcbdc")], box=(0, 20, 1, 170)))
    for x in (-30, 0, 30):
        d.path(P("M", x, 90, "Q", x + 6, 130, x, 160), stroke="#bdb8cc", stroke_width=3, fill="none", opacity=0.7)
    hat(d, ch)


def short_beard(d, ch):
    col = C.shade(ch["hair"], 0.1)
    d.path(P("M", -66, 10, "C", -66, 70, -40, 100, 0, 102, "C", 40, 100, 66, 70, 66, 10,
             "C", 56, 40, 40, 56, 22, 58, "Q", 0, 40, -22, 58, "C", -40, 56, -56, 40, -66, 10, "Z"), fill=col)
    d.path(P("M", -26, 42, "Q", 0, 30, 26, 42, "Q", 14, 38, 0, 40, "Q", -14, 38, -26, 42, "Z"), fill=col)


def moustache(d, ch, col):
    d.path(P("M", 0, 38, "C", -14, 30, -36, 32, -46, 50, "C", -32, 46, -16, 48, 0, 44,
             "C", 16, 48, 32, 46, 46, 50, "C", 36, 32, 14, 30, 0, 38, "Z"), fill=col)


def hat(d, ch):
    col = ch["hat"]
    g = d.lin([(0, C.shade(col, -0.2)), (1, C.shade(col, 0.3))], 0, 0, 1, 0, box=(-64, 0, 128, 1))
    d.path(P("M", -64, -66, "Q", -30, -140, 26, -196, "Q", 40, -206, 44, -190, "Q", 30, -150, 64, -66, "Z"), fill=g)
    d.ellipse(0, -64, 112, 22, fill=C.shade(col, 0.15))
    d.path(P("M", -62, -72, "Q", 0, -56, 62, -72, "L", 60, -86, "Q", 0, -70, -60, -86, "Z"), fill=C.GOLD)
    for (x, y, r) in ((-14, -120, 9), (18, -150, 6), (-30, -96, 5), (30, -104, 5)):
        d.path(star(x, y, r, r * 0.45), fill=C.GOLD)
    d.path(rounded_star(40, -196, 12, 4), fill=C.GOLD)


def style_bun_high(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        d.circle(0, -96, 34, fill=g)
        d.path(P("M", -16, -104, "Q", 0, -124, 18, -106, "Q", 4, -92, -10, -98), stroke=C.shade(ch["hair"], 0.3), stroke_width=3, fill="none")
        d.path(P("M", -80, 10, "C", -84, -62, -44, -94, 0, -94, "C", 44, -94, 84, -62, 80, 10, "Z"), fill=C.shade(ch["hair"], 0.15))
        # hair pins
        d.path(P("M", 20, -120, "L", 46, -140, "M", 26, -112, "L", 52, -128), stroke=C.GOLD, stroke_width=3, stroke_linecap="round")
        return
    d.path(P("M", -74, -2, "C", -78, -66, -38, -90, 0, -90, "C", 38, -90, 78, -66, 74, -2,
             "C", 68, -44, 40, -62, 4, -64, "L", 0, -70, "L", -4, -64, "C", -40, -62, -68, -44, -74, -2, "Z"), fill=g)
    for x in (-40, -20, 20, 40):
        d.path(P("M", x * 0.3, -84, "Q", x, -80, x * 1.6, -40), stroke=C.shade(ch["hair"], 0.2), stroke_width=2, fill="none", opacity=0.7)


def style_spiky(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        d.path(P("M", -82, 20, "C", -86, -50, -50, -92, 0, -92, "C", 50, -92, 86, -50, 82, 20, "Z"), fill=C.shade(ch["hair"], 0.2))
        return
    pts = []
    n = 9
    for i in range(n + 1):
        a = math.radians(200 + 140 * i / n)
        r = 112 if i % 2 else 82
        pts.append((math.cos(a) * r * 0.95, math.sin(a) * r - 4))
    d_ = P("M", -76, 6)
    for i, (x, y) in enumerate(pts):
        d_ += P(" L", x, y)
    d_ += P(" L", 76, 6, "C", 68, -30, 50, -46, 30, -44, "L", 22, -30, "L", 8, -46, "L", -10, -34, "L", -22, -48,
            "C", -46, -44, -68, -30, -76, 6, "Z")
    d.path(d_, fill=g, stroke=C.shade(ch["hair"], 0.15), stroke_width=6, stroke_linejoin="round")
    shine(d, ch, P("M", -30, -72, "Q", -10, -84, 14, -78))


def style_bald(d, ch, front):
    hair = ch["hair"]
    if not front:
        return
    # a shiny dome, side tufts and the moustache
    d.ellipse(-22, -56, 18, 9, fill=C.WHITE, opacity=0.25, transform="rotate(-25 -22 -56)")
    for sx in (-1, 1):
        d.path(blob(sx * 68, -18, 11, 22, n=7, wobble=0.3, seed=sx + 2), fill=C.shade(hair, -0.1))
    moustache(d, ch, C.shade(hair, -0.05))


def style_long(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        d.path(P("M", -84, -10, "C", -92, -80, -42, -100, 0, -100, "C", 42, -100, 92, -80, 84, -10,
                 "L", 92, 196, "Q", 66, 212, 44, 186, "L", -44, 186, "Q", -66, 212, -92, 196, "Z"),
               fill=d.lin([(0, C.shade(ch["hair"], -0.2)), (1, C.shade(ch["hair"], 0.2))], box=(0, -100, 1, 300)))
        return
    d.path(P("M", -78, -4, "C", -82, -72, -40, -96, 0, -96, "C", 40, -96, 82, -72, 78, -4,
             "L", 70, -20, "Q", 62, -30, 54, -28, "Q", 0, -36, -54, -28, "Q", -62, -30, -70, -20, "Z"), fill=g)
    for sx in (-1, 1):
        d.path(P("M", sx * 78, -10, "L", sx * 76, 96, "Q", sx * 68, 112, sx * 60, 96, "L", sx * 62, -22, "Z"), fill=g)
    shine(d, ch, P("M", -36, -74, "Q", 0, -86, 36, -74))
    # moon clip
    d.path(P("M", 52, -56, "A", 14, 14, 0, 1, 0, 66, -36, "A", 10, 10, 0, 1, 1, 52, -56, "Z"), fill=C.GOLD)


def style_bob(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        d.path(P("M", -86, -10, "C", -92, -82, -42, -100, 0, -100, "C", 42, -100, 92, -82, 86, -10,
                 "L", 88, 62, "Q", 72, 76, 56, 60, "L", -56, 60, "Q", -72, 76, -88, 62, "Z"), fill=C.shade(ch["hair"], 0.1))
        return
    d.path(P("M", -78, 20, "C", -84, -70, -40, -96, 0, -96, "C", 46, -96, 84, -68, 78, 20,
             "C", 74, -18, 64, -40, 46, -52, "C", 16, -36, -26, -34, -58, -24, "C", -68, -10, -74, 4, -78, 20, "Z"), fill=g)
    d.path(P("M", -70, -40, "Q", 0, -112, 70, -40), stroke=ch["accent"], stroke_width=10, fill="none", stroke_linecap="round")
    shine(d, ch, P("M", -48, -64, "Q", -20, -78, 8, -74))


def style_crop(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        return
    d.path(P("M", -74, -10, "C", -78, -70, -36, -94, 0, -94, "C", 36, -94, 78, -70, 74, -10,
             "C", 70, -40, 60, -52, 46, -56, "C", 20, -50, -20, -50, -46, -56, "C", -60, -52, -70, -40, -74, -10, "Z"), fill=g)
    d.path(P("M", -72, -30, "Q", 0, -62, 72, -30), stroke=ch["accent"], stroke_width=12, fill="none", stroke_linecap="round")
    d.path(P("M", -72, -30, "Q", 0, -62, 72, -30), stroke=C.WHITE, stroke_width=3, fill="none", opacity=0.6)


def style_braid(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        d.path(P("M", -82, 10, "C", -88, -66, -44, -98, 0, -98, "C", 44, -98, 88, -66, 82, 10, "Z"), fill=C.shade(ch["hair"], 0.15))
        return
    d.path(P("M", -76, 0, "C", -80, -70, -40, -94, 0, -94, "C", 44, -94, 82, -64, 76, 10,
             "C", 66, -30, 40, -50, 10, -50, "C", -20, -46, -50, -30, -76, 0, "Z"), fill=g)
    # the braid over the right shoulder
    for i in range(7):
        y = 40 + i * 30
        x = 70 + i * 5
        r = 20 - i * 1.2
        d.ellipse(x, y, r, r * 0.9, fill=g, stroke=C.shade(ch["hair"], 0.25), stroke_width=2)
    d.path(P("M", 98, 244, "L", 110, 280, "L", 88, 282, "Z"), fill=ch["hair"])
    d.ellipse(100, 240, 12, 8, fill=ch["accent"])
    shine(d, ch, P("M", -40, -74, "Q", -14, -86, 12, -82))


def style_quiff(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        d.path(P("M", -80, 0, "C", -84, -60, -46, -94, 0, -94, "C", 46, -94, 84, -60, 80, 0, "Z"), fill=C.shade(ch["hair"], 0.1))
        return
    d.path(P("M", -74, -4, "C", -80, -60, -60, -100, -10, -108, "C", 40, -132, 96, -104, 78, -30,
             "C", 72, -56, 44, -70, 12, -64, "C", -24, -62, -58, -44, -74, -4, "Z"), fill=g)
    shine(d, ch, P("M", -24, -98, "Q", 20, -120, 56, -104))
    shine(d, ch, P("M", -44, -76, "Q", -10, -90, 24, -86))


def style_gardener(d, ch, front):
    g = hair_grad(d, ch)
    if not front:
        d.path(P("M", -84, -10, "C", -92, -70, -46, -96, 0, -96, "C", 46, -96, 92, -70, 84, -10,
                 "C", 96, 40, 82, 90, 60, 100, "L", -60, 100, "C", -82, 90, -96, 40, -84, -10, "Z"), fill=C.shade(ch["hair"], 0.1))
        return
    for sx in (-1, 1):
        d.path(P("M", sx * 74, -40, "C", sx * 86, 0, sx * 74, 40, sx * 84, 80, "Q", sx * 66, 60, sx * 62, 20,
                 "Q", sx * 58, -10, sx * 50, -40, "Z"), fill=g)
    d.path(P("M", -72, -20, "C", -60, -60, 60, -60, 72, -20, "Q", 30, -40, -10, -30, "Q", -40, -36, -72, -20, "Z"), fill=g)
    # wide straw hat with flowers
    col = ch["hat"]
    d.ellipse(0, -56, 128, 30, fill=d.lin([(0, C.shade(col, -0.2)), (1, C.shade(col, 0.2))], box=(0, -86, 1, 60)))
    d.path(P("M", -62, -58, "C", -64, -128, 64, -128, 62, -58, "Z"), fill=d.lin([(0, C.shade(col, -0.1)), (1, C.shade(col, 0.25))], 0, 0, 1, 0, box=(-62, 0, 124, 1)))
    d.path(P("M", -62, -66, "Q", 0, -54, 62, -66, "L", 62, -80, "Q", 0, -68, -62, -80, "Z"), fill=C.MOSS)
    for (x, c) in ((-36, C.ROSE), (-16, C.CREAM), (8, C.GOLD)):
        for k in range(5):
            a = 2 * math.pi * k / 5
            d.circle(x + 7 * math.cos(a), -72 + 7 * math.sin(a), 5.5, fill=c)
        d.circle(x, -72, 4, fill=C.AMBER)
    d.ellipse(30, -74, 10, 5, fill=C.SAGE, transform="rotate(-20 30 -74)")


STYLES = {
    "buns": style_buns, "puff": style_puff, "wizard": style_wizard, "bun_high": style_bun_high,
    "spiky": style_spiky, "bald": style_bald, "long": style_long, "bob": style_bob,
    "crop": style_crop, "braid": style_braid, "quiff": style_quiff, "gardener": style_gardener,
}


# ---------------------------------------------------------------------------

def figure(d, name, mood):
    ch = CAST[name]
    s = ch["s"]
    hx, hy0 = CX, HY
    style = STYLES[ch["style"]]
    with d.group(transform=f"translate({fmt(CX * (1 - s))} {fmt(H * (1 - s))}) scale({fmt(s)})"):
        with d.group(transform=f"translate({hx} {hy0})"):
            style(d, ch, False)
        neck(d, ch, hx, hy0)
        body(d, ch)
        with d.group(transform=f"translate({hx} {hy0})"):
            face_base(d, ch)
            blush(d, ch, mood)
            eyes(d, ch, mood)
            brows(d, ch, mood)
            nose(d, ch)
            if ch["style"] == "wizard":
                style(d, ch, True)
                mouth(d, ch, mood)
                moustache(d, ch, "#f4f2f8")
                brows(d, ch, mood)
            else:
                if ch.get("short_beard"):
                    short_beard(d, ch)
                mouth(d, ch, mood)
                style(d, ch, True)
            glasses(d, ch)


def stage_picture(name, mood):
    d = Doc(W, H)
    # a soft contact shadow so actors sit in the room
    figure(d, name, mood)
    return d.text()


PORTRAIT = 256
# The frame's rim (art/ui/PortraitFrame) runs along this rounded square, in
# portrait pixels; a portrait is cut to it, so nothing shows past the rim's
# rounded corners, whatever the frame sits on.
PORTRAIT_OUTLINE = (10, 10, 236, 236, 44)


def portrait(name, mood):
    ch = CAST[name]
    _, hy = head_center(ch)
    size = 300 * ch["s"]
    x0 = CX - size / 2
    y0 = hy - size * 0.5 - ch.get("portrait_up", 0)
    k = size / PORTRAIT  # picture units per portrait pixel
    ox, oy, ow, oh, orad = (v * k for v in PORTRAIT_OUTLINE)
    ox, oy = x0 + ox, y0 + oy
    d = ClippedDoc(PORTRAIT, PORTRAIT, (x0, y0, size, size), rrect_points(ox, oy, ow, oh, orad), step=k)
    bd = ch["backdrop"]
    backdrop = d.rad([(0, C.shade(bd, -0.55)), (0.55, C.shade(bd, -0.15)), (1, C.shade(bd, 0.12))], cx=0.5, cy=0.4, r=0.75, box=(x0, y0, size, size))
    # the backdrop is the outline itself, with true arcs (it needs no cutting)
    Doc.path(d, rrect(ox, oy, ow, oh, orad), fill=backdrop)
    for (u, v, r) in ((0.14, 0.18, 7), (0.86, 0.24, 5), (0.8, 0.1, 3.5), (0.1, 0.45, 4)):
        d.path(rounded_star(x0 + u * size, y0 + v * size, r * size / 256 * 1.6, r * size / 256 * 0.5), fill=C.CREAM, opacity=0.7)
    figure(d, name, mood)
    return d.text()
