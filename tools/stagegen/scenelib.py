"""Shared helpers of the later stage scenes: curves for answer lines and the stage record."""
import math

from qb import *  # noqa: F401,F403


def cubic(p0, p1, p2, p3, n=16):
    """Points of a cubic Bezier curve, rounded to whole pixels."""
    pts = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * (1 - t) ** 2 * t, 3 * (1 - t) * t * t, t ** 3
        pts.append([round(a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0]),
                    round(a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1])])
    return pts


def chain(*parts):
    """Polylines joined end to end; a point shared by two parts appears once."""
    out = []
    for part in parts:
        for p in part:
            p = [round(p[0]), round(p[1])]
            if not out or out[-1] != p:
                out.append(p)
    return out


def arc(cx, cy, rx, ry, a0, a1, n=16):
    """Points on an ellipse from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    return [[round(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n))),
             round(cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n)))] for i in range(n + 1)]


def wavy(p0, p1, amplitude, waves, n=24):
    """A line from p0 to p1 that waves sideways `waves` times."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    pts = []
    for i in range(n + 1):
        t = i / n
        off = amplitude * math.sin(2 * math.pi * waves * t)
        pts.append([round(p0[0] + dx * t + nx * off), round(p0[1] + dy * t + ny * off)])
    return pts


def d_of(pts, closed=False):
    """An SVG path through the points."""
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts)
    return d + (" Z" if closed else "")


def drawn(pts, color=OUT, w=10, under=None, under_w=None):
    """The answer line as the after picture shows it: an outlined stroke along the points."""
    g = []
    if under:
        g.append(pline(pts, OUT, (under_w or w) + 2 * SW))
        g.append(pline(pts, under, under_w or w))
    else:
        g.append(pline(pts, color, w))
    return g


def rope(pts, color=ROPE, w=8):
    return [pline(pts, OUT, w + 10), pline(pts, color, w)]


def plank_along(pts, w=28, color=WOOD):
    """A plank or rail drawn as a thick outlined band along the points."""
    return [pline(pts, OUT, w + 2 * SW), pline(pts, color, w)]


def stage(title, before, after, line, before_caption, after_caption, story, k=1, **extra):
    d = dict(title=title, before=before, after=after, line=[tuple(p) for p in line], k=k,
             telopBefore=before_caption, telopAfter=after_caption, story=story)
    d.update(extra)
    return d


def waves(x0, x1, y, step=80, color=WATER2):
    g = []
    x = x0
    while x + 40 <= x1:
        g.append(path("M%d %d q20 -14 40 0" % (x, y), "none", color, 6))
        x += step
    return g


CHAIN = "#BFC5CC"
EARTH = "#D9B48A"
