"""The stage scenes. Each function returns the before and after pictures, the answer line and captions."""
import math
from qb import *  # noqa: F401,F403

EARTH = "#D9B48A"
CHAIN = "#BFC5CC"
RAIN_SKY = "#C3D7E3"


def loop(scene_at, frames, delay_cs):
    """An after-picture animation: `frames` pictures over one loop, each shown delay_cs / 100 s."""
    return dict(frames=[scene_at(i / frames) for i in range(frames)], delay_cs=delay_cs)


def waves(x0, x1, y, step=80, color=WATER2):
    g = []
    x = x0
    while x + 40 <= x1:
        g.append(path("M%d %d q20 -14 40 0" % (x, y), "none", color, 6))
        x += step
    return g


# ---------------------------------------------------------------- 1
def s01():
    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(200, 170) + cloud(730, 120, 0.8) + sun(820, 240, 40)
        g.append(rect(0, 790, 960, 170, WATER, stroke=None))
        g += waves(360, 620, 850) + waves(400, 600, 900)
        for sx, edge in ((1, 340), (-1, 620)):
            x0 = 0 if sx == 1 else 960
            g.append(path("M%d 548 H%d Q%d 548 %d 566 L%d 990 H%d Z" % (
                x0, edge - sx * 10, edge, edge, edge - sx * 30, x0), EARTH))
            g.append(path("M%d 548 H%d Q%d 548 %d 566 L%d 590 Q%d 600 %d 592 Q%d 604 %d 590 H%d Z" % (
                x0, edge - sx * 10, edge, edge, edge - sx * 2, edge - sx * 60, edge - sx * 120,
                edge - sx * 220, edge - sx * 300, x0), GRASS))
            for i, yy in enumerate((680, 760, 850)):
                g.append(ellipse(edge - sx * (90 + 70 * i), yy, 26, 14, "#C99E72", None))
        for x in (320, 640):
            g += limb([(x, 548), (x, 470)], WOOD2, 16)
        if ok:
            g.append(rect(318, 538, 324, 34, WOOD, rx=8))
            for x in (350, 610):
                g.append(circle(x, 555, 4, OUT, None))
            g += person(470, 540, CORAL, mood="happy", hands=[(415, 300), (525, 300)])
            g += dog(790, 548, mood="happy", facing=-1, s=0.9)
            g += heart(700, 360) + sparkle(360, 380)
        else:
            g += person(170, 550, CORAL, mood="worry", gaze=(5, 0), hands=[None, (235, 420)])
            g += bang(272, 262)
            g += dog(790, 548, mood="worry", facing=-1, s=0.9)
        return g
    return dict(title="The broken bridge", before=scene(False), after=scene(True),
                line=[(340, 555), (620, 555)], k=1, margin=36,
                telopBefore="The bridge has a gap! Draw the missing plank.",
                telopAfter="Over the bridge to meet the puppy!")


# ---------------------------------------------------------------- 2
def kite(cx, cy, mood):
    top, right, bot, left = (cx, cy - 100), (cx + 78, cy), (cx, cy + 120), (cx - 78, cy)
    g = [poly([top, right, (cx, cy)], PINK, None), poly([right, bot, (cx, cy)], CORAL, None),
         poly([bot, left, (cx, cy)], PINK, None), poly([left, top, (cx, cy)], CORAL, None),
         poly([top, right, bot, left], "none"), line(cx, cy - 100, cx, cy + 120, OUT, 5),
         line(cx - 78, cy, cx + 78, cy, OUT, 5)]
    tail = [(cx, cy + 120), (cx - 30, cy + 190), (cx + 10, cy + 250), (cx - 20, cy + 320)]
    g.append(path("M%d %d C%d %d %d %d %d %d S%d %d %d %d" % (
        tail[0] + (cx - 50, cy + 160) + (cx - 20, cy + 190) + (cx + 10, cy + 250) + (cx + 30, cy + 300) +
        (cx - 20, cy + 320)), "none", OUT, 5))
    for bx, by in ((cx - 26, cy + 186), (cx + 10, cy + 252)):
        g.append(poly([(bx - 18, by - 10), (bx + 18, by + 10), (bx + 18, by - 10), (bx - 18, by + 10)], YELLOW,
                      OUT, 5))
    g += face(cx, cy - 30, mood, 0.7, blush=True, eye_dx=20)
    return g


def s02():
    def scene(ok):
        g = sky_and_ground(700)
        g += cloud(250, 180, 0.9) + cloud(820, 420, 0.7) + sun(140, 140, 40)
        g += tufts([(120, 800), (520, 770), (700, 860), (860, 790)])
        if ok:
            g.append(line(342, 566, 676, 364, OUT, 6))
            g += kite(680, 250, "happy")
            g += person(240, 850, BLUE, SKINS[1], HAIRS[2], "happy", hands=[(186, 760), [(300, 650), (340, 572)]],
                        style="cap")
            g += sparkle(820, 150) + sparkle(540, 180, 14)
        else:
            g += kite(680, 250, "worry")
            g += [path("M590 420 q-20 20 -40 10", "none", OUT, 5), path("M780 400 q20 20 40 10", "none", OUT, 5)]
            g += person(240, 850, BLUE, SKINS[1], HAIRS[2], "worry", hands=[(186, 760), [(300, 650), (340, 572)]],
                        style="cap", gaze=(5, -4))
            g += bang(150, 500)
        return g
    return dict(title="The runaway kite", before=scene(False), after=scene(True),
                line=[(342, 566), (676, 366)], k=2, margin=34,
                telopBefore="The kite has no string! Draw it.",
                telopAfter="Up, up and away - on a string!")


# ---------------------------------------------------------------- 3
def s03():
    def scene(ok):
        g = sky_and_ground(760)
        g += cloud(180, 170) + cloud(420, 110, 0.6)
        g += tree(740, 812, h=640, crown=190, w=96)
        g.append(rect(360, 300, 520, 32, WOOD, rx=10))
        g.append(rect(600, 150, 240, 152, YELLOW, rx=12))
        g.append(poly([(580, 156), (720, 70), (860, 156)], RED))
        g.append(rect(660, 200, 60, 100, WOOD2, rx=10))
        g.append(rect(760, 196, 50, 44, SKY, rx=8))
        g += limb([(410, 332), (410, 810)], WOOD, 18)
        if ok:
            g += limb([(530, 332), (530, 810)], WOOD, 18)
        for y in (390, 460, 530, 600, 670, 740):
            droop = 0 if ok else 26
            g += limb([(414, y), (526, y + droop)], WOOD, 12)
        if ok:
            g += person(250, 850, MINT, SKINS[2], HAIRS[2], "happy", hands=[(190, 640), (310, 640)], style="bun")
            g += sparkle(150, 560) + sparkle(330, 520, 14)
        else:
            g += person(460, 302, MINT, SKINS[2], HAIRS[2], "worry", hands=[(420, 220), None], style="bun",
                        gaze=(0, 4), s=0.85)
            g += bang(380, 110)
        return g
    return dict(title="The tree house ladder", before=scene(False), after=scene(True),
                line=[(530, 336), (530, 806)], k=1, margin=36,
                telopBefore="The ladder is missing a rail! Draw it.",
                telopAfter="Safely down from the tree house!")


# ---------------------------------------------------------------- 4
def s04():
    curve = quad((306, 690), (480, 800), (652, 734), 10)

    def scene(ok):
        g = sky_and_ground(690)
        g += cloud(700, 160) + cloud(260, 220, 0.7) + sun(140, 130, 38)
        g += tree(860, 700, h=180, crown=110)
        g += tufts([(100, 900), (460, 880), (800, 900)])
        g += [path("M480 700 q60 -20 140 0", "none", "#E9D7B0", 0)]
        if ok:
            g.append(pline(curve, OUT, 14))
            g.append(pline(curve, RED, 6))
            g += dog(600, 830, mood="happy", s=1.1, facing=-1)
            g += limb([(632, 720), (642, 756)], RED, 10)
            g += person(220, 850, YELLOW, SKINS[0], HAIRS[3], "happy", hands=[(160, 760), (306, 690)],
                        style="pony")
            g += heart(420, 560) + heart(500, 610, 0.7)
        else:
            g += dog(640, 830, mood="happy", s=1.1, run=True)
            g += limb([(676, 720), (666, 756)], RED, 10)
            g += [path("M480 760 h-50 M490 800 h-70 M480 840 h-40", "none", OUT, 6)]
            g += person(220, 850, YELLOW, SKINS[0], HAIRS[3], "worry", hands=[(160, 760), (306, 690)],
                        style="pony", gaze=(5, 0))
            g += bang(130, 510)
            # a butterfly the puppy is chasing
            g += [ellipse(820, 560, 18, 12, LAVENDER, OUT, 5), ellipse(846, 560, 18, 12, LAVENDER, OUT, 5)]
        return g
    curve_line = [(x, y) for x, y in curve]
    return dict(title="Walkies!", before=scene(False), after=scene(True),
                line=curve_line, k=1, margin=34,
                telopBefore="The puppy is running off! Draw its leash.",
                telopAfter="A happy walk, side by side.")


# ---------------------------------------------------------------- 5
def umbrella(cx, top):
    g = []
    d = "M%d %d Q%d %d %d %d " % (cx - 170, top + 130, cx - 160, top - 10, cx, top)
    d += "Q%d %d %d %d " % (cx + 160, top - 10, cx + 170, top + 130)
    for i in range(4):
        x1 = cx + 170 - 85 * i
        d += "Q%d %d %d %d " % (x1 - 42, top + 100, x1 - 85, top + 130)
    d += "Z"
    g.append(path(d, LAVENDER))
    g.append(path("M%d %d Q%d %d %d %d" % (cx, top, cx - 40, top + 60, cx - 85, top + 130), "none", OUT, 6))
    g.append(path("M%d %d Q%d %d %d %d" % (cx, top, cx + 40, top + 60, cx + 85, top + 130), "none", OUT, 6))
    g.append(circle(cx, top - 8, 9, YELLOW, OUT, 5))
    return g


def rain(drops):
    return [line(x, y, x - 8, y + 26, "#6FB7DC", 7) for x, y in drops]


def s05():
    drops = [(90 + (i * 137) % 800, 80 + (i * 211) % 720) for i in range(34)]

    def scene(ok):
        g = sky_and_ground(720, ground="#B5D69C", sky=RAIN_SKY)
        for cx, cy in ((180, 120), (520, 90), (820, 150)):
            g += [ellipse(cx, cy, 110, 40, "#E4ECF0", None), circle(cx - 30, cy - 20, 44, "#E4ECF0", None),
                  circle(cx + 34, cy - 26, 50, "#E4ECF0", None)]
        g.append(ellipse(700, 870, 140, 30, WATER, OUT, 6))
        if ok:
            g += rain([(x, y) for x, y in drops if not (330 < x < 720 and y > 170)])
            g += umbrella(520, 200)
            g += limb([(520, 332), (520, 596), ], WOOD2, 12)
            g.append(path("M520 596 q0 30 -24 30 q-18 0 -18 -18", "none", OUT, 20))
            g.append(path("M520 596 q0 30 -24 30 q-18 0 -18 -18", "none", WOOD2, 12))
            g += person(420, 850, PINK, SKINS[0], HAIRS[1], "happy", hands=[(360, 770), [(490, 660), (520, 576)]],
                        style="pony", flip=True)
            g += sparkle(300, 560, 14)
        else:
            g += umbrella(520, 200)
            g += rain(drops)
            g += person(420, 850, PINK, SKINS[0], HAIRS[1], "cry", hands=[(360, 770), [(490, 660), (520, 576)]],
                        style="pony", flip=True, gaze=(4, -3))
            g += bang(300, 470)
        return g
    return dict(title="Rainy day", before=scene(False), after=scene(True),
                line=[(520, 340), (520, 568)], k=1, margin=36,
                telopBefore="The umbrella has no handle! Draw it.",
                telopAfter="Nice and dry under the umbrella!")


# ---------------------------------------------------------------- 6
def s06():
    def scene(ok, t=0.0):
        g = sky_and_ground(720)
        g += cloud(480, 100, 0.8) + sun(860, 110, 36)
        for top, feet in ((170, (110, 230)), (790, (730, 850))):
            for fx in feet:
                g += limb([(top, 190), (fx, 830)], WOOD2, 22)
        g += limb([(150, 190), (810, 190)], WOOD, 26)
        if ok:
            # Seen from the front, the swing comes towards us (bigger, higher) and goes away
            # (smaller, higher); the chains keep their length, so the seat rises at both ends.
            swing = math.radians(wave(t, 34))
            s = 1 + 0.18 * math.sin(swing)
            seat_y = 204 + 406 * math.cos(swing)
            for sx in (-1, 1):
                g += limb([(480 + sx * 70, 204), (480 + sx * 70 * s, seat_y - 8 * s)], CHAIN, 8)
            rider = person(480, 670, BLUE, SKINS[1], HAIRS[0], "happy", hands=[(410, 520), (550, 520)], sit=1)
            rider.append(rect(392, 598, 176, 26, RED, rx=10))
            still = abs(s - 1) < 1e-6 and abs(seat_y - 610) < 1e-6
            g += group(rider, None if still else "translate(480 %s) scale(%s) translate(-480 -610)" % (
                f(round(seat_y, 1)), f(round(s, 3))))
            g += moved(note(640, 420), 0, wave(t, -14, turns=2))
            g += moved(note(300, 360, 0.8), 0, wave(t, -12, 0.25, turns=2))
        else:
            g += limb([(410, 204), (410, 602)], CHAIN, 8)
            a = math.radians(28)
            x0, y0 = 400, 600
            pts = [(x0, y0), (x0 + 176 * math.cos(a), y0 + 176 * math.sin(a)),
                   (x0 + 176 * math.cos(a) - 26 * math.sin(a), y0 + 176 * math.sin(a) + 26 * math.cos(a)),
                   (x0 - 26 * math.sin(a), y0 + 26 * math.cos(a))]
            g.append(poly(pts, RED))
            g += person(650, 880, BLUE, SKINS[1], HAIRS[0], "worry", hands=[(600, 760), None], gaze=(-6, 0))
            g += bang(560, 560)
        return g
    return dict(title="The wobbly swing", before=scene(False), after=scene(True),
                animation=loop(lambda t: scene(True, t), 24, 8),
                line=[(550, 208), (550, 598)], k=1, margin=36,
                telopBefore="The swing lost a chain! Draw it.",
                telopAfter="Swinging high and happy!")




# ---------------------------------------------------------------- 7
def s07():
    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(620, 140) + sun(150, 130, 40)
        g.append(path("M0 520 Q480 506 960 520 V960 H0 Z", WATER, OUT, 8))
        g += waves(500, 900, 600) + waves(560, 880, 880) + waves(80, 300, 820)
        g.append(ellipse(260, 900, 80, 20, "#7DB9A0", None, opacity=0.6))
        for x in (60, 200, 340):
            g.append(rect(x, 440, 34, 260, WOOD2, rx=10))
        g.append(rect(-20, 432, 460, 34, WOOD, rx=10))
        g += limb([(372, 396), (640, 254)], WOOD2, 10)
        if ok:
            g.append(line(640, 262, 640, 690, OUT, 5))
            g.append(path("M640 690 v16 q0 18 -16 18 q-14 0 -14 -14", "none", OUT, 6))
            g.append(circle(640, 560, 10, RED, OUT, 5))
            g += fish(700, 716, ORANGE, 1.0, facing=-1, mood="happy")
            g += cat(320, 436, ORANGE, "happy", 0.9, facing=1)
            g += heart(460, 300) + sparkle(760, 560)
        else:
            g += fish(720, 760, ORANGE, 1.0, facing=-1, mood="worry")
            g += cat(320, 436, ORANGE, "worry", 0.9, facing=1)
            g += sweat(400, 280, 1)
            g += bang(230, 220)
        g.append(circle(378, 392, 14, ORANGE, OUT, 6))
        return g
    return dict(title="Gone fishing", before=scene(False), after=scene(True),
                line=[(640, 262), (640, 700)], k=1, margin=36,
                telopBefore="The fishing rod has no line! Draw it.",
                telopAfter="A bite! Dinner is served.")


# ---------------------------------------------------------------- 8
def s08():
    def scene(ok):
        g = sky_and_ground(790)
        g += cloud(520, 130) + cloud(820, 300, 0.7)
        g += tree(150, 830, h=560, crown=140, w=70)
        g += tree(850, 830, h=300, crown=120, w=64)
        g.append(rect(40, 420, 250, 28, WOOD, rx=10))
        g.append(rect(730, 680, 200, 28, WOOD, rx=10))
        g.append(circle(182, 332, 12, OUT, None))
        g.append(circle(822, 622, 12, OUT, None))
        if ok:
            g.append(line(186, 332, 818, 622, OUT, 7))
            g.append(circle(480, 466, 16, CHAIN, OUT, 6))
            g += limb([(480, 470), (480, 496)], OUT, 2)
            g += person(480, 800, ORANGE, SKINS[1], HAIRS[3], "happy", hands=[(452, 498), (508, 498)], style="pony")
            g += limb([(452, 498), (508, 498)], OUT, 4)
            g += [path("M390 430 q-40 0 -70 -16 M400 470 q-40 0 -70 -16", "none", OUT, 6)]
            g += person(860, 680, MINT, SKINS[0], HAIRS[0], "happy", hands=[(810, 520), (910, 520)], s=0.7)
        else:
            g += person(225, 422, ORANGE, SKINS[1], HAIRS[3], "worry", hands=[None, (290, 330)], style="pony",
                        gaze=(6, 2))
            g += bang(140, 150)
            g += person(860, 680, MINT, SKINS[0], HAIRS[0], "worry", hands=[(820, 560), None], s=0.7)
        return g
    return dict(title="The zip line", before=scene(False), after=scene(True),
                line=[(190, 334), (814, 620)], k=3, margin=32,
                telopBefore="No zip line between the trees! Draw it.",
                telopAfter="Wheee! What a ride!")


# ---------------------------------------------------------------- 9
def s09():
    def scene(ok, t=0.0):
        g = sky_and_ground(740)
        g += cloud(260, 150) + cloud(700, 200, 0.8) + sun(850, 110, 36)
        g += tufts([(120, 880), (820, 880), (460, 900)])
        g.append(poly([(480, 690), (416, 810), (544, 810)], YELLOW))
        g.append(circle(480, 708, 9, OUT, None))
        if ok:
            # The plank tips about the pivot; the riders stay upright and go up and down with it.
            tip = wave(t, 9)
            plank = [rect(226, 676, 508, 28, WOOD, rx=10)]
            for x in (250, 710):
                plank += limb([(x, 676), (x, 652)], RED, 10)
            g += turned(plank, tip, 480, 690)

            def lift(x):
                a = math.radians(tip)
                return (480 + (x - 480) * math.cos(a) - (-14) * math.sin(a) - x,
                        690 + (x - 480) * math.sin(a) + (-14) * math.cos(a) - 676)
            g += moved(person(290, 676, BLUE, SKINS[0], HAIRS[1], "happy", hands=[(250, 650), (330, 610)],
                              sit=-1, style="pony"), *lift(290))
            g += moved(dog(680, 676, mood="happy", facing=-1, s=0.9), *lift(680))
            g += moved(note(480, 460), 0, wave(t, -12, turns=2))
            g += moved(note(560, 520, 0.8), 0, wave(t, -10, 0.3, turns=2))
        else:
            g += person(210, 860, BLUE, SKINS[0], HAIRS[1], "worry", hands=[None, (300, 700)], style="pony",
                        gaze=(6, 2))
            g += dog(760, 860, mood="worry", facing=-1, s=0.9)
            g += bang(300, 480)
        return g
    return dict(title="The seesaw", before=scene(False), after=scene(True),
                animation=loop(lambda t: scene(True, t), 24, 8),
                line=[(246, 690), (714, 690)], k=1, margin=36,
                telopBefore="The seesaw has no plank! Draw it.",
                telopAfter="Up and down, up and down!")


# ---------------------------------------------------------------- 10
def shirt(x, y, color, s=1.0):
    pts = [(-30, 0), (30, 0), (58, 22), (44, 40), (30, 30), (30, 92), (-30, 92), (-30, 30), (-44, 40), (-58, 22)]
    g = [poly([(x + px * s, y + py * s) for px, py in pts], color)]
    g.append(path("M%s %s q%s %s %s 0" % (f(x - 14 * s), f(y), f(14 * s), f(16 * s), f(28 * s)), "none", OUT, 5))
    return g


def sock(x, y, color):
    return [path("M%d %d h22 v50 q0 12 12 14 q12 4 8 16 q-4 10 -22 8 l-20 -4 q-10 -2 -10 -14 Z" % (x - 11, y),
                 color)]


def s10():
    curve = quad((172, 318), (480, 382), (788, 318), 12)

    def at(t):
        x = (1 - t) ** 2 * 172 + 2 * (1 - t) * t * 480 + t * t * 788
        y = (1 - t) ** 2 * 318 + 2 * (1 - t) * t * 382 + t * t * 318
        return x, y

    def scene(ok):
        g = sky_and_ground(720)
        g += sun(840, 130, 40) + cloud(480, 130, 0.8)
        for x in (150, 810):
            g += limb([(x, 300), (x, 830)], WOOD2, 20)
            g += limb([(x - 40, 304), (x + 40, 304)], WOOD2, 16)
        g.append(path("M400 800 h200 l-18 70 h-164 Z", "#E8C98E"))
        g += [line(420, 820, 580, 820, OUT, 5)]
        if ok:
            g.append(pline(curve, OUT, 6))
            for t, c in ((0.25, BLUE), (0.5, PINK), (0.75, YELLOW)):
                x, y = at(t)
                g += shirt(x, y, c)
                g.append(rect(x - 6, y - 10, 12, 22, WOOD, rx=4, sw=4))
            x, y = at(0.62)
            g += sock(x, y, MINT)
            x, y = at(0.38)
            g += sock(x, y, CORAL)
            g += person(250, 860, LAVENDER, SKINS[2], HAIRS[2], "happy", hands=[(190, 770), (310, 770)], style="bun")
            g += sparkle(660, 520) + sparkle(330, 510, 14)
        else:
            g += shirt(470, 770, BLUE, 0.8) + shirt(530, 760, PINK, 0.8)
            g += sock(500, 740, MINT)
            g += person(250, 860, LAVENDER, SKINS[2], HAIRS[2], "worry", hands=[(190, 770), (320, 650)], style="bun",
                        gaze=(5, 0))
            g += shirt(322, 640, YELLOW, 0.7)
            g += bang(340, 470)
        return g
    return dict(title="Laundry day", before=scene(False), after=scene(True),
                line=[(x, y) for x, y in curve], k=1, margin=34,
                telopBefore="Nowhere to hang the washing! Draw a clothes line.",
                telopAfter="Drying nicely in the sun!")


# ---------------------------------------------------------------- 11
def s11():
    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(220, 160) + sun(830, 140, 40) + cloud(600, 240, 0.6)
        g += tree(880, 640, h=150, crown=90)
        if ok:
            g += sheep(470, 700, "happy", 0.9, facing=1)
            g += sheep(230, 690, "happy", 0.75, facing=-1)
        else:
            g += sheep(230, 690, "worry", 0.75, facing=-1)
        for x in (140, 380, 620, 860):
            g.append(rect(x - 20, 500, 40, 320, WOOD2, rx=12))
        for y, segs in ((580, ((150, 370), (630, 850)) if not ok else ((150, 850),)), (690, ((150, 850),))):
            for x0, x1 in segs:
                g.append(rect(x0 - 30, y - 20, x1 - x0 + 60, 40, WOOD, rx=12))
        for x in (140, 380, 620, 860):
            g.append(rect(x - 20, 500, 40, 36, WOOD2, rx=12))
        if not ok:
            g += sheep(520, 600, "happy", 0.9, facing=1)
            g += [path("M380 520 q-30 -10 -50 -40 M400 470 q-20 -20 -20 -50", "none", OUT, 6)]
            g += person(760, 920, RED, SKINS[1], HAIRS[0], "worry", hands=[(700, 780), (820, 780)], style="cap",
                        flip=True, gaze=(-6, -3), s=0.9)
            g += bang(650, 650)
        else:
            g += person(760, 920, RED, SKINS[1], HAIRS[0], "happy", hands=[(700, 760), (820, 760)], style="cap",
                        flip=True, s=0.9)
            g += heart(470, 520, 0.8)
        return g
    return dict(title="Mind the gap in the fence", before=scene(False), after=scene(True),
                line=[(390, 580), (610, 580)], k=1, margin=36,
                telopBefore="The sheep is escaping! Draw the fence rail.",
                telopAfter="All the sheep are safe at home.")


# ---------------------------------------------------------------- 12
def s12():
    def scene(ok):
        g = sky_and_ground(760)
        g += cloud(480, 140, 0.9) + sun(480, 300, 34)
        g += tree(110, 820, h=500, crown=130, w=64)
        g += tree(850, 820, h=500, crown=130, w=64)
        g += limb([(138, 384), (322, 560)], ROPE, 8)
        g.append(circle(136, 384, 12, ROPE, OUT, 6))
        g.append(circle(824, 384, 12, ROPE, OUT, 6))
        if ok:
            g += limb([(640, 560), (822, 384)], ROPE, 8)
            g += limb([(560, 552), (626, 526)], PANTS, 24)
            g.append(ellipse(640, 520, 20, 11, OUT, OUT, 4))
            g.append(ellipse(480, 552, 100, 34, YELLOW))
            g += limb([(440, 540), (500, 520)], YELLOW, 20)
            g.append(circle(506, 518, 13, SKINS[0], OUT, 6))
            g.append(circle(368, 510, 46, SKINS[0]))
            g.append(path("M322 512 A46 46 0 0 1 414 512 Q392 486 368 492 Q342 486 322 512 Z", HAIRS[1]))
            g += face(368, 516, "happy", 1.0)
            g.append(path("M312 556 Q480 724 650 556 Q480 636 312 556 Z", MINT))
            g += note(520, 420) + note(600, 380, 0.7)
        else:
            g.append(path("M316 556 Q330 700 420 820 Q460 840 500 822 Q420 700 336 548 Z", MINT))
            g += person(600, 850, YELLOW, SKINS[0], HAIRS[1], "worry", hands=[(540, 760), (680, 700)], gaze=(4, -3))
            g += bang(700, 470)
        return g
    return dict(title="Hammock time", before=scene(False), after=scene(True),
                line=[(644, 556), (818, 388)], k=2, margin=34,
                telopBefore="The hammock fell down! Draw the missing rope.",
                telopAfter="A lovely nap in the shade.")


# ---------------------------------------------------------------- 13
def balloon(cx, cy, mood):
    g = [path("M%s %s l-14 22 h28 Z" % (f(cx), f(cy + 78)), RED, OUT, 6), ellipse(cx, cy, 70, 82, RED),
         path("M%s %s q10 -26 34 -34" % (f(cx - 40), f(cy - 20)), "none", "#FFFFFF", 10, opacity=0.7)]
    g += face(cx, cy + 6, mood, 0.8, blush=False, eye_dx=18)
    return g


def s13():
    curve = quad((620, 326), (560, 480), (384, 566), 10)

    def scene(ok, t=0.0):
        g = sky_and_ground(720)
        g += cloud(200, 170) + cloud(840, 120, 0.7) + sun(110, 120, 36)
        g += tree(800, 730, h=170, crown=100)
        g += tufts([(500, 850), (700, 800), (160, 880)])
        if ok:
            # The balloon bobs and sways on its string; the string bends after it.
            dx, dy = wave(t, 16), wave(t, -12, turns=2)
            string = curve if dx == dy == 0 else quad((620 + dx, 326 + dy), (560 + dx * 0.6, 480 + dy * 0.4),
                                                      (384, 566), 12)
            g.append(pline(string, OUT, 5))
            g += turned(balloon(620 + dx, 240 + dy, "happy"), wave(t, -5), 620 + dx, 326 + dy)
            g += person(300, 860, YELLOW, SKINS[2], HAIRS[2], "happy", hands=[(240, 770), [(350, 650), (384, 566)]],
                        style="bun")
            g += moved(heart(470, 260), 0, wave(t, -10, 0.1, turns=2))
            g += twinkle(780, 200, 18, t)
        else:
            g += balloon(620, 240, "worry")
            g += [path("M560 360 q-6 20 0 40 M680 360 q6 20 0 40", "none", OUT, 6)]
            g += person(300, 860, YELLOW, SKINS[2], HAIRS[2], "cry", hands=[(240, 770), [(350, 650), (384, 566)]],
                        style="bun", gaze=(5, -4))
            g += bang(190, 520)
        return g
    return dict(title="Hold on, balloon!", before=scene(False), after=scene(True),
                animation=loop(lambda t: scene(True, t), 24, 9),
                line=[(x, y) for x, y in curve], k=2, margin=34,
                telopBefore="The balloon is floating away! Draw its string.",
                telopAfter="Got it! The balloon stays.")


# ---------------------------------------------------------------- 14
def s14():
    def scene(ok):
        g = sky_and_ground(760)
        g += cloud(230, 170) + cloud(760, 140, 0.8)
        g.append(ellipse(180, 806, 130, 34, SAND))
        g += limb([(548, 404), (548, 820)], WOOD2, 20)
        g += limb([(700, 404), (700, 820)], WOOD2, 20)
        g += limb([(740, 400), (830, 830)], WOOD, 14)
        g += limb([(800, 400), (890, 830)], WOOD, 14)
        for i in range(1, 7):
            y = 400 + i * 61
            x = 740 + (y - 400) * 90 / 430
            g += limb([(x, y), (x + 60, y)], WOOD, 10)
        g.append(rect(516, 386, 290, 26, WOOD, rx=10))
        g += limb([(540, 386), (540, 320), (790, 320), (790, 386)], RED, 10)
        if ok:
            g += limb([(516, 398), (200, 786), (120, 790)], YELLOW, 40)
            g += limb([(516, 376), (196, 768)], ORANGE, 8)
            g += person(330, 690, PINK, SKINS[0], HAIRS[0], "happy", hands=[(280, 560), (380, 520)], sit=-1)
            g += [path("M420 420 l40 -40 M450 470 l40 -40", "none", OUT, 6)]
        else:
            g += person(640, 386, PINK, SKINS[0], HAIRS[0], "worry", hands=[(570, 330), None], gaze=(-6, 4))
            g += bang(566, 140)
        return g
    return dict(title="The playground slide", before=scene(False), after=scene(True),
                line=[(516, 398), (200, 786)], k=3, margin=32,
                telopBefore="How do we get down? Draw the slide.",
                telopAfter="Whoosh! Down the slide!")


# ---------------------------------------------------------------- 15
def s15():
    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(700, 150) + sun(140, 130, 40)
        g.append(path("M0 640 H960 V960 H0 Z", "#F3E9D6", OUT, 8))
        g.append(rect(300, 690, 700, 300, WATER, rx=20))
        g += waves(360, 900, 760) + waves(420, 900, 860)
        for x in range(0, 300, 70):
            g.append(line(x, 640, x, 960, "#E2D3B8", 5))
        g.append(rect(150, 540, 150, 102, BLUE, rx=12))
        g.append(rect(270, 522, 30, 34, CHAIN, rx=6, sw=6))
        g += limb([(880, 690), (880, 600)], CHAIN, 8)
        g += limb([(930, 690), (930, 600)], CHAIN, 8)
        if ok:
            g.append(rect(280, 526, 352, 24, WHITE, rx=10))
            g += person(590, 470, CORAL, SKINS[1], HAIRS[2], "happy", hands=[(540, 280), (640, 280)], s=0.9)
            g += sparkle(700, 300) + sparkle(480, 330, 14)
            g.append(circle(780, 810, 38, "none", OUT, 8))
            g.append(circle(780, 810, 38, "none", RED, 12))
        else:
            g += person(210, 540, CORAL, SKINS[1], HAIRS[2], "worry", hands=[None, (290, 440)], s=0.9, gaze=(6, 3))
            g += bang(140, 240)
            g.append(circle(780, 810, 38, "none", OUT, 8))
            g.append(circle(780, 810, 38, "none", RED, 12))
        return g
    return dict(title="The diving board", before=scene(False), after=scene(True),
                line=[(292, 538), (620, 538)], k=1, margin=36,
                telopBefore="There is no diving board! Draw it.",
                telopAfter="Ready, steady... splash!")


# ---------------------------------------------------------------- 16
def flag(x, y, wave=True):
    return [path("M%d %d Q%d %d %d %d T%d %d V%d Q%d %d %d %d T%d %d Z" % (
        x, y, x + 60, y - 24, x + 110, y, x + 220, y, y + 130, x + 160, y + 106, x + 110, y + 130,
        x, y + 130), MINT), circle(x + 110, y + 66, 24, YELLOW, OUT, 6)]


def waving_flag(x, y, t):
    """The flag of flag() rippling in the wind: the waves run away from the pole."""
    def edge(y0):
        pts = []
        for i in range(23):
            u = i / 22
            ripple = 14 * u * (math.sin(2 * math.pi * (1.2 * u - t)) - math.sin(2 * math.pi * 1.2 * u))
            pts.append((x + 220 * u, y0 - 24 * math.sin(math.pi * u) * (1 - u) * 2 + ripple))
        return pts
    top, bottom = edge(y), edge(y + 130)
    d = "M" + " L".join("%s %s" % (f(round(px, 1)), f(round(py, 1))) for px, py in top + bottom[::-1]) + " Z"
    mid = (top[11][1] + bottom[11][1]) / 2 - (y + 65)
    return [path(d, MINT), circle(x + 110, y + 66 + mid, 24, YELLOW, OUT, 6)]


def twinkle(x, y, r, t, phase=0.0):
    """A sparkle that grows and shrinks twice a loop."""
    return sparkle(x, y, round(r * (1 + 0.25 * math.sin(2 * math.pi * (2 * t + phase))), 1))


def s16():
    def scene(ok, t=None):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(240, 160) + cloud(780, 110, 0.7) + sun(840, 300, 36)
        g.append(path("M0 880 Q480 640 960 880 V960 H0 Z", GRASS, OUT, 8))
        g.append(rect(410, 764, 140, 50, STONE, rx=16))
        g.append(ellipse(480, 766, 20, 7, OUT, None))
        g += tufts([(300, 840), (660, 830)])
        if ok:
            g += limb([(480, 780), (480, 212)], CHAIN, 12)
            g.append(circle(480, 200, 14, YELLOW, OUT, 6))
            if t is None:
                g += flag(490, 226)
                g += person(250, 900, BLUE, SKINS[0], HAIRS[3], "happy",
                            hands=[(190, 810), [(300, 700), (290, 660)]])
                g += person(720, 900, LAVENDER, SKINS[2], HAIRS[2], "happy", hands=[(660, 720), (780, 720)],
                            style="bun")
                g += sparkle(380, 150) + sparkle(760, 470, 14)
            else:
                # The flag ripples, the boy waves at it and his friend cheers with both fists.
                g += waving_flag(490, 226, t)
                hand = math.radians(wave(t, 22, turns=2))
                g += person(250, 900, BLUE, SKINS[0], HAIRS[3], "happy",
                            hands=[(190, 810), [(300, 700), (300 - 40 * math.sin(0.25 - hand),
                                                             700 - 40 * math.cos(0.25 - hand))]])
                cheer = wave(t, -14, turns=2)
                g += person(720, 900, LAVENDER, SKINS[2], HAIRS[2], "happy",
                            hands=[(660, 720 + cheer), (780, 720 + cheer)], style="bun")
                g += twinkle(380, 150, 18, t) + twinkle(760, 470, 14, t, 0.5)
        else:
            g += person(250, 900, BLUE, SKINS[0], HAIRS[3], "worry", hands=[(210, 770), (300, 770)], gaze=(5, 0))
            g.append(path("M196 752 Q250 726 314 752 L322 806 Q250 826 192 800 Z", MINT))
            g.append(circle(256, 778, 16, YELLOW, OUT, 5))
            g += person(720, 900, LAVENDER, SKINS[2], HAIRS[2], "worry", hands=[None, (780, 780)], style="bun",
                        gaze=(-5, 0))
            g += bang(480, 560)
        return g
    return dict(title="Raise the flag", before=scene(False), after=scene(True),
                animation=loop(lambda t: scene(True, t), 16, 8),
                line=[(480, 776), (480, 214)], k=1, margin=36,
                telopBefore="The flag has no pole! Draw one from the stand.",
                telopAfter="The flag flies high!")


# ---------------------------------------------------------------- 17
def s17():
    def scene(ok):
        g = sky_and_ground(620)
        g += cloud(700, 150) + cloud(240, 220, 0.7) + sun(120, 110, 36)
        g.append(ellipse(490, 770, 250, 80, WATER))
        g += waves(380, 600, 760)
        g.append(path("M120 900 Q100 640 190 616 H300 Q350 620 340 700 L330 900 Z", STONE))
        g.append(path("M650 740 Q680 684 780 682 Q900 682 940 720 V800 H650 Z", GRASS2))
        if ok:
            a = math.atan2(78, 380)
            ux, uy = math.cos(a), math.sin(a)
            nx, ny = -uy, ux
            p0, p1 = (294, 604), (686, 682)
            pts = [(p0[0] - nx * 16, p0[1] - ny * 16), (p1[0] - nx * 16, p1[1] - ny * 16),
                   (p1[0] + nx * 16, p1[1] + ny * 16), (p0[0] + nx * 16, p0[1] + ny * 16)]
            g.append(poly(pts, WOOD))
            g.append(ellipse(686, 682, 10, 16, WOOD2, OUT, 6))
            g += cat(480, 640, "#C9C3BD", "happy", 0.6, facing=1)
            g += cat(760, 700, "#C9C3BD", "happy", 0.9, facing=-1)
            g += heart(630, 440, 0.8)
        else:
            g += cat(240, 612, "#C9C3BD", "worry", 0.6, facing=1)
            g += cat(760, 700, "#C9C3BD", "worry", 0.9, facing=-1)
            g += bang(170, 440)
        return g
    return dict(title="The big puddle", before=scene(False), after=scene(True),
                line=[(300, 606), (680, 684)], k=2, margin=34,
                telopBefore="Kitty hates getting wet! Draw a plank over the puddle.",
                telopAfter="Dry paws, happy kitty!")


# ---------------------------------------------------------------- 18
def s18():
    pts = [(480 - 96 * math.cos(math.radians(a)), 640 - 170 * math.sin(math.radians(a))) for a in range(0, 181, 15)]

    def scene(ok):
        g = sky_and_ground(660)
        g += cloud(300, 160) + sun(820, 140, 40)
        g.append(path("M384 630 L404 800 Q480 820 556 800 L576 630 Z", CHAIN))
        g.append(ellipse(480, 630, 96, 26, "#7FC1DC"))
        for x in (384, 576):
            g.append(circle(x, 650, 10, CHAIN, OUT, 6))
        if ok:
            g.append(pline(pts, OUT, 18))
            g.append(pline(pts, "#8B6B55", 8))
            g.append(rect(440, 456, 80, 24, RED, rx=12))
            for i, x in enumerate((110, 200, 290)):
                g += flower(x, 840, (PINK, YELLOW, LAVENDER)[i], s=1.6)
            g += person(760, 860, MINT, SKINS[1], HAIRS[0], "happy", hands=[(700, 770), (820, 770)], style="cap")
            g += sparkle(200, 640) + sparkle(330, 520, 14)
        else:
            for i, x in enumerate((110, 200, 290)):
                g += flower(x, 840, (PINK, YELLOW, LAVENDER)[i], wilt=True, s=1.6)
            g += person(760, 860, MINT, SKINS[1], HAIRS[0], "worry", hands=[(690, 700), (820, 770)], style="cap",
                        flip=True, gaze=(-6, 2))
            g += bang(860, 520)
        return g
    return dict(title="Water for the flowers", before=scene(False), after=scene(True),
                line=pts, k=3, margin=34,
                telopBefore="The bucket has no handle! Draw it.",
                telopAfter="The thirsty flowers get a drink!")


# ---------------------------------------------------------------- 19
def bucket(cx, top, water=True, handle=True, tilt=False):
    g = [path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (cx - 40, top, cx - 32, top + 64, cx, top + 72, cx + 32,
                                                     top + 64, cx + 40, top), WOOD)]
    g.append(line(cx - 37, top + 26, cx + 37, top + 26, OUT, 5))
    g.append(ellipse(cx, top, 40, 11, "#7FC1DC" if water else WOOD2, OUT, 6))
    if handle:
        g.append(path("M%d %d Q%d %d %d %d" % (cx - 40, top + 4, cx, top - 70, cx + 40, top + 4), "none", OUT, 6))
    return g


def s19():
    def scene(ok):
        g = sky_and_ground(680)
        g += cloud(200, 150) + cloud(800, 120, 0.7)
        g += limb([(350, 640), (350, 262)], WOOD2, 22)
        g += limb([(610, 640), (610, 262)], WOOD2, 22)
        g.append(poly([(290, 276), (480, 150), (670, 276)], RED))
        g += limb([(330, 330), (640, 330)], WOOD, 20)
        g += limb([(640, 330), (680, 330), (680, 380)], CHAIN, 8)
        g.append(path("M330 620 V810 Q480 850 630 810 V620 Z", STONE))
        for y, xs in ((680, (380, 480, 580)), (740, (430, 530)), (800, (390, 480, 570))):
            for x in xs:
                g.append(line(x, y - 24, x, y + 6, STONE2, 6))
            g.append(path("M336 %d Q480 %d 624 %d" % (y + 6, y + 30, y + 6), "none", STONE2, 6))
        g.append(ellipse(480, 620, 150, 32, STONE))
        g.append(ellipse(480, 624, 118, 20, "#3E3A36", None))
        if ok:
            g += limb([(480, 340), (480, 540)], ROPE, 8)
            g += bucket(480, 566)
            g += person(170, 880, ORANGE, SKINS[0], HAIRS[1], "happy", hands=[(110, 790), (230, 790)], style="pony")
            g += dog(780, 860, mood="happy", facing=-1, s=0.85)
            g += sparkle(560, 450, 14) + heart(300, 470, 0.8)
        else:
            g += bucket(730, 800, water=False)
            g += person(170, 880, ORANGE, SKINS[0], HAIRS[1], "worry", hands=[(110, 790), (240, 720)], style="pony",
                        gaze=(6, 0))
            g += dog(850, 880, mood="worry", facing=-1, s=0.7)
            g += bang(260, 520)
        return g
    return dict(title="The thirsty well", before=scene(False), after=scene(True),
                line=[(480, 344), (480, 548)], k=1, margin=36,
                telopBefore="The well bucket needs a rope! Draw it down from the beam.",
                telopAfter="Fresh, cool water for everyone!")


# ---------------------------------------------------------------- 20
def ball(x, y, r=34):
    return [circle(x, y, r, WHITE), poly([(x, y - 12), (x + 12, y - 3), (x + 8, y + 11), (x - 8, y + 11),
                                         (x - 12, y - 3)], OUT, None)]


def s20():
    def scene(ok):
        g = sky_and_ground(600, hills=False)
        g += cloud(300, 150) + cloud(720, 210, 0.8) + sun(860, 120, 36)
        g.append(path("M60 790 Q480 770 900 790", "none", "#FFFFFF", 10, opacity=0.8))
        if ok:
            for x in range(240, 760, 50):
                g.append(line(x, 392, x + 20, 760, "#FFFFFF", 4, opacity=0.9))
            for y in range(430, 770, 50):
                g.append(line(210, y, 750, y, "#FFFFFF", 4, opacity=0.9))
        for x in (200, 760):
            g += limb([(x, 380), (x, 784)], WHITE, 20)
        if ok:
            g += limb([(200, 380), (760, 380)], WHITE, 20)
            g += ball(430, 700)
            g += person(860, 900, RED, SKINS[2], HAIRS[2], "happy", hands=[(810, 620), (910, 620)], s=0.85)
            g += sparkle(480, 300) + sparkle(620, 250, 14) + sparkle(340, 260, 12)
        else:
            g += ball(800, 870)
            g += person(860, 900, RED, SKINS[2], HAIRS[2], "worry", hands=[None, (920, 760)], s=0.85, gaze=(-6, -3))
            g += bang(760, 560)
        return g
    return dict(title="Goal!", before=scene(False), after=scene(True),
                line=[(206, 380), (754, 380)], k=1, margin=36,
                telopBefore="The goal has no crossbar! Draw it.",
                telopAfter="GOOOAL! What a shot!")


# ---------------------------------------------------------------- 21
def wheelchair(cx, fy, mood, shirt=BLUE, skin=SKINS[1], hair=HAIRS[0]):
    g = limb([(cx - 50, fy - 100), (cx - 62, fy - 220)], CHAIN, 10)
    g += limb([(cx - 62, fy - 220), (cx - 90, fy - 224)], OUT, 8)
    g += person(cx - 6, fy - 104 + 66, shirt, skin, hair, mood, hands=[None, (cx + 30, fy - 130)], sit=1)
    g.append(rect(cx - 58, fy - 104, 120, 20, CHAIN, rx=8, sw=6))
    g += limb([(cx + 56, fy - 92), (cx + 70, fy - 30)], CHAIN, 8)
    g.append(circle(cx + 72, fy - 16, 16, "#6F6A66"))
    g.append(circle(cx - 16, fy - 62, 62, "none", OUT, 14))
    g.append(circle(cx - 16, fy - 62, 62, "none", "#6F6A66", 6))
    g.append(circle(cx - 16, fy - 62, 46, "none", OUT, 5))
    g.append(circle(cx - 16, fy - 62, 8, OUT, None))
    return g


def s21():
    def scene(ok):
        g = sky_and_ground(700, hills=False)
        g += cloud(200, 150) + sun(120, 300, 34)
        g.append(rect(560, 150, 420, 480, "#F6E3C6"))
        g.append(poly([(530, 160), (760, 60), (990, 160)], CORAL))
        g.append(rect(690, 410, 130, 212, WOOD2, rx=14))
        g.append(circle(798, 520, 8, YELLOW, OUT, 5))
        g.append(rect(600, 230, 70, 70, SKY, rx=10))
        g.append(rect(860, 230, 70, 70, SKY, rx=10))
        g.append(rect(560, 620, 420, 190, STONE))
        g.append(line(560, 715, 980, 715, STONE2, 6))
        if ok:
            g.append(poly([(300, 806), (562, 624), (562, 806)], WOOD))
            g.append(line(300, 806, 562, 624, OUT, 10))
            g += wheelchair(650, 624, "happy")
            g += heart(760, 330) + sparkle(470, 480)
        else:
            g += wheelchair(230, 810, "worry")
            g += bang(150, 380)
        return g
    return dict(title="A ramp to the door", before=scene(False), after=scene(True),
                line=[(304, 802), (556, 628)], k=2, margin=34,
                telopBefore="He can't roll up the step! Draw a ramp.",
                telopAfter="Rolling right up to the door!")


# ---------------------------------------------------------------- 22
def strawberry(x, y):
    g = [path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 34, y - 30, x - 30, y + 30, x, y + 38, x + 30, y + 30,
                                                   x + 34, y - 30), RED)]
    g += [circle(x + dx, y + dy, 3.5, "#FFF1B0", None) for dx, dy in ((-14, -8), (8, -12), (-4, 10), (14, 6))]
    g.append(poly([(x - 28, y - 32), (x, y - 20), (x + 28, y - 32), (x + 6, y - 44), (x - 6, y - 44)], "#78B85C",
                  OUT, 6))
    return g


def s22():
    def scene(ok):
        g = sky_and_ground(720)
        g += cloud(640, 150) + sun(860, 280, 34) + cloud(240, 120, 0.6)
        g.append(path("M170 820 L180 510 H420 L430 820 Z", WOOD2))
        g.append(ellipse(300, 510, 124, 30, "#E9C48E"))
        g.append(ellipse(300, 510, 70, 16, "none", WOOD2, 6))
        g += strawberry(300, 470)
        g += tufts([(150, 860), (470, 870), (880, 850)])
        if ok:
            g += limb([(652, 800), (418, 504)], WOOD2, 14)
            g.append(path("M560 690 q40 -40 80 -30 q-20 40 -80 30 Z", "#78B85C", OUT, 6))
            g += snail(396, 512, "happy", 0.7, facing=-1)
            g += heart(380, 390, 0.8)
        else:
            g += snail(760, 820, "worry", 0.9, facing=-1)
            g += bang(830, 660)
        return g
    return dict(title="Snail's snack", before=scene(False), after=scene(True),
                line=[(650, 798), (420, 508)], k=3, margin=32,
                telopBefore="The snail can't climb the stump! Draw a twig ramp.",
                telopAfter="Yum! A strawberry feast.")


# ---------------------------------------------------------------- 23
def s23():
    def scene(ok):
        g = sky_and_ground(740)
        g += cloud(720, 140) + sun(860, 300, 30)
        g.append(rect(150, 240, 100, 600, WOOD2, rx=20))
        g += limb([(240, 360), (480, 320)], WOOD2, 28)
        g += [circle(120, 190, 120, GRASS2), circle(280, 150, 110, GRASS2), circle(400, 230, 80, GRASS2)]
        g.append(ellipse(230, 230, 180, 70, GRASS2, None))
        if ok:
            g += limb([(652, 566), (466, 336)], "#C98E5A", 14)
            g += cat(590, 852, "#A79E96", "happy", 0.55, facing=1, stripes=False)
            g += person(740, 860, CORAL, SKINS[0], HAIRS[3], "happy", hands=[[(700, 660), (652, 566)], (800, 770)],
                        style="short")
            g += heart(700, 430, 0.8) + sparkle(420, 470)
        else:
            g += cat(420, 322, "#A79E96", "worry", 0.6, facing=1, stripes=False)
            g += sweat(480, 180)
            g += person(740, 860, CORAL, SKINS[0], HAIRS[3], "worry", hands=[[(700, 660), (652, 566)], (800, 770)],
                        style="short", gaze=(-6, -4))
            g += bang(840, 540)
        return g
    return dict(title="Cat up a tree", before=scene(False), after=scene(True),
                line=[(650, 562), (470, 340)], k=2, margin=34,
                telopBefore="The kitty is stuck! Draw a stick up to the branch.",
                telopAfter="Safe and sound on the ground again!")


# ---------------------------------------------------------------- 24
def s24():
    curve = quad((404, 452), (560, 620), (668, 672), 10)

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(640, 140) + sun(860, 120, 36) + cloud(300, 110, 0.6)
        g.append(path("M0 560 Q480 546 960 560 V960 H0 Z", WATER, OUT, 8))
        g += waves(500, 900, 620) + waves(60, 400, 820) + waves(460, 900, 880)
        g.append(rect(120, 300, 170, 150, WHITE, rx=12))
        g.append(rect(160, 330, 46, 46, SKY, rx=23, sw=6))
        g.append(rect(220, 330, 46, 46, SKY, rx=23, sw=6))
        g.append(path("M40 460 H440 L400 600 Q230 630 80 600 Z", "#F08A7E"))
        g.append(line(60, 520, 424, 520, WHITE, 8))
        g += limb([(400, 460), (400, 420)], WHITE, 10)
        g += limb([(330, 420), (410, 420)], WHITE, 10)
        # solved, the rope has pulled the swimmer in against the boat's side
        sx = 520 if ok else 740
        if ok:
            short = quad((404, 452), (440, 560), (sx - 40, 640), 10)
            g.append(pline(short, OUT, 16))
            g.append(pline(short, ROPE, 8))
            mood = "happy"
        else:
            mood = "worry"
        g += person(340, 462, YELLOW, SKINS[1], HAIRS[0], mood, hands=[None, (404, 420)], style="cap", s=0.8)
        # the swimmer in a ring
        g += limb([(sx - 48, 640), (sx - 94, 590)], SKINS[2], 20)
        g += limb([(sx + 48, 640), (sx + 94, 590)], SKINS[2], 20)
        g.append(circle(sx, 584, 42, SKINS[2]))
        g.append(path("M%d 586 A42 42 0 0 1 %d 586 Q%d 560 %d 564 Q%d 560 %d 586 Z"
                      % (sx - 42, sx + 42, sx + 20, sx, sx - 22, sx - 42), HAIRS[2]))
        g += face(sx, 584, mood, 0.85)
        g.append(circle(sx, 696, 66, "none", OUT, 40))
        g.append(circle(sx, 696, 66, "none", WHITE, 26))
        for a in (30, 150, 270):
            r = math.radians(a)
            g.append(line(sx + 54 * math.cos(r), 696 + 54 * math.sin(r), sx + 78 * math.cos(r),
                          696 + 78 * math.sin(r), RED, 20))
        g += waves(sx - 100, sx + 100, 760)
        if ok:
            g += heart(560, 420) + sparkle(860, 520)
        else:
            g += sweat(800, 530) + bang(640, 420)
            g += [path("M860 700 q30 -8 50 8 M850 740 q30 -8 50 8", "none", OUT, 6)]
        return g
    return dict(title="Lifebuoy rescue", before=scene(False), after=scene(True),
                line=[(x, y) for x, y in curve], k=2, margin=34,
                telopBefore="The swimmer is drifting away! Draw the rope to the ring.",
                telopAfter="Pulled back to the boat, safe!")


ALL = [s01, s02, s03, s04, s05, s06, s07, s08, s09, s10, s11, s12, s13, s14, s15, s16, s17, s18,
       s19, s20, s21, s22, s23, s24]
