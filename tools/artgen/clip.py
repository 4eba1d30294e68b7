"""Clipping to a convex outline, done in the generator.

SDL_image's SVG renderer has no clip paths, so a picture that must stay
inside a shape (a portrait inside its rounded frame) is cut here: every
element drawn into a `ClippedDoc` that lies wholly inside the outline is
written unchanged; one that crosses it is flattened to polygons and cut
(fills with Sutherland-Hodgman, strokes segment by segment); one wholly
outside is dropped.  Only the crossing elements grow into polygons, so files
stay small and everything inside keeps its exact curves.

The paths understood are those the generator writes: absolute M, L, H, V,
C, Q, A and Z; transforms are translate, scale, rotate and matrix.
"""

import math
import re

from svg import Doc, attrs, fmt

# -- affine matrices (a, b, c, d, e, f) as in SVG's matrix() ------------------

IDENTITY = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)


def mul(m, n):
    """m then n applied inside it: the matrix of `transform="m n"`."""
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def apply(m, p):
    a, b, c, d, e, f = m
    x, y = p
    return (a * x + c * y + e, b * x + d * y + f)


def invert(m):
    a, b, c, d, e, f = m
    det = a * d - b * c
    if abs(det) < 1e-12:
        raise ValueError("transform cannot be inverted")
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    return (ia, ib, ic, id_, -(ia * e + ic * f), -(ib * e + id_ * f))


def scale_of(m):
    """How much the matrix stretches lengths, roughly (for flattening steps)."""
    a, b, c, d, _, _ = m
    return math.sqrt(abs(a * d - b * c)) or 1.0


_TRANSFORM = re.compile(r"(translate|scale|rotate|matrix)\s*\(([^)]*)\)")


def parse_transform(text):
    m = IDENTITY
    if not text:
        return m
    for name, args in _TRANSFORM.findall(text):
        v = [float(x) for x in re.split(r"[\s,]+", args.strip()) if x]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            sx = v[0]
            sy = v[1] if len(v) > 1 else sx
            t = (sx, 0, 0, sy, 0, 0)
        elif name == "rotate":
            r = math.radians(v[0])
            cs, sn = math.cos(r), math.sin(r)
            t = (cs, sn, -sn, cs, 0, 0)
            if len(v) == 3:
                t = mul(mul((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        else:
            t = tuple(v)
        m = mul(m, t)
    return m


# -- flattening -------------------------------------------------------------

_TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "Q": 4, "A": 7, "Z": 0}


def _steps(length, step):
    return max(2, min(256, int(math.ceil(length / step))))


def _arc(p0, rx, ry, phi, large, sweep, p1, step):
    """Points along an elliptical arc (SVG endpoint form), p0 excluded."""
    x0, y0 = p0
    x1, y1 = p1
    if rx == 0 or ry == 0 or (x0, y0) == (x1, y1):
        return [p1]
    rx, ry = abs(rx), abs(ry)
    cp, sp = math.cos(math.radians(phi)), math.sin(math.radians(phi))
    dx, dy = (x0 - x1) / 2, (y0 - y1) / 2
    x1p, y1p = cp * dx + sp * dy, -sp * dx + cp * dy
    lam = (x1p / rx) ** 2 + (y1p / ry) ** 2
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    k = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        k = -k
    cxp, cyp = k * rx * y1p / ry, -k * ry * x1p / rx
    cx = cp * cxp - sp * cyp + (x0 + x1) / 2
    cy = sp * cxp + cp * cyp + (y0 + y1) / 2

    def angle(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a

    t0 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry)
    dt = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    n = _steps(abs(dt) * max(rx, ry), step)
    pts = []
    for i in range(1, n + 1):
        t = t0 + dt * i / n
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        pts.append((cp * ex - sp * ey + cx, sp * ex + cp * ey + cy))
    pts[-1] = p1
    return pts


def flatten_path(d, step):
    """Subpaths of path text as ([points], closed)."""
    tokens = _TOKEN.findall(d)
    subpaths, pts, closed = [], [], False
    cur = start = (0.0, 0.0)
    i, cmd = 0, None

    def finish():
        if len(pts) > 1:
            subpaths.append((list(pts), closed))

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
            if cmd not in _ARGS:
                raise ValueError(f"path command {cmd!r} is not supported")
            if cmd == "Z":
                closed = True
                finish()
                pts, closed = [], False
                cur = start
                continue
        n = _ARGS[cmd]
        v = [float(t) for t in tokens[i:i + n]]
        i += n
        if cmd == "M":
            finish()
            pts, closed = [], False
            cur = start = (v[0], v[1])
            pts.append(cur)
            cmd = "L"  # further pairs are lines
        elif cmd in "LHV":
            cur = (v[0], v[1]) if cmd == "L" else ((v[0], cur[1]) if cmd == "H" else (cur[0], v[0]))
            pts.append(cur)
        elif cmd == "C":
            p0, c1, c2, p3 = cur, (v[0], v[1]), (v[2], v[3]), (v[4], v[5])
            n_ = _steps(math.dist(p0, c1) + math.dist(c1, c2) + math.dist(c2, p3), step)
            for k in range(1, n_ + 1):
                t = k / n_
                u = 1 - t
                pts.append((u ** 3 * p0[0] + 3 * u * u * t * c1[0] + 3 * u * t * t * c2[0] + t ** 3 * p3[0],
                            u ** 3 * p0[1] + 3 * u * u * t * c1[1] + 3 * u * t * t * c2[1] + t ** 3 * p3[1]))
            cur = p3
        elif cmd == "Q":
            p0, c1, p2 = cur, (v[0], v[1]), (v[2], v[3])
            n_ = _steps(math.dist(p0, c1) + math.dist(c1, p2), step)
            for k in range(1, n_ + 1):
                t = k / n_
                u = 1 - t
                pts.append((u * u * p0[0] + 2 * u * t * c1[0] + t * t * p2[0],
                            u * u * p0[1] + 2 * u * t * c1[1] + t * t * p2[1]))
            cur = p2
        elif cmd == "A":
            p1 = (v[5], v[6])
            pts.extend(_arc(cur, v[0], v[1], v[2], bool(v[3]), bool(v[4]), p1, step))
            cur = p1
    finish()
    return subpaths


def ellipse_points(cx, cy, rx, ry, step):
    n = _steps(2 * math.pi * max(rx, ry), step)
    return [(cx + rx * math.cos(2 * math.pi * k / n), cy + ry * math.sin(2 * math.pi * k / n)) for k in range(n)]


def rrect_points(x, y, w, h, r, per_corner=16):
    """A rounded rectangle as a convex polygon, corners as arcs of per_corner chords."""
    r = min(r, w / 2, h / 2)
    pts = []
    for (cx, cy, a0) in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        for k in range(per_corner + 1):
            a = math.radians(a0 + 90 * k / per_corner)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# -- clipping against a convex polygon ---------------------------------------

def _area(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2


class Convex:
    """A convex outline; its edges as (point, inward normal) half-planes."""

    def __init__(self, poly):
        if _area(poly) < 0:
            poly = poly[::-1]
        self.poly = poly
        self.planes = []
        for i, a in enumerate(poly):
            b = poly[(i + 1) % len(poly)]
            if a != b:
                self.planes.append((a, (-(b[1] - a[1]), b[0] - a[0])))  # left of a->b is inside (positive area)

    def transformed(self, m):
        return Convex([apply(m, p) for p in self.poly])

    def _side(self, plane, p):
        (ax, ay), (nx, ny) = plane
        return (p[0] - ax) * nx + (p[1] - ay) * ny

    def contains(self, p, eps=1e-9):
        return all(self._side(pl, p) >= -eps for pl in self.planes)

    def clip_polygon(self, pts):
        """Sutherland-Hodgman: the part of a closed polygon inside (its winding kept)."""
        out = list(pts)
        for pl in self.planes:
            if not out:
                break
            src, out = out, []
            for i, cur in enumerate(src):
                prev = src[i - 1]
                sc, sp = self._side(pl, cur), self._side(pl, prev)
                if sc >= 0:
                    if sp < 0:
                        out.append(_cut(prev, cur, sp, sc))
                    out.append(cur)
                elif sp >= 0:
                    out.append(_cut(prev, cur, sp, sc))
        return out if len(out) >= 3 else []

    def clip_polyline(self, pts):
        """The runs of a polyline inside, as separate polylines."""
        runs, run = [], []
        for a, b in zip(pts, pts[1:]):
            seg = self._clip_segment(a, b)
            if seg is None:
                if len(run) > 1:
                    runs.append(run)
                run = []
                continue
            p, q = seg
            if not run or run[-1] != p:
                if len(run) > 1:
                    runs.append(run)
                run = [p]
            run.append(q)
        if len(run) > 1:
            runs.append(run)
        return runs

    def _clip_segment(self, a, b):
        """Cyrus-Beck: the part of segment a-b inside, or None."""
        t0, t1 = 0.0, 1.0
        for pl in self.planes:
            sa, sb = self._side(pl, a), self._side(pl, b)
            if sa < 0 and sb < 0:
                return None
            if sa < 0 or sb < 0:
                t = sa / (sa - sb)
                if sa < 0:
                    t0 = max(t0, t)
                else:
                    t1 = min(t1, t)
                if t0 > t1:
                    return None
        lerp = lambda t: (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)  # noqa: E731
        return (a if t0 == 0 else lerp(t0)), (b if t1 == 1 else lerp(t1))


def _cut(p, q, sp, sq):
    t = sp / (sp - sq)
    return (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)


def simplify(pts, tol, closed):
    """Drops points that lie within tol of the line through their neighbours."""
    if len(pts) < 3:
        return pts
    out = [pts[0]]
    for i in range(1, len(pts) - 1):
        a, p, b = out[-1], pts[i], pts[i + 1]
        if _off_line(a, p, b) > tol:
            out.append(p)
    out.append(pts[-1])
    if closed and len(out) > 3 and _off_line(out[-2], out[-1], out[0]) <= tol:
        out.pop()
    return out


def _off_line(a, p, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    if n == 0:
        return math.dist(a, p)
    return abs((p[0] - a[0]) * dy - (p[1] - a[1]) * dx) / n


def poly_text(polys, closed):
    out = []
    for pts in polys:
        out.append("M" + "L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + ("Z" if closed else ""))
    return "".join(out)


# -- the document -------------------------------------------------------------

_STROKE_KEYS = ("stroke", "stroke_width", "stroke_linecap", "stroke_linejoin", "stroke_opacity", "stroke_dasharray")


class ClippedDoc(Doc):
    """A Doc whose shapes are cut to a convex outline given in its own (viewBox) units.

    `step` is the flattening step in those units (about half an output pixel
    is plenty); group and element transforms are followed so the cut lands in
    the right place whatever the nesting.
    """

    def __init__(self, w, h, vb, outline, step):
        super().__init__(w, h, vb)
        self.outline = Convex(outline)
        self.step = step
        self._stack = [IDENTITY]

    # groups only track their transform; what they carry is written as usual
    def group(self, transform=None, **kw):
        return _ClipGroup(self, transform, kw)

    def rect(self, x, y, w, h, rx=None, **kw):
        pts = rrect_points(x, y, w, h, rx) if rx else [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
        return self._shape([(pts, True)], lambda: super(ClippedDoc, self).rect(x, y, w, h, rx, **kw), kw)

    def circle(self, cx, cy, r, **kw):
        pts = ellipse_points(cx, cy, r, r, self._local_step(kw))
        return self._shape([(pts, True)], lambda: super(ClippedDoc, self).circle(cx, cy, r, **kw), kw)

    def ellipse(self, cx, cy, rx, ry, **kw):
        pts = ellipse_points(cx, cy, rx, ry, self._local_step(kw))
        return self._shape([(pts, True)], lambda: super(ClippedDoc, self).ellipse(cx, cy, rx, ry, **kw), kw)

    def path(self, d, **kw):
        return self._shape(flatten_path(d, self._local_step(kw)), lambda: super(ClippedDoc, self).path(d, **kw), kw)

    def poly(self, pts, **kw):
        return self._shape([(list(pts), True)], lambda: super(ClippedDoc, self).poly(pts, **kw), kw)

    def line(self, x1, y1, x2, y2, **kw):
        return self._shape([([(x1, y1), (x2, y2)], False)], lambda: super(ClippedDoc, self).line(x1, y1, x2, y2, **kw), kw)

    # -- internals ---------------------------------------------------------
    def _matrix(self, kw):
        return mul(self._stack[-1], parse_transform(kw.get("transform")))

    def _local_step(self, kw):
        return self.step / scale_of(self._matrix(kw))

    def _shape(self, subpaths, original, kw):
        outline = self.outline.transformed(invert(self._matrix(kw)))
        if all(outline.contains(p) for pts, _ in subpaths for p in pts):
            return original()
        written = None
        tol = self._local_step(kw) * 0.1
        if kw.get("fill", "#000") != "none":
            # a fill closes every subpath, as SVG does
            polys = [c for c in (outline.clip_polygon(pts) for pts, _ in subpaths) if c]
            if polys:
                fill_kw = {k: v for k, v in kw.items() if k not in _STROKE_KEYS}
                written = Doc.path(self, poly_text([simplify(p, tol, True) for p in polys], True), **fill_kw)
        if kw.get("stroke", "none") != "none":
            runs = []
            for pts, closed in subpaths:
                runs.extend(outline.clip_polyline(pts + [pts[0]] if closed else pts))
            if runs:
                stroke_kw = {k: v for k, v in kw.items() if k not in ("fill", "fill_opacity", "fill_rule")}
                written = Doc.path(self, poly_text([simplify(r, tol, False) for r in runs], False), fill="none", **stroke_kw)
        return written


class _ClipGroup:
    def __init__(self, doc, transform, kw):
        self.doc, self.transform, self.kw = doc, transform, kw

    def __enter__(self):
        self.doc.add(f"<g {attrs(transform=self.transform, **self.kw)}>")
        self.doc._stack.append(mul(self.doc._stack[-1], parse_transform(self.transform)))
        return self.doc

    def __exit__(self, *exc):
        self.doc._stack.pop()
        self.doc.add("</g>")
