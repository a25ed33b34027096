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


def flat(elements):
    """The elements with nested lists (a helper's group inside a list) opened up."""
    out = []
    for e in elements:
        if isinstance(e, str):
            out.append(e)
        elif isinstance(e, (list, tuple)):
            out += flat(e)
        else:
            raise TypeError("a picture element is not SVG text: %r" % (e,))
    return out


def svg(elements):
    elements = flat(elements)
    body = "\n".join(elements + frame())
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="960" height="960" viewBox="0 0 960 960">\n'
            '<g stroke-linecap="round" stroke-linejoin="round">\n%s\n</g>\n</svg>\n' % body)


# ---------------------------------------------------------------- more colours

NIGHT = "#3B4A7A"
NIGHT2 = "#2E3B66"
SNOW = "#F4F8FB"
SNOW2 = "#DCE8F0"
ICE = "#C8E6F2"
SPACE = "#2B2F55"
SEA_DEEP = "#5FA8D3"
BRICK = "#D98C6C"
BRICK2 = "#C27758"
METAL = "#A9B4BE"
DARK = "#5C5A66"
CREAM = "#FFF3D6"
GREEN = "#7CC27A"
LEAF = "#6FAE5A"
PURPLE = "#9C86D9"
TEAL = "#6CC5C0"
BROWN = "#A8774E"
GOLD = "#F2C14E"
GREY = "#B9B6B1"
BLACK = "#3A3440"
FUR = ["#C9925E", "#8B6B55", "#E8D3B0", "#9A9590"]


def _p(*vals):
    return tuple(f(v) for v in vals)


# ---------------------------------------------------------------- more characters

def hat(kind, cx, fy, s=1.0, color=None, flip=False):
    """A hat (or helmet) for person(cx, fy, s=s): chef, fire, pirate, witch, cowboy, crown, wizard,
    captain, party, beanie, hard, top, astronaut, clown."""
    hy = fy - 205 * s
    r = 47 * s
    d = -1 if flip else 1
    g = []
    if kind == "chef":
        g += [rect(cx - 34 * s, hy - 66 * s, 68 * s, 34 * s, WHITE, rx=6 * s),
              circle(cx - 26 * s, hy - 80 * s, 22 * s, WHITE), circle(cx + 26 * s, hy - 80 * s, 22 * s, WHITE),
              circle(cx, hy - 92 * s, 26 * s, WHITE)]
        g.append(rect(cx - 34 * s, hy - 58 * s, 68 * s, 26 * s, WHITE, stroke=None))
    elif kind in ("fire", "hard"):
        c = color or (RED if kind == "fire" else YELLOW)
        g.append(path("M%s %s A%s %s 0 0 1 %s %s Z" % _p(cx - r, hy - 10 * s, r, r * 1.05, cx + r, hy - 10 * s), c))
        g.append(rect(cx - r - 14 * s, hy - 18 * s, 2 * r + 28 * s, 14 * s, c, rx=7 * s))
        g.append(rect(cx - 10 * s, hy - 54 * s, 20 * s, 44 * s, c, rx=8 * s, sw=5))
    elif kind == "pirate":
        c = color or BLACK
        g.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % _p(cx - r - 20 * s, hy - 20 * s, cx, hy - 110 * s,
                                                               cx + r + 20 * s, hy - 20 * s, cx, hy - 40 * s,
                                                               cx - r - 20 * s, hy - 20 * s), c))
        g.append(circle(cx, hy - 50 * s, 8 * s, WHITE, OUT, 4))
    elif kind == "witch":
        c = color or PURPLE
        g.append(ellipse(cx, hy - 30 * s, r + 34 * s, 13 * s, c))
        g.append(path("M%s %s L%s %s Q%s %s %s %s Z" % _p(cx - 34 * s, hy - 34 * s, cx + d * 30 * s, hy - 150 * s,
                                                         cx + 20 * s, hy - 80 * s, cx + 36 * s, hy - 34 * s), c))
        g.append(rect(cx - 32 * s, hy - 52 * s, 66 * s, 14 * s, GOLD, sw=5))
    elif kind == "cowboy":
        c = color or BROWN
        g.append(ellipse(cx, hy - 28 * s, r + 36 * s, 14 * s, c))
        g.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % _p(cx - 34 * s, hy - 30 * s, cx - 36 * s, hy - 92 * s,
                                                               cx, hy - 80 * s, cx + 36 * s, hy - 92 * s,
                                                               cx + 34 * s, hy - 30 * s), c))
    elif kind == "crown":
        c = color or GOLD
        g.append(poly([(cx - 34 * s, hy - 30 * s), (cx - 40 * s, hy - 82 * s), (cx - 18 * s, hy - 58 * s),
                       (cx, hy - 90 * s), (cx + 18 * s, hy - 58 * s), (cx + 40 * s, hy - 82 * s),
                       (cx + 34 * s, hy - 30 * s)], c))
        g.append(circle(cx, hy - 48 * s, 7 * s, RED, OUT, 4))
    elif kind == "wizard":
        c = color or BLUE
        g.append(ellipse(cx, hy - 30 * s, r + 24 * s, 12 * s, c))
        g.append(poly([(cx - 40 * s, hy - 34 * s), (cx + d * 10 * s, hy - 160 * s), (cx + 40 * s, hy - 34 * s)], c))
        g += sparkle(cx - 6 * s, hy - 80 * s, 12 * s, YELLOW)
    elif kind == "captain":
        c = color or WHITE
        g.append(path("M%s %s Q%s %s %s %s Z" % _p(cx - r - 6 * s, hy - 22 * s, cx, hy - 92 * s, cx + r + 6 * s,
                                                  hy - 22 * s), c))
        g.append(rect(cx - r - 6 * s, hy - 32 * s, 2 * r + 12 * s, 16 * s, NIGHT, rx=6 * s))
        g.append(circle(cx, hy - 48 * s, 8 * s, GOLD, OUT, 4))
    elif kind == "party":
        c = color or PINK
        g.append(poly([(cx - 30 * s, hy - 36 * s), (cx + d * 8 * s, hy - 130 * s), (cx + 30 * s, hy - 36 * s)], c))
        g.append(line(cx - 18 * s, hy - 66 * s, cx + 22 * s, hy - 56 * s, YELLOW, 6 * s))
        g.append(circle(cx + d * 8 * s, hy - 134 * s, 11 * s, YELLOW, OUT, 5))
    elif kind == "beanie":
        c = color or RED
        g.append(path("M%s %s A%s %s 0 0 1 %s %s Z" % _p(cx - r, hy - 4 * s, r, r, cx + r, hy - 4 * s), c))
        g.append(rect(cx - r - 4 * s, hy - 16 * s, 2 * r + 8 * s, 20 * s, WHITE, rx=9 * s))
        g.append(circle(cx, hy - r - 8 * s, 14 * s, WHITE))
    elif kind == "top":
        c = color or BLACK
        g.append(ellipse(cx, hy - 30 * s, r + 20 * s, 11 * s, c))
        g.append(rect(cx - 34 * s, hy - 120 * s, 68 * s, 90 * s, c, rx=6 * s))
        g.append(rect(cx - 34 * s, hy - 56 * s, 68 * s, 14 * s, RED, sw=5))
    elif kind == "astronaut":
        g.append(circle(cx, hy + 4 * s, r + 20 * s, "#DFF3FF", OUT, 8, opacity=0.45))
        g.append(path("M%s %s q%s %s %s %s" % _p(cx - 40 * s, hy - 24 * s, 14 * s, -30 * s, 44 * s, -36 * s),
                      "none", WHITE, 8 * s, opacity=0.8))
    elif kind == "clown":
        for sx in (-1, 1):
            g.append(circle(cx + sx * 50 * s, hy - 4 * s, 22 * s, color or ORANGE))
        g.append(circle(cx, hy + 14 * s, 11 * s, RED, OUT, 5))
    return g


def clown_nose(cx, fy, s=1.0):
    return [circle(cx, fy - 205 * s + 20 * s, 11 * s, RED, OUT, 5)]


def specs(cx, fy, s=1.0):
    """Round glasses and a white moustache for an old person(cx, fy, s=s)."""
    hy = fy - 205 * s + 6 * s
    g = []
    for sx in (-1, 1):
        g.append(circle(cx + sx * 16 * s, hy + 2 * s, 14 * s, "none", OUT, 5))
    g.append(line(cx - 3 * s, hy, cx + 3 * s, hy, OUT, 5))
    return g


def bird(cx, cy, color=BLUE, mood="happy", s=1.0, facing=1, perched=True, wing_up=False):
    """A round little bird centred at (cx, cy); perched on its feet at cy + 34 s."""
    d = facing
    g = [poly([(cx - d * 28 * s, cy - 2 * s), (cx - d * 58 * s, cy - 18 * s), (cx - d * 54 * s, cy + 10 * s)], color)]
    if perched:
        for sx in (-8, 8):
            g.append(line(cx + sx * s, cy + 24 * s, cx + sx * s, cy + 36 * s, ORANGE, 5))
    g.append(ellipse(cx, cy, 36 * s, 30 * s, color))
    g.append(ellipse(cx + d * 4 * s, cy + 10 * s, 20 * s, 14 * s, CREAM, None))
    if wing_up:
        g.append(path("M%s %s q%s %s %s %s q%s %s %s %s Z" % _p(cx - d * 6 * s, cy - 4 * s, -d * 20 * s, -40 * s,
                                                               -d * 40 * s, -44 * s, d * 10 * s, 30 * s,
                                                               d * 40 * s, 44 * s), color))
    else:
        g.append(ellipse(cx - d * 10 * s, cy + 2 * s, 18 * s, 12 * s, color))
    g.append(poly([(cx + d * 32 * s, cy - 10 * s), (cx + d * 50 * s, cy - 4 * s), (cx + d * 32 * s, cy + 2 * s)],
                  ORANGE, OUT, 4))
    g += face(cx + d * 12 * s, cy - 12 * s, mood, s * 0.42, blush=False, eye_dx=22)
    return g


def duck(cx, fy, color=YELLOW, mood="happy", s=1.0, facing=1, swim=False):
    d = facing
    g = []
    if not swim:
        for sx in (-10, 12):
            g += [line(cx + sx * s, fy - 20 * s, cx + sx * s, fy - 4 * s, ORANGE, 6),
                  ellipse(cx + sx * s + d * 8 * s, fy - 2 * s, 12 * s, 5 * s, ORANGE, OUT, 4)]
    g.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % _p(
        cx - d * 50 * s, fy - 70 * s, cx - d * 44 * s, fy - 16 * s, cx, fy - 18 * s,
        cx + d * 46 * s, fy - 20 * s, cx + d * 40 * s, fy - 56 * s, cx - d * 10 * s, fy - 58 * s,
        cx - d * 50 * s, fy - 70 * s), color))
    g.append(path("M%s %s q%s %s %s %s" % _p(cx - d * 20 * s, fy - 48 * s, d * 18 * s, 16 * s, d * 36 * s, 0),
                  "none", OUT, 5))
    hx, hy = cx + d * 26 * s, fy - 86 * s
    g.append(circle(hx, hy, 28 * s, color))
    g.append(path("M%s %s q%s %s %s %s q%s %s %s %s Z" % _p(hx + d * 20 * s, hy + 2 * s, d * 24 * s, -4 * s,
                                                           d * 30 * s, 6 * s, -d * 8 * s, 10 * s, -d * 30 * s, 4 * s),
                  ORANGE, OUT, 4))
    g += face(hx + d * 2 * s, hy - 6 * s, mood, s * 0.45, blush=True, eye_dx=22)
    return g


def hen(cx, fy, mood="happy", s=1.0, facing=1, color=WHITE):
    d = facing
    g = duck(cx, fy, color, mood, s, facing)
    hx, hy = cx + d * 26 * s, fy - 86 * s
    g.append(path("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s Z" % _p(
        hx - 12 * s, hy - 24 * s, -2 * s, -22 * s, 10 * s, -20 * s, 8 * s, -10 * s, 14 * s, 0,
        6 * s, 10 * s, -2 * s, 20 * s), RED, OUT, 4))
    g.append(ellipse(hx + d * 22 * s, hy + 14 * s, 6 * s, 9 * s, RED, OUT, 3))
    return g


def chick(cx, fy, mood="happy", s=1.0, facing=1):
    d = facing
    g = [line(cx - 6 * s, fy - 12 * s, cx - 6 * s, fy, ORANGE, 5), line(cx + 8 * s, fy - 12 * s, cx + 8 * s, fy,
                                                                       ORANGE, 5)]
    g.append(circle(cx, fy - 34 * s, 26 * s, YELLOW))
    g.append(poly([(cx + d * 22 * s, fy - 40 * s), (cx + d * 36 * s, fy - 34 * s), (cx + d * 22 * s, fy - 28 * s)],
                  ORANGE, OUT, 4))
    g += face(cx + d * 6 * s, fy - 42 * s, mood, s * 0.36, blush=False, eye_dx=22)
    return g


def rabbit(cx, fy, color=WHITE, mood="happy", s=1.0, facing=1, ears_down=False):
    d = facing
    g = [circle(cx - d * 44 * s, fy - 40 * s, 16 * s, WHITE)]
    g.append(ellipse(cx, fy - 44 * s, 44 * s, 40 * s, color))
    for sx in (-1, 1):
        g.append(ellipse(cx + sx * 22 * s, fy - 6 * s, 18 * s, 10 * s, color))
    hx, hy = cx + d * 14 * s, fy - 110 * s
    for sx in (-1, 1):
        if ears_down:
            g.append(ellipse(hx + sx * 42 * s, hy - 6 * s, 13 * s, 40 * s, color))
        else:
            g.append(ellipse(hx + sx * 18 * s, hy - 62 * s, 13 * s, 42 * s, color))
            g.append(ellipse(hx + sx * 18 * s, hy - 60 * s, 6 * s, 28 * s, PINK, None))
    g.append(ellipse(hx, hy, 42 * s, 38 * s, color))
    g += face(hx, hy - 4 * s, mood, s * 0.8, blush=True, eye_dx=18)
    return g


def mouse(cx, fy, color=GREY, mood="happy", s=1.0, facing=1):
    d = facing
    g = [path(qpath((cx - d * 40 * s, fy - 20 * s), (cx - d * 90 * s, fy - 10 * s), (cx - d * 96 * s, fy - 56 * s)),
              "none", OUT, 5)]
    g.append(ellipse(cx, fy - 32 * s, 44 * s, 30 * s, color))
    hx, hy = cx + d * 38 * s, fy - 52 * s
    g.append(circle(hx - d * 14 * s, hy - 30 * s, 20 * s, color))
    g.append(circle(hx - d * 14 * s, hy - 30 * s, 10 * s, PINK, None))
    g.append(ellipse(hx, hy, 30 * s, 26 * s, color))
    g.append(circle(hx + d * 28 * s, hy + 4 * s, 6 * s, PINK, OUT, 3))
    g += face(hx + d * 4 * s, hy - 6 * s, mood, s * 0.48, blush=False, eye_dx=20)
    return g


def bear(cx, fy, color="#B98150", mood="happy", s=1.0, panda=False, arms=None):
    """A sitting, big-headed bear (panda=True: black and white), feet at fy."""
    body = WHITE if panda else color
    limbs = BLACK if panda else color
    g = []
    for sx in (-1, 1):
        g.append(ellipse(cx + sx * 40 * s, fy - 16 * s, 26 * s, 18 * s, limbs))
    g.append(ellipse(cx, fy - 70 * s, 62 * s, 60 * s, body))
    if not panda:
        g.append(ellipse(cx, fy - 60 * s, 36 * s, 34 * s, CREAM, None))
    if arms is None:
        arms = [(cx - 70 * s, fy - 60 * s), (cx + 70 * s, fy - 60 * s)]
    for sx, a in zip((-1, 1), arms):
        g += limb([(cx + sx * 40 * s, fy - 100 * s), a], limbs, 26 * s)
    hy = fy - 170 * s
    for sx in (-1, 1):
        g.append(circle(cx + sx * 44 * s, hy - 40 * s, 20 * s, limbs))
    g.append(circle(cx, hy, 58 * s, body))
    if panda:
        for sx in (-1, 1):
            g.append(ellipse(cx + sx * 20 * s, hy, 15 * s, 19 * s, BLACK, None))
            g.append(circle(cx + sx * 20 * s, hy, 9 * s, WHITE, None))
    g.append(ellipse(cx, hy + 22 * s, 22 * s, 16 * s, CREAM if not panda else WHITE))
    g.append(ellipse(cx, hy + 14 * s, 9 * s, 6 * s, OUT, None))
    g += face(cx, hy - 2 * s, mood, s * 0.8, blush=not panda, eye_dx=24)
    return g


def penguin(cx, fy, mood="happy", s=1.0, facing=1, flap=False):
    d = facing
    g = []
    for sx in (-1, 1):
        g.append(ellipse(cx + sx * 20 * s, fy - 4 * s, 18 * s, 8 * s, ORANGE, OUT, 5))
    for sx in (-1, 1):
        tip = (cx + sx * 70 * s, fy - 120 * s) if flap else (cx + sx * 56 * s, fy - 50 * s)
        g.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % _p(cx + sx * 34 * s, fy - 110 * s, tip[0], tip[1] - 20 * s,
                                                               tip[0], tip[1], tip[0] - sx * 10 * s, tip[1] + 10 * s,
                                                               cx + sx * 36 * s, fy - 70 * s), BLACK))
    g.append(ellipse(cx, fy - 76 * s, 48 * s, 74 * s, BLACK))
    g.append(ellipse(cx + d * 4 * s, fy - 64 * s, 34 * s, 56 * s, WHITE, None))
    g.append(ellipse(cx + d * 4 * s, fy - 118 * s, 30 * s, 24 * s, WHITE, None))
    g.append(poly([(cx + d * 8 * s, fy - 112 * s), (cx + d * 30 * s, fy - 104 * s), (cx + d * 8 * s, fy - 98 * s)],
                  ORANGE, OUT, 4))
    g += face(cx + d * 4 * s, fy - 124 * s, mood, s * 0.55, blush=True, eye_dx=20)
    return g


def frog(cx, fy, mood="happy", s=1.0, color=GREEN):
    g = []
    for sx in (-1, 1):
        g.append(ellipse(cx + sx * 48 * s, fy - 12 * s, 28 * s, 12 * s, color))
    g.append(ellipse(cx, fy - 44 * s, 58 * s, 42 * s, color))
    for sx in (-1, 1):
        g.append(circle(cx + sx * 26 * s, fy - 88 * s, 20 * s, color))
        g.append(circle(cx + sx * 26 * s, fy - 90 * s, 12 * s, WHITE, None))
    g.append(ellipse(cx, fy - 36 * s, 34 * s, 20 * s, "#BFE5A8", None))
    if mood == "happy":
        for sx in (-1, 1):
            g.append(path("M%s %s q%s %s %s %s" % _p(cx + sx * 26 * s - 8 * s, fy - 88 * s, 8 * s, -10 * s, 16 * s, 0),
                          "none", OUT, 5))
        g.append(path("M%s %s Q%s %s %s %s" % _p(cx - 30 * s, fy - 62 * s, cx, fy - 40 * s, cx + 30 * s, fy - 62 * s),
                      "none", OUT, 5))
    else:
        for sx in (-1, 1):
            g.append(circle(cx + sx * 26 * s, fy - 88 * s, 6 * s, OUT, None))
        g.append(path("M%s %s Q%s %s %s %s" % _p(cx - 20 * s, fy - 50 * s, cx, fy - 62 * s, cx + 20 * s, fy - 50 * s),
                      "none", OUT, 5))
        g += sweat(cx + 60 * s, fy - 100 * s, 0.7 * s)
    return g


def pig(cx, fy, mood="happy", s=1.0, facing=1, color=PINK):
    d = facing
    g = [path("M%s %s q%s %s %s %s q%s %s %s %s" % _p(cx - d * 60 * s, fy - 64 * s, -d * 20 * s, -6 * s, -d * 14 * s,
                                                     -20 * s, d * 10 * s, -8 * s, d * 2 * s, -16 * s),
              "none", OUT, 5)]
    for lx in (-36, -14, 18, 40):
        g += limb([(cx + d * lx * s, fy - 40 * s), (cx + d * lx * s, fy - 6 * s)], color, 16 * s)
    g.append(ellipse(cx, fy - 58 * s, 64 * s, 40 * s, color))
    hx, hy = cx + d * 58 * s, fy - 84 * s
    for sx in (-1, 1):
        g.append(poly([(hx + sx * 30 * s, hy - 20 * s), (hx + sx * 34 * s, hy - 52 * s), (hx + sx * 8 * s, hy - 34 * s)],
                      color))
    g.append(circle(hx, hy, 38 * s, color))
    g.append(ellipse(hx + d * 22 * s, hy + 14 * s, 16 * s, 12 * s, "#F49AB0"))
    for sx in (-1, 1):
        g.append(circle(hx + d * 22 * s + sx * 5 * s, hy + 14 * s, 3 * s, OUT, None))
    g += face(hx - d * 6 * s, hy - 8 * s, mood, s * 0.6, blush=False, eye_dx=20)[:4 if mood != "happy" else 2]
    return g


def cow(cx, fy, mood="happy", s=1.0, facing=1):
    d = facing
    g = [limb([(cx - d * 62 * s, fy - 90 * s), (cx - d * 76 * s, fy - 40 * s)], WHITE, 8 * s)[0],
         limb([(cx - d * 62 * s, fy - 90 * s), (cx - d * 76 * s, fy - 40 * s)], WHITE, 8 * s)[1]]
    for lx in (-48, -24, 26, 50):
        g += limb([(cx + d * lx * s, fy - 50 * s), (cx + d * lx * s, fy - 6 * s)], WHITE, 18 * s)
        g.append(rect(cx + d * lx * s - 11 * s, fy - 14 * s, 22 * s, 14 * s, DARK, rx=4, sw=5))
    g.append(rect(cx - 76 * s, fy - 136 * s, 152 * s, 92 * s, WHITE, rx=40 * s))
    g.append(ellipse(cx - d * 24 * s, fy - 104 * s, 26 * s, 20 * s, BLACK, None))
    g.append(ellipse(cx + d * 30 * s, fy - 76 * s, 18 * s, 14 * s, BLACK, None))
    hx, hy = cx + d * 84 * s, fy - 142 * s
    for sx in (-1, 1):
        g.append(path("M%s %s q%s %s %s %s" % _p(hx + sx * 24 * s, hy - 30 * s, sx * 6 * s, -20 * s, sx * 20 * s, -24 * s),
                      "none", OUT, 14 * s))
        g.append(path("M%s %s q%s %s %s %s" % _p(hx + sx * 24 * s, hy - 30 * s, sx * 6 * s, -20 * s, sx * 20 * s, -24 * s),
                      "none", CREAM, 7 * s))
        g.append(ellipse(hx + sx * 48 * s, hy - 10 * s, 18 * s, 10 * s, WHITE))
    g.append(ellipse(hx, hy, 40 * s, 44 * s, WHITE))
    g.append(ellipse(hx, hy + 28 * s, 34 * s, 20 * s, PINK))
    for sx in (-1, 1):
        g.append(circle(hx + sx * 12 * s, hy + 28 * s, 4 * s, OUT, None))
    g += face(hx, hy - 16 * s, mood, s * 0.62, blush=False, eye_dx=24)[:4 if mood != "happy" else 2]
    return g


def monkey(cx, fy, mood="happy", s=1.0, arms=None, color="#A8774E"):
    """A monkey standing with feet at fy; arms: hand points (left, right)."""
    g = [path(qpath((cx + 30 * s, fy - 40 * s), (cx + 110 * s, fy - 30 * s), (cx + 96 * s, fy - 110 * s)), "none", OUT,
              16 * s),
         path(qpath((cx + 30 * s, fy - 40 * s), (cx + 110 * s, fy - 30 * s), (cx + 96 * s, fy - 110 * s)), "none", color,
              8 * s)]
    for sx in (-1, 1):
        g += limb([(cx + sx * 18 * s, fy - 50 * s), (cx + sx * 26 * s, fy - 8 * s)], color, 20 * s)
    g.append(ellipse(cx, fy - 74 * s, 42 * s, 46 * s, color))
    g.append(ellipse(cx, fy - 66 * s, 26 * s, 30 * s, CREAM, None))
    if arms is None:
        arms = [(cx - 64 * s, fy - 50 * s), (cx + 64 * s, fy - 50 * s)]
    for sx, a in zip((-1, 1), arms):
        g += limb([(cx + sx * 30 * s, fy - 100 * s), a], color, 18 * s)
        g.append(circle(a[0], a[1], 11 * s, CREAM, OUT, 5))
    hy = fy - 160 * s
    for sx in (-1, 1):
        g.append(circle(cx + sx * 50 * s, hy, 18 * s, CREAM))
    g.append(circle(cx, hy, 46 * s, color))
    g.append(path("M%s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s Z" % _p(cx - 34 * s, hy + 4 * s, 0, -34 * s, 34 * s,
                                                                        -24 * s, 34 * s, -10 * s, 34 * s, 24 * s,
                                                                        0, 44 * s, -68 * s, 0), CREAM, None))
    g += face(cx, hy + 2 * s, mood, s * 0.75, blush=True, eye_dx=17)
    return g


def owl(cx, fy, mood="happy", s=1.0, color="#B98150"):
    g = []
    for sx in (-1, 1):
        g.append(line(cx + sx * 14 * s, fy - 10 * s, cx + sx * 14 * s, fy + 4 * s, ORANGE, 6))
    g.append(ellipse(cx, fy - 60 * s, 50 * s, 62 * s, color))
    for sx in (-1, 1):
        g.append(poly([(cx + sx * 26 * s, fy - 112 * s), (cx + sx * 44 * s, fy - 146 * s), (cx + sx * 46 * s, fy - 100 * s)],
                      color))
        g.append(ellipse(cx + sx * 44 * s, fy - 56 * s, 14 * s, 30 * s, "#9A6A42"))
    g.append(ellipse(cx, fy - 44 * s, 30 * s, 30 * s, CREAM, None))
    for sx in (-1, 1):
        g.append(circle(cx + sx * 20 * s, fy - 92 * s, 20 * s, WHITE))
    g.append(poly([(cx - 8 * s, fy - 80 * s), (cx + 8 * s, fy - 80 * s), (cx, fy - 66 * s)], ORANGE, OUT, 4))
    g += face(cx, fy - 94 * s, mood, s * 0.7, blush=False, eye_dx=28)[:4 if mood != "happy" else 2]
    return g


def turtle(cx, fy, mood="happy", s=1.0, facing=1, shell=GREEN):
    d = facing
    g = []
    for lx in (-40, 36):
        g.append(ellipse(cx + d * lx * s, fy - 10 * s, 18 * s, 12 * s, "#B9D98A"))
    hx, hy = cx + d * 74 * s, fy - 40 * s
    g.append(ellipse(hx, hy, 28 * s, 24 * s, "#B9D98A"))
    g.append(path("M%s %s A%s %s 0 0 1 %s %s Z" % _p(cx - 64 * s, fy - 14 * s, 64 * s, 60 * s, cx + 64 * s, fy - 14 * s),
                  shell))
    g.append(path("M%s %s l%s %s l%s %s l%s %s Z" % _p(cx - 20 * s, fy - 44 * s, 20 * s, -20 * s, 20 * s, 20 * s,
                                                      -20 * s, 20 * s), "none", OUT, 5))
    g.append(rect(cx - 66 * s, fy - 22 * s, 132 * s, 14 * s, "#5E9E50", rx=7 * s, sw=6))
    g += face(hx + d * 4 * s, hy - 6 * s, mood, s * 0.45, blush=True, eye_dx=18)
    return g


def squirrel(cx, fy, mood="happy", s=1.0, facing=1, color="#D9884E"):
    d = facing
    g = [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % _p(
        cx - d * 20 * s, fy - 20 * s, cx - d * 110 * s, fy - 10 * s, cx - d * 110 * s, fy - 160 * s,
        cx - d * 50 * s, fy - 150 * s, cx - d * 90 * s, fy - 120 * s, cx - d * 70 * s, fy - 50 * s,
        cx - d * 20 * s, fy - 40 * s), color)]
    g.append(ellipse(cx, fy - 40 * s, 34 * s, 36 * s, color))
    g.append(ellipse(cx + d * 6 * s, fy - 34 * s, 18 * s, 22 * s, CREAM, None))
    hx, hy = cx + d * 16 * s, fy - 96 * s
    for sx in (-1, 1):
        g.append(poly([(hx + sx * 22 * s, hy - 18 * s), (hx + sx * 26 * s, hy - 48 * s), (hx + sx * 4 * s, hy - 30 * s)],
                      color))
    g.append(circle(hx, hy, 32 * s, color))
    g += face(hx, hy - 2 * s, mood, s * 0.6, blush=True, eye_dx=20)
    return g


def lion(cx, fy, mood="happy", s=1.0):
    g = [path(qpath((cx + 40 * s, fy - 30 * s), (cx + 120 * s, fy - 20 * s), (cx + 110 * s, fy - 90 * s)), "none", OUT,
              14 * s),
         path(qpath((cx + 40 * s, fy - 30 * s), (cx + 120 * s, fy - 20 * s), (cx + 110 * s, fy - 90 * s)), "none", YELLOW,
              7 * s),
         circle(cx + 112 * s, fy - 96 * s, 12 * s, ORANGE)]
    for sx in (-1, 1):
        g.append(ellipse(cx + sx * 34 * s, fy - 12 * s, 22 * s, 14 * s, YELLOW))
    g.append(ellipse(cx, fy - 64 * s, 56 * s, 58 * s, YELLOW))
    hy = fy - 150 * s
    for i in range(12):
        a = i * math.pi / 6
        g.append(circle(cx + math.cos(a) * 58 * s, hy + math.sin(a) * 58 * s, 26 * s, ORANGE))
    g.append(circle(cx, hy, 60 * s, ORANGE, None))
    g.append(circle(cx, hy, 48 * s, YELLOW))
    g.append(ellipse(cx, hy + 14 * s, 8 * s, 6 * s, OUT, None))
    g += face(cx, hy - 4 * s, mood, s * 0.72, blush=True, eye_dx=22)
    return g


def horse(cx, fy, color="#C9925E", mane="#6B4A34", mood="happy", s=1.0, facing=1, horn=False):
    d = facing
    g = [path("M%s %s q%s %s %s %s" % _p(cx - d * 70 * s, fy - 130 * s, -d * 40 * s, 10 * s, -d * 36 * s, 70 * s),
              "none", OUT, 22 * s),
         path("M%s %s q%s %s %s %s" % _p(cx - d * 70 * s, fy - 130 * s, -d * 40 * s, 10 * s, -d * 36 * s, 70 * s),
              "none", mane, 12 * s)]
    for lx in (-52, -30, 34, 56):
        g += limb([(cx + d * lx * s, fy - 90 * s), (cx + d * lx * s, fy - 8 * s)], color, 18 * s)
        g.append(rect(cx + d * lx * s - 12 * s, fy - 14 * s, 24 * s, 14 * s, DARK, rx=4, sw=5))
    g.append(ellipse(cx, fy - 124 * s, 84 * s, 42 * s, color))
    g += limb([(cx + d * 54 * s, fy - 140 * s), (cx + d * 84 * s, fy - 210 * s)], color, 44 * s)
    hx, hy = cx + d * 100 * s, fy - 226 * s
    g.append(poly([(hx - d * 10 * s, hy - 40 * s), (hx - d * 4 * s, hy - 70 * s), (hx + d * 10 * s, hy - 38 * s)], color))
    if horn:
        g.append(poly([(hx + d * 4 * s, hy - 36 * s), (hx + d * 20 * s, hy - 96 * s), (hx + d * 24 * s, hy - 34 * s)],
                      GOLD))
    g.append(ellipse(hx + d * 14 * s, hy, 40 * s, 34 * s, color))
    g.append(ellipse(hx + d * 40 * s, hy + 14 * s, 22 * s, 18 * s, "#E8C3A0"))
    g.append(path("M%s %s q%s %s %s %s" % _p(hx - d * 20 * s, hy - 40 * s, -d * 30 * s, 20 * s, -d * 40 * s, 70 * s),
                  "none", mane, 14 * s))
    g += face(hx + d * 10 * s, hy - 8 * s, mood, s * 0.55, blush=True, eye_dx=18)
    return g


def robot(cx, fy, color=METAL, mood="happy", s=1.0, arms=None, screen="#BFEAF5"):
    g = []
    for sx in (-1, 1):
        g += limb([(cx + sx * 22 * s, fy - 60 * s), (cx + sx * 24 * s, fy - 10 * s)], DARK, 18 * s)
        g.append(rect(cx + sx * 24 * s - 20 * s, fy - 16 * s, 40 * s, 16 * s, DARK, rx=6 * s, sw=5))
    if arms is None:
        arms = [(cx - 80 * s, fy - 80 * s), (cx + 80 * s, fy - 80 * s)]
    for sx, a in zip((-1, 1), arms):
        g += limb([(cx + sx * 50 * s, fy - 130 * s), a], DARK, 14 * s)
        g.append(circle(a[0], a[1], 14 * s, color))
    g.append(rect(cx - 56 * s, fy - 170 * s, 112 * s, 112 * s, color, rx=18 * s))
    g.append(circle(cx, fy - 114 * s, 16 * s, RED, OUT, 5))
    g.append(line(cx, fy - 260 * s, cx, fy - 294 * s, OUT, 6))
    g.append(circle(cx, fy - 298 * s, 10 * s, YELLOW, OUT, 5))
    g.append(rect(cx - 60 * s, fy - 264 * s, 120 * s, 88 * s, color, rx=22 * s))
    g.append(rect(cx - 46 * s, fy - 252 * s, 92 * s, 62 * s, screen, rx=14 * s, sw=5))
    g += face(cx, fy - 228 * s, mood, s * 0.7, blush=False, eye_dx=22)
    return g


def alien(cx, fy, color=MINT, mood="happy", s=1.0, arms=None):
    g = []
    for sx in (-1, 1):
        g += limb([(cx + sx * 16 * s, fy - 50 * s), (cx + sx * 20 * s, fy - 8 * s)], color, 16 * s)
    if arms is None:
        arms = [(cx - 60 * s, fy - 60 * s), (cx + 60 * s, fy - 60 * s)]
    for sx, a in zip((-1, 1), arms):
        g += limb([(cx + sx * 24 * s, fy - 86 * s), a], color, 14 * s)
    g.append(ellipse(cx, fy - 76 * s, 34 * s, 40 * s, color))
    hy = fy - 160 * s
    for sx in (-1, 1):
        g.append(line(cx + sx * 18 * s, hy - 40 * s, cx + sx * 34 * s, hy - 84 * s, OUT, 6))
        g.append(circle(cx + sx * 34 * s, hy - 88 * s, 10 * s, PINK, OUT, 5))
    g.append(ellipse(cx, hy, 56 * s, 48 * s, color))
    g += face(cx, hy - 4 * s, mood, s * 0.9, blush=True, eye_dx=20)
    return g


def snowman(cx, fy, mood="happy", s=1.0, arms=(True, True), scarf=RED, hat_on=True):
    g = [circle(cx, fy - 80 * s, 84 * s, SNOW), circle(cx, fy - 214 * s, 62 * s, SNOW)]
    for i, sx in enumerate((-1, 1)):
        if arms[i]:
            g += limb([(cx + sx * 50 * s, fy - 220 * s), (cx + sx * 130 * s, fy - 280 * s)], BROWN, 10 * s)
            g.append(line(cx + sx * 110 * s, fy - 268 * s, cx + sx * 118 * s, fy - 300 * s, OUT, 6))
    for y in (-190, -150, -110):
        g.append(circle(cx, fy + y * s + 40 * s, 7 * s, OUT, None))
    hy = fy - 320 * s
    g.append(circle(cx, hy, 52 * s, SNOW))
    g.append(path("M%s %s L%s %s L%s %s Z" % _p(cx, hy + 2 * s, cx + 44 * s, hy + 12 * s, cx, hy + 16 * s), ORANGE,
                  OUT, 4))
    g.append(rect(cx - 54 * s, fy - 280 * s, 108 * s, 22 * s, scarf, rx=10 * s, sw=6))
    g.append(rect(cx + 18 * s, fy - 266 * s, 22 * s, 56 * s, scarf, rx=8 * s, sw=6))
    if hat_on:
        g.append(rect(cx - 56 * s, hy - 50 * s, 112 * s, 14 * s, BLACK, rx=6 * s))
        g.append(rect(cx - 36 * s, hy - 110 * s, 72 * s, 64 * s, BLACK, rx=6 * s))
    g += face(cx, hy - 16 * s, mood, s * 0.7, blush=True, eye_dx=22)
    return g


# ---------------------------------------------------------------- props and places

def stars(pts, r=10, color=YELLOW):
    g = []
    for x, y in pts:
        g += sparkle(x, y, r, color)
    return g


def moon(cx, cy, r=44):
    return [circle(cx, cy, r, "#FFF1B0", OUT, 6), circle(cx - r * 0.3, cy - r * 0.2, r * 0.18, "#F2E08A", None),
            circle(cx + r * 0.25, cy + r * 0.3, r * 0.12, "#F2E08A", None)]


def bush(cx, fy, w=140, color=GRASS2):
    return [circle(cx - w * 0.3, fy - w * 0.22, w * 0.3, color), circle(cx + w * 0.3, fy - w * 0.22, w * 0.3, color),
            circle(cx, fy - w * 0.38, w * 0.36, color), rect(cx - w * 0.5, fy - w * 0.2, w, w * 0.2, color, stroke=None)]


def rock(cx, fy, w=120, h=70, color=STONE):
    return [path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % _p(cx - w / 2, fy, cx - w / 2, fy - h, cx, fy - h,
                                                          cx + w / 2, fy - h, cx + w / 2, fy), color)]


def house(x, y, w, h, wall="#F6E3C6", roof=CORAL, door=WOOD2, window=SKY, roof_h=None):
    """A house whose wall's top-left is (x, y)."""
    rh = roof_h or h * 0.55
    g = [rect(x, y, w, h, wall), poly([(x - 24, y + 6), (x + w / 2, y - rh), (x + w + 24, y + 6)], roof)]
    g.append(rect(x + w / 2 - 34, y + h - 112, 68, 112, door, rx=10))
    g.append(circle(x + w / 2 + 20, y + h - 56, 6, YELLOW, OUT, 4))
    if w > 200:
        g.append(rect(x + 22, y + 28, 56, 56, window, rx=8, sw=6))
        g.append(rect(x + w - 78, y + 28, 56, 56, window, rx=8, sw=6))
    return g


def room(wall="#F6E3C6", floor="#D9B48A", floor_y=700, skirting=WHITE):
    g = [rect(0, 0, 960, floor_y, wall, stroke=None)]
    g.append(rect(0, floor_y, 960, 960 - floor_y, floor, stroke=None))
    for x in range(0, 960, 160):
        g.append(line(x + (40 if (x // 160) % 2 else 0), floor_y + 10, x + (40 if (x // 160) % 2 else 0), 960,
                      "#C9A27A", 4))
    g.append(rect(-10, floor_y - 18, 980, 22, skirting))
    return g


def window_frame(x, y, w, h, sky=SKY, night=False):
    g = [rect(x, y, w, h, NIGHT if night else sky, rx=8)]
    if night:
        g += stars([(x + w * 0.3, y + h * 0.3), (x + w * 0.7, y + h * 0.6)], 8)
    else:
        g += cloud(x + w * 0.5, y + h * 0.45, 0.45)
    g += [line(x + w / 2, y, x + w / 2, y + h, OUT, 7), line(x, y + h / 2, x + w, y + h / 2, OUT, 7)]
    return g


def table(x, y, w, legs=(True, True), color=WOOD, h=150):
    """A table top at (x, y) of width w with legs reaching y + h."""
    g = []
    for i, lx in enumerate((x + 30, x + w - 30)):
        if legs[i]:
            g += limb([(lx, y + 20), (lx, y + h)], WOOD2, 18)
    g.append(rect(x, y, w, 26, color, rx=8))
    return g


def night_sky(horizon=700, ground="#6E9A6A", moon_at=(780, 160)):
    g = [rect(0, 0, 960, 960, NIGHT, stroke=None)]
    g += stars([(120, 120), (260, 220), (420, 90), (600, 200), (880, 300), (200, 380), (700, 400)], 9)
    g += moon(*moon_at)
    g.append(path("M0 %d Q480 %d 960 %d V960 H0 Z" % (horizon, horizon - 26, horizon), ground, OUT, 8))
    return g


def snow_ground(horizon=690, sky="#DDEFF8", hills=True):
    g = [rect(0, 0, 960, 960, sky, stroke=None)]
    if hills:
        g.append(path("M0 %d Q220 %d 460 %d T960 %d V960 H0 Z" % (horizon - 10, horizon - 130, horizon - 40,
                                                                   horizon - 80), SNOW2, None))
    g.append(path("M0 %d Q480 %d 960 %d V960 H0 Z" % (horizon, horizon - 26, horizon), SNOW, OUT, 8))
    return g


def snowflakes(pts, r=8):
    g = []
    for x, y in pts:
        for a in (0, 60, 120):
            t = math.radians(a)
            g.append(line(x - r * math.cos(t), y - r * math.sin(t), x + r * math.cos(t), y + r * math.sin(t),
                          WHITE, 4))
    return g


def beach(horizon=560, shore=700):
    g = [rect(0, 0, 960, 960, SKY, stroke=None)]
    g.append(rect(0, horizon, 960, shore - horizon + 30, WATER, stroke=None))
    g.append(line(0, horizon, 960, horizon, OUT, 6))
    g.append(path("M0 %d Q480 %d 960 %d V960 H0 Z" % (shore, shore - 30, shore + 10), SAND, OUT, 8))
    return g


def space_sky():
    g = [rect(0, 0, 960, 960, SPACE, stroke=None)]
    g += stars([(100, 120), (300, 80), (520, 160), (760, 90), (880, 260), (180, 420), (640, 380), (420, 520),
                (840, 600), (120, 700), (560, 760)], 8, "#FFF1B0")
    return g


def underwater(floor=820):
    g = [rect(0, 0, 960, 960, SEA_DEEP, stroke=None)]
    g.append(rect(0, 0, 960, 70, WATER, stroke=None))
    g.append(path("M0 %d Q480 %d 960 %d V960 H0 Z" % (floor, floor - 30, floor), SAND, OUT, 8))
    for x, y, r in ((140, 300, 10), (160, 250, 7), (820, 420, 12), (800, 360, 8), (480, 180, 8)):
        g.append(circle(x, y, r, "#CFEFFA", OUT, 4, opacity=0.8))
    return g


def seaweed(x, fy, h=160, color=GREEN):
    return [path("M%s %s q%s %s %s %s t%s %s t%s %s" % _p(x, fy, -30, -h / 4, 0, -h / 2, 0, -h / 2 + h / 4, 0, -h / 4),
                 "none", OUT, 20), path("M%s %s q%s %s %s %s t%s %s t%s %s" % _p(x, fy, -30, -h / 4, 0, -h / 2, 0,
                                                                              -h / 2 + h / 4, 0, -h / 4),
                                          "none", color, 10)]


def city(horizon=700, sky=SKY, road="#9A9AA4"):
    g = [rect(0, 0, 960, 960, sky, stroke=None)]
    for x, w, h, c in ((20, 150, 320, "#C9D3E0"), (190, 120, 420, "#B8C4D6"), (330, 170, 280, "#D6DEE8"),
                       (520, 130, 380, "#C2CCDC"), (670, 160, 300, "#D0D8E4"), (850, 120, 360, "#BAC6D8")):
        g.append(rect(x, horizon - h, w, h + 20, c, stroke=None))
        for wy in range(horizon - h + 30, horizon - 40, 70):
            for wx in range(x + 20, x + w - 30, 50):
                g.append(rect(wx, wy, 26, 34, "#EEF3F8", stroke=None))
    g.append(rect(0, horizon, 960, 960 - horizon, road, OUT, 8))
    g.append(rect(-10, horizon, 980, 50, "#D8D4CC", OUT, 8))
    for x in range(40, 960, 160):
        g.append(rect(x, horizon + 140, 80, 14, WHITE, stroke=None))
    return g


def tent_stripes(color=RED, other=WHITE, floor_y=720):
    """Inside a circus tent: stripes fanning from the top, a ring floor."""
    g = [rect(0, 0, 960, 960, other, stroke=None)]
    for i in range(-6, 7, 2):
        g.append(poly([(480, -60), (480 + i * 110, floor_y), (480 + (i + 1) * 110, floor_y)], color, None))
    g.append(path("M0 %d Q480 %d 960 %d V960 H0 Z" % (floor_y, floor_y - 20, floor_y), "#E9C48E", OUT, 8))
    g.append(ellipse(480, floor_y + 120, 380, 70, "none", RED, 14))
    return g


def desert(horizon=700):
    g = [rect(0, 0, 960, 960, "#FBE3C0", stroke=None)]
    g.append(path("M0 %d Q240 %d 480 %d T960 %d V960 H0 Z" % (horizon - 20, horizon - 110, horizon - 40,
                                                               horizon - 70), "#F0C68E", None))
    g.append(path("M0 %d Q480 %d 960 %d V960 H0 Z" % (horizon, horizon - 26, horizon), "#E8B478", OUT, 8))
    return g


def mountains(horizon=700, snow=True):
    g = []
    for x0, x1, peak, c in ((-100, 460, 260, "#B6C2D6"), (300, 900, 200, "#A8B6CC"), (620, 1100, 300, "#BCC8DA")):
        top = ((x0 + x1) / 2, peak)
        g.append(poly([(x0, horizon), top, (x1, horizon)], c, None))
        if snow:
            t = 0.22
            g.append(poly([(top[0] - (top[0] - x0) * t, peak + (horizon - peak) * t), top,
                           (top[0] + (x1 - top[0]) * t, peak + (horizon - peak) * t),
                           (top[0], peak + (horizon - peak) * t * 0.7)], WHITE, None))
    return g


def cake(cx, fy, w=220, h=120, color=PINK, cream=WHITE):
    g = [rect(cx - w / 2, fy - h, w, h, color, rx=16)]
    g.append(path("M%s %s h%s v%s q%s %s %s %s q%s %s %s %s q%s %s %s %s q%s %s %s %s Z" % _p(
        cx - w / 2, fy - h + 6, w, 24, -w / 8, 26, -w / 4, 0, -w / 8, 26, -w / 4, 0, -w / 8, 26, -w / 4, 0,
        -w / 8, 26, -w / 4, 0), cream, OUT, 6))
    return g


def cup(cx, fy, color=BLUE, w=90, h=100, handle=True):
    g = []
    if handle:
        g.append(path("M%s %s q%s %s %s %s" % _p(cx + w / 2 - 4, fy - h + 24, 46, 0, 0, h * 0.6), "none", OUT, 22))
        g.append(path("M%s %s q%s %s %s %s" % _p(cx + w / 2 - 4, fy - h + 24, 46, 0, 0, h * 0.6), "none", color, 10))
    g.append(path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % _p(cx - w / 2, fy - h, cx - w / 2 + 8, fy - 12, cx, fy,
                                                            cx + w / 2 - 8, fy - 12, cx + w / 2, fy - h), color))
    return g


def book(x, y, w, h, color):
    return [rect(x, y, w, h, color, rx=4, sw=6), line(x + 6, y + 14, x + w - 6, y + 14, OUT, 4),
            line(x + 6, y + h - 14, x + w - 6, y + h - 14, OUT, 4)]


def lamp_post(x, fy, h=420, lit=True):
    g = limb([(x, fy), (x, fy - h)], DARK, 16)
    g += [rect(x - 30, fy - h - 60, 60, 70, "#FFF1B0" if lit else "#D8D4CC", rx=12)]
    g.append(poly([(x - 40, fy - h - 56), (x, fy - h - 96), (x + 40, fy - h - 56)], DARK))
    return g


def boat(cx, wy, w=300, color=CORAL, h=90):
    """A rowing boat floating with its waterline at wy."""
    return [path("M%s %s H%s L%s %s Q%s %s %s %s Z" % _p(cx - w / 2, wy - h / 2, cx + w / 2, cx + w / 2 - 50, wy + h / 2,
                                                        cx, wy + h / 2 + 10, cx - w / 2 + 50, wy + h / 2), color),
            line(cx - w / 2 + 20, wy - h / 2 + 22, cx + w / 2 - 20, wy - h / 2 + 22, WHITE, 8)]


def car(cx, fy, color=RED, w=300, mood=None):
    """A little car standing on fy, w wide."""
    k = w / 300.0
    g = [path("M%s %s L%s %s L%s %s L%s %s Z" % _p(cx - 90 * k, fy - 110 * k, cx - 60 * k, fy - 170 * k,
                                                  cx + 60 * k, fy - 170 * k, cx + 100 * k, fy - 110 * k), color)]
    g.append(path("M%s %s L%s %s L%s %s L%s %s Z" % _p(cx - 70 * k, fy - 112 * k, cx - 50 * k, fy - 154 * k,
                                                      cx + 50 * k, fy - 154 * k, cx + 76 * k, fy - 112 * k), SKY,
                  OUT, 6))
    g.append(rect(cx - w / 2, fy - 120 * k, w, 80 * k, color, rx=26 * k))
    g.append(circle(cx + w / 2 - 18 * k, fy - 94 * k, 10 * k, YELLOW, OUT, 4))
    for sx in (-1, 1):
        g.append(circle(cx + sx * w * 0.3, fy - 34 * k, 34 * k, DARK))
        g.append(circle(cx + sx * w * 0.3, fy - 34 * k, 12 * k, METAL, OUT, 5))
    if mood:
        g += face(cx, fy - 86 * k, mood, 0.55 * k, blush=False, eye_dx=30)
    return g


def campfire(cx, fy, lit=True):
    g = [limb([(cx - 60, fy - 4), (cx + 60, fy - 24)], WOOD2, 18)[0], limb([(cx - 60, fy - 4), (cx + 60, fy - 24)], WOOD2, 18)[1]]
    g += limb([(cx + 60, fy - 4), (cx - 60, fy - 24)], BROWN, 18)
    if lit:
        g.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % _p(cx - 40, fy - 20, cx - 50, fy - 80, cx, fy - 130,
                                                                            cx + 6, fy - 80, cx + 24, fy - 96,
                                                                            cx + 50, fy - 60, cx + 40, fy - 20), ORANGE))
        g.append(path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % _p(cx - 20, fy - 22, cx - 20, fy - 60, cx, fy - 80,
                                                               cx + 22, fy - 56, cx + 20, fy - 22), YELLOW, OUT, 5))
    return g


def dolphin(cx, cy, mood="happy", s=1.0, facing=1, angle=0, color="#8FB7D6"):
    """A dolphin centred at (cx, cy), nose towards `facing`, turned by `angle` degrees."""
    d = facing
    g = [path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % _p(
        cx + d * 110 * s, cy, cx + d * 40 * s, cy - 50 * s, cx - d * 60 * s, cy - 30 * s,
        cx - d * 100 * s, cy - 20 * s, cx - d * 120 * s, cy - 40 * s, cx - d * 110 * s, cy + 10 * s,
        cx - d * 60 * s, cy + 20 * s, cx + d * 40 * s, cy + 30 * s, cx + d * 110 * s, cy), color)]
    g.append(path("M%s %s l%s %s l%s %s Z" % _p(cx - d * 10 * s, cy - 36 * s, -d * 30 * s, -40 * s, -d * 20 * s,
                                                38 * s), color))
    g.append(path("M%s %s q%s %s %s %s" % _p(cx - d * 110 * s, cy - 10 * s, -d * 30 * s, -30 * s, -d * 50 * s, -10 * s),
                  color, OUT, SW))
    g.append(path("M%s %s q%s %s %s %s" % _p(cx - d * 110 * s, cy - 10 * s, -d * 30 * s, 30 * s, -d * 50 * s, 20 * s),
                  color, OUT, SW))
    g.append(path("M%s %s Q%s %s %s %s" % _p(cx + d * 100 * s, cy + 4 * s, cx, cy + 26 * s, cx - d * 80 * s, cy + 6 * s),
                  "none", WHITE, 8 * s, opacity=0.7))
    g += face(cx + d * 56 * s, cy - 10 * s, mood, 0.45 * s, blush=True, eye_dx=16)
    return turned(g, angle, cx, cy)
