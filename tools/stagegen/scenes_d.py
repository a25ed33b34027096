"""Stages 100-124."""
import math

from qb import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403


# ---------------------------------------------------------------- 100
def s100():
    ditch = chain(cubic((210, 480), (260, 620), (480, 560), (520, 680), 12),
                  cubic((520, 680), (550, 760), (640, 760), (700, 770), 6))

    def scene(ok):
        g = sky_and_ground(420)
        g += cloud(700, 120) + sun(860, 90, 30)
        g.append(path("M0 420 Q120 440 200 480 Q240 500 220 540 Q160 560 0 560 Z", WATER))
        g += waves(30, 160, 500, 60)
        g.append(rect(620, 700, 300, 180, "#B98150"))
        for y in (730, 780, 830):
            for x in range(650, 900, 50):
                g += flower(x, y + 20, GREEN, wilt=not ok, s=0.6)
        if ok:
            g += [pline(ditch, OUT, 40), pline(ditch, WATER, 26)]
            g += waves(500, 560, 700, 60)
        mood = "happy" if ok else "worry"
        g += person(380, 880, ORANGE, SKINS[2], HAIRS[0], mood, hands=[(320, 780), (440, 720)], s=0.9,
                    style="cap")
        g += limb([(440, 720), (500, 880)], WOOD2, 8) + [path("M480 880 h44 l-10 30 h-24 Z", METAL)]
        if ok:
            g += sparkle(760, 640) + heart(380, 560, 0.8)
        else:
            g += sun(860, 90, 30) + bang(520, 480)
        return g
    return stage("Water for the crops", scene(False), scene(True), ditch,
                 "The field is dry! Draw a channel from the river to the crops.", "Splish! The crops drink up.",
                 ("farm field", "water channel", "farmer"), k=4)


# ---------------------------------------------------------------- 101
def s101():
    tube = chain([(560, 470)], arc(600, 470, 40, 40, 180, 90, 6)[::-1][:1], [(600, 510)])
    tube = chain(quad((548, 500), (600, 500), (600, 440), 6), [(600, 300)])

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(700, 110) + sun(140, 90, 30)
        g += [rect(0, 360, 960, 600, WATER2, stroke=None), line(0, 360, 960, 360, OUT, 6)]
        g += waves(60, 900, 380)
        g.append(path("M0 860 Q480 820 960 860 V960 H0 Z", SAND, OUT, 8))
        for x, c in ((160, CORAL), (300, PINK), (760, LAVENDER), (860, ORANGE)):
            g += [path("M%d 860 q-30 -80 0 -120 q30 40 0 120 Z" % x, c), path("M%d 860 q40 -60 60 -80" % x, "none", c,
                                                                            14)]
        g += fish(300, 620, YELLOW, 0.6, 1) + fish(740, 560, BLUE, 0.5, -1)
        body = [ellipse(480, 560, 130, 36, CORAL), ellipse(350, 560, 40, 30, SKINS[0])]
        body += limb([(600, 560), (700, 540)], PANTS, 22) + [ellipse(720, 536, 30, 12, YELLOW)]
        body += [circle(540, 500, 42, SKINS[0]), rect(510, 470, 70, 40, "#9FD4EA", rx=14, sw=6)]
        body += [path("M500 486 A42 42 0 0 1 580 470", "none", HAIRS[2], 16)]
        mood = "happy" if ok else "worry"
        body += face(545, 488, mood, 0.55, blush=False)
        g += body
        if ok:
            g += [pline(tube, OUT, 26), pline(tube, YELLOW, 12)]
            g += [circle(600, 280, 12, "#CFEFFA", OUT, 4), circle(620, 250, 8, "#CFEFFA", OUT, 4)]
            g += heart(700, 440, 0.7)
        else:
            for x, y in ((520, 440), (540, 400), (510, 370)):
                g.append(circle(x, y, 10, "#CFEFFA", OUT, 4))
            g += bang(640, 430)
        return g
    return stage("The reef", scene(False), scene(True), tube,
                 "She can't breathe under water! Draw her snorkel up to the air.", "Breathe in... look at the fish!",
                 ("coral reef", "snorkel", "snorkeller"), k=2)


# ---------------------------------------------------------------- 102
def s102():
    line_pts = [(330, 760), (600, 690)]

    def sled(x, fy):
        return [path("M%d %d h220 q30 0 30 -30" % (x - 110, fy), "none", OUT, 10), rect(x - 100, fy - 50, 200, 30,
                                                                                        RED, rx=8)]

    def scene(ok):
        g = snow_ground(600)
        g += tree(120, 620, h=120, crown=80, leaf="#9CC9A8") + tree(820, 620, h=140, crown=90, leaf="#9CC9A8")
        g += snowflakes([(300, 120), (600, 200), (800, 120), (420, 360)])
        mood = "happy" if ok else "worry"
        g += sled(230, 800)
        g += person(220, 760, PINK, SKINS[1], HAIRS[3], mood, hands=[(300, 700), (330, 760)], s=0.7, sit=1,
                    style="pony")
        g += hat("beanie", 220, 760, 0.7, BLUE)
        g += dog(690, 800, "#E8E8EC", "#6F6A66", mood, 1.0, facing=1, run=ok)
        g += [rect(600, 690, 40, 24, RED, rx=8, sw=5)]
        if ok:
            g.append(line(*line_pts[0], *line_pts[1], OUT, 6))
            g += [path("M100 760 h-40 M110 800 h-50", "none", OUT, 6)] + sparkle(480, 500)
        else:
            g += bang(420, 560)
        return g
    return stage("Mush, mush!", scene(False), scene(True), line_pts,
                 "The husky wants to pull the sled! Draw the rope to its harness.", "Off through the snow, husky power!",
                 ("snowfield", "sled rope", "girl and husky"))


# ---------------------------------------------------------------- 103
def s103():
    scope = [(600, 520), (600, 270), (680, 270)]

    def sub(mood):
        g = [ellipse(480, 600, 250, 100, YELLOW), rect(520, 460, 120, 70, YELLOW, rx=16)]
        for x in (360, 470, 580):
            g += [circle(x, 600, 34, "#9FD4EA", OUT, 6)]
        g += [circle(470, 600, 24, SKINS[1], OUT, 5)] + face(470, 598, mood, 0.45, blush=False)
        g += [path("M230 600 l-50 -40 v80 Z", YELLOW)]
        return g

    def scene(ok):
        g = underwater(880)
        g += [rect(0, 0, 960, 230, SKY, stroke=None), line(0, 230, 960, 230, OUT, 6)]
        g += cloud(200, 110, 0.6) + sun(860, 90, 30)
        g += [path("M720 230 L780 150 L840 230 Z", "#8B5A3C"), rect(770, 120, 14, 40, DARK)]
        g += [path("M760 150 h40 v-20 h-40 Z", RED)]
        g += seaweed(120, 880, 160) + seaweed(860, 880, 140, LEAF)
        g += sub("happy" if ok else "worry")
        g += fish(820, 480, ORANGE, 0.5, -1)
        if ok:
            g += [pline(scope, OUT, 30), pline(scope, METAL, 16), rect(672, 256, 30, 30, DARK, rx=6)]
            g += heart(360, 420, 0.8) + sparkle(560, 180)
        else:
            g += bang(360, 380)
        return g
    return stage("Up periscope", scene(False), scene(True), scope,
                 "The submarine can't see the island! Draw its periscope up to the surface.", "Land ho! I spy the island.",
                 ("under the sea", "periscope", "submariner"), k=2)


# ---------------------------------------------------------------- 104
def s104():
    line_pts = [(476, 560), (560, 760)]

    def scene(ok):
        g = night_sky(760, ground="#4E6A4A", moon_at=(180, 180))
        g += [path("M600 140 l12 24 l26 4 l-20 18 l6 26 l-24 -14 l-24 14 l6 -26 l-20 -18 l26 -4 Z", "#FFF1B0")]
        g += [path("M320 780 Q480 720 640 780", "none", "#3E5A3A", 0)]
        tilt = 0 if ok else -22
        top = [rect(400, 440, 240, 60, "#6C8FC7", rx=26), rect(620, 430, 40, 80, DARK, rx=10),
               rect(380, 450, 40, 40, DARK, rx=8), circle(476, 512, 16, METAL, OUT, 6)]
        legs = limb([(476, 520), (400, 760)], WOOD2, 10) + limb([(476, 520), (476, 770)], WOOD2, 10)
        g += turned(legs + top, tilt, 476, 770)
        mood = "happy" if ok else "worry"
        g += person(760, 900, LAVENDER, SKINS[0], HAIRS[2], mood, hands=[(700, 780), (820, 800)], s=0.9, style="bun")
        if ok:
            g += limb(line_pts, WOOD2, 10)
            g += [line(660, 460, 720, 360, "#FFF1B0", 4, opacity=0.5)] + stars([(300, 380), (860, 420)], 16)
        else:
            g += bang(640, 580)
        return g
    return stage("Stargazing", scene(False), scene(True), line_pts,
                 "The telescope is falling over! Draw its third leg.", "I can see a shooting star!",
                 ("hilltop at night", "tripod leg", "stargazer"))


# ---------------------------------------------------------------- 105
def s105():
    body = wavy((300, 520), (700, 520), 60, 1.5, 36)

    def head(x, y, mood):
        g = [path("M%d %d q40 -90 120 -40 q40 40 -10 90 q-60 40 -110 -50 Z" % (x - 60, y), RED)]
        g += [path("M%d %d q-30 -50 0 -90 M%d %d q10 -50 50 -70" % (x - 20, y - 50, x + 20, y - 50), "none", GOLD, 10)]
        g += [circle(x + 10, y - 40, 16, WHITE, OUT, 5), circle(x + 14, y - 40, 6, OUT, None)]
        g += [path("M%d %d q30 20 60 0" % (x, y + 10), "none", WHITE, 8)]
        return g

    def scene(ok):
        g = city(760, sky="#FCE1C0")
        for x in range(60, 960, 120):
            g += rope(quad((x - 60, 140), (x, 180), (x + 60, 140), 6), ROPE, 3)
            g += [ellipse(x, 196, 26, 34, RED), rect(x - 10, 226, 20, 12, GOLD, sw=5)]
        mood = "happy" if ok else "worry"
        g += person(240, 900, YELLOW, SKINS[1], HAIRS[2], mood, hands=[(220, 600), (280, 600)], s=0.85)
        g += limb([(250, 600), (250, 540)], WOOD2, 8)
        g += head(260, 520, mood)
        g += person(740, 900, MINT, SKINS[0], HAIRS[0], mood, hands=[(700, 600), (760, 600)], s=0.85, flip=True)
        g += limb([(720, 600), (720, 540)], WOOD2, 8)
        g += [path("M690 520 q60 -40 100 10 q-40 0 -60 40 Z", RED)]
        if ok:
            g += [pline(body, OUT, 60), pline(body, RED, 44), pline(body, GOLD, 8)]
            for x, y in body[4::6]:
                g += limb([(x, y + 20), (x, 600)], WOOD2, 6)
            g += stars([(480, 360), (620, 320)], 16)
        else:
            g += bang(480, 420)
        return g
    return stage("Dragon dance", scene(False), scene(True), body,
                 "The festival dragon has a head and a tail but no body! Draw its long wavy body.",
                 "The dragon dances down the street!", ("festival street", "dragon's body", "two dancers"), k=8)


# ---------------------------------------------------------------- 106
def s106():
    hose = chain(cubic((360, 340), (500, 380), (260, 520), (420, 600), 12),
                 cubic((420, 600), (560, 680), (380, 760), (520, 800), 10))

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(700, 110) + sun(120, 90, 28)
        g += [rect(0, 300, 960, 660, SEA_DEEP, stroke=None), rect(0, 300, 960, 30, WATER, stroke=None),
              line(0, 300, 960, 300, OUT, 6)]
        g.append(path("M0 900 Q480 870 960 900 V960 H0 Z", SAND, OUT, 8))
        g += boat(300, 300, 340, WHITE) + [rect(250, 180, 100, 70, "#9FD4EA", rx=10), rect(340, 290, 40, 40, METAL, rx=8)]
        g += seaweed(760, 900, 140) + seaweed(860, 900, 100, LEAF)
        g += [rect(640, 840, 120, 60, WOOD2, rx=8), rect(640, 830, 120, 18, GOLD, rx=6)]
        mood = "happy" if ok else "worry"
        diver = person(560, 900, ORANGE, SKINS[1], HAIRS[0], mood, hands=[(500, 780), (640, 820)], s=0.6,
                       marks=False)
        diver += hat("astronaut", 560, 900, 0.6)
        diver += [rect(520, 780, 24, 40, METAL, rx=6, sw=5)]
        g += diver
        if ok:
            g += rope(hose, YELLOW, 10)
            for x, y in ((580, 700), (600, 660), (590, 620)):
                g.append(circle(x, y, 8, "#CFEFFA", OUT, 4))
            g += sparkle(700, 760) + heart(460, 440, 0.7)
        else:
            g += bang(660, 660) + fish(820, 600, YELLOW, 0.5, -1)
        return g
    return stage("Deep-sea diver", scene(False), scene(True), hose,
                 "The diver has no air hose! Draw it all the way down from the boat.",
                 "Fresh air - and a treasure chest!", ("deep sea", "air hose", "diver"), k=8)


# ---------------------------------------------------------------- 107
def s107():
    pipe = chain([(470, 520)], quad((470, 640), (470, 700), (540, 700), 6), quad((540, 700), (610, 700), (610, 640),
                                                                              6), [(610, 600), (760, 600)])

    def scene(ok):
        g = room("#DDF0F6", "#B7C8D6", 800)
        for x in range(0, 960, 80):
            for y in range(60, 800, 80):
                g.append(rect(x + 3, y + 3, 74, 74, "#EAF6FA", rx=4, stroke=None))
        g += [rect(760, 420, 200, 380, "#CFC8BC"), rect(300, 400, 340, 100, WHITE, rx=30),
              ellipse(470, 410, 140, 20, "#9FD4EA")]
        g += [rect(454, 330, 30, 80, METAL, rx=8), rect(430, 320, 80, 20, METAL, rx=8)]
        g += [rect(450, 498, 40, 30, METAL, rx=6), rect(740, 586, 30, 30, METAL, rx=6)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(pipe, OUT, 40), pline(pipe, METAL, 26)]
            g += person(200, 900, BLUE, SKINS[2], HAIRS[0], "happy", hands=[(160, 780), (260, 700)], s=0.9,
                        style="cap")
            g += limb([(260, 700), (320, 620)], RED, 10)
            g += heart(300, 260, 0.8)
        else:
            for x, y in ((470, 560), (460, 620), (480, 680)):
                g += sweat(x, y, 0.8)
            g += [ellipse(470, 790, 120, 20, "#9FD4EA")]
            g += person(200, 900, BLUE, SKINS[2], HAIRS[0], mood, hands=[(160, 780), (260, 700)], s=0.9,
                        style="cap", gaze=(6, 0))
            g += limb([(260, 700), (320, 620)], RED, 10)
            g += bang(640, 700)
        g += duck(880, 800, YELLOW, "happy" if ok else "worry", 0.4, -1)
        return g
    return stage("Drip, drip, drip", scene(False), scene(True), pipe,
                 "The sink has no drain pipe and it's leaking! Draw the bendy pipe to the wall.",
                 "Fixed! Not a drop on the floor.", ("bathroom", "drain pipe", "plumber"), k=4)


# ---------------------------------------------------------------- 108
def s108():
    curve = quad((180, 230), (480, 400), (780, 230), 20)

    def scene(ok):
        g = [rect(0, 0, 960, 960, NIGHT, stroke=None)]
        g += snowflakes([(80, 100), (300, 80), (660, 90), (880, 140)])
        g += house(180, 230, 600, 480, "#F6E3C6", "#8B5A3C", WOOD2, "#FFE9A0" if ok else "#5E5A70", roof_h=140)
        g += [rect(-10, 700, 980, 260, SNOW, OUT, 8)]
        g += [circle(180, 230, 10, GOLD, OUT, 5), circle(780, 230, 10, GOLD, OUT, 5)]
        g += tree(880, 720, h=60, crown=70, leaf="#6FAE5A")
        mood = "happy" if ok else "worry"
        g += person(420, 860, RED, SKINS[0], HAIRS[1], mood, hands=[(360, 760), (480, 760)], s=0.7, style="pony")
        g += hat("beanie", 420, 860, 0.7, WHITE)
        g += person(560, 860, GREEN, SKINS[2], HAIRS[2], mood, hands=[(500, 760), (620, 760)], s=0.8)
        if ok:
            g += rope(curve, DARK, 4)
            colours = ("#FF8A80", "#FFE082", "#80D8FF", "#B9F6CA")
            for i, (x, y) in enumerate(curve[1:-1]):
                g += [circle(x, y + 12, 14, colours[i % 4], None, opacity=0.5), circle(x, y + 12, 8, colours[i % 4], OUT, 3)]
            g += stars([(320, 120), (640, 140)], 14)
        else:
            g += [rect(690, 760, 80, 40, "#8B6B55", rx=8), path("M700 760 q20 -30 40 0 q20 -30 30 0", "none",
                                                                   "#80D8FF", 6)]
            g += bang(300, 560)
        return g
    return stage("Twinkle lights", scene(False), scene(True), curve,
                 "The house has no holiday lights! Draw the string of lights under the roof.",
                 "Twinkle, twinkle - so pretty!", ("winter evening", "string of lights", "brother and sister"), k=4)


# ---------------------------------------------------------------- 109
def s109():
    curve = quad((250, 640), (480, 360), (710, 640), 18)

    def scene(ok):
        g = sky_and_ground(520)
        g += cloud(220, 130) + sun(860, 110, 30)
        g += [path("M140 260 Q200 180 260 260 Z", RED), rect(180, 260, 40, 120, RED)] if False else []
        g.append(ellipse(480, 720, 320, 120, WATER))
        g += waves(300, 680, 740) + waves(360, 620, 800)
        for x in (160, 800):
            g += tree(x, 560, h=90, crown=80, leaf="#E8A0B8")
        g += [rect(230, 630, 40, 20, STONE), rect(690, 630, 40, 20, STONE)]
        mood = "happy" if ok else "worry"
        if ok:
            g += plank_along(curve, 30, RED)
            for x, y in curve[2:-1:3]:
                g += limb([(x, y - 6), (x, y - 50)], RED, 6)
            g += rope([(p[0], p[1] - 50) for p in curve[2:-1]], RED, 5)
            g += duck(400, 480, WHITE, "happy", 0.5) + chick(440, 480, "happy", 0.6) + chick(500, 470, "happy", 0.6)
            g += duck(760, 720, WHITE, "happy", 0.5, -1, swim=True)
        else:
            g += duck(180, 660, WHITE, "worry", 0.6) + chick(260, 660, "worry", 0.6) + chick(310, 664, "worry", 0.6)
            g += duck(760, 720, WHITE, "happy", 0.5, -1, swim=True)
            g += bang(420, 500)
        return g
    return stage("The moon bridge", scene(False), scene(True), curve,
                 "The chicks can't swim yet! Draw an arched bridge over the pond.", "Over the bridge to see Mum!",
                 ("tea garden", "arched bridge", "duck and chicks"), k=4)


# ---------------------------------------------------------------- 110
def s110():
    curve = chain(arc(480, 740, 330, 400, 200, 340, 24))

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#E9E3F6", stroke=None)]
        g += cloud(150, 420, 1.3) + cloud(810, 420, 1.3) + cloud(480, 120, 0.8)
        g.append(path("M0 820 Q480 780 960 820 V960 H0 Z", GRASS, OUT, 8))
        g += flower(620, 900, PINK) + flower(700, 910, YELLOW)
        mood = "happy" if ok else "worry"
        if ok:
            for i, c in enumerate((RED, ORANGE, YELLOW, MINT, BLUE, PURPLE)):
                g.append(pline(chain(arc(480, 740, 330 - (i - 2.5) * 16, 400 - (i - 2.5) * 16, 200, 340, 24)), c, 16))
            g += [pline(chain(arc(480, 740, 378, 448, 200, 340, 24)), OUT, 5),
                  pline(chain(arc(480, 740, 282, 352, 200, 340, 24)), OUT, 5)]
            g += horse(560, 760, WHITE, PINK, "happy", 0.35, 1, horn=True)
            g += horse(760, 880, WHITE, LAVENDER, "happy", 0.4, -1, horn=True)
            g += stars([(480, 260), (300, 300)], 16)
        else:
            g += horse(160, 400, WHITE, PINK, "worry", 0.35, 1, horn=True)
            g += horse(760, 880, WHITE, LAVENDER, "worry", 0.4, -1, horn=True)
            g += bang(300, 220)
        return g
    return stage("Rainbow slide", scene(False), scene(True), curve,
                 "The little unicorn is stuck on a cloud! Draw a rainbow down to the meadow.",
                 "Down the rainbow to Mummy!", ("cloudland", "rainbow", "two unicorns"), k=6)


# ---------------------------------------------------------------- 111
def s111():
    curve = chain(cubic((170, 700), (400, 700), (400, 420), (620, 420), 14), [(780, 420)])

    def track(pts):
        g = []
        for i in range(1, len(pts) - 1, 2):
            (x0, y0), (x1, y1) = pts[i - 1], pts[i + 1]
            a = math.atan2(y1 - y0, x1 - x0)
            nx, ny = -math.sin(a) * 26, math.cos(a) * 26
            x, y = pts[i]
            g.append(line(x - nx, y - ny, x + nx, y + ny, WOOD2, 10))
        g += [pline(pts, "#D9B48A", 40), pline(pts, OUT, 6)]
        return g

    def scene(ok):
        g = room("#F6E3C6", "#E8756A", 300)
        g += [rect(0, 300, 960, 660, "#7FC1DC", stroke=None)]
        for x in range(0, 960, 120):
            g.append(line(x, 300, x, 960, "#6CB2CE", 4))
        left = [(20, 700), (170, 700)]
        right = [(780, 420), (940, 420)]
        g += track(left) + track(right)
        if ok:
            g += track(curve)
        g += [rect(820, 330, 120, 90, RED, rx=10), poly([(810, 336), (880, 290), (950, 336)], YELLOW)]
        train = [rect(0, -80, 120, 70, BLUE, rx=12), rect(80, -130, 40, 60, BLUE, rx=8), circle(20, -6, 18, DARK),
                 circle(100, -6, 18, DARK), rect(10, -120, 24, 40, DARK, rx=6)]
        if ok:
            g += moved(train, 520, 420)
            g += bear(700, 600, mood="happy", s=0.45) + sparkle(400, 360)
        else:
            g += moved(train, 40, 700)
            g += bear(700, 600, mood="worry", s=0.45) + bang(400, 500)
        return g
    return stage("Toy train", scene(False), scene(True), curve,
                 "The toy train can't reach the station! Draw the curved track.", "Toot toot! Next stop, teddy!",
                 ("playroom", "train track", "teddy bear"), k=4)


# ---------------------------------------------------------------- 112
def s112():
    hose = chain(cubic((240, 770), (420, 820), (360, 560), (520, 560), 10),
                 cubic((520, 560), (640, 560), (600, 380), (660, 330), 8))

    def scene(ok):
        g = sky_and_ground(760)
        g += cloud(200, 120, 0.7)
        g += tree(760, 780, h=560, crown=150, w=80)
        g += [rect(640, 260, 240, 150, WOOD), poly([(620, 266), (760, 170), (900, 266)], "#8A6F5A"),
              rect(680, 300, 60, 60, "#FBE08A", rx=6)]
        g += [rect(40, 700, 220, 110, RED, rx=14), rect(60, 660, 100, 50, RED, rx=10), circle(90, 820, 30, DARK),
              circle(220, 820, 30, DARK), rect(230, 740, 30, 40, METAL, rx=6)]
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(hose, "#F2C14E", 14)
            for dx in (-30, 0, 30):
                g.append(path("M660 330 q20 -50 %d -80" % (40 + dx), "none", "#6FB7DC", 8))
            g += [path("M700 240 q-10 -20 0 -40", "none", "#D8D4CC", 10)]
        else:
            g += [path("M700 250 q-30 -50 0 -90 q30 -40 0 -80", "none", "#9A9590", 30)]
            g += [path("M680 280 q20 -60 60 -70 q-10 40 20 70 Z", ORANGE), path("M710 280 q10 -30 30 -30 q0 20 10 30 Z",
                                                                             YELLOW, OUT, 5)]
        g += person(380, 900, YELLOW, SKINS[0], HAIRS[2], mood, hands=[(330, 790), (440, 790)], s=0.8)
        g += hat("fire", 380, 900, 0.8)
        g += cat(860, 250, ORANGE, mood, 0.4, facing=-1)
        if ok:
            g += heart(520, 420, 0.7)
        else:
            g += bang(520, 480)
        return g
    return stage("Tree house fire drill", scene(False), scene(True), hose,
                 "Smoke in the tree house! Draw the fire hose up to it.", "Whoosh! The fire is out.",
                 ("backyard", "fire hose", "firefighter and kitten"), k=4)


# ---------------------------------------------------------------- 113
def s113():
    chute = [(350, 250), (600, 340), (350, 450), (600, 560), (350, 670), (590, 780)]

    def scene(ok):
        g = room("#FCE1E8", "#D9B48A", 860)
        g += [rect(280, 160, 400, 700, "#F2E2C8", rx=16)]
        for x, y in ((320, 200), (640, 200), (320, 820), (640, 820)):
            g.append(circle(x, y, 10, METAL, OUT, 4))
        g += [rect(300, 200, 100, 40, BLUE, rx=10), circle(330, 220, 18, "#F49A8E", OUT, 5)]
        g += [path("M560 790 h80 l-10 70 h-60 Z", YELLOW)]
        for x, y in chute[1:-1]:
            g.append(circle(x + (30 if x > 480 else -30), y + 30, 12, RED, OUT, 5))
        if ok:
            g += [pline(chute, OUT, 34), pline(chute, TEAL, 20)]
            g.append(circle(560, 720, 18, "#F49A8E", OUT, 5))
            g += robot(830, 960, mood="happy", s=0.55) + stars([(200, 400), (760, 300)], 14)
            g += person(140, 960, PINK, SKINS[1], HAIRS[0], "happy", hands=[(90, 860), (190, 760)], s=0.8,
                        style="pony")
        else:
            g += robot(830, 960, mood="worry", s=0.55) + bang(760, 420)
            g += person(140, 960, PINK, SKINS[1], HAIRS[0], "worry", hands=[(90, 860), (220, 760)], s=0.8,
                        style="pony")
        return g
    return stage("The marble run", scene(False), scene(True), chute,
                 "The marble has no run to roll down! Draw the zigzag chute to the cup.", "Clickety-clack... in the cup!",
                 ("toy shop", "marble chute", "girl and robot"), k=5)


# ---------------------------------------------------------------- 114
def s114():
    trail = chain(cubic((240, 560), (300, 680), (520, 600), (560, 720), 10),
                  cubic((560, 720), (590, 800), (700, 800), (760, 820), 6))

    def scene(ok):
        g = [rect(0, 0, 960, 960, NIGHT, stroke=None)]
        g += moon(760, 140) + stars([(120, 100), (300, 200), (560, 80), (880, 260)], 8)
        g += [rect(0, 760, 960, 200, WATER2, stroke=None), line(0, 760, 960, 760, OUT, 6)]
        g.append(path("M0 480 Q500 460 960 720 V780 Q600 760 0 780 Z", "#E8D3B0"))
        g += waves(660, 900, 840) + waves(100, 500, 880)
        g += [ellipse(200, 540, 80, 30, "#D9B48A")]
        for x, y in ((180, 530), (220, 540)):
            g.append(ellipse(x, y, 16, 12, WHITE, OUT, 4))
        g += rock(430, 640, 100, 50) + rock(660, 780, 80, 40)
        g += [rect(380, 540, 20, 60, "#8B6B55")]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(trail, "#D9B48A", 10)]
            for x, y in trail[1::2]:
                g.append(circle(x, y, 5, "#B98150", None))
            g += turtle(780, 820, "happy", 0.45)
            g += heart(820, 680, 0.7)
        else:
            g += turtle(230, 570, "worry", 0.45)
            g += bang(300, 380)
        return g
    return stage("Race to the sea", scene(False), scene(True), trail,
                 "The baby turtle can't find the sea! Draw its way down the beach.", "Splash! Hello, big blue sea!",
                 ("moonlit beach", "path", "baby turtle"), k=4)


# ---------------------------------------------------------------- 115
def s115():
    trail = chain(cubic((200, 520), (420, 520), (260, 720), (460, 760), 10),
                  cubic((460, 760), (560, 780), (600, 720), (660, 700), 6))

    def scene(ok):
        g = sky_and_ground(440)
        g += cloud(200, 130) + sun(860, 100, 30)
        g += [rect(60, 340, 200, 160, BRICK), poly([(40, 346), (160, 260), (280, 346)], "#8A6F5A")]
        g.append(ellipse(760, 720, 160, 80, WATER))
        g += waves(660, 820, 720, 60)
        g += bush(440, 600, 120) + bush(220, 700, 100) + bush(760, 560, 110)
        g += tufts([(600, 880), (300, 900)])
        mood = "happy" if ok else "worry"
        if ok:
            g.append(pline(trail, "#E9D7B0", 30))
            g += duck(720, 720, WHITE, "happy", 0.7, -1, swim=True)
            for x, y in ((600, 720), (540, 760), (480, 770)):
                g += chick(x, y, "happy", 0.55, 1)
            g += heart(760, 560, 0.7)
        else:
            g += duck(720, 720, WHITE, "worry", 0.7, -1, swim=True)
            for x, y in ((180, 510), (230, 520), (280, 515)):
                g += chick(x, y, "worry", 0.55, 1)
            g += bang(420, 420)
        return g
    return stage("Follow the leader", scene(False), scene(True), trail,
                 "The chicks are lost in the bushes! Draw their path to the pond.", "Quack! All together again!",
                 ("farmyard pond", "path", "duck and chicks"), k=4)


# ---------------------------------------------------------------- 116
def s116():
    stalk = wavy((400, 860), (440, 310), 40, 2.5, 40)

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(480, 220, 2.0) + cloud(760, 260, 1.2)
        g += [rect(520, 100, 160, 120, "#E8E3F0"), rect(500, 70, 40, 60, "#E8E3F0"), rect(660, 70, 40, 60, "#E8E3F0"),
              path("M570 220 v-50 q30 -30 60 0 v50 Z", "#8B6B55")]
        g.append(path("M0 860 Q480 830 960 860 V960 H0 Z", GRASS, OUT, 8))
        g += [house(700, 700, 180, 160, "#F6E3C6", CORAL, WOOD2, SKY)[i] for i in range(4)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(stalk, OUT, 30), pline(stalk, LEAF, 18)]
            for i, (x, y) in enumerate(stalk[4::6]):
                d = 1 if i % 2 else -1
                g.append(path("M%d %d q%d -30 %d -10 q%d 30 %d 10 Z" % (x, y, d * 40, d * 70, -d * 30, -d * 70), GREEN))
            g += person(430, 480, GREEN, SKINS[0], HAIRS[3], "happy", hands=[(420, 380), (450, 400)], s=0.6)
            g += stars([(620, 300), (300, 200)], 16)
        else:
            g += [circle(410, 860, 12, "#8B5A3C", OUT, 5)]
            g += person(260, 880, GREEN, SKINS[0], HAIRS[3], "worry", hands=[(210, 780), (320, 720)], s=0.8,
                        gaze=(4, -6))
            g += bang(360, 560)
        return g
    return stage("The magic beanstalk", scene(False), scene(True), stalk,
                 "Jack wants to visit the cloud castle! Draw a twisty beanstalk up to it.", "Up, up into the clouds!",
                 ("fairy-tale field", "beanstalk", "Jack"), k=8)


# ---------------------------------------------------------------- 117
def s117():
    curve = chain(cubic((606, 560), (690, 520), (700, 660), (606, 670), 12))

    def scene(ok):
        g = room("#E5F3E0", "#C9A27A", 780)
        for x in range(0, 960, 160):
            g.append(line(x, 0, x, 780, "#CFE3C6", 8))
        g.append(path("M0 120 L480 20 L960 120", "none", "#CFE3C6", 10))
        g += [rect(60, 640, 360, 140, "#B98150"), rect(520, 700, 380, 80, "#B98150")]
        for x in (120, 220, 320):
            g += [path("M%d 640 l-20 -80 h40 Z" % x, "#E3A857"), circle(x, 560, 36, GREEN), circle(x - 10, 540, 10, RED, OUT, 4)]
        can = [path("M440 560 H600 L590 700 H450 Z", "#9ED9F0"), path("M450 600 L340 520 L350 506 L460 580 Z", "#9ED9F0"),
               ellipse(330, 512, 26, 12, "#7FC1DC")]
        g += can
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(curve, "#9ED9F0", 16)
            for dx in (-20, 0, 20):
                g.append(path("M320 520 q-30 20 %d 100" % (-40 + dx), "none", "#6FB7DC", 5))
        g += person(760, 700, MINT, SKINS[0], WHITE, mood, hands=[(700, 600), (820, 600)], s=0.9)
        g += specs(760, 700, 0.9) + hat("beanie", 760, 700, 0.9, "#B98150")
        if ok:
            g += heart(540, 420, 0.8)
        else:
            g += bang(560, 420)
        return g
    return stage("The greenhouse", scene(False), scene(True), curve,
                 "Grandpa can't lift the watering can! Draw its handle.", "A drink for every tomato!",
                 ("greenhouse", "watering can handle", "grandpa"), k=3)


# ---------------------------------------------------------------- 118
def s118():
    curve = quad((404, 620), (470, 360), (540, 620), 14)

    def scene(ok):
        g = room("#FCE8F0", "#E8D3B0", 760)
        g += [rect(60, 120, 300, 500, "#F7D2E0", rx=20), rect(600, 120, 300, 500, "#F7D2E0", rx=20)]
        for x in (120, 240):
            g += [path("M%d 180 h60 l20 140 h-100 Z" % x, (LAVENDER, TEAL)[x // 200])]
        g += [rect(680, 300, 140, 100, YELLOW, rx=16), path("M700 300 q50 -60 100 0", "none", OUT, 10)]
        g += [rect(360, 620, 220, 160, WHITE)]
        g += [path("M390 620 H550 L570 720 H370 Z", RED), rect(455, 640, 30, 20, GOLD, rx=6, sw=5)]
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(curve, RED, 10)
        g += person(740, 940, LAVENDER, SKINS[2], HAIRS[2], mood, hands=[(680, 820), (800, 820)], style="bun")
        g += dog(200, 900, WHITE, "#E8E3F0", mood, 0.6)
        if ok:
            g += heart(480, 300, 0.8) + sparkle(300, 520)
        else:
            g += bang(600, 560)
        return g
    return stage("The new handbag", scene(False), scene(True), curve,
                 "The handbag she loves has no strap! Draw it.", "Perfect! Off to show her friends.",
                 ("boutique", "bag strap", "lady and poodle"), k=3)


# ---------------------------------------------------------------- 119
def s119():
    curve = quad((430, 560), (480, 470), (530, 560), 12)

    def scene(ok):
        g = room("#E6ECF2", "#B7AE9F", 740)
        g += [rect(0, 80, 960, 60, DARK, stroke=None), rect(340, 90, 280, 40, "#2B2F55", rx=6)]
        for x in (360, 420, 480, 540):
            g.append(rect(x, 100, 40, 20, "#FBE08A", stroke=None))
        g += [rect(60, 300, 300, 300, "#8EC5E8", rx=10), rect(80, 320, 260, 160, SKY, rx=8, sw=6)]
        g += [path("M100 440 h220", "none", RED, 20)]
        g += [rect(380, 560, 200, 220, CORAL, rx=20), line(380, 620, 580, 620, OUT, 5), line(380, 720, 580, 720, OUT, 5)]
        g += [rect(420, 546, 24, 20, DARK, rx=4), rect(516, 546, 24, 20, DARK, rx=4)]
        g += [circle(410, 790, 14, DARK), circle(550, 790, 14, DARK)]
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(curve, DARK, 10)
            g += person(700, 900, GREEN, SKINS[1], HAIRS[0], "happy", hands=[(640, 800), (760, 800)])
            g += hat("captain", 700, 900, 1.0, "#B98150")
            g += [path("M200 460 h-60 M200 500 h-80", "none", WHITE, 6)] + heart(480, 420, 0.8)
        else:
            g += person(700, 900, GREEN, SKINS[1], HAIRS[0], mood, hands=[(640, 800), (620, 660)], gaze=(-6, -2))
            g += hat("captain", 700, 900, 1.0, "#B98150")
            g += bang(800, 560)
        return g
    return stage("All aboard", scene(False), scene(True), curve,
                 "The train leaves soon and the suitcase has no handle! Draw it.", "Just in time for the train!",
                 ("railway station", "suitcase handle", "traveller"), k=2)


# ---------------------------------------------------------------- 120
def s120():
    curve = quad((400, 196), (520, 300), (560, 440), 12)

    def pinata(x, y):
        g = [ellipse(x, y, 80, 56, PINK), circle(x + 80, y - 40, 34, PINK)]
        g += limb([(x - 40, y + 40), (x - 40, y + 90)], PINK, 14) + limb([(x + 40, y + 40), (x + 40, y + 90)], PINK, 14)
        for dx in (-50, -20, 10, 40):
            g.append(line(x + dx, y - 50, x + dx, y + 50, YELLOW, 8))
        g += [circle(x + 90, y - 46, 6, OUT, None), poly([(x + 70, y - 70), (x + 80, y - 110), (x + 94, y - 72)], PINK)]
        return g

    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(760, 140) + sun(860, 260, 30)
        g += tree(200, 700, h=560, crown=160, w=80)
        g += [path("M200 200 Q300 190 420 196", "none", OUT, 40), path("M200 200 Q300 190 420 196", "none", WOOD2, 26)]
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(curve, ROPE, 6)
            g += pinata(520, 500)
            g += person(720, 880, BLUE, SKINS[0], HAIRS[2], "happy", hands=[(660, 760), (640, 600)], s=0.9)
            g += limb([(640, 600), (600, 520)], WOOD, 8)
            g += [circle(420, 800, 14, RED, OUT, 5), rect(470, 820, 20, 20, YELLOW, sw=5)] + stars([(380, 400)], 16)
        else:
            g += pinata(520, 820)
            g += person(780, 880, BLUE, SKINS[0], HAIRS[2], mood, hands=[(720, 780), (830, 700)], s=0.9, flip=True)
            g += limb([(830, 700), (860, 620)], WOOD, 8)
            g += bang(600, 400)
        g += person(110, 900, CORAL, SKINS[2], HAIRS[1], mood, hands=[(60, 800), (170, 800)], s=0.7, style="pony")
        g += hat("party", 110, 900, 0.7, YELLOW)
        return g
    return stage("Piñata party", scene(False), scene(True), curve,
                 "The piñata fell down! Draw the rope to hang it from the branch.", "Whack! Sweets for everyone!",
                 ("garden party", "piñata rope", "party children"), k=3)


# ---------------------------------------------------------------- 121
def s121():
    curve = quad((380, 590), (480, 720), (620, 560), 14)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#F7C59F", stroke=None)]
        g += [circle(200, 360, 70, "#F9E08A", OUT, 6)]
        g += [rect(0, 480, 960, 480, "#7FB7D6", stroke=None), line(0, 480, 960, 480, OUT, 6)]
        g += waves(40, 900, 800) + waves(100, 900, 880)
        g += [rect(620, 540, 340, 40, WOOD, stroke=OUT)]
        for x in (660, 760, 860):
            g += [rect(x, 580, 30, 380, WOOD2, rx=6, stroke=OUT)]
        g += [rect(610, 500, 24, 60, DARK, rx=6)]
        dx = 0 if ok else -60
        b = boat(280, 600, 300, TEAL) + [rect(250, 480, 14, 100, WOOD2, rx=4)]
        b += person(200, 580, YELLOW, SKINS[1], HAIRS[2], "happy" if ok else "worry", hands=[(160, 500), (240, 500)],
                    s=0.55, style="cap")
        g += moved(b, dx, 0)
        g += cat(800, 540, ORANGE, "happy" if ok else "worry", 0.5, facing=-1)
        g += fish(720, 530, "#B7AE9F", 0.3, 1)
        if ok:
            g += rope(curve, ROPE, 8)
            g += heart(480, 400, 0.7)
        else:
            g += [path("M180 640 q-20 -10 -40 0 M190 670 q-20 -10 -40 0", "none", WHITE, 6)]
            g += bang(480, 420)
        return g
    return stage("Tie up the boat", scene(False), scene(True), curve,
                 "The fishing boat is drifting off! Draw the mooring rope to the post.", "Home for supper, kitty!",
                 ("harbour at sunset", "mooring rope", "fisherman and cat"), k=3)


# ---------------------------------------------------------------- 122
def s122():
    curve = quad((360, 700), (480, 780), (600, 700), 12)

    def truck(x):
        g = [rect(x - 150, 560, 190, 150, ORANGE, rx=14), rect(x + 30, 610, 120, 100, ORANGE, rx=12),
             rect(x - 120, 580, 90, 60, SKY, rx=8, sw=6)]
        g += [circle(x - 100, 720, 38, DARK), circle(x + 90, 720, 38, DARK), rect(x + 140, 680, 30, 24, DARK, rx=6)]
        return g

    def scene(ok):
        g = sky_and_ground(600)
        g += cloud(220, 140) + sun(860, 100, 30) + tree(880, 620, h=140, crown=80)
        g += [path("M0 740 Q480 720 960 740 V800 H0 Z", "#9A9AA4")]
        g.append(path("M560 800 Q660 760 760 800 Q760 860 660 880 Q560 860 560 800 Z", "#8B6B55"))
        tilt = 0 if ok else 10
        g += turned(car(740, 790, BLUE, 240, "happy" if ok else "worry"), tilt, 740, 790)
        g += truck(220)
        g += [rect(340, 690, 30, 20, DARK, rx=4), rect(600, 690, 30, 20, DARK, rx=4)]
        mood = "happy" if ok else "worry"
        g += person(480, 960, CORAL, SKINS[2], HAIRS[0], mood, hands=[(420, 860), (540, 860)], s=0.7)
        if ok:
            g += rope(curve, ROPE, 8)
            g += [path("M280 520 h-40 M300 550 h-60", "none", OUT, 6)] + sparkle(600, 520)
        else:
            g += bang(620, 520)
        return g
    return stage("Stuck in the mud", scene(False), scene(True), curve,
                 "The little car is stuck! Draw the tow rope to the truck.", "Pulled out - thank you, truck!",
                 ("country road", "tow rope", "two drivers"), k=3)


# ---------------------------------------------------------------- 123
def s123():
    curve = quad((300, 640), (420, 760), (560, 700), 12)

    def scene(ok):
        g = sky_and_ground(560)
        g += cloud(220, 140) + sun(860, 100, 30)
        g += [rect(620, 360, 280, 220, RED), poly([(600, 366), (760, 250), (920, 366)], "#8A6F5A"),
              rect(720, 460, 80, 120, WHITE)]
        for x in range(40, 560, 90):
            g += [rect(x, 520, 20, 100, WOOD, rx=4)]
        g += [rect(30, 540, 540, 16, WOOD, rx=4), rect(30, 590, 540, 16, WOOD, rx=4)]
        g.append(ellipse(720, 820, 180, 50, "#8B6B55"))
        mood = "happy" if ok else "worry"
        g += person(240, 880, LAVENDER, SKINS[0], HAIRS[3], mood, hands=[(200, 780), (300, 640)], s=0.9,
                    style="pony")
        g += hat("beanie", 240, 880, 0.9, GREEN) if False else []
        if ok:
            g += pig(560, 800, "happy", 0.8, -1)
            g += rope(curve, RED, 6)
            g += [rect(540, 690, 30, 20, RED, rx=6, sw=5)] + heart(420, 560, 0.8)
        else:
            g += pig(560, 800, "happy", 0.8, 1)
            g += [path("M450 760 h-40 M460 790 h-50", "none", OUT, 6)]
            g += bang(400, 560)
        return g
    return stage("Piggy walk", scene(False), scene(True), curve,
                 "The piglet is running to the mud! Draw its lead.", "A clean piggy for the fair!",
                 ("farmyard", "lead", "girl and piglet"), k=3)


# ---------------------------------------------------------------- 124
def s124():
    curve = quad((380, 600), (520, 640), (640, 560), 12)

    def cart(mood):
        g = [rect(150, 560, 260, 120, WOOD), line(150, 600, 410, 600, WOOD2, 6)]
        g += [circle(210, 700, 50, "none", OUT, 14), circle(210, 700, 50, "none", WOOD2, 6), circle(210, 700, 10, DARK)]
        g += limb([(410, 640), (560, 660)], WOOD2, 10)
        g += [ellipse(240, 552, 60, 20, GREEN), circle(300, 546, 22, RED, OUT, 5)]
        return g

    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(620, 130) + sun(860, 100, 30) + tree(120, 660, h=140, crown=80)
        g += [path("M0 800 Q480 760 960 800", "none", "#E9D7B0", 60)]
        mood = "happy" if ok else "worry"
        g += cart(mood)
        g += person(330, 580, BLUE, SKINS[1], HAIRS[0], mood, hands=[(300, 500), (380, 600)], s=0.7, sit=1)
        g += hat("cowboy", 330, 580, 0.7, "#C9A27A")
        if ok:
            g += horse(700, 800, "#C9925E", "#6B4A34", "happy", 0.8, 1)
            g += rope(curve, "#6B4A34", 5)
            g += [path("M520 740 h-60 M520 780 h-80", "none", OUT, 6)] + sparkle(800, 400)
        else:
            g += horse(700, 800, "#C9925E", "#6B4A34", "worry", 0.8, 1)
            g += [path("M840 560 q30 -20 40 -50", "none", OUT, 6)]
            g += bang(520, 440)
        return g
    return stage("Giddy-up!", scene(False), scene(True), curve,
                 "The farmer has no reins for his horse! Draw them.", "Giddy-up - off to market!",
                 ("country lane", "reins", "farmer and horse"), k=3)


STAGES = {100: s100, 101: s101, 102: s102, 103: s103, 104: s104, 105: s105, 106: s106, 107: s107, 108: s108,
          109: s109, 110: s110, 111: s111, 112: s112, 113: s113, 114: s114, 115: s115, 116: s116, 117: s117,
          118: s118, 119: s119, 120: s120, 121: s121, 122: s122, 123: s123, 124: s124}
