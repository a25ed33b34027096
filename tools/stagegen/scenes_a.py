"""Stages 25-49."""
import math

from qb import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403


def can(x, y):
    """A tin can telephone held at (x, y)."""
    return [rect(x - 18, y - 26, 36, 52, METAL, rx=6, sw=6), line(x - 18, y - 12, x + 18, y - 12, OUT, 4),
            line(x - 18, y + 12, x + 18, y + 12, OUT, 4)]


# ---------------------------------------------------------------- 25
def s25():
    line_pts = [(294, 436), (676, 474)]

    def scene(ok):
        g = sky_and_ground(760, hills=False)
        g += cloud(480, 130, 0.8) + sun(480, 260, 34)
        g += tufts([(400, 860), (560, 880), (480, 800)])
        g += [rect(40, 250, 300, 520, "#F6E3C6"), poly([(20, 258), (190, 120), (360, 258)], CORAL)]
        g += [rect(620, 300, 300, 470, "#DDE8F4"), poly([(600, 308), (770, 180), (940, 308)], TEAL)]
        g += [rect(110, 330, 170, 170, "#8A6F5A", rx=6), rect(690, 370, 170, 170, "#8A6F5A", rx=6)]
        mood = "happy" if ok else "worry"
        g += person(190, 600, YELLOW, SKINS[0], HAIRS[1], mood, hands=[(150, 500), (270, 440)], s=0.9,
                    style="pony", marks=False)
        g += person(770, 640, MINT, SKINS[2], HAIRS[2], mood, hands=[(690, 480), (820, 540)], s=0.9,
                    style="cap", flip=True, marks=False)
        g += [rect(40, 500, 300, 270, "#F6E3C6"), rect(620, 540, 300, 230, "#DDE8F4")]
        g += [rect(96, 494, 198, 20, WHITE, rx=6), rect(676, 534, 198, 20, WHITE, rx=6)]
        g += [rect(150, 620, 80, 150, WOOD2, rx=10), rect(730, 640, 80, 130, WOOD2, rx=10)]
        if ok:
            g.append(line(*line_pts[0], *line_pts[1], OUT, 5))
        g += can(282, 440) + can(688, 476)
        if ok:
            g += note(440, 330) + note(530, 360, 0.8) + heart(480, 560, 0.7)
        else:
            g += bang(120, 200) + sweat(850, 380)
        return g
    return stage("Tin can telephone", scene(False), scene(True), line_pts,
                 "The tin can phone has no string! Draw it.", "Hello, neighbour! Can you hear me?",
                 ("two windows", "string", "two children"))


# ---------------------------------------------------------------- 26
def s26():
    curve = quad((262, 640), (480, 1040), (698, 640), 16)

    def scene(ok):
        g = sky_and_ground(640, ground="#C9C3BD", hills=False)
        g += cloud(220, 150) + cloud(740, 120, 0.8) + sun(860, 250, 34)
        g += [rect(60, 380, 840, 240, "#E8D3B0", stroke=None), line(60, 380, 900, 380, OUT, 6)]
        for x in range(120, 900, 140):
            g.append(rect(x, 420, 90, 60, SKY, rx=8, sw=6))
        for i, (x, y) in enumerate(((380, 880), (470, 880), (560, 880))):
            g.append(rect(x, y - 26, 80, 52, "none", stroke="#FFFFFF", sw=6))
        mood = "happy" if ok else "worry"
        g += person(180, 860, PINK, SKINS[1], HAIRS[0], mood, hands=[(130, 760), (262, 640)], style="pony")
        g += person(780, 860, LAVENDER, SKINS[0], HAIRS[3], mood, hands=[(698, 640), (830, 760)], style="bun",
                    flip=True)
        for x in (262, 698):
            g.append(rect(x - 9, 618, 18, 44, RED, rx=8, sw=5))
        if ok:
            g.append(ellipse(480, 880, 60, 12, "#B0AAA4", None))
            g += person(480, 812, BLUE, SKINS[2], HAIRS[2], "happy", hands=[(420, 560), (540, 560)], style="cap")
            g += rope(curve, RED, 7)
            g += [path("M440 820 q-20 20 -10 40 M520 820 q20 20 10 40", "none", OUT, 6)]
            g += note(340, 440) + sparkle(620, 470)
        else:
            g += person(480, 870, BLUE, SKINS[2], HAIRS[2], "worry", hands=[(430, 780), (540, 780)], style="cap",
                        gaze=(0, -3))
            g += bang(600, 520)
        return g
    return stage("Skipping in the schoolyard", scene(False), scene(True), curve,
                 "The skipping rope is gone! Draw it between the handles.", "Jump, jump, jump! Nobody misses.",
                 ("schoolyard", "skipping rope", "three children"), k=4)


# ---------------------------------------------------------------- 27
def s27():
    line_pts = [(288, 604), (640, 300)]

    def fire_truck():
        g = [rect(40, 620, 420, 170, RED, rx=22), rect(300, 560, 170, 120, RED, rx=18),
             rect(330, 580, 110, 60, SKY, rx=10, sw=6)]
        g += [circle(140, 790, 46, DARK), circle(380, 790, 46, DARK), circle(140, 790, 16, METAL, OUT, 5),
              circle(380, 790, 16, METAL, OUT, 5)]
        g += [rect(70, 660, 200, 20, WHITE, stroke=None), rect(250, 594, 76, 30, METAL, rx=8, sw=6),
              rect(370, 540, 40, 22, YELLOW, rx=8, sw=5)]
        return g

    def scene(ok):
        g = city(800)
        g += cloud(220, 130, 0.7)
        g += [rect(540, 300, 380, 520, BRICK), poly([(520, 306), (730, 150), (940, 306)], "#8A6F5A")]
        for x, y in ((580, 380), (780, 380), (580, 560), (780, 560)):
            g.append(rect(x, y, 100, 110, SKY, rx=8, sw=6))
        g += fire_truck()
        if ok:
            g += plank_along(line_pts, 22, METAL)
            for i in range(1, 7):
                t = i / 7
                x = line_pts[0][0] + (line_pts[1][0] - line_pts[0][0]) * t
                y = line_pts[0][1] + (line_pts[1][1] - line_pts[0][1]) * t
                g.append(line(x - 14, y - 16, x + 14, y + 16, OUT, 5))
            g += person(540, 520, ORANGE, SKINS[0], HAIRS[0], "happy", hands=[(570, 360), (610, 400)], s=0.8)
            g += hat("fire", 540, 520, 0.8)
            g += cat(620, 420, "#C9C3BD", "happy", 0.45, facing=-1)
            g += heart(700, 220, 0.7) + sparkle(460, 300)
        else:
            g += cat(690, 240, "#C9C3BD", "worry", 0.55, facing=-1)
            g += person(540, 880, ORANGE, SKINS[0], HAIRS[0], "worry", hands=[(480, 800), (600, 700)], s=0.9,
                        gaze=(4, -4))
            g += hat("fire", 540, 880, 0.9)
            g += bang(800, 120)
        return g
    return stage("Fire truck rescue", scene(False), scene(True), line_pts,
                 "Kitty is stuck on the roof! Draw the fire truck's ladder.", "Down we go, one rung at a time.",
                 ("city street", "ladder", "firefighter and cat"), k=2)


# ---------------------------------------------------------------- 28
def maze(x0, y0, cell, cols, rows, way, extra, entry, exit_, hedge=GRASS2, floor="#EFE0BE"):
    """A top-down maze: its pictures (floor, then walls) and the answer line through `way`.

    way lists the cells (column, row) from the entry to the exit; extra opens more walls (dead
    ends). entry and exit_ are the sides ("top", "left", "right", "bottom") the way leaves by."""
    open_pairs = {frozenset(p) for p in zip(way, way[1:])} | {frozenset(p) for p in extra}

    def centre(c, r):
        return (x0 + c * cell + cell // 2, y0 + r * cell + cell // 2)
    corners = [way[0]] + [b for a, b, c in zip(way, way[1:], way[2:])
                          if (a[0] - b[0], a[1] - b[1]) != (b[0] - c[0], b[1] - c[1])] + [way[-1]]
    pts = [centre(*c) for c in corners]
    out = {"top": (0, -1), "bottom": (0, 1), "left": (-1, 0), "right": (1, 0)}
    for i, side in ((0, entry), (-1, exit_)):
        dx, dy = out[side]
        pts[i] = (pts[i][0] + dx * (cell // 2 + 30), pts[i][1] + dy * (cell // 2 + 30))
    segs = []
    for col in range(cols):
        for row in range(rows):
            if col < cols - 1 and frozenset([(col, row), (col + 1, row)]) not in open_pairs:
                segs.append(((x0 + (col + 1) * cell, y0 + row * cell), (x0 + (col + 1) * cell, y0 + (row + 1) * cell)))
            if row < rows - 1 and frozenset([(col, row), (col, row + 1)]) not in open_pairs:
                segs.append(((x0 + col * cell, y0 + (row + 1) * cell), (x0 + (col + 1) * cell, y0 + (row + 1) * cell)))
    gaps = {(way[0], entry), (way[-1], exit_)}
    for col in range(cols):
        for side, row in (("top", 0), ("bottom", rows - 1)):
            if ((col, row), side) not in gaps:
                y = y0 + (0 if side == "top" else rows * cell)
                segs.append(((x0 + col * cell, y), (x0 + (col + 1) * cell, y)))
    for row in range(rows):
        for side, col in (("left", 0), ("right", cols - 1)):
            if ((col, row), side) not in gaps:
                x = x0 + (0 if side == "left" else cols * cell)
                segs.append(((x, y0 + row * cell), (x, y0 + (row + 1) * cell)))
    g = [rect(x0, y0, cols * cell, rows * cell, floor, stroke=None)]
    for a, b in segs:
        g += limb([a, b], hedge, 28)
    rects = []
    for a, b in zip(pts, pts[1:]):
        xa, xb = sorted((a[0], b[0]))
        ya, yb = sorted((a[1], b[1]))
        rects.append({"x": xa - 26, "y": ya - 26, "w": xb - xa + 52, "h": yb - ya + 52})
    return g, pts, rects


def s28():
    walls, line_pts, rects = maze(130, 300, 110, 3, 4, [(0, 0), (0, 1), (1, 1), (2, 1), (2, 2), (1, 2), (1, 3),
                                                        (2, 3)], [((0, 2), (0, 3)), ((1, 0), (2, 0)),
                                                                  ((0, 1), (0, 2))], "top", "right")

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None), rect(0, 210, 960, 760, GRASS, OUT, 8)]
        g += cloud(220, 110, 0.6) + cloud(720, 100, 0.5) + sun(880, 100, 30)
        g += tree(760, 560, h=180, crown=110) + bush(820, 880, 130) + tufts([(600, 900), (640, 700)])
        g += walls
        cheese = [poly([(540, 700), (620, 650), (620, 730), (540, 750)], YELLOW),
                  circle(576, 710, 8, GOLD, None), circle(602, 690, 6, GOLD, None)]
        g += cheese
        if ok:
            g.append(pline(line_pts, "#C9A27A", 8))
            g += mouse(520, 760, mood="happy", s=0.8)
            g += heart(590, 600, 0.7)
        else:
            g += mouse(180, 250, mood="worry", s=0.75)
            g += [path("M250 160 q10 -20 30 -10", "none", OUT, 5)]
            g += bang(100, 110, 0.8)
        return g
    return stage("The hedge maze", scene(False), scene(True), line_pts,
                 "The mouse is lost in the maze! Draw its way to the cheese.", "Cheese at last! Well done, little one.",
                 ("hedge maze", "path", "mouse"), area=rects)


# ---------------------------------------------------------------- 29
def s29():
    loop_pts = arc(480, 742, 130, 36, 180, 540, 32)

    def scene(ok):
        g = sky_and_ground(700)
        g += cloud(200, 150) + cloud(760, 130, 0.7) + sun(860, 250, 34)
        g += tree(120, 720, h=200, crown=110) + tufts([(300, 880), (700, 900)])
        # a friend already hooping
        g += person(800, 880, BLUE, SKINS[1], HAIRS[2], "happy", hands=[(740, 700), (860, 700)], s=0.6,
                    style="bun")
        g.append(ellipse(800, 814, 70, 18, "none", OUT, 14))
        g.append(ellipse(800, 814, 70, 18, "none", YELLOW, 6))
        if ok:
            back = arc(480, 742, 130, 36, 180, 360, 16)
            g += rope(back, PINK, 10)
            g += person(480, 880, CORAL, SKINS[0], HAIRS[3], "happy", hands=[(400, 560), (560, 560)], s=1.15,
                        style="pony")
            g += rope(arc(480, 742, 130, 36, 0, 180, 16), PINK, 10)
            g += [path("M320 720 q-20 20 0 40 M640 720 q20 20 0 40", "none", OUT, 6)]
            g += note(300, 500) + sparkle(660, 470)
        else:
            g += person(480, 880, CORAL, SKINS[0], HAIRS[3], "worry", hands=[(400, 640), (560, 640)], s=1.15,
                        style="pony", gaze=(5, 0))
            g += bang(620, 420)
        return g
    return stage("Hula hoop", scene(False), scene(True), loop_pts,
                 "She has no hoop to twirl! Draw one around her waist.", "Round and round and round!",
                 ("park", "hula hoop", "girl"), k=8)


# ---------------------------------------------------------------- 30
def s30():
    line_pts = [(200, 382), (760, 382)]

    def scene(ok):
        g = tent_stripes(RED, CREAM)
        for x in (60, 760):
            g += [rect(x, 382, 140, 26, WOOD, rx=8), rect(x + 50, 408, 40, 420, WOOD2, rx=8)]
        g += [rect(-10, 830, 980, 140, "#7A5A8C", OUT, 8)]
        for x in range(40, 960, 90):
            g.append(circle(x, 860, 34, ["#F7D2AE", "#E6AE83", "#B8805A"][x // 90 % 3]))
            g += face(x, 862, "happy" if ok else "worry", 0.55, blush=False)
        if ok:
            g.append(line(*line_pts[0], *line_pts[1], OUT, 7))
            g += person(480, 382, PINK, SKINS[0], HAIRS[1], "happy", hands=[(380, 250), (580, 250)], s=0.85,
                        style="bun")
            g += limb([(330, 244), (630, 256)], YELLOW, 10)
            g += stars([(300, 150), (660, 140)], 16)
        else:
            g += person(130, 382, PINK, SKINS[0], HAIRS[1], "worry", hands=[(90, 300), (190, 300)], s=0.85,
                        style="bun", gaze=(5, 2))
            g += limb([(40, 290), (250, 304)], YELLOW, 10)
            g += bang(300, 180)
        return g
    return stage("The tightrope", scene(False), scene(True), line_pts,
                 "The acrobat has no rope to walk on! Draw it.", "Step by step... ta-da!",
                 ("circus tent", "tightrope", "acrobat"))


# ---------------------------------------------------------------- 31
def s31():
    line_pts = [(600, 418), (586, 616)]

    def envelope():
        g = [path("M300 300 C300 130 660 130 660 300 C660 390 600 420 600 420 L360 420 C360 420 300 390 300 300 Z",
                  CORAL)]
        g += [path("M400 150 C360 250 370 360 400 420", "none", OUT, 6),
              path("M560 150 C600 250 590 360 560 420", "none", OUT, 6),
              path("M480 130 V420", "none", OUT, 6)]
        g += [path("M330 250 C340 200 380 170 410 160", "none", WHITE, 10, opacity=0.6)]
        return g

    def basket(tilt):
        g = [rect(370, 616, 220, 110, WOOD, rx=10), line(370, 652, 590, 652, WOOD2, 6), line(370, 690, 590, 690,
                                                                                           WOOD2, 6)]
        return turned(g, tilt, 374, 616)

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(160, 200) + cloud(820, 320, 0.8) + cloud(240, 780, 0.9) + cloud(760, 860, 0.7)
        g += [path("M0 900 Q240 860 480 900 T960 880 V960 H0 Z", GRASS, OUT, 8)]
        g += envelope()
        g += rope([(360, 420), (374, 616)], ROPE, 6)
        tilt = 0 if ok else 24
        riders = bear(430, 660, mood="happy" if ok else "worry", s=0.55) + \
            rabbit(530, 650, mood="happy" if ok else "worry", s=0.7, facing=-1)
        g += turned(riders, tilt, 374, 616)
        g += basket(tilt)
        if ok:
            g += rope(line_pts, ROPE, 6)
            g += sparkle(700, 200) + heart(250, 420, 0.8)
        else:
            g += bang(720, 520) + sweat(640, 700)
        return g
    return stage("Up, up in the balloon", scene(False), scene(True), line_pts,
                 "A basket rope snapped! Draw it back.", "Level again - enjoy the view!",
                 ("hot air balloon", "rope", "bear and rabbit"))


def honey_pot(cx, fy):
    g = [path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (cx - 44, fy - 90, cx - 70, fy, cx, fy, cx + 70, fy, cx + 44,
                                                      fy - 90), "#E3A857")]
    g += [rect(cx - 50, fy - 110, 100, 26, YELLOW, rx=10),
          path("M%d %d q6 26 12 0 q6 30 14 0" % (cx - 20, fy - 86), YELLOW, OUT, 5)]
    g += [ellipse(cx + 70, fy - 150, 14, 10, YELLOW, OUT, 5), line(cx + 64, fy - 158, cx + 64, fy - 142, OUT, 4),
          ellipse(cx + 70, fy - 162, 9, 6, WHITE, OUT, 4, opacity=0.9)]
    return g


# ---------------------------------------------------------------- 32
def s32():
    line_pts = [(352, 650), (624, 650)]

    def scene(ok):
        g = sky_and_ground(620)
        for x in (90, 250, 700, 880):
            g += tree(x, 640, h=200, crown=90, leaf=LEAF)
        g.append(path("M380 620 Q400 760 360 960 H620 Q580 760 600 620 Z", WATER))
        g += waves(420, 560, 760, 60) + waves(400, 580, 880, 60)
        g.append(path("M380 620 Q400 760 360 960", "none", OUT, 8))
        g.append(path("M600 620 Q580 760 620 960", "none", OUT, 8))
        g += honey_pot(800, 650)
        if ok:
            g += plank_along(line_pts, 30, BROWN)
            g.append(ellipse(624, 650, 12, 16, "#C9925E", OUT, 6))
            g += bear(500, 636, mood="happy", s=0.6)
            g += heart(520, 420, 0.8)
        else:
            g += bear(220, 820, mood="worry", s=0.8)
            g += bang(320, 560)
        return g
    return stage("A log for the bear", scene(False), scene(True), line_pts,
                 "The bear can't cross the stream! Draw a log.", "Honey, here I come!",
                 ("forest stream", "log", "bear"))


# ---------------------------------------------------------------- 33
def s33():
    curve = chain(cubic((270, 330), (380, 330), (380, 720), (470, 720), 10),
                  cubic((470, 720), (560, 720), (570, 540), (650, 540), 10))

    def track(pts):
        return [pline(pts, OUT, 30), pline(pts, RED, 14), pline(pts, "#FFFFFF", 3, opacity=0.7)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(480, 130, 0.8) + sun(870, 120, 32)
        g.append(path("M0 840 Q480 820 960 840 V960 H0 Z", GRASS, OUT, 8))
        left = chain(cubic((40, 800), (120, 800), (160, 330), (270, 330), 12))
        right = chain(cubic((650, 540), (740, 540), (800, 800), (930, 800), 12))
        for pts in (left, right, curve) if ok else (left, right):
            for x, y in pts[::3]:
                if y < 800:
                    g += limb([(x, y + 16), (x, 840)], WHITE, 8)
        g += track(left) + track(right)
        g.append(rect(600, 820, 150, 40, YELLOW, rx=8))
        if ok:
            g += track(curve)
            g += [rect(400, 640, 130, 60, BLUE, rx=16)]
            g += turned(person(440, 660, PINK, SKINS[0], HAIRS[1], "happy", hands=[(400, 520), (480, 520)], s=0.55,
                               style="pony") + person(500, 660, MINT, SKINS[2], HAIRS[2], "happy",
                                                      hands=[(470, 520), (540, 520)], s=0.55), 0, 0, 0)
            g += [rect(400, 640, 130, 50, BLUE, rx=16)]
            g += sparkle(300, 560) + sparkle(640, 420)
        else:
            g += [rect(220, 270, 120, 54, BLUE, rx=16)]
            g += person(250, 300, PINK, SKINS[0], HAIRS[1], "worry", hands=[(210, 230), (300, 230)], s=0.5,
                        style="pony", marks=False)
            g += person(305, 300, MINT, SKINS[2], HAIRS[2], "worry", hands=[(280, 230), (340, 230)], s=0.5,
                        marks=False)
            g += [rect(220, 282, 120, 44, BLUE, rx=16)]
            g += bang(400, 180)
        return g
    return stage("The roller coaster", scene(False), scene(True), curve,
                 "Part of the track is missing! Draw the big dip.", "Aaaah! The best ride ever!",
                 ("fairground", "track", "two riders"), k=6)


# ---------------------------------------------------------------- 34
def s34():
    curve = quad((384, 646), (480, 400), (576, 646), 14)

    def scene(ok):
        g = sky_and_ground(620)
        g += cloud(200, 140) + cloud(720, 160, 0.8) + sun(860, 120, 32)
        g += tree(820, 640, h=200, crown=120)
        g.append(path("M160 760 L800 760 L880 900 L80 900 Z", "#F49A8E"))
        for x in range(200, 800, 100):
            g.append(line(x, 760, x - 40, 900, WHITE, 10, opacity=0.7))
        g.append(path("M380 650 H580 L556 770 Q480 786 404 770 Z", WOOD))
        for y in (690, 730):
            g.append(line(390, y, 570, y, WOOD2, 6))
        g.append(ellipse(480, 650, 100, 18, "#C98E5A"))
        g += [circle(440, 640, 22, RED), circle(500, 636, 20, YELLOW), circle(462, 626, 14, "#8B5A3C")]
        mood = "happy" if ok else "worry"
        g += rabbit(250, 820, mood=mood, s=0.9)
        g += bear(700, 840, mood=mood, s=0.6)
        if ok:
            g += rope(curve, WOOD2, 12)
            g += heart(480, 330) + sparkle(300, 420)
        else:
            g += bang(160, 520) + sweat(770, 620)
        return g
    return stage("The picnic basket", scene(False), scene(True), curve,
                 "How can we carry the picnic? Draw the basket's handle.", "Off to the meadow with lunch!",
                 ("meadow", "handle", "rabbit and bear"), k=3)


# ---------------------------------------------------------------- 35
def s35():
    curve = wavy((330, 330), (340, 850), 22, 4, 40)

    def scene(ok):
        g = sky_and_ground(840)
        g += cloud(620, 160) + cloud(820, 300, 0.7) + sun(860, 110, 32)
        g += [rect(140, 180, 180, 680, STONE), poly([(120, 190), (230, 40), (340, 190)], LAVENDER)]
        for y in range(240, 860, 70):
            g.append(line(146, y, 314, y, STONE2, 5))
        g.append(path("M176 236 h108 v104 h-108 Z", "#6B4A34"))
        g += person(230, 438, PINK, SKINS[0], HAIRS[1], "happy" if ok else "worry", hands=[(300, 336), (170, 360)],
                    s=0.6, style="bun", marks=False)
        g += hat("crown", 230, 438, 0.6)
        g += [rect(150, 340, 160, 200, STONE, stroke=None)]
        g.append(path("M140 340 V540 M320 340 V540", "none", OUT, 8))
        g.append(rect(168, 330, 124, 16, WHITE, rx=5))
        g += bush(560, 850, 140) + tufts([(700, 860), (880, 870)])
        if ok:
            g += rope(curve, HAIRS[1], 14)
            g += person(420, 760, BLUE, SKINS[1], HAIRS[0], "happy", hands=[(336, 660), (346, 720)], s=0.8,
                        flip=True)
            g += heart(420, 260) + sparkle(520, 400)
        else:
            g += person(560, 860, BLUE, SKINS[1], HAIRS[0], "worry", hands=[(500, 760), (620, 700)], s=0.9,
                        gaze=(-5, -4))
            g += bang(700, 560)
        return g
    return stage("The tall tower", scene(False), scene(True), curve,
                 "The prince can't reach the window! Draw the princess's long braid.",
                 "Up the golden braid he climbs!", ("castle tower", "braid", "princess and prince"), k=6)


# ---------------------------------------------------------------- 36
def s36():
    line_pts = [(330, 662), (428, 860)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#DCE8F0", stroke=None)]
        g += [rect(0, 380, 960, 40, BLUE, stroke=None), line(0, 420, 960, 420, OUT, 6)]
        for x in range(60, 960, 110):
            g.append(circle(x, 330, 30, ["#F7D2AE", "#E6AE83", "#B8805A"][x // 110 % 3]))
            g += face(x, 332, "happy" if ok else "worry", 0.5, blush=False)
        g.append(rect(0, 420, 960, 540, ICE, OUT, 8))
        g += [line(480, 420, 480, 960, RED, 8, opacity=0.6), ellipse(480, 690, 120, 60, "none", BLUE, 6)]
        g += [rect(800, 600, 130, 120, "none", RED, 12)]
        for x in range(810, 930, 24):
            g.append(line(x, 606, x, 716, WHITE, 3))
        g += penguin(860, 730, "happy" if ok else "worry", 0.8, facing=-1)
        if ok:  # past the goalie and into the top of the net
            g.append(ellipse(900, 640, 20, 8, BLACK, None))
            g += [path("M560 820 l44 -22 M650 774 l44 -22 M740 728 l44 -22", "none", OUT, 6)]
        else:
            g.append(ellipse(460, 864, 20, 8, BLACK, None))
        g += person(280, 880, RED, SKINS[0], HAIRS[2], "happy" if ok else "worry", hands=[(320, 660), (340, 680)],
                    style="short")
        g += hat("beanie", 280, 880, 1.0, BLUE)
        if ok:
            g += limb(line_pts, WOOD, 12)
            g += limb([(420, 858), (462, 862)], WOOD, 16)
            g += sparkle(640, 500) + heart(140, 560, 0.7)
        else:
            g += bang(180, 480)
        return g
    return stage("On the ice rink", scene(False), scene(True), line_pts,
                 "No hockey stick! Draw one down to the puck.", "He shoots... he scores!",
                 ("ice rink", "hockey stick", "boy and penguin"))


# ---------------------------------------------------------------- 37
def s37():
    curve = quad((292, 466), (480, 660), (668, 430), 16)

    def scene(ok):
        g = desert(560)
        g += sun(820, 140, 40)
        g.append(path("M0 470 H300 L330 960 H0 Z", "#D9925E"))
        g.append(path("M660 436 H960 V960 H640 Z", "#D9925E"))
        for y in (560, 680, 800):
            g.append(line(20, y, 300, y + 10, "#C27A4E", 6))
            g.append(line(680, y - 20, 940, y - 10, "#C27A4E", 6))
        g.append(path("M330 960 Q480 900 640 960 Z", "#B96A44", None))
        for x, y in ((292, 466), (668, 430)):
            g += limb([(x, y), (x, y - 80)], WOOD2, 14)
        if ok:
            g += rope(curve, ROPE, 6)
            for i in range(1, 16):
                x, y = curve[i]
                g.append(rect(x - 11, y - 4, 22, 30, WOOD, rx=4, sw=5))
            g += rope(quad((292, 386), (480, 560), (668, 350), 16), ROPE, 5)
            # across at last: the explorer stands beside the pup on the far side
            g += person(730, 436, ORANGE, SKINS[1], HAIRS[0], "happy", hands=[(690, 330), (780, 330)], s=0.6)
            g += hat("cowboy", 730, 436, 0.6)
            g += dog(860, 436, mood="happy", s=0.6, facing=-1)
            g += sparkle(480, 300)
        else:
            g += person(180, 470, ORANGE, SKINS[1], HAIRS[0], "worry", hands=[(140, 380), (250, 360)], s=0.8,
                        gaze=(5, 2))
            g += hat("cowboy", 180, 470, 0.8)
            g += dog(800, 436, mood="worry", s=0.6, facing=-1)
            g += bang(300, 240)
        return g
    return stage("The canyon crossing", scene(False), scene(True), curve,
                 "The rope bridge is gone! Draw it across the canyon.", "Hooray, the pup and I meet again!",
                 ("canyon", "rope bridge", "explorer and dog"), k=4)


# ---------------------------------------------------------------- 38
def s38():
    line_pts = [(236, 770), (724, 770)]

    def scene(ok):
        g = sky_and_ground(660)
        g += cloud(240, 150) + cloud(700, 120, 0.8) + sun(860, 230, 34)
        g.append(ellipse(480, 880, 110, 26, "#8B6B55"))
        g += [line(480, 830, 480, 930, WHITE, 6)]
        mood = "happy" if ok else "worry"
        g += person(120, 880, RED, SKINS[0], HAIRS[0], mood, hands=[(170, 780), (190, 764)], s=0.9, gaze=(4, 0))
        g += person(236, 880, RED, SKINS[2], HAIRS[1], mood, hands=[(270, 780), (290, 764)], s=0.9, style="pony")
        g += person(724, 880, BLUE, SKINS[1], HAIRS[2], mood, hands=[(670, 764), (690, 780)], s=0.9, style="cap",
                    flip=True)
        g += person(840, 880, BLUE, SKINS[0], HAIRS[3], mood, hands=[(770, 764), (790, 780)], s=0.9, style="bun")
        if ok:
            g += rope(line_pts, ROPE, 12)
            g += [rect(470, 754, 20, 60, RED, sw=5)]
            g += [path("M60 760 h-30 M60 800 h-30 M900 760 h30 M900 800 h30", "none", OUT, 6)]
            g += sparkle(480, 520)
        else:
            g += bang(480, 480)
        return g
    return stage("Tug of war", scene(False), scene(True), line_pts,
                 "The teams have nothing to pull! Draw the rope.", "Heave-ho! Who will win?",
                 ("sports day", "rope", "two teams"))


# ---------------------------------------------------------------- 39
def s39():
    line_pts = [(520, 500), (520, 660)]

    def scene(ok):
        g = room("#FCE1E8", "#E8C3A0", 640)
        for y in (140, 300):
            g.append(rect(80, y, 800, 22, WOOD, rx=6))
            for i, x in enumerate(range(120, 860, 130)):
                g.append(rect(x, y - 100, 80, 100, "#E8F4F8", rx=16, sw=6))
                c = (RED, YELLOW, MINT, LAVENDER, ORANGE, PINK)[i % 6]
                g += [circle(x + 26, y - 30, 14, c, OUT, 4), circle(x + 54, y - 40, 14, c, OUT, 4)]
        g.append(rect(40, 640, 300, 280, "#F49AB8"))
        g.append(rect(30, 620, 320, 30, WHITE, rx=10))
        g += person(520, 900, MINT, SKINS[1], HAIRS[3], "happy" if ok else "worry",
                    hands=[[(470, 760), (520, 664)], (580, 790)], s=1.0, style="pony")
        g += [circle(520, 430, 72, PINK)]
        for r, c in ((52, WHITE), (34, PINK), (16, WHITE)):
            g.append(circle(520, 430, r, "none", c, 10))
        if ok:
            g += limb(line_pts, WHITE, 12)
            g += sparkle(640, 360) + heart(380, 380, 0.7)
        else:
            g += bang(660, 480)
        return g
    return stage("The sweet shop", scene(False), scene(True), line_pts,
                 "Her lollipop has no stick! Draw it.", "Mmm, strawberry swirl!",
                 ("sweet shop", "lollipop stick", "girl"))


# ---------------------------------------------------------------- 40
def s40():
    curve = quad((470, 170), (420, 380), (262, 476), 12)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#CDEBD5", stroke=None)]
        g += [path("M0 150 Q300 110 960 150", "none", OUT, 40), path("M0 150 Q300 110 960 150", "none", BROWN, 26)]
        for x, y in ((120, 150), (300, 130), (620, 140), (840, 150)):
            g += [ellipse(x, y - 30, 90, 40, LEAF)]
        g.append(rect(60, 560, 300, 400, "#8B6B55"))
        g.append(ellipse(210, 560, 160, 30, GRASS2))
        g.append(rect(700, 380, 80, 580, BROWN, rx=20))
        for a in range(0, 360, 60):
            r = math.radians(a)
            g.append(ellipse(740 + 70 * math.cos(r), 360 + 40 * math.sin(r), 80, 26, LEAF))
        for x in (710, 760):
            g.append(path("M%d 400 q-10 40 10 70 q10 -30 -10 -70 Z" % x, YELLOW, OUT, 5))
        g.append(path("M0 880 Q480 860 960 880 V960 H0 Z", "#5E9E50", OUT, 8))
        if ok:
            g += rope(curve, LEAF, 10)
            g += monkey(262, 560, "happy", 0.8, arms=[(262, 476), (320, 480)])
            g += [path("M150 480 q-30 10 -40 40 M170 420 q-30 10 -40 40", "none", OUT, 6)]
            g += heart(560, 300, 0.8)
        else:
            g += monkey(230, 560, "worry", 0.8, arms=[(262, 476), (180, 500)])
            g += bang(400, 420)
        return g
    return stage("Swing to the bananas", scene(False), scene(True), curve,
                 "The monkey needs a vine to swing on! Draw it from the branch.", "Wheee! Banana time!",
                 ("jungle", "vine", "monkey"), k=3)


# ---------------------------------------------------------------- 41
def s41():
    line_pts = [(300, 856), (594, 548)]

    def scene(ok):
        g = sky_and_ground(700)
        g += cloud(240, 150) + sun(120, 300, 34)
        for x in (580, 820):
            g += limb([(x, 560), (x, 860)], WOOD2, 16)
        g += [rect(540, 380, 330, 170, "#E8756A"), poly([(520, 390), (705, 250), (890, 390)], "#8A6F5A")]
        g += [rect(560, 430, 70, 110, "#5C463A", rx=10), rect(540, 540, 330, 20, WOOD, rx=6)]
        g += [circle(750, 460, 30, YELLOW, OUT, 6)]
        g += tufts([(120, 880), (460, 900), (860, 900)])
        if ok:
            g += plank_along(line_pts, 26, WOOD)
            for i in range(1, 6):
                x = 300 + (594 - 300) * i / 6
                y = 856 + (548 - 856) * i / 6
                g.append(line(x - 12, y - 10, x + 12, y + 10, OUT, 5))
            g += hen(600, 546, "happy", 0.7)
            g += chick(460, 690, "happy", 0.8) + chick(380, 770, "happy", 0.8)
            g += heart(300, 560, 0.8)
        else:
            g += hen(220, 870, "worry", 0.9)
            g += chick(330, 880, "worry", 0.8) + chick(400, 880, "worry", 0.8)
            g += bang(200, 620)
        return g
    return stage("Home to roost", scene(False), scene(True), line_pts,
                 "The hens can't reach their coop! Draw a ramp to the door.", "Up the ramp and off to bed!",
                 ("farmyard", "ramp", "hen and chicks"), k=2)


# ---------------------------------------------------------------- 42
def s42():
    curve = chain(cubic((262, 270), (420, 290), (480, 400), (380, 480), 10),
                  cubic((380, 480), (280, 560), (300, 680), (460, 700), 10),
                  [(560, 710), (640, 720)])

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(640, 140) + sun(860, 110, 32)
        g.append(path("M0 640 H960 V960 H0 Z", "#F3E9D6", OUT, 8))
        g.append(rect(520, 700, 480, 300, WATER, rx=24))
        g += waves(580, 920, 780) + waves(620, 920, 880)
        g += [rect(100, 280, 150, 26, WOOD, rx=8)]
        for x in (110, 236):
            g += limb([(x, 300), (x, 660)], WOOD2, 14)
        for y in range(340, 660, 60):
            g += limb([(110, y), (236, y)], WOOD2, 8)
        if ok:
            g += [pline(curve, OUT, 46), pline(curve, TEAL, 30), pline(curve, WHITE, 6, opacity=0.6)]
            g += person(540, 740, CORAL, SKINS[1], HAIRS[2], "happy", hands=[(500, 600), (600, 590)], s=0.6)
            g.append(ellipse(690, 740, 60, 16, WHITE, None, opacity=0.8))
            g += [circle(700, 700, 14, WHITE, OUT, 4), circle(730, 690, 10, WHITE, OUT, 4)]
            g += sparkle(520, 400) + sparkle(160, 200, 14)
        else:
            g += person(170, 280, CORAL, SKINS[1], HAIRS[2], "worry", hands=[(120, 200), (230, 200)], s=0.8,
                        gaze=(5, 3))
            g += bang(320, 180)
        return g
    return stage("The water slide", scene(False), scene(True), curve,
                 "The tower has no slide! Draw a twisty one down to the pool.", "Swoosh... SPLASH!",
                 ("swimming pool", "water slide", "boy"), k=6)


# ---------------------------------------------------------------- 43
def s43():
    line_pts = [(540, 596), (636, 524)]

    def scene(ok):
        g = snow_ground(720)
        g += snowflakes([(120, 120), (300, 220), (600, 100), (820, 240), (420, 380), (860, 520), (80, 460)])
        g += tree(100, 740, h=150, crown=90, leaf="#9CC9A8")
        g += snowman(480, 880, "happy" if ok else "worry", 1.2, arms=(True, ok))
        if ok:
            g += person(780, 900, BLUE, SKINS[1], HAIRS[0], "happy", hands=[(720, 760), (840, 700)], s=0.9)
            g += hat("beanie", 780, 900, 0.9, RED)
            g += heart(680, 420, 0.8) + sparkle(300, 420)
        else:
            g += person(780, 900, BLUE, SKINS[1], HAIRS[0], "worry", hands=[(720, 760), (840, 800)], s=0.9,
                        gaze=(-5, -3))
            g += hat("beanie", 780, 900, 0.9, RED)
            g += bang(660, 360)
        return g
    return stage("One-armed snowman", scene(False), scene(True), line_pts,
                 "The snowman has only one arm! Draw the other.", "Now he can wave hello!",
                 ("snowy garden", "twig arm", "boy and snowman"))


# ---------------------------------------------------------------- 44
def s44():
    front, rear = (440, 760), (650, 760)
    rf, rr = 44, 26
    top = [(front[0], front[1] - rf), (rear[0], rear[1] - rr)]
    loop = chain(arc(front[0], front[1], rf, rf, 180, 270, 6), [top[1]],
                 arc(rear[0], rear[1], rr, rr, 270, 450, 8), [(front[0], front[1] + rf)],
                 arc(front[0], front[1], rf, rf, 90, 180, 6))

    def bike():
        g = []
        for x in (250, 700):
            g += [circle(x, 760, 110, "none", OUT, 16), circle(x, 760, 110, "none", DARK, 8),
                  circle(x, 760, 14, METAL, OUT, 5)]
            for a in range(0, 180, 30):
                r = math.radians(a)
                g.append(line(x - 100 * math.cos(r), 760 - 100 * math.sin(r), x + 100 * math.cos(r),
                              760 + 100 * math.sin(r), METAL, 3))
        frame_pts = [(250, 760), (340, 560), (600, 560), (440, 760), (250, 760)]
        g += limb(frame_pts, TEAL, 14)
        g += limb([(600, 560), (700, 760)], TEAL, 14)
        g += limb([(440, 760), (380, 540)], TEAL, 12)
        g += [rect(340, 520, 90, 22, DARK, rx=10)]
        g += limb([(600, 560), (590, 490), (550, 480)], DARK, 10)
        g += [circle(front[0], front[1], rf, METAL, OUT, 6), circle(front[0], front[1], 10, DARK, OUT, 4)]
        g += [circle(rear[0], rear[1], rr, METAL, OUT, 6)]
        return g

    def scene(ok):
        g = city(880, road="#9A9AA4")
        g += cloud(220, 130, 0.7) + sun(860, 110, 32)
        g += bike()
        if ok:
            g.append(pline(loop, OUT, 8))
            g.append(pline(loop, "#6F6A66", 4))
            g += person(420, 700, YELLOW, SKINS[0], HAIRS[1], "happy", hands=[(560, 490), (540, 500)], s=0.9,
                        style="pony", sit=1)
            g += [path("M120 660 h-60 M120 720 h-80", "none", OUT, 6)]
            g += sparkle(720, 400)
        else:
            g.append(path("M560 900 q30 -20 60 0 q30 20 60 0", "none", "#6F6A66", 6))
            g += person(830, 920, YELLOW, SKINS[0], HAIRS[1], "worry", hands=[(760, 780), (880, 780)], s=0.9,
                        style="pony", flip=True, gaze=(-6, 3))
            g += bang(860, 540)
        return g
    return stage("The slipped chain", scene(False), scene(True), loop,
                 "The bike chain came off! Draw it round both cogs.", "Pedal power! Off she rides.",
                 ("street", "bike chain", "girl"), k=8)


# ---------------------------------------------------------------- 45
def s45():
    line_pts = [(408, 478), (666, 640)]

    def scene(ok):
        g = beach(560, 960)
        g += cloud(640, 140) + sun(860, 110, 32)
        g.append(path("M560 700 Q700 600 960 620 V800 Q760 820 560 760 Z", SAND))
        g += limb([(840, 640), (800, 420)], BROWN, 18)
        for a in (-150, -100, -40, 10):
            r = math.radians(a)
            g.append(path("M800 420 q%d %d %d %d" % (60 * math.cos(r), 60 * math.sin(r) - 40, 120 * math.cos(r),
                                                     120 * math.sin(r)), "none", LEAF, 22))
        g += [rect(700, 600, 80, 50, WOOD2, rx=6), rect(700, 590, 80, 20, GOLD, rx=6)]
        g += limb([(220, 470), (220, 140)], WOOD2, 14)
        g.append(path("M230 160 Q340 200 330 300 Q300 330 230 330 Z", WHITE))
        g.append(path("M20 470 H420 L380 620 Q220 650 60 620 Z", "#8B5A3C"))
        g += [line(40, 520, 404, 520, "#6B4A34", 6), circle(120, 570, 16, "#F3E9D6", OUT, 5),
              circle(300, 570, 16, "#F3E9D6", OUT, 5)]
        g += waves(60, 500, 720) + waves(100, 500, 860)
        if ok:
            # over the gangplank: the pirate and his parrot stand by the chest on the island
            g += plank_along(line_pts, 26, WOOD)
            g += person(620, 700, RED, SKINS[1], HAIRS[2], "happy", hands=[(570, 600), (690, 620)], s=0.8)
            g += hat("pirate", 620, 700, 0.8)
            g += bird(580, 520, RED, "happy", 0.7, facing=1)
            g += heart(560, 360) + sparkle(760, 520)
        else:
            g += person(320, 470, RED, SKINS[1], HAIRS[2], "worry", hands=[(280, 380), (380, 400)], s=0.8)
            g += hat("pirate", 320, 470, 0.8)
            g += bird(280, 290, RED, "worry", 0.7, facing=1)
            g += bang(460, 300)
        return g
    return stage("Land ahoy!", scene(False), scene(True), line_pts,
                 "The pirate can't get to the island! Draw a gangplank.", "Arr! The treasure is ours!",
                 ("pirate ship", "gangplank", "pirate and parrot"))


# ---------------------------------------------------------------- 46
def s46():
    line_pts = [(640, 178), (640, 680)]

    def scene(ok):
        g = sky_and_ground(840, ground="#D9B48A", hills=False)
        g += cloud(420, 260, 0.7) + sun(860, 300, 30)
        for y in range(160, 840, 60):
            g += [line(120, y, 170, y + 60, OUT, 5), line(170, y, 120, y + 60, OUT, 5)]
        g += [path("M120 160 V840 M170 160 V840", "none", OUT, 8)]
        g += [rect(90, 140, 760, 30, YELLOW), rect(70, 110, 140, 60, YELLOW, rx=8), rect(90, 120, 70, 40, SKY, sw=6)]
        g += [rect(620, 162, 40, 20, DARK, rx=4, sw=5)]
        g += [rect(720, 380, 220, 470, "#C9D3E0"), line(720, 520, 940, 520, OUT, 6), line(720, 660, 940, 660, OUT, 6)]
        lift = -220 if ok else 0  # solved, the beam is well up in the air
        g += moved([rect(520, 740, 240, 36, RED, rx=6), line(560, 740, 560, 776, OUT, 5),
                    line(720, 740, 720, 776, OUT, 5)], 0, lift)
        g += moved(limb([(580, 742), (640, 690), (700, 742)], OUT, 4), 0, lift)
        g += moved([path("M640 690 v-20 q0 -16 -14 -16", "none", OUT, 8)], 0, lift)
        if ok:
            g.append(line(640, 178, 640, 670 + lift, OUT, 6))
            g += person(820, 380, ORANGE, SKINS[2], HAIRS[0], "happy", hands=[(760, 260), (880, 260)], s=0.7)
            g += hat("hard", 820, 380, 0.7)
            g += [path("M570 610 v44 M640 600 v56 M710 610 v44", "none", OUT, 6)]
        else:
            g += person(820, 380, ORANGE, SKINS[2], HAIRS[0], "worry", hands=[(760, 300), (880, 300)], s=0.7,
                        gaze=(-5, 4))
            g += hat("hard", 820, 380, 0.7)
            g += bang(480, 420)
        return g
    return stage("The crane", scene(False), scene(True), line_pts,
                 "The crane has no cable! Draw it down to the hook.", "Lift away! The beam goes up.",
                 ("building site", "crane cable", "builder"))


# ---------------------------------------------------------------- 47
def s47():
    line_pts = [(716, 560), (716, 760)]

    def scene(ok):
        g = room("#FFF3D6", "#D9B48A", 760)
        g += window_frame(380, 120, 220, 200)
        g += [rect(100, 140, 160, 120, "#F7B7C8", rx=8), circle(180, 200, 30, YELLOW, OUT, 6)]
        tilt = 0 if ok else 5
        top = [rect(230, 530, 520, 28, WOOD, rx=8)] + limb([(270, 556), (270, 760)], WOOD2, 18)
        cake_x = 560 if ok else 640
        top += cake(cake_x, 530, 160, 90, PINK)
        top += [line(cake_x, 440, cake_x, 410, OUT, 6), ellipse(cake_x, 398, 7, 12, ORANGE, OUT, 4)]
        g += turned(top, tilt, 270, 544)
        if ok:
            g += limb(line_pts, WOOD2, 18)
            g += person(130, 900, LAVENDER, SKINS[0], WHITE, "happy", hands=[(80, 780), (190, 780)], style="bun")
            g += specs(130, 900)
            g += cat(380, 900, ORANGE, "happy", 0.7)
            g += heart(560, 340, 0.8) + sparkle(800, 400)
        else:
            g += person(130, 900, LAVENDER, SKINS[0], WHITE, "worry", hands=[(80, 780), (220, 640)], style="bun",
                        gaze=(6, -2))
            g += specs(130, 900)
            g += cat(380, 900, ORANGE, "worry", 0.7)
            g += bang(860, 420)
        return g
    return stage("The wobbly table", scene(False), scene(True), line_pts,
                 "The table has lost a leg! Draw it before the cake slides off.", "Cake is saved! Happy birthday!",
                 ("dining room", "table leg", "grandma and cat"))


# ---------------------------------------------------------------- 48
def s48():
    line_pts = [(404, 560), (556, 560)]

    def scene(ok):
        g = room("#DDEFE6", "#C9A27A", 760)
        g += window_frame(640, 120, 240, 220)
        g += [rect(80, 360, 120, 400, "#8B6B55", rx=10), circle(140, 320, 60, LEAF)]
        g.append(limb([(480, 60), (480, 260)], OUT, 2)[1])
        g += [rect(360, 640, 240, 30, GOLD, rx=8), path("M372 640 V400 Q480 240 588 400 V640", "none", OUT, 8)]
        for x in range(396, 588, 32):
            g.append(line(x, 640, x, 380 + abs(x - 480) * 0.6, GOLD, 4))
        g.append(circle(480, 262, 14, GOLD, OUT, 6))
        g += [rect(420, 670, 120, 90, WOOD2, rx=6)]
        if ok:
            g += limb(line_pts, WOOD, 10)
            g += bird(480, 522, YELLOW, "happy", 0.8)
            g += note(560, 420) + note(380, 400, 0.8)
            g += person(760, 900, CORAL, SKINS[2], HAIRS[2], "happy", hands=[(700, 800), (820, 800)], style="pony")
        else:
            g += bird(430, 600, YELLOW, "worry", 0.7, wing_up=True)
            g += person(760, 900, CORAL, SKINS[2], HAIRS[2], "worry", hands=[(700, 800), (660, 700)], style="pony",
                        gaze=(-6, -3))
            g += bang(650, 500)
        return g
    return stage("A perch for Sunny", scene(False), scene(True), line_pts,
                 "The canary has nowhere to sit! Draw a perch.", "Tweet tweet! A song for you.",
                 ("living room", "perch", "canary and girl"))


# ---------------------------------------------------------------- 49
def s49():
    line_pts = [(236, 700), (640, 334)]

    def gondola(x, y, mood):
        g = [line(x, y, x, y + 50, OUT, 6), rect(x - 70, y + 50, 140, 110, RED, rx=18),
             rect(x - 56, y + 66, 112, 50, SKY, rx=8, sw=6)]
        g += [circle(x - 26, y + 96, 16, SKINS[0], OUT, 5), circle(x + 22, y + 98, 14, SKINS[2], OUT, 5)]
        g += face(x - 26, y + 94, mood, 0.3, blush=False) + face(x + 22, y + 96, mood, 0.28, blush=False)
        g += [rect(x - 56, y + 108, 112, 10, RED, stroke=None)]
        return g

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += mountains(760, snow=True)
        g += cloud(200, 130, 0.7) + sun(860, 120, 32)
        g.append(path("M0 760 Q480 740 960 760 V960 H0 Z", GRASS, OUT, 8))
        g += [path("M440 770 Q560 420 660 384 Q780 400 960 700 V770 Z", "#9AAE8E", OUT, 8)]
        g += [rect(600, 290, 120, 100, "#F6E3C6"), poly([(590, 296), (660, 250), (730, 296)], RED)]
        g += [rect(120, 660, 160, 110, "#F6E3C6"), poly([(110, 666), (200, 610), (290, 666)], RED)]
        if ok:
            g.append(line(*line_pts[0], *line_pts[1], OUT, 6))
            g += gondola(440, 515, "happy")
            g += sparkle(300, 420) + heart(560, 560, 0.7)
        else:
            g += gondola(330, 640, "worry")
            g += person(520, 900, BLUE, SKINS[1], HAIRS[0], "worry", hands=[(470, 800), (570, 720)], s=0.8,
                        gaze=(4, -4))
            g += bang(640, 560)
        return g
    return stage("The cable car", scene(False), scene(True), line_pts,
                 "The cable car has no cable! Draw it up to the top station.", "What a view from up here!",
                 ("mountains", "cable", "family"), k=2)


STAGES = {25: s25, 26: s26, 27: s27, 28: s28, 29: s29, 30: s30, 31: s31, 32: s32, 33: s33, 34: s34, 35: s35,
          36: s36, 37: s37, 38: s38, 39: s39, 40: s40, 41: s41, 42: s42, 43: s43, 44: s44, 45: s45, 46: s46,
          47: s47, 48: s48, 49: s49}
