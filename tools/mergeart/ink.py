"""Drawing kit for the merge-mode sprites: one flat, friendly style on a 256 x 256 canvas.

Every picture is a `Pic`: shapes are appended in paint order, each with its own fill and an ink
outline. Groups may be moved and scaled (`with pic.at(x, y, s):`); outline widths are divided by
the group's scale so that a small copy of a drawing keeps the same line weight as everything else.

Only what SDL_image's SVG reader draws is written: paths and basic shapes, solid fills and strokes,
linear and radial gradients, opacity, group transforms. No text, filters, masks, clips or CSS.
"""
import contextlib
import math
import re

SIZE = 256
INK = "#4A3426"
SW = 9          # main outline at 256 px: about 5 px in a 150 px board cell
SW_FINE = 6     # inner detail lines

# The pastel palette of the game's screens, with a few merge-mode additions.
CREAM = "#FBF4E6"
WHITE = "#FFFFFF"
CORAL = "#F49A8E"
RED = "#E8756A"
PINK = "#F7B7C8"
ROSE = "#EE8FA8"
PEACH = "#F8C9A0"
ORANGE = "#F4B266"
YELLOW = "#F7D774"
GOLD = "#F5B841"
GOLD_DARK = "#D99A2B"
MINT = "#9ED9B0"
GREEN = "#8CCB86"
LEAF = "#6DB56D"
GRASS = "#A8D58A"
GRASS2 = "#94C777"
TEAL = "#7CCFC4"
BLUE = "#8EC5E8"
SKY = "#CDEBF5"
WATER = "#9FD4EA"
WATER2 = "#84C4E0"
NAVY = "#5E7FB8"
LAVENDER = "#B8A4E3"
PURPLE = "#9A7FD6"
WOOD = "#D9A066"
WOOD2 = "#B98150"
WOOD3 = "#E8C08A"
STONE = "#CFC8BC"
STONE2 = "#B7AE9F"
SAND = "#F1DDB0"
SAND2 = "#E6CB92"
BRICK = "#E08E6D"
CHOC = "#A46A4A"
SKIN = "#F7D2AE"
SILVER = "#C9D3DC"
CASH = "#5DBB7A"
CASH_DARK = "#3C8C5A"
CASH_LIGHT = "#A8E6B8"


def _hex(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour a moved the fraction t toward colour b."""
    pa, pb = _hex(a), _hex(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(pa, pb))


def shade(c, t=0.22):
    """The flat shadow tone of a fill: warm, toward the ink."""
    return mix(c, INK, t)


def tint(c, t=0.45):
    return mix(c, WHITE, t)


def fmt(v):
    if isinstance(v, float):
        if abs(v - round(v)) < 1e-6:
            return str(int(round(v)))
        s = ("%.2f" % v).rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


class Pic:
    def __init__(self, comment, size=SIZE):
        self.comment = comment
        self.size = size
        self.defs = []
        self.body = []
        self._scale = [1.0]
        self._weight = [1.0]
        self._ids = 0
        self.emblem = 0     # > 0 while drawing a small copy (no ground shadows)

    # ---------------------------------------------------------------- structure

    @contextlib.contextmanager
    def at(self, x, y, s=1.0, rotate=0.0, flip=False, origin=(128, 128)):
        """Draw the enclosed shapes moved so that canvas point `origin` lands on (x, y), scaled
        by s (and rotated by `rotate` degrees, mirrored when `flip`)."""
        parts = ["translate(%s %s)" % (fmt(float(x)), fmt(float(y)))]
        if rotate:
            parts.append("rotate(%s)" % fmt(float(rotate)))
        if s != 1.0 or flip:
            parts.append("scale(%s %s)" % (fmt(float(-s if flip else s)), fmt(float(s))))
        if origin != (0, 0):
            parts.append("translate(%s %s)" % (fmt(float(-origin[0])), fmt(float(-origin[1]))))
        self.body.append('<g transform="%s">' % " ".join(parts))
        self._scale.append(self._scale[-1] * s)
        try:
            yield
        finally:
            self._scale.pop()
            self.body.append("</g>")

    @contextlib.contextmanager
    def small(self, x, y, s, weight=0.65, **kw):
        """A small copy of a whole 256-canvas drawing, centred on (x, y), without shadows, its
        outlines `weight` times as heavy as the picture's own."""
        self.emblem += 1
        self._weight.append(self._weight[-1] * weight)
        try:
            with self.at(x, y, s, **kw):
                yield
        finally:
            self._weight.pop()
            self.emblem -= 1

    @contextlib.contextmanager
    def faded(self, opacity):
        self.body.append('<g opacity="%s">' % fmt(float(opacity)))
        try:
            yield
        finally:
            self.body.append("</g>")

    def _sw(self, w):
        return w * self._weight[-1] / self._scale[-1]

    def _stroke(self, stroke, sw):
        if stroke is None or sw == 0:
            return ' stroke="none"'
        return ' stroke="%s" stroke-width="%s"' % (stroke, fmt(float(self._sw(sw))))

    def _op(self, opacity):
        return "" if opacity is None else ' opacity="%s"' % fmt(float(opacity))

    def raw(self, text):
        self.body.append(text)

    # ---------------------------------------------------------------- gradients

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient over each shape's bounding box; stops are (offset, colour[, alpha])."""
        self._ids += 1
        gid = "g%d" % self._ids
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        self._ids += 1
        gid = "g%d" % self._ids
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), self._stops(stops)))
        return "url(#%s)" % gid

    @staticmethod
    def _stops(stops):
        out = []
        for s in stops:
            off, col = s[0], s[1]
            alpha = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                       % (fmt(float(off)), col, fmt(float(alpha))))
        return "".join(out)

    # ---------------------------------------------------------------- shapes

    def rect(self, x, y, w, h, fill, rx=0, stroke=INK, sw=SW, opacity=None):
        r = ' rx="%s"' % fmt(float(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s%s/>' % (
            fmt(float(x)), fmt(float(y)), fmt(float(w)), fmt(float(h)), r, fill,
            self._stroke(stroke, sw), self._op(opacity)))

    def circle(self, cx, cy, r, fill, stroke=INK, sw=SW, opacity=None):
        self.body.append('<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (
            fmt(float(cx)), fmt(float(cy)), fmt(float(r)), fill, self._stroke(stroke, sw),
            self._op(opacity)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, sw=SW, opacity=None):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
            fmt(float(cx)), fmt(float(cy)), fmt(float(rx)), fmt(float(ry)), fill,
            self._stroke(stroke, sw), self._op(opacity)))

    def path(self, d, fill="none", stroke=INK, sw=SW, opacity=None, evenodd=False):
        rule = ' fill-rule="evenodd"' if evenodd else ""
        self.body.append('<path d="%s" fill="%s"%s%s%s/>' % (
            _tidy(d), fill, rule, self._stroke(stroke, sw), self._op(opacity)))

    def poly(self, points, fill, stroke=INK, sw=SW, opacity=None):
        self.body.append('<polygon points="%s" fill="%s"%s%s/>' % (
            pts(points), fill, self._stroke(stroke, sw), self._op(opacity)))

    def line(self, x1, y1, x2, y2, stroke=INK, sw=SW_FINE, opacity=None):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s"%s%s/>' % (
            fmt(float(x1)), fmt(float(y1)), fmt(float(x2)), fmt(float(y2)),
            self._stroke(stroke, sw), self._op(opacity)))

    def pline(self, points, stroke=INK, sw=SW_FINE, opacity=None):
        self.body.append('<polyline points="%s" fill="none"%s%s/>' % (
            pts(points), self._stroke(stroke, sw), self._op(opacity)))

    def curve(self, d, stroke=INK, sw=SW_FINE, opacity=None):
        """An open stroked path (a detail line)."""
        self.path(d, "none", stroke, sw, opacity)

    def tube(self, d, color, w, ow=SW):
        """A thick outlined band along path d (a handle, a rope, a pole)."""
        self.path(d, "none", INK, w + 2 * ow)
        self.path(d, "none", color, w)

    # ---------------------------------------------------------------- finishing touches

    def shadow(self, cx, cy, rx, ry=None):
        """The soft ground shadow under an object."""
        if self.emblem:
            return
        self.ellipse(cx, cy, rx, ry if ry is not None else max(8, rx * 0.14), INK, None,
                     opacity=0.16)

    def shine(self, d_or_xy, r=None, opacity=0.75):
        """A white highlight: a path string, or a small round glint at (x, y) with radius r."""
        if isinstance(d_or_xy, str):
            self.path(d_or_xy, WHITE, None, opacity=opacity)
        else:
            x, y = d_or_xy
            self.circle(x, y, r, WHITE, None, opacity=opacity)

    def gleam(self, x0, y0, x1, y1, w=8, opacity=0.8):
        """A short rounded white stroke of light."""
        self.line(x0, y0, x1, y1, WHITE, w, opacity)

    def sparkle(self, x, y, r, fill=YELLOW, sw=SW_FINE):
        k = 0.2
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
            x, y - r, x + r * k, y - r * k, x + r, y, x + r * k, y + r * k, x, y + r,
            x - r * k, y + r * k, x - r, y, x - r * k, y - r * k, x, y - r))
        self.path(d, fill, INK if sw else None, sw)

    def star(self, cx, cy, r, fill, inner=0.48, stroke=INK, sw=SW, rot=-90, opacity=None):
        p = []
        for i in range(10):
            a = math.radians(rot + i * 36)
            rr = r if i % 2 == 0 else r * inner
            p.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        self.path(rounded(p, 0.18), fill, stroke, sw, opacity)

    # ---------------------------------------------------------------- output

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.size, self.size, self.size, self.size))
        out = [head, "  <!-- %s -->" % self.comment]
        if self.defs:
            out.append("  <defs>" + "".join(self.defs) + "</defs>")
        out.append('  <g stroke-linejoin="round" stroke-linecap="round">')
        depth = 2
        for b in self.body:
            if b.startswith("</g"):
                depth -= 1
            out.append("  " * depth + b)
            if b.startswith("<g "):
                depth += 1
        out.append("  </g>")
        out.append("</svg>")
        text = "\n".join(out) + "\n"
        check(text)
        return text


def _tidy(d):
    return re.sub(r"\s+", " ", d.strip())


def rounded(points, k=0.25):
    """A closed path through the corners of a polygon with each corner softened by a curve."""
    n = len(points)
    segs = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = (p1[0] + (p0[0] - p1[0]) * k, p1[1] + (p0[1] - p1[1]) * k)
        b = (p1[0] + (p2[0] - p1[0]) * k, p1[1] + (p2[1] - p1[1]) * k)
        segs.append((a, p1, b))
    d = "M%s %s" % (fmt(float(segs[0][0][0])), fmt(float(segs[0][0][1])))
    for i, (a, c, b) in enumerate(segs):
        if i:
            d += " L%s %s" % (fmt(float(a[0])), fmt(float(a[1])))
        d += " Q%s %s %s %s" % (fmt(float(c[0])), fmt(float(c[1])), fmt(float(b[0])), fmt(float(b[1])))
    return d + " Z"


ALLOWED = {"svg", "defs", "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}


def check(text):
    """Refuses anything SDL_image's reader would not draw the same way."""
    for tag in re.findall(r"<([A-Za-z][\w:-]*)", text):
        if tag not in ALLOWED:
            raise ValueError("unsupported SVG element <%s>" % tag)
    for bad in ("style=", "filter=", "mask=", "clip-path=", "class="):
        if bad in text:
            raise ValueError("unsupported SVG attribute %s" % bad)
