"""Tiny SVG writer.

The game rasterises SVG with SDL_image's built-in renderer, which understands
paths, basic shapes, transforms, linear and radial gradients and per-element
opacity, but not clip paths, masks, filters, <use>, patterns or text.  Every
picture here is built from that subset only.
"""

import math


def fmt(v):
    """Compact number formatting: at most two decimals, no trailing zeros."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append(f'{name}="{fmt(v)}"')
    return " ".join(out)


class Doc:
    """An SVG document: gradient definitions plus a list of element strings."""

    def __init__(self, w, h, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self._ids = {}

    # -- gradients -------------------------------------------------------
    def _gid(self, key, prefix):
        if key in self._ids:
            return self._ids[key], False
        gid = f"{prefix}{len(self._ids)}"
        self._ids[key] = gid
        return gid, True

    # Gradients are always written in user space: SDL_image's renderer gets
    # bounding-box gradients wrong, so fractions are resolved against `box`.
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, box=(0, 0, 1, 1)):
        """Linear gradient; stops = [(offset, colour[, opacity]), ...]; ends as fractions of box."""
        bx, by, bw, bh = box
        x1, y1, x2, y2 = bx + x1 * bw, by + y1 * bh, bx + x2 * bw, by + y2 * bh
        key = ("l", tuple(map(tuple, stops)), fmt(x1), fmt(y1), fmt(x2), fmt(y2))
        gid, new = self._gid(key, "l")
        if new:
            s = "".join(_stop(st) for st in stops)
            self.defs.append(f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" {attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>{s}</linearGradient>')
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, box=(0, 0, 1, 1)):
        """Radial gradient; centre and radius as fractions of box (radius of its larger side)."""
        bx, by, bw, bh = box
        cx, cy, r = bx + cx * bw, by + cy * bh, r * max(bw, bh)
        key = ("r", tuple(map(tuple, stops)), fmt(cx), fmt(cy), fmt(r))
        gid, new = self._gid(key, "r")
        if new:
            s = "".join(_stop(st) for st in stops)
            self.defs.append(f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" {attrs(cx=cx, cy=cy, r=r)}>{s}</radialGradient>')
        return f"url(#{gid})"

    def glow(self, cx, cy, r, colour, opacity=0.6):
        """A soft light: a circle fading to nothing."""
        return self.circle(cx, cy, r, fill=self.rad([(0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0)],
                                                    box=(cx - r, cy - r, 2 * r, 2 * r)))

    # -- elements --------------------------------------------------------
    def add(self, s):
        self.body.append(s)
        return s

    def rect(self, x, y, w, h, rx=None, **kw):
        return self.add(f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, **kw)}/>")

    def circle(self, cx, cy, r, **kw):
        return self.add(f"<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>")

    def ellipse(self, cx, cy, rx, ry, **kw):
        return self.add(f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>")

    def path(self, d, **kw):
        return self.add(f'<path d="{d}" {attrs(**kw)}/>')

    def poly(self, pts, **kw):
        p = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)
        return self.add(f'<polygon points="{p}" {attrs(**kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        return self.add(f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>")

    def group(self, transform=None, **kw):
        return _Group(self, transform, kw)

    def text(self):
        vb = " ".join(fmt(v) for v in self.vb)
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(self.w)}" height="{fmt(self.h)}" viewBox="{vb}">'
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + "\n" + defs + "\n" + "\n".join(self.body) + "\n</svg>\n"


class _Group:
    def __init__(self, doc, transform, kw):
        self.doc, self.transform, self.kw = doc, transform, kw

    def __enter__(self):
        self.doc.add(f"<g {attrs(transform=self.transform, **self.kw)}>")
        return self.doc

    def __exit__(self, *exc):
        self.doc.add("</g>")


def _stop(st):
    off, col = st[0], st[1]
    op = st[2] if len(st) > 2 else None
    return f"<stop {attrs(offset=off, stop_color=col, stop_opacity=op)}/>"


# -- geometry helpers -------------------------------------------------------

def P(*pts):
    """Join coordinates into path text."""
    return " ".join(fmt(p) if not isinstance(p, str) else p for p in pts)


def blob(cx, cy, rx, ry, n=8, wobble=0.0, seed=0, rot=0.0):
    """A smooth closed shape through n points around an ellipse (Catmull-Rom to Bezier)."""
    pts = []
    for i in range(n):
        a = rot + 2 * math.pi * i / n
        k = 1 + wobble * math.sin(seed * 12.9898 + i * 78.233) * 0.5
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


def smooth_closed(pts, tension=1.0):
    n = len(pts)
    d = f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = pts[(i - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d + "Z"


def smooth_open(pts, tension=1.0):
    n = len(pts)
    d = f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"
    for i in range(n - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, n - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d += f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d


def star(cx, cy, r1, r2, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180 * i / n)
        r = r1 if i % 2 == 0 else r2
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + "Z"


def rounded_star(cx, cy, r1, r2, n=4, rot=-90):
    """A soft twinkle: points joined by inward curves."""
    d = ""
    for i in range(n):
        a = math.radians(rot + 360 * i / n)
        b = math.radians(rot + 360 * (i + 1) / n)
        m = (a + b) / 2
        x1, y1 = cx + r1 * math.cos(a), cy + r1 * math.sin(a)
        x2, y2 = cx + r1 * math.cos(b), cy + r1 * math.sin(b)
        qx, qy = cx + r2 * math.cos(m), cy + r2 * math.sin(m)
        d += (f"M{fmt(x1)} {fmt(y1)}" if i == 0 else "") + f"Q{fmt(qx)} {fmt(qy)} {fmt(x2)} {fmt(y2)}"
    return d + "Z"


def heart(cx, cy, s):
    """Heart of width about 2s centred on (cx, cy)."""
    return (f"M{fmt(cx)} {fmt(cy + s * 0.95)}"
            f"C{fmt(cx - s * 0.35)} {fmt(cy + s * 0.6)} {fmt(cx - s * 1.05)} {fmt(cy + s * 0.2)} {fmt(cx - s * 1.0)} {fmt(cy - s * 0.3)}"
            f"C{fmt(cx - s * 0.95)} {fmt(cy - s * 0.85)} {fmt(cx - s * 0.25)} {fmt(cy - s * 1.0)} {fmt(cx)} {fmt(cy - s * 0.5)}"
            f"C{fmt(cx + s * 0.25)} {fmt(cy - s * 1.0)} {fmt(cx + s * 0.95)} {fmt(cy - s * 0.85)} {fmt(cx + s * 1.0)} {fmt(cy - s * 0.3)}"
            f"C{fmt(cx + s * 1.05)} {fmt(cy + s * 0.2)} {fmt(cx + s * 0.35)} {fmt(cy + s * 0.6)} {fmt(cx)} {fmt(cy + s * 0.95)}Z")


def rrect(x, y, w, h, r):
    """Rounded rectangle as a path."""
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)} {fmt(y)}H{fmt(x + w - r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)}"
            f"V{fmt(y + h - r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)}"
            f"H{fmt(x + r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)}V{fmt(y + r)}"
            f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)}Z")


def arch(x, y, w, h):
    """Round-topped window or door outline: (x, y) is the top-left of its box."""
    r = w / 2
    return (f"M{fmt(x)} {fmt(y + h)}V{fmt(y + r)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)}"
            f"V{fmt(y + h)}Z")


def pointed_arch(x, y, w, h):
    """Gothic window: two arcs meeting in a point."""
    r = w * 0.85
    sh = w * 0.7
    return (f"M{fmt(x)} {fmt(y + h)}V{fmt(y + sh)}A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w / 2)} {fmt(y)}"
            f"A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + sh)}V{fmt(y + h)}Z")
