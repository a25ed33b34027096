"""Quillbrook stage art helpers: one flat, friendly style for every stage picture."""
import math

OUT = "#4A3426"
SW = 8
PAPER = "#FBF4E6"
SKY = "#CDEBF5"
GRASS = "#A8D58A"
GRASS2 = "#94C777"
WATER = "#9FD4EA"
WATER2 = "#84C4E0"
WOOD = "#D9A066"
WOOD2 = "#B98150"
STONE = "#CFC8BC"
STONE2 = "#B7AE9F"
SAND = "#F1DDB0"
WHITE = "#FFFFFF"
SKINS = ["#F7D2AE", "#E6AE83", "#B8805A"]
HAIRS = ["#6B4A34", "#E2B25A", "#3F2D22", "#C46A3E"]
CORAL = "#F49A8E"
BLUE = "#8EC5E8"
YELLOW = "#F7D774"
LAVENDER = "#B8A4E3"
MINT = "#9ED9B0"
PINK = "#F7B7C8"
RED = "#E8756A"
ORANGE = "#F4B266"
PANTS = "#7A8FB8"
ROPE = "#E6C48A"
SWEAT = "#A6DDF5"
BLUSH = "#F4A0A0"


def f(v):
    if isinstance(v, float):
        s = ("%.1f" % v).rstrip("0").rstrip(".")
        return s if s != "-0" else "0"
    return str(v)


def el(tag, **kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        parts.append('%s="%s"' % (k, f(v)))
    return "<%s %s/>" % (tag, " ".join(parts))


def st(stroke, sw):
    return dict(stroke=stroke if stroke else "none", stroke_width=sw if stroke else None)


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=SW, opacity=None):
    return el("rect", x=x, y=y, width=w, height=h, rx=rx if rx else None, fill=fill,
              opacity=opacity, **st(stroke, sw))


def circle(cx, cy, r, fill, stroke=OUT, sw=SW, opacity=None):
    return el("circle", cx=cx, cy=cy, r=r, fill=fill, opacity=opacity, **st(stroke, sw))


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=SW, opacity=None):
    return el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, opacity=opacity, **st(stroke, sw))


def line(x1, y1, x2, y2, stroke=OUT, sw=SW, opacity=None):
    return el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, opacity=opacity)


def path(d, fill="none", stroke=OUT, sw=SW, opacity=None, evenodd=False):
    return el("path", d=d, fill=fill, opacity=opacity, fill_rule="evenodd" if evenodd else None,
              **st(stroke, sw))


def poly(pts, fill, stroke=OUT, sw=SW, opacity=None):
    return el("polygon", points=" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), fill=fill,
              opacity=opacity, **st(stroke, sw))


def pline(pts, stroke=OUT, sw=SW, opacity=None):
    return el("polyline", points=" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), fill="none",
              stroke=stroke, stroke_width=sw, opacity=opacity)


def limb(pts, color, w=22, ow=SW):
    """An outlined thick line (arm, leg, rope, pole)."""
    return [pline(pts, OUT, w + 2 * ow), pline(pts, color, w)]


def group(elements, transform=None):
    """The elements under one SVG transform; as they are when there is none."""
    if not transform:
        return list(elements)
    return ['<g transform="%s">' % transform] + list(elements) + ["</g>"]


def turned(elements, degrees, cx, cy):
    """The elements rotated about (cx, cy), clockwise on screen for positive degrees."""
    if abs(degrees) < 1e-6:
        return list(elements)
    return group(elements, "rotate(%s %s %s)" % (f(round(degrees, 2)), f(cx), f(cy)))


def moved(elements, dx, dy):
    if abs(dx) < 1e-6 and abs(dy) < 1e-6:
        return list(elements)
    return group(elements, "translate(%s %s)" % (f(round(dx, 1)), f(round(dy, 1))))


def wave(t, amplitude, phase=0.0, turns=1):
    """A loop's offset at time t in 0..1: zero at t = 0, `turns` full waves per loop."""
    return amplitude * math.sin(2 * math.pi * (turns * t + phase)) - amplitude * math.sin(2 * math.pi * phase)


# ---------------------------------------------------------------- curves

def quad(p0, c, p1, n=10):
    pts = []
    for i in range(n + 1):
        t = i / n
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * c[0] + t * t * p1[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * c[1] + t * t * p1[1]
        pts.append([round(x), round(y)])
    return pts


def qpath(p0, c, p1):
    return "M%s %s Q%s %s %s %s" % tuple(f(v) for v in (*p0, *c, *p1))


# ---------------------------------------------------------------- faces and marks

def sweat(x, y, s=1.0):
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(f(v) for v in (
        x, y - 20 * s, x + 14 * s, y - 2 * s, x + 12 * s, y + 12 * s, x, y + 12 * s,
        x - 12 * s, y + 12 * s, x - 14 * s, y - 2 * s, x, y - 20 * s))
    return [path(d, SWEAT, OUT, 5)]


def bang(x, y, s=1.0):
    """An exclamation mark drawn with shapes, its top at y."""
    return [line(x, y, x, y + 34 * s, RED, 12 * s), circle(x, y + 54 * s, 6.5 * s, RED, None)]


def sparkle(x, y, r=18, color=YELLOW):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(f(v) for v in (
        x, y - r, x + r * .18, y - r * .18, x + r, y, x + r * .18, y + r * .18, x, y + r,
        x - r * .18, y + r * .18, x - r, y, x - r * .18, y - r * .18, x, y - r))
    return [path(d, color, OUT, 5)]


def heart(x, y, s=1.0, color=PINK):
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(f(v) for v in (
        x, y + 16 * s, x - 26 * s, y - 2 * s, x - 14 * s, y - 24 * s, x, y - 10 * s,
        x + 14 * s, y - 24 * s, x + 26 * s, y - 2 * s, x, y + 16 * s))
    return [path(d, color, OUT, 5)]


def note(x, y, s=1.0):
    return [line(x + 10 * s, y + 22 * s, x + 10 * s, y - 14 * s, OUT, 6),
            line(x + 10 * s, y - 14 * s, x + 24 * s, y - 8 * s, OUT, 6),
            ellipse(x + 2 * s, y + 24 * s, 10 * s, 8 * s, OUT, None)]


def face(cx, cy, mood, s=1.0, gaze=(0, 0), blush=True, eye_dx=16):
    g = []
    gx, gy = gaze
    ex = eye_dx * s
    if mood == "happy":
        for sx in (-1, 1):
            x = cx + sx * ex + gx
            g.append(path("M%s %s Q%s %s %s %s" % tuple(f(v) for v in (
                x - 8 * s, cy + 3 * s, x, cy - 8 * s, x + 8 * s, cy + 3 * s)), "none", OUT, 6 * s))
        g.append(path("M%s %s Q%s %s %s %s Z" % tuple(f(v) for v in (
            cx - 15 * s + gx, cy + 15 * s, cx + gx, cy + 36 * s, cx + 15 * s + gx, cy + 15 * s)),
            RED, OUT, 5 * s))
        if blush:
            for sx in (-1, 1):
                g.append(ellipse(cx + sx * (ex + 13 * s) + gx, cy + 17 * s, 9 * s, 6 * s, BLUSH, None,
                                 opacity=0.8))
    else:
        for sx in (-1, 1):
            x = cx + sx * ex + gx
            g.append(circle(x, cy + 2 * s + gy, 6 * s, OUT, None))
            # worried brows: inner ends up
            g.append(line(x - sx * 9 * s, cy - 17 * s, x + sx * 7 * s, cy - 12 * s, OUT, 5 * s))
        if mood == "cry":
            for sx in (-1, 1):
                x = cx + sx * ex + gx
                g.append(path("M%s %s Q%s %s %s %s" % tuple(f(v) for v in (
                    x, cy + 10 * s, x + sx * 3 * s, cy + 24 * s, x, cy + 30 * s)), "none", "#6CC3EE",
                    6 * s))
        g.append(path("M%s %s Q%s %s %s %s" % tuple(f(v) for v in (
            cx - 11 * s + gx, cy + 27 * s, cx + gx, cy + 17 * s, cx + 11 * s + gx, cy + 27 * s)),
            "none", OUT, 5 * s))
    return g


# ---------------------------------------------------------------- characters

def person(cx, fy, shirt=CORAL, skin=SKINS[0], hair=HAIRS[0], mood="worry", hands=None, s=1.0,
           style="short", pants=PANTS, gaze=(0, 0), sit=None, marks=True, flip=False):
    """A big-headed person standing with feet at fy (or sitting with hips at sit=(y, dir))."""
    g = []
    hy = fy - 205 * s
    if sit is None:
        hip = fy - 66 * s
        for sx in (-1, 1):
            g += limb([(cx + sx * 17 * s, hip), (cx + sx * 19 * s, fy - 10 * s)], pants, 24 * s)
            g.append(ellipse(cx + sx * 24 * s, fy - 6 * s, 21 * s, 11 * s, OUT, OUT, 4))
    else:
        hip = fy - 66 * s
        d = sit
        for sx in (-1, 1):
            knee = (cx + d * 62 * s + sx * 4 * s, hip + 4 * s)
            foot = (knee[0] + d * 6 * s, hip + 58 * s)
            g += limb([(cx + sx * 12 * s, hip - 2 * s), knee, foot], pants, 24 * s)
            g.append(ellipse(foot[0] + d * 8 * s, foot[1] + 6 * s, 20 * s, 10 * s, OUT, OUT, 4))
    shoulders = [(cx - 30 * s, fy - 136 * s), (cx + 30 * s, fy - 136 * s)]
    if hands is None:
        hands = [None, None]
    arm_pts = []
    for i, h in enumerate(hands):
        sx = -1 if i == 0 else 1
        if h is None:
            h = [(cx + sx * 50 * s, fy - 80 * s)]
        elif isinstance(h[0], (int, float)):
            h = [h]
        arm_pts.append([shoulders[i]] + list(h))
    # style extras behind the head
    if style == "pony":
        side = 1 if not flip else -1
        g.append(ellipse(cx - side * 52 * s, hy + 10 * s, 20 * s, 30 * s, hair))
    if style == "bun":
        g.append(circle(cx, hy - 50 * s, 20 * s, hair))
    g.append(rect(cx - 40 * s, fy - 152 * s, 80 * s, 96 * s, shirt, rx=28 * s))
    for pts in arm_pts:
        g += limb(pts, shirt, 20 * s)
        g.append(circle(pts[-1][0], pts[-1][1], 13 * s, skin, OUT, 6))
    g.append(circle(cx, hy, 47 * s, skin))
    # hair cap
    if style in ("short", "pony", "bun"):
        g.append(path("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(f(v) for v in (
            cx - 47 * s, hy + 2 * s, 47 * s, 47 * s, cx + 47 * s, hy + 2 * s,
            cx + 30 * s, hy - 26 * s, cx + 2 * s, hy - 20 * s,
            cx - 30 * s, hy - 16 * s, cx - 47 * s, hy + 2 * s)), hair))
    elif style == "cap":
        g.append(path("M%s %s A%s %s 0 0 1 %s %s Z" % tuple(f(v) for v in (
            cx - 46 * s, hy - 6 * s, 46 * s, 46 * s, cx + 46 * s, hy - 6 * s)), hair))
        dirx = -1 if flip else 1
        g.append(rect(cx + (dirx * 20 - 30) * s, hy - 14 * s, 60 * s, 14 * s, hair, rx=7 * s))
    g += face(cx, hy + 6 * s, mood, s, gaze)
    if marks and mood != "happy":
        g += sweat(cx + 58 * s, hy - 22 * s, s)
    return g


def cat(cx, fy, color=ORANGE, mood="worry", s=1.0, facing=1, stripes=True, sitting=True):
    g = []
    d = facing
    # tail
    g += limb([(cx - d * 44 * s, fy - 26 * s), (cx - d * 80 * s, fy - 40 * s), (cx - d * 86 * s, fy - 86 * s)],
              color, 16 * s)
    g.append(ellipse(cx, fy - 42 * s, 50 * s, 44 * s, color))
    g.append(ellipse(cx + d * 6 * s, fy - 30 * s, 26 * s, 24 * s, "#FFF3E2", None))
    for sx in (-1, 1):
        g.append(ellipse(cx + sx * 22 * s, fy - 6 * s, 16 * s, 10 * s, color))
    hx, hy = cx + d * 10 * s, fy - 110 * s
    for sx in (-1, 1):
        g.append(poly([(hx + sx * 40 * s, hy - 14 * s), (hx + sx * 36 * s, hy - 58 * s),
                       (hx + sx * 8 * s, hy - 36 * s)], color))
    g.append(ellipse(hx, hy, 46 * s, 40 * s, color))
    if stripes:
        g.append(line(hx - 8 * s, hy - 38 * s, hx - 8 * s, hy - 26 * s, OUT, 5 * s))
        g.append(line(hx + 8 * s, hy - 38 * s, hx + 8 * s, hy - 26 * s, OUT, 5 * s))
    g += face(hx, hy - 2 * s, mood, s * 0.85, blush=True, eye_dx=19)
    for sy in (-1, 1):
        g.append(line(hx + 30 * s, hy + 12 * s, hx + 54 * s, hy + 12 * s + sy * 7 * s, OUT, 4))
        g.append(line(hx - 30 * s, hy + 12 * s, hx - 54 * s, hy + 12 * s + sy * 7 * s, OUT, 4))
    return g


def dog(cx, fy, color="#F2E2C8", spot="#C9925E", mood="worry", s=1.0, facing=1, run=False):
    g = []
    d = facing
    g += limb([(cx - d * 56 * s, fy - 62 * s), (cx - d * 84 * s, fy - 92 * s)], color, 14 * s)
    legs = [-38, -16, 20, 42]
    for i, lx in enumerate(legs):
        off = (12 if i % 2 == 0 else -12) * s if run else 0
        g += limb([(cx + d * lx * s, fy - 40 * s), (cx + d * lx * s + off, fy - 8 * s)], color, 18 * s)
    g.append(ellipse(cx, fy - 60 * s, 66 * s, 36 * s, color))
    g.append(ellipse(cx - d * 20 * s, fy - 70 * s, 20 * s, 16 * s, spot, None))
    hx, hy = cx + d * 62 * s, fy - 112 * s
    g.append(ellipse(hx + d * 34 * s, hy + 14 * s, 24 * s, 18 * s, color))
    g.append(circle(hx, hy, 40 * s, color))
    g.append(circle(hx + d * 52 * s, hy + 8 * s, 8 * s, OUT, None))
    g.append(ellipse(hx - d * 30 * s, hy + 4 * s, 14 * s, 30 * s, spot))
    g += face(hx + d * 8 * s, hy - 4 * s, mood, s * 0.75, blush=True, eye_dx=17)
    return g


def sheep(cx, fy, mood="worry", s=1.0, facing=1):
    g = []
    d = facing
    for lx in (-30, -10, 14, 34):
        g += limb([(cx + lx * s, fy - 40 * s), (cx + lx * s, fy - 6 * s)], "#5C463A", 12 * s)
    pts = [(-50, -60), (-22, -84), (10, -88), (40, -74), (52, -46), (24, -30), (-10, -28), (-44, -34)]
    for px, py in pts:
        g.append(circle(cx + px * s, fy + py * s, 30 * s, WHITE))
    g.append(ellipse(cx, fy - 58 * s, 56 * s, 32 * s, WHITE, None))
    hx, hy = cx + d * 66 * s, fy - 80 * s
    g.append(ellipse(hx - d * 20 * s, hy - 18 * s, 16 * s, 9 * s, "#E3CDB5"))
    g.append(ellipse(hx, hy, 30 * s, 34 * s, "#E3CDB5"))
    g.append(circle(hx, hy - 30 * s, 16 * s, WHITE))
    g += face(hx, hy + 4 * s, mood, s * 0.6, blush=True, eye_dx=14)
    return g


def snail(cx, fy, mood="worry", s=1.0, facing=1, shell="#F2A6B8"):
    g = []
    d = facing
    body = "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(f(v) for v in (
        cx - d * 70 * s, fy, cx - d * 60 * s, fy - 24 * s, cx, fy - 24 * s,
        cx + d * 56 * s, fy - 70 * s, cx + d * 90 * s, fy - 60 * s, cx + d * 86 * s, fy))
    g.append(path(body, "#F7E3A4"))
    for ex in (0, 18):
        x = cx + d * (52 + ex) * s
        g.append(line(x, fy - 68 * s, x + d * 6 * s, fy - 108 * s, OUT, 6))
        g.append(circle(x + d * 6 * s, fy - 110 * s, 7 * s, OUT, None))
    g.append(circle(cx - d * 12 * s, fy - 62 * s, 52 * s, shell))
    g.append(path("M%s %s a%s %s 0 1 1 %s %s a%s %s 0 1 1 %s %s" % tuple(f(v) for v in (
        cx - d * 12 * s, fy - 62 * s, 14 * s, 14 * s, 0, 28 * s, 26 * s, 26 * s, 0, -52 * s)), "none", OUT, 6))
    g += face(cx + d * 68 * s, fy - 42 * s, mood, s * 0.5, blush=True, eye_dx=18)
    return g


def fish(cx, cy, color=ORANGE, s=1.0, facing=1, mood="happy"):
    d = facing
    g = [poly([(cx - d * 44 * s, cy), (cx - d * 76 * s, cy - 24 * s), (cx - d * 76 * s, cy + 24 * s)], color),
         ellipse(cx, cy, 52 * s, 32 * s, color)]
    g.append(circle(cx + d * 24 * s, cy - 6 * s, 5.5 * s, OUT, None))
    if mood == "happy":
        g.append(path(qpath((cx + d * 26 * s, cy + 12 * s), (cx + d * 36 * s, cy + 18 * s),
                            (cx + d * 44 * s, cy + 8 * s)), "none", OUT, 5))
    else:
        g.append(circle(cx + d * 40 * s, cy + 12 * s, 5 * s, OUT, None))
    return g


# ---------------------------------------------------------------- scenery

def cloud(cx, cy, s=1.0):
    return [ellipse(cx, cy, 70 * s, 28 * s, WHITE, None, opacity=0.95),
            circle(cx - 24 * s, cy - 16 * s, 30 * s, WHITE, None, opacity=0.95),
            circle(cx + 20 * s, cy - 24 * s, 36 * s, WHITE, None, opacity=0.95)]


def sun(cx, cy, r=48):
    g = []
    for i in range(8):
        a = i * math.pi / 4
        g.append(line(cx + math.cos(a) * (r + 14), cy + math.sin(a) * (r + 14),
                      cx + math.cos(a) * (r + 30), cy + math.sin(a) * (r + 30), "#F2C14E", 8))
    g.append(circle(cx, cy, r, "#FBE08A", OUT, 6))
    return g


def tree(cx, fy, h=380, crown=150, trunk=WOOD2, leaf=GRASS2, w=56):
    g = [rect(cx - w / 2, fy - h, w, h + 6, trunk, rx=14)]
    cy = fy - h - crown * 0.3
    g += [circle(cx - crown * 0.6, cy + 20, crown * 0.62, leaf), circle(cx + crown * 0.6, cy + 20, crown * 0.62, leaf),
          circle(cx, cy - crown * 0.35, crown * 0.72, leaf)]
    g.append(ellipse(cx, cy + 10, crown * 0.95, crown * 0.5, leaf, None))
    return g


def flower(x, y, petal=PINK, wilt=False, s=1.0):
    if wilt:
        return [path(qpath((x, y), (x + 4 * s, y - 40 * s), (x + 26 * s, y - 44 * s)), "none", "#6FAE5A", 7),
                circle(x + 30 * s, y - 32 * s, 13 * s, petal, OUT, 5)]
    g = [line(x, y, x, y - 54 * s, "#6FAE5A", 7)]
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        g.append(circle(x + math.cos(a) * 15 * s, y - 62 * s + math.sin(a) * 15 * s, 11 * s, petal, OUT, 4))
    g.append(circle(x, y - 62 * s, 9 * s, YELLOW, OUT, 4))
    return g


def tufts(pts, color=GRASS2):
    g = []
    for x, y in pts:
        g.append(path("M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s" % tuple(f(v) for v in (
            x - 12, y, x - 12, y - 12, x - 18, y - 22, x + 8, y, x + 10, y - 14, x + 18, y - 24)),
            "none", color, 6))
    return g


def frame():
    """Paper border over everything, with a rounded window outline."""
    r, m = 44, 18
    inner = ("M%d %d H%d A%d %d 0 0 1 %d %d V%d A%d %d 0 0 1 %d %d H%d A%d %d 0 0 1 %d %d V%d "
             "A%d %d 0 0 1 %d %d Z") % (m + r, m, 960 - m - r, r, r, 960 - m, m + r, 960 - m - r, r, r,
                                        960 - m - r, 960 - m, m + r, r, r, m, 960 - m - r, m + r, r, r,
                                        m + r, m)
    return [path("M0 0 H960 V960 H0 Z " + inner, PAPER, None, evenodd=True),
            path(inner, "none", OUT, 8)]


def sky_and_ground(horizon=690, ground=GRASS, hills=True, sky=SKY):
    g = [rect(0, 0, 960, 960, sky, stroke=None)]
    if hills:
        g.append(path("M0 %d Q200 %d 420 %d T960 %d V960 H0 Z" % (horizon - 20, horizon - 120, horizon - 30,
                                                                  horizon - 60), "#C4E3A8", None))
    g.append(path("M0 %d Q480 %d 960 %d V960 H0 Z" % (horizon, horizon - 26, horizon), ground, OUT, 8))
    return g


def svg(elements):
    body = "\n".join(elements + frame())
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="960" height="960" viewBox="0 0 960 960">\n'
            '<g stroke-linecap="round" stroke-linejoin="round">\n%s\n</g>\n</svg>\n' % body)
