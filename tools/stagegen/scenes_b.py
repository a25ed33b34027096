"""Stages 50-74."""
import math

from qb import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403


# ---------------------------------------------------------------- 50
def s50():
    line_pts = [(480, 300), (480, 178)]

    def scene(ok):
        g = room("#E3EEF6", "#C9A27A", 700)
        g += [rect(120, 420, 720, 220, "#4E7A5C", rx=10, stroke=OUT), rect(110, 636, 740, 18, WOOD, rx=6)]
        g += [path("M180 480 q40 -30 80 0 t80 0", "none", WHITE, 6), line(420, 520, 560, 520, WHITE, 6),
              path("M620 470 l40 60 l40 -60", "none", WHITE, 6)]
        g += [circle(480, 290, 140, WHITE, OUT, 12)]
        for i in range(12):
            a = math.radians(i * 30)
            g.append(line(480 + 118 * math.cos(a), 290 + 118 * math.sin(a), 480 + 128 * math.cos(a),
                          290 + 128 * math.sin(a), OUT, 6))
        g += limb([(480, 290), (560, 290)], OUT, 6)
        if ok:
            g += limb([(480, 290), (480, 178)], OUT, 4)
        g.append(circle(480, 290, 12, RED, OUT, 5))
        g += [rect(660, 160, 60, 80, GOLD, rx=30), circle(690, 250, 10, GOLD, OUT, 5)]
        mood = "happy" if ok else "worry"
        for i, (x, shirt, skin, hair, style) in enumerate(((170, CORAL, SKINS[0], HAIRS[0], "short"),
                                                          (330, YELLOW, SKINS[2], HAIRS[2], "pony"),
                                                          (630, MINT, SKINS[1], HAIRS[3], "bun"),
                                                          (790, BLUE, SKINS[0], HAIRS[1], "cap"))):
            hands = [(x - 60, 720), (x + 60, 720)] if ok else [(x - 50, 820), (x + 50, 820)]
            g += person(x, 920, shirt, skin, hair, mood, hands=hands, s=0.85, style=style, gaze=(0, -4),
                        marks=not ok and i == 1)
        if ok:
            g += [path("M640 130 q-20 -20 0 -40 M740 130 q20 -20 0 -40", "none", OUT, 6)]
            g += note(220, 560) + note(740, 560, 0.8)
        else:
            g += bang(880, 300)
        return g
    return stage("Waiting for the bell", scene(False), scene(True), line_pts,
                 "The clock has lost its long hand! Draw it pointing up.", "Three o'clock - home time!",
                 ("classroom", "clock hand", "pupils"))


# ---------------------------------------------------------------- 51
def s51():
    line_pts = [(604, 560), (780, 560)]

    def scene(ok):
        g = room("#FDF0DD", "#E0C9A6", 720)
        for x in range(0, 960, 80):
            for y in range(120, 400, 80):
                g.append(rect(x + 4, y + 4, 72, 72, "#F4E7D2", rx=6, stroke=None))
        g += [rect(60, 620, 840, 100, WHITE), rect(60, 600, 840, 30, STONE, rx=8)]
        g += [rect(300, 560, 160, 40, DARK, rx=10), circle(340, 580, 12, RED, OUT, 4),
              circle(420, 580, 12, RED, OUT, 4)]
        g += [ellipse(520, 560, 100, 26, DARK), ellipse(520, 552, 80, 14, "#6F6A66", None)]
        g += [ellipse(500, 548, 34, 14, WHITE, OUT, 5), circle(500, 548, 11, YELLOW, OUT, 4),
              ellipse(550, 552, 24, 10, "#C9925E", OUT, 5)]
        g += [path("M470 500 q-10 -30 10 -60 M530 500 q-10 -30 10 -60", "none", "#D8D4CC", 8)]
        mood = "happy" if ok else "worry"
        if ok:
            g += limb(line_pts, DARK, 18)
            g += person(820, 920, WHITE, SKINS[1], HAIRS[0], "happy", hands=[(780, 560), (880, 760)])
            g += heart(420, 400, 0.8) + sparkle(700, 380)
        else:
            g += person(820, 920, WHITE, SKINS[1], HAIRS[0], mood, hands=[(780, 580), (880, 760)], gaze=(-6, 0))
            g += bang(700, 380)
        g += hat("chef", 820, 920)
        return g
    return stage("Breakfast time", scene(False), scene(True), line_pts,
                 "The frying pan has no handle! Draw it.", "Eggs and sausages, coming up!",
                 ("kitchen", "pan handle", "chef"))


# ---------------------------------------------------------------- 52
def s52():
    loop = arc(480, 470, 250, 64, 180, 540, 40)

    def planet(mood):
        g = [circle(480, 470, 150, "#F4C27A")]
        g += [path("M340 420 Q480 380 620 420", "none", "#E0A45E", 12),
              path("M336 510 Q480 550 624 510", "none", "#E0A45E", 12)]
        g += face(480, 450, mood, 1.3)
        return g

    def scene(ok):
        g = space_sky()
        g += [circle(830, 160, 40, "#9FD4EA"), circle(150, 820, 60, "#C9C3BD"), circle(130, 800, 12, "#B7AE9F", None)]
        if ok:
            g += rope(arc(480, 470, 250, 64, 180, 360, 20), "#B8A4E3", 14)
        g += planet("happy" if ok else "cry")
        if ok:
            g += rope(arc(480, 470, 250, 64, 0, 180, 20), "#B8A4E3", 14)
        g += [path("M680 760 l60 -100 l60 100 Z", WHITE), rect(700, 760, 80, 40, RED, rx=6)]
        g += alien(860, 900, mood="happy" if ok else "worry", s=0.6)
        if ok:
            g += stars([(300, 200), (680, 250)], 16) + heart(480, 250, 0.8)
        else:
            g += bang(600, 250)
        return g
    return stage("The ringless planet", scene(False), scene(True), loop,
                 "The planet lost its ring and feels plain! Draw it all the way round.",
                 "Now she's the prettiest planet in the sky!", ("outer space", "planet ring", "planet and alien"),
                 k=8)


# ---------------------------------------------------------------- 53
def s53():
    road = chain(cubic((140, 880), (300, 880), (390, 850), (330, 780), 8),
                 cubic((330, 780), (280, 720), (130, 740), (150, 660), 8),
                 cubic((150, 660), (170, 590), (380, 620), (370, 540), 8),
                 cubic((370, 540), (360, 470), (200, 490), (230, 420), 8))

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(780, 180) + cloud(180, 160, 0.7) + sun(860, 90, 30)
        g.append(path("M-20 960 Q40 600 200 400 Q250 340 300 400 Q560 700 760 960 Z", "#9AAE8E"))
        g.append(path("M520 960 Q700 640 820 560 Q880 530 940 600 L980 960 Z", "#A8B89C"))
        g += tree(560, 880, h=80, crown=60, leaf=LEAF) + tree(840, 700, h=80, crown=60, leaf=LEAF)
        g += [rect(180, 310, 120, 100, WOOD), poly([(166, 316), (240, 250), (314, 316)], RED),
              rect(224, 350, 34, 60, WOOD2, rx=6)]
        if ok:
            g += [pline(road, OUT, 46), pline(road, "#B9B6B1", 30)]
            g += car(300, 566, YELLOW, 100)
            g += heart(380, 300, 0.8) + sparkle(120, 480)
        else:
            g += car(620, 920, YELLOW, 160, mood="worry")
            g += bang(760, 700)
        return g
    return stage("The winding road", scene(False), scene(True), road,
                 "There's no road up the mountain! Draw it, bend by bend.", "Honk honk! Up to the cabin.",
                 ("mountain", "winding road", "little car"), k=7)


# ---------------------------------------------------------------- 54
def s54():
    line_pts = [(322, 700), (638, 700)]

    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(220, 150) + cloud(700, 180, 0.7) + sun(860, 110, 32)
        g += tree(140, 660, h=220, crown=120) + tree(840, 660, h=180, crown=100)
        g += [path("M0 860 Q480 820 960 860", "none", "#E9D7B0", 40)]
        for x in (340, 620):
            g += limb([(x, 700), (x, 820)], DARK, 12)
            g += limb([(x, 700), (x, 560)], DARK, 12)
        g += [rect(310, 560, 340, 26, WOOD, rx=8), rect(310, 610, 340, 26, WOOD, rx=8)]
        if ok:
            g += plank_along(line_pts, 30, WOOD)
            g += person(420, 800, LAVENDER, SKINS[0], WHITE, "happy", hands=[(370, 700), (540, 650)], sit=1)
            g += specs(420, 800 - 10) if False else []
            g += bird(600, 640, GREY, "happy", 0.6, facing=-1)
            g += bird(700, 850, GREY, "happy", 0.6, facing=-1)
            g += note(540, 440)
        else:
            g += person(780, 880, LAVENDER, SKINS[0], WHITE, "worry", hands=[(730, 760), (820, 700)], gaze=(-6, 0))
            g += bird(500, 850, GREY, "worry", 0.6)
            g += bang(680, 500)
        return g
    return stage("A seat in the park", scene(False), scene(True), line_pts,
                 "The bench has no seat! Draw the missing plank.", "Ahh, a rest and a chat with the pigeons.",
                 ("park", "bench seat", "grandpa and pigeons"))


# ---------------------------------------------------------------- 55
def s55():
    wheel = arc(430, 410, 172, 172, 180, 540, 48)

    def scene(ok, ):
        g = night_sky(760, ground="#6E9A6A", moon_at=(120, 130))
        g += [rect(0, 760, 960, 200, "#5E8A5A", stroke=None)]
        for a in range(0, 360, 45):
            r = math.radians(a)
            g += limb([(430, 410), (430 + 172 * math.cos(r), 410 + 172 * math.sin(r))], METAL, 6)
        g += limb([(430, 410), (330, 780)], METAL, 14) + limb([(430, 410), (530, 780)], METAL, 14)
        g.append(circle(430, 410, 24, GOLD, OUT, 6))
        if ok:
            g += [circle(430, 410, 172, "none", OUT, 22), circle(430, 410, 172, "none", "#F7D774", 10)]
            for a in range(0, 360, 30):
                r = math.radians(a)
                g.append(circle(430 + 172 * math.cos(r), 410 + 172 * math.sin(r), 7, "#FFF1B0", OUT, 3))
        colours = (RED, BLUE, YELLOW, MINT, PINK, LAVENDER, ORANGE, TEAL)
        for i, a in enumerate(range(0, 360, 45)):
            r = math.radians(a)
            x, y = 430 + 172 * math.cos(r), 410 + 172 * math.sin(r)
            if not ok:
                y = 800 + (i % 2) * 20
                x = 120 + i * 100
            g += [line(x, y, x, y + 30, OUT, 5), rect(x - 30, y + 30, 60, 50, colours[i], rx=12)]
        mood = "happy" if ok else "worry"
        g += person(820, 940, CORAL, SKINS[1], HAIRS[2], mood, hands=[(760, 820), (880, 820)], s=0.7,
                    style="pony")
        if ok:
            g += stars([(300, 180), (700, 140)], 16, "#FFF1B0") + heart(820, 620, 0.8)
        else:
            g += bang(760, 600)
        return g
    return stage("The big wheel", scene(False), scene(True), wheel,
                 "The big wheel has no rim and the cars fell off! Draw it round.",
                 "Round and round above the fair lights!", ("night fair", "wheel rim", "girl"), k=8)


# ---------------------------------------------------------------- 56
def s56():
    line_pts = [(380, 560), (576, 852)]

    def anchor(x, y):
        return [line(x, y - 50, x, y + 30, OUT, 12), line(x - 24, y - 34, x + 24, y - 34, OUT, 10),
                path("M%d %d q40 40 80 0" % (x - 40, y + 10), "none", OUT, 12),
                circle(x, y - 60, 12, "none", OUT, 8)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(700, 130) + sun(140, 120, 32)
        g += [rect(0, 500, 960, 460, WATER2, stroke=None), line(0, 500, 960, 500, OUT, 6)]
        g += [path("M0 880 Q300 850 560 900 T960 880 V960 H0 Z", SAND, OUT, 8)]
        g += seaweed(160, 900, 140) + seaweed(800, 900, 120, LEAF)
        g += fish(720, 700, YELLOW, 0.6, -1) + fish(200, 740, CORAL, 0.5, 1)
        g += [rect(700, 420, 260, 90, WOOD, stroke=OUT), rect(740, 510, 30, 400, WOOD2, rx=6, stroke=OUT)]
        g += anchor(584, 830)
        dx = 0
        boat_g = boat(380, 500, 300, CORAL) + [rect(340, 380, 16, 80, WOOD2, rx=4)]
        boat_g += person(400, 470, BLUE, SKINS[0], HAIRS[3], "happy" if ok else "worry",
                         hands=[(360, 400), (440, 380)], s=0.6)
        boat_g += hat("captain", 400, 470, 0.6)
        g += moved(boat_g, dx, 0)
        if ok:
            g += limb(line_pts, CHAIN, 8)
            g += heart(500, 300, 0.8)
        else:
            g += [path("M200 470 q-20 -10 -40 0 M210 510 q-20 -10 -40 0 M200 550 q-20 -10 -40 0", "none", OUT, 6)]
            g += [path("M560 470 h60 M570 510 h40", "none", WHITE, 6)]
            g += bang(500, 300)
        return g
    return stage("Drop anchor!", scene(False), scene(True), line_pts,
                 "The boat is drifting away! Draw the anchor chain.", "Anchored safely by the pier.",
                 ("harbour", "anchor chain", "sailor"))


# ---------------------------------------------------------------- 57
def s57():
    line_pts = [(620, 220), (620, 560)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(160, 300) + cloud(820, 700, 0.7)
        g += [rect(260, 0, 500, 960, "#C2CCDC"), rect(240, 200, 540, 26, DARK, rx=6)]
        for y in range(260, 960, 170):
            for x in range(300, 740, 120):
                g.append(rect(x, y, 90, 120, "#DDEFF8", rx=6, sw=6))
        g += [rect(372, 100, 16, 120, DARK), rect(612, 100, 16, 120, DARK)]
        g += rope([(380, 220), (380, 560)], ROPE, 6)
        tilt = 0 if ok else 18
        plank = [rect(350, 560, 300, 30, YELLOW, rx=8), rect(350, 500, 300, 12, METAL, rx=4)]
        plank += person(500, 560, BLUE, SKINS[1], HAIRS[0], "happy" if ok else "worry",
                        hands=[(440, 420), (560, 440)], s=0.7, style="cap")
        plank += [rect(560, 520, 40, 40, "#9FD4EA", rx=6), line(440, 420, 420, 360, OUT, 6),
                  rect(400, 340, 40, 20, YELLOW, rx=6)]
        g += turned(plank, tilt, 380, 575)
        if ok:
            g += rope(line_pts, ROPE, 6)
            g += sparkle(460, 420) + sparkle(720, 330)
        else:
            g += bang(700, 420) + sweat(660, 500)
        return g
    return stage("Window washer", scene(False), scene(True), line_pts,
                 "One rope of the platform is missing! Draw it.", "Sparkling windows, high in the sky!",
                 ("skyscraper", "platform rope", "window washer"))


# ---------------------------------------------------------------- 58
def s58():
    line_pts = [(480, 400), (480, 520)]

    def scene(ok):
        g = room("#FDE6EE", "#D9B48A", 700)
        g += rope(quad((40, 120), (240, 200), (440, 120), 10), ROPE, 4) + rope(quad((520, 120), (720, 200),
                                                                                   (920, 120), 10), ROPE, 4)
        for i, x in enumerate(range(80, 900, 80)):
            if abs(x - 480) > 30:
                y = 150 + 30 * math.sin(math.pi * ((x - 40) % 480) / 400)
                g.append(poly([(x - 22, y), (x + 22, y), (x, y + 40)], (RED, YELLOW, BLUE, MINT)[i % 4], OUT, 5))
        g += table(220, 660, 520, color=LAVENDER, h=180)
        g += cake(480, 660, 240, 140, PINK)
        for x in (400, 560):
            g.append(circle(x, 600, 8, RED, OUT, 4))
        g += [ellipse(480, 386, 12, 20, ORANGE, OUT, 5), ellipse(480, 392, 5, 9, YELLOW, None)]
        if ok:
            g += [rect(470, 400, 20, 122, "#9ED9F0", rx=6, sw=6), line(470, 440, 490, 430, WHITE, 5),
                  line(470, 480, 490, 470, WHITE, 5)]
        mood = "happy" if ok else "worry"
        g += person(180, 900, YELLOW, SKINS[2], HAIRS[2], mood, hands=[(120, 800), (250, 720)], s=0.9)
        g += hat("party", 180, 900, 0.9, BLUE)
        g += person(800, 900, MINT, SKINS[0], HAIRS[1], mood, hands=[(740, 780), (860, 780)], s=0.9, style="pony",
                    flip=True)
        g += hat("party", 800, 900, 0.9, PINK, flip=True)
        if ok:
            g += stars([(360, 300), (600, 300)], 14) + note(660, 420)
        else:
            g += bang(640, 360)
        return g
    return stage("Birthday wish", scene(False), scene(True), line_pts,
                 "The flame has no candle! Draw the candle on the cake.", "Make a wish and blow!",
                 ("birthday party", "candle", "two children"))


# ---------------------------------------------------------------- 59
def s59():
    line_pts = [(262, 400), (262, 700)]

    def bow(x):
        return [path("M%d 400 Q%d 550 %d 700" % (x, x + 150, x), "none", OUT, 22),
                path("M%d 400 Q%d 550 %d 700" % (x, x + 150, x), "none", BROWN, 12),
                rect(x + 64, 520, 24, 60, RED, rx=6, sw=5)]

    def scene(ok):
        g = sky_and_ground(680)
        g += cloud(260, 150) + cloud(640, 110, 0.7) + sun(880, 120, 32)
        g += limb([(760, 690), (730, 860)], WOOD2, 12) + limb([(800, 690), (830, 860)], WOOD2, 12)
        for r, c in ((120, WHITE), (95, RED), (70, WHITE), (45, RED), (20, YELLOW)):
            g.append(circle(780, 560, r, c, OUT, 6))
        g += person(200, 880, MINT, SKINS[1], HAIRS[3], "happy" if ok else "worry",
                    hands=[(336, 550), (262, 560)], style="pony")
        g += bow(262)
        if ok:
            g.append(line(*line_pts[0], *line_pts[1], OUT, 5))
            g += limb([(262, 550), (720, 560)], WOOD, 6)
            g.append(poly([(720, 548), (756, 560), (720, 572)], METAL, OUT, 4))
            g += sparkle(860, 420) + sparkle(660, 420, 14)
        else:
            g += limb([(480, 860), (620, 850)], WOOD, 6)
            g += bang(420, 420)
        return g
    return stage("Bull's-eye", scene(False), scene(True), line_pts,
                 "Her bow has no string! Draw it.", "Thwack! Right in the middle!",
                 ("archery field", "bowstring", "archer"))


# ---------------------------------------------------------------- 60
def s60():
    line_pts = [(334, 580), (610, 846)]

    def scene(ok):
        g = sky_and_ground(660, ground="#E8756A", hills=False)
        for y in (740, 800, 860, 920):
            g.append(line(0, y, 960, y - 20, WHITE, 4, opacity=0.8))
        for x in (700, 900):
            g += limb([(x, 860), (x, 320)], WHITE, 12)
        g += limb([(690, 360), (910, 360)], YELLOW, 10)
        g.append(rect(690, 820, 240, 60, BLUE, rx=10))
        g.append(path("M600 846 l40 0 l-10 20 h-40 Z", DARK))
        if ok:
            # the pole is let go and she sails clear over the bar
            g += limb(line_pts, "#E9D7B0", 10)
            g += person(800, 322, ORANGE, SKINS[2], HAIRS[2], "happy", hands=[(750, 190), (850, 190)], s=0.8)
            g += [path("M690 230 h-60 M680 280 h-80", "none", OUT, 6)]
            g += sparkle(620, 150) + sparkle(920, 150, 14)
        else:
            g += person(340, 880, ORANGE, SKINS[2], HAIRS[2], "worry", hands=[(300, 760), (334, 600)], s=0.9,
                        gaze=(5, -4))
            g += bang(440, 520)
        return g
    return stage("Pole vault", scene(False), scene(True), line_pts,
                 "How will she jump that high? Draw her vaulting pole.", "Up and over the bar!",
                 ("stadium", "vaulting pole", "athlete"))


# ---------------------------------------------------------------- 61
def s61():
    trail = chain(cubic((186, 760), (320, 760), (320, 580), (420, 560), 8),
                  cubic((420, 560), (560, 530), (520, 360), (640, 330), 8),
                  cubic((640, 330), (740, 300), (780, 400), (790, 470), 8))

    def scene(ok):
        g = [rect(0, 0, 960, 960, WATER, stroke=None)]
        g += waves(60, 900, 110) + waves(100, 900, 880)
        g.append(path("M100 780 Q80 500 260 330 Q420 180 700 220 Q900 260 880 560 Q860 820 560 840 "
                      "Q300 860 100 780 Z", SAND))
        g.append(path("M200 700 Q200 560 340 500 Q520 440 700 300", "none", "#E3C88F", 0))
        g += [ellipse(560, 700, 120, 60, WATER2), circle(520, 690, 12, "#6FAE5A", OUT, 4)]
        g += [path("M560 690 q20 -16 40 0", "none", GREEN, 10)]
        g += [path("M300 420 L360 320 L420 420 Z", "#9A9590"), path("M346 340 l14 -20 l14 20 Z", RED, None)]
        for x, y in ((700, 620), (250, 560), (650, 450)):
            g += bush(x, y, 90, LEAF)
        g += [line(770, 450, 810, 490, RED, 12), line(810, 450, 770, 490, RED, 12)]
        mood = "happy" if ok else "worry"
        if ok:
            g.append(pline(trail, "#8B6B55", 8))
            g += person(740, 560, RED, SKINS[0], HAIRS[0], "happy", hands=[(690, 460), (800, 460)], s=0.5)
            g += dog(660, 560, mood="happy", s=0.4)
            g += [rect(760, 440, 60, 40, WOOD2, rx=6), rect(760, 430, 60, 14, GOLD, rx=5)]
            g += sparkle(860, 380) + sparkle(700, 360, 14)
        else:
            g += person(150, 800, RED, SKINS[0], HAIRS[0], mood, hands=[(110, 740), (200, 740)], s=0.5)
            g += dog(230, 820, mood=mood, s=0.4)
            g += bang(140, 580)
        return g
    return stage("Treasure island", scene(False), scene(True), trail,
                 "Find the way to the X without meeting the crocodile! Draw the path.",
                 "Treasure! We're rich!", ("treasure island", "path", "boy and dog"), k=6)


# ---------------------------------------------------------------- 62
def s62():
    hose = chain(cubic((196, 556), (200, 760), (420, 660), (520, 760), 12),
                 cubic((520, 760), (600, 840), (700, 700), (720, 700), 6))

    def scene(ok):
        g = sky_and_ground(600)
        g += cloud(700, 140) + sun(140, 110, 32)
        g += [rect(60, 300, 120, 340, BRICK), line(60, 380, 180, 380, BRICK2, 5), line(60, 460, 180, 460, BRICK2, 5)]
        g += [rect(170, 536, 30, 34, METAL, rx=6), rect(176, 516, 18, 24, RED, rx=4, sw=5)]
        g.append(path("M620 860 Q760 800 920 860 V920 H620 Z", "#8B6B55"))
        for i, x in enumerate(range(660, 900, 60)):
            g += flower(x, 850, (PINK, YELLOW, LAVENDER, CORAL)[i % 4], wilt=not ok, s=1.2)
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(hose, GREEN, 12)
            g += [rect(710, 684, 30, 30, YELLOW, rx=6)]
            for dx in (-30, 0, 30):
                g.append(path("M740 700 q40 20 %d 120" % (40 + dx), "none", "#6FB7DC", 6))
        g += person(420, 900, YELLOW, SKINS[2], HAIRS[3], mood, hands=[(360, 800), (480, 800)], s=0.9,
                    style="bun", gaze=(5, 0))
        if ok:
            g += sparkle(820, 700) + heart(560, 560, 0.8)
        else:
            g += bang(520, 520)
        return g
    return stage("Thirsty flower bed", scene(False), scene(True), hose,
                 "The flowers are drooping! Draw a hose from the tap to them.", "Splish splash, the flowers perk up!",
                 ("back garden", "hose", "gardener"), k=5)


# ---------------------------------------------------------------- 63
def s63():
    line_pts = [(560, 212), (560, 500)]

    def spider(x, y, mood):
        g = []
        for sx in (-1, 1):
            for dy in (-16, -4, 8, 20):
                g.append(path("M%d %d q%d -20 %d 20" % (x + sx * 20, y + dy, sx * 30, sx * 50), "none", OUT, 6))
        g += [ellipse(x, y, 34, 30, BLACK), circle(x, y - 34, 24, BLACK)]
        for sx in (-1, 1):
            g.append(circle(x + sx * 9, y - 36, 9, WHITE, OUT, 3))
        g += face(x, y - 36, mood, 0.45, blush=True, eye_dx=20)[:2 if mood == "happy" else 5]
        return g

    def scene(ok):
        g = sky_and_ground(760)
        g += cloud(240, 360, 0.8) + sun(860, 300, 30)
        g += [path("M-20 200 Q400 170 760 210", "none", OUT, 44), path("M-20 200 Q400 170 760 210", "none", BROWN,
                                                                     30)]
        for x in (120, 320, 700):
            g += [ellipse(x, 170, 60, 24, LEAF)]
        g += flower(200, 860, RED, s=1.4) + flower(300, 880, YELLOW, s=1.2)
        g += tufts([(500, 880), (760, 900)])
        if ok:
            g.append(line(560, 212, 560, 500, WHITE, 4))
            g.append(line(560, 212, 560, 500, "#9A9590", 2))
            g += spider(560, 530, "happy")
            g += heart(660, 430, 0.7)
        else:
            g += spider(560, 820, "worry")
            g += [path("M520 720 q-20 -10 -10 -30 M600 720 q20 -10 10 -30", "none", OUT, 6)]
            g += bang(660, 640)
        g += snail(800, 880, "happy" if ok else "worry", 0.7, facing=-1)
        return g
    return stage("The dangling spider", scene(False), scene(True), line_pts,
                 "The little spider fell! Draw its silk thread from the branch.", "Safe on a silver thread.",
                 ("garden", "silk thread", "spider and snail"))


# ---------------------------------------------------------------- 64
def s64():
    line_pts = [(250, 196), (710, 196)]

    def scene(ok):
        g = room("#E9E3F6", "#C9A27A", 720)
        g += [rect(290, 220, 380, 300, "#FCE8A8", rx=8)]
        g += sun(480, 330, 60)
        g += [line(480, 220, 480, 520, OUT, 8), line(290, 370, 670, 370, OUT, 8)]
        for x in (240, 720):
            g += [rect(x - 8, 180, 16, 34, DARK, rx=4)]
        g += [rect(100, 600, 460, 130, "#F49AB8", rx=20), rect(80, 560, 40, 200, WOOD, rx=10),
              rect(90, 720, 490, 30, WOOD2, rx=8)]
        g += [ellipse(170, 600, 60, 30, WHITE)]
        if ok:
            g += limb(line_pts, WOOD, 12)
            for x0 in (260, 560):
                g.append(path("M%d 200 h150 v340 q-75 20 -150 0 Z" % x0, "#9C86D9"))
                for dx in (40, 90):
                    g.append(line(x0 + dx, 210, x0 + dx, 530, "#8A73C9", 6))
            g += [circle(190, 580, 40, SKINS[0]), path("M150 580 A40 40 0 0 1 230 580 Q200 560 190 562 Q170 560 150 580 Z",
                                                       HAIRS[0])]
            g += [path("M172 584 q8 6 16 0 M196 584 q8 6 16 0", "none", OUT, 5)]
            g += [path("M240 540 l20 -20 h20 l-20 20 h20", "none", OUT, 5)]
        else:
            g += [path("M600 760 q60 -30 120 0 q60 30 120 0 l-10 60 h-220 Z", "#9C86D9")]
            g += [circle(190, 580, 40, SKINS[0]), path("M150 580 A40 40 0 0 1 230 580 Q200 560 190 562 Q170 560 150 580 Z",
                                                       HAIRS[0])]
            g += face(190, 584, "worry", 0.8)
            g += [line(300, 400, 230, 560, "#FBE08A", 14, opacity=0.7), line(340, 450, 240, 580, "#FBE08A", 14,
                                                                             opacity=0.7)]
            g += bang(330, 580)
        g += cat(820, 900, GREY, "happy" if ok else "worry", 0.7, facing=-1)
        return g
    return stage("Too bright to sleep", scene(False), scene(True), line_pts,
                 "The curtains fell down! Draw the curtain rail.", "Zzz... a cosy nap at last.",
                 ("bedroom", "curtain rail", "sleepy boy and cat"))


# ---------------------------------------------------------------- 65
def s65():
    line_pts = [(480, 480), (480, 786)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#3B2F55", stroke=None)]
        for x, c in ((200, "#FBE08A"), (760, "#F7B7C8")):
            g.append(poly([(x, -10), (x - 160, 820), (x + 160, 820)], c, None, opacity=0.25))
            g.append(rect(x - 40, 20, 80, 40, DARK, rx=10))
        g += [rect(0, 800, 960, 160, "#8B5A3C", OUT, 8), rect(0, 790, 960, 20, WOOD, stroke=None)]
        g += [ellipse(480, 796, 60, 14, DARK)]
        g += [rect(440, 420, 80, 56, DARK, rx=24), rect(452, 430, 56, 36, METAL, rx=16, sw=5)]
        mood = "happy" if ok else "worry"
        g += person(640, 800, PINK, SKINS[2], HAIRS[2], mood, hands=[(560, 460), (720, 640)], s=1.1, style="bun",
                    flip=True, gaze=(-6, 0))
        for x in range(60, 960, 110):
            g += [circle(x, 930, 40, "#2B2440"), circle(x, 930, 40, "none", "#4E4470", 4)]
        if ok:
            g += limb(line_pts, DARK, 10)
            g += note(300, 360) + note(380, 280, 0.8) + note(820, 300)
        else:
            g += bang(300, 360)
        return g
    return stage("Star of the show", scene(False), scene(True), line_pts,
                 "The microphone needs its stand! Draw it down to the base.", "La la laaa! The crowd loves it!",
                 ("concert stage", "microphone stand", "singer"))


# ---------------------------------------------------------------- 66
def s66():
    line_pts = [(420, 700), (660, 700)]

    def rails(x0, x1):
        g = []
        for x in range(x0 + 20, x1, 60):
            g.append(rect(x - 12, 690, 24, 60, WOOD2, rx=4, sw=5))
        g += limb([(x0, 700), (x1, 700)], METAL, 10) + limb([(x0, 734), (x1, 734)], METAL, 10)
        return g

    def engine_(x, mood):
        g = [rect(x - 170, 560, 260, 120, RED, rx=14), rect(x + 40, 480, 120, 200, RED, rx=14),
             rect(x + 60, 500, 80, 60, SKY, rx=8, sw=6), rect(x - 140, 500, 50, 60, DARK, rx=8),
             rect(x - 150, 480, 70, 24, DARK, rx=8)]
        for wx in (x - 120, x - 20, x + 100):
            g += [circle(wx, 690, 34, DARK), circle(wx, 690, 12, METAL, OUT, 5)]
        g += [circle(x + 100, 540, 16, SKINS[1], OUT, 5)] + face(x + 100, 538, mood, 0.34, blush=False)
        g += [path("M%d 470 q-30 -40 0 -70 q30 -30 0 -60" % (x - 115), "none", "#E4ECF0", 22)]
        return g

    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(600, 140) + sun(860, 120, 32) + tree(800, 660, h=150, crown=90)
        g.append(path("M380 720 Q540 680 700 720 V960 H380 Z", WATER))
        g += waves(420, 680, 820) + waves(440, 660, 900)
        g += rails(0, 420) + rails(660, 960)
        g += limb([(420, 734), (660, 734)], METAL, 10)
        if ok:
            g += limb(line_pts, METAL, 10)
            g += engine_(560, "happy")
            g += [path("M330 560 h-60 M330 600 h-80", "none", OUT, 6)] + sparkle(400, 360)
        else:
            g += engine_(220, "worry")
            g += bang(420, 480)
        return g
    return stage("Choo choo!", scene(False), scene(True), line_pts,
                 "A rail is missing over the river! Draw it.", "All aboard - full steam ahead!",
                 ("railway bridge", "rail", "train driver"))


# ---------------------------------------------------------------- 67
def s67():
    curve = chain(cubic((592, 552), (680, 530), (690, 680), (590, 680), 12))

    def teapot(mood):
        g = [path("M350 600 Q300 560 250 500 L270 480 Q330 540 380 560 Z", "#9ED9F0")]
        g += [ellipse(470, 620, 130, 110, "#9ED9F0"), ellipse(470, 510, 70, 16, "#7FC1DC"),
              circle(470, 486, 14, "#7FC1DC", OUT, 6)]
        g += [path("M360 600 Q470 640 580 600", "none", WHITE, 10, opacity=0.8)]
        for x in (420, 520):
            g += [circle(x, 660, 12, PINK, OUT, 4)]
        g += face(470, 600, mood, 0.7)
        return g

    def scene(ok):
        g = room("#FFF3D6", "#D9B48A", 760)
        g += window_frame(680, 110, 200, 180)
        g += [ellipse(480, 760, 420, 60, WHITE), rect(60, 740, 840, 40, WHITE, stroke=None)]
        mood = "happy" if ok else "worry"
        g += teapot(mood)
        if ok:
            g += rope(curve, "#9ED9F0", 16)
        g += cup(200, 760, PINK, 80, 70) + cup(760, 760, YELLOW, 80, 70)
        g += bear(110, 930, mood=mood, s=0.6)
        g += person(860, 940, LAVENDER, SKINS[1], HAIRS[3], mood, hands=[(820, 800), (900, 800)], s=0.8,
                    style="bun", flip=True)
        if ok:
            g += heart(300, 380, 0.8) + [path("M220 670 q-10 -30 10 -50 M760 670 q-10 -30 10 -50", "none",
                                              "#D8D4CC", 6)]
        else:
            g += bang(640, 400)
        return g
    return stage("Tea for two", scene(False), scene(True), curve,
                 "Ouch, it's hot! Draw a handle on the teapot.", "Who wants a cup of tea?",
                 ("tea party", "teapot handle", "teddy bear and girl"), k=3)


# ---------------------------------------------------------------- 68
def s68():
    curve = quad((110, 220), (480, 470), (850, 220), 20)

    def bunting(pts):
        g = rope(pts, ROPE, 5)
        colours = (RED, YELLOW, BLUE, MINT, PINK, LAVENDER)
        for i, (x, y) in enumerate(pts[1:-1:2]):
            g.append(poly([(x - 24, y), (x + 24, y), (x, y + 46)], colours[i % 6], OUT, 5))
        return g

    def scene(ok):
        g = room("#E3F1F6", "#D9B48A", 720)
        g += window_frame(380, 240, 200, 180)
        for x in (110, 850):
            g.append(circle(x, 220, 12, GOLD, OUT, 6))
        g += table(200, 640, 560, color=PINK, h=200)
        g += cake(480, 640, 180, 100, YELLOW) + cup(300, 640, MINT, 60, 60, False) + cup(660, 640, BLUE, 60, 60,
                                                                                        False)
        mood = "happy" if ok else "worry"
        for x, shirt, skin, hair, style in ((120, CORAL, SKINS[0], HAIRS[1], "pony"),
                                            (840, TEAL, SKINS[2], HAIRS[2], "short")):
            g += person(x, 930, shirt, skin, hair, mood, hands=[(x - 60, 820), (x + 60, 720)], s=0.9, style=style)
            g += hat("party", x, 930, 0.9, YELLOW)
        if ok:
            g += bunting(curve)
            g += note(480, 520) + stars([(300, 460), (660, 460)], 14)
        else:
            g += [path("M440 700 l30 30 l30 -30 l30 30", "none", RED, 8)]
            g += bang(480, 520)
        return g
    return stage("Party decorations", scene(False), scene(True), curve,
                 "The party needs bunting! Draw it from hook to hook.", "Let the party begin!",
                 ("party room", "bunting", "two children"), k=4)


# ---------------------------------------------------------------- 69
def s69():
    curve = quad((208, 296), (420, 470), (600, 380), 16)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#F4C59A" if ok else "#8E7FA8", stroke=None)]
        g += [circle(820, 160, 50, "#FBE08A", OUT, 6)] if ok else moon(820, 160)
        g.append(path("M0 720 Q480 690 960 720 V960 H0 Z", "#8FBF78" if ok else "#5E7A5A", OUT, 8))
        g += limb([(200, 300), (200, 760)], WOOD2, 18) + limb([(150, 310), (250, 290)], WOOD2, 12)
        g.append(circle(208, 296, 10, DARK, OUT, 5))
        lit = "#FFE9A0" if ok else "#3E3A50"
        g += house(600, 380, 280, 340, "#F6E3C6", CORAL, WOOD2, lit)
        g.append(circle(600, 380, 10, DARK, OUT, 5))
        g += [rect(690, 620, 40, 60, lit, stroke=None)]
        mood = "happy" if ok else "worry"
        g += person(480, 880, BLUE, SKINS[0], HAIRS[0], mood, hands=[(420, 780), (540, 780)], s=0.8)
        g += person(380, 880, PINK, SKINS[0], HAIRS[1], mood, hands=[(320, 780), (440, 780)], s=0.6, style="pony")
        if ok:
            g += rope(curve, DARK, 5)
            g += sparkle(680, 330) + heart(420, 620, 0.7)
        else:
            g += [rect(760, 800, 40, 60, "#FFF1B0", rx=6), ellipse(780, 790, 12, 18, ORANGE, OUT, 5)]
            g += bang(330, 560)
        return g
    return stage("Lights out", scene(False), scene(True), curve,
                 "The house has no power! Draw the cable from the pole.", "Lights on - welcome home!",
                 ("country house", "power cable", "father and daughter"), k=3)


# ---------------------------------------------------------------- 70
def s70():
    curve = quad((560, 190), (520, 360), (410, 520), 12)

    def scene(ok):
        g = sky_and_ground(560)
        g += cloud(800, 120) + sun(140, 120, 32)
        g.append(ellipse(560, 780, 400, 150, WATER))
        g += waves(300, 800, 760) + waves(360, 760, 840)
        g += tree(860, 600, h=420, crown=140, w=70)
        g += [path("M860 200 Q700 180 520 190", "none", OUT, 40), path("M860 200 Q700 180 520 190", "none", WOOD2, 26)]
        g += [rect(60, 560, 280, 60, GRASS2, stroke=None)] + rock(260, 600, 200, 60)
        if ok:
            g += rope(curve, ROPE, 8)
            g += person(410, 640, ORANGE, SKINS[1], HAIRS[0], "happy", hands=[(400, 520), (420, 530)], s=0.8)
            g += [path("M300 580 q-30 20 -30 50 M280 520 q-30 20 -30 50", "none", OUT, 6)]
            # his feet hit the water: a ring and a spray of drops around them
            g += [ellipse(410, 660, 110, 22, "none", WHITE, 8)]
            for dx, dy in ((-120, -60), (-80, -96), (80, -96), (120, -60)):
                g.append(path("M%d 650 q%d %d %d %d" % (410 + dx // 4, dx // 2, dy, dx, dy // 3), "none", "#6FB7DC", 8))
            g += frog(700, 840, "happy", 0.6) + heart(600, 360, 0.8)
        else:
            g += person(240, 560, ORANGE, SKINS[1], HAIRS[0], "worry", hands=[(200, 460), (330, 420)], s=0.8,
                        gaze=(5, -3))
            g += frog(700, 840, "worry", 0.6)
            g += bang(330, 300)
        return g
    return stage("The rope swing", scene(False), scene(True), curve,
                 "There's nothing to swing on! Draw a rope from the branch.", "Wheee... SPLASH!",
                 ("pond", "rope swing", "boy and frog"), k=3)


# ---------------------------------------------------------------- 71
def s71():
    steps = [(228, 820)]
    x, y = 228, 820
    for _ in range(5):
        y -= 84
        steps.append((x, y))
        x += 84
        steps.append((x, y))

    def scene(ok):
        g = room("#F6E3C6", "#C9A27A", 820)
        g += [rect(580, 120, 380, 300, "#E8D3B0", stroke=None), line(580, 400, 960, 400, OUT, 8),
              rect(700, 210, 120, 190, WOOD2, rx=8), circle(800, 310, 8, YELLOW, OUT, 4)]
        g += [rect(580, 390, 380, 30, WOOD, rx=6)]
        g += window_frame(120, 160, 180, 160)
        g += cat(880, 400, GREY, "happy" if ok else "worry", 0.55, facing=-1)
        if ok:
            pts = steps + [(x, 820)]
            g.append(poly(pts, WOOD, OUT, 8))
            for i in range(1, 6):
                g.append(line(steps[2 * i - 1][0], steps[2 * i - 1][1], steps[2 * i][0], steps[2 * i][1], OUT, 8))
            g += person(400, 652, MINT, SKINS[2], HAIRS[2], "happy", hands=[(350, 540), (460, 520)], s=0.8)
            g += heart(700, 160, 0.8)
        else:
            g += person(160, 900, MINT, SKINS[2], HAIRS[2], "worry", hands=[(120, 800), (220, 720)], s=0.8,
                        gaze=(6, -4))
            g += bang(300, 560)
        return g
    return stage("Up to the attic", scene(False), scene(True), steps,
                 "There are no stairs to the attic! Draw them, step by step.", "Up the stairs to fetch the kitty!",
                 ("house", "stairs", "boy and cat"), k=8, margin=24)


# ---------------------------------------------------------------- 72
def s72():
    curve = chain(cubic((166, 470), (230, 840), (730, 840), (794, 470), 20))

    def scene(ok):
        g = city(860)
        g += cloud(260, 120, 0.7) + sun(860, 110, 30)
        g += [rect(60, 470, 110, 400, "#D8D4CC"), rect(790, 470, 110, 400, "#D8D4CC"), rect(50, 456, 130, 20, METAL),
              rect(780, 456, 130, 20, METAL)]
        g += [path("M170 476 Q170 520 180 560 L160 870 H170 Z", "#D8D4CC", None)]
        if ok:
            inner = curve + [(794, 870), (166, 870)]
            g.append(poly(inner, "#E5E1DA", None))
            g += [pline(curve, OUT, 20), pline(curve, METAL, 8)]
            g += person(640, 700, CORAL, SKINS[0], HAIRS[2], "happy", hands=[(580, 560), (700, 560)], s=0.7,
                        style="cap")
            g += [rect(590, 700, 110, 16, "#6B4A34", rx=8), circle(606, 724, 9, DARK), circle(684, 724, 9, DARK)]
            g += [path("M540 760 q-30 -30 -40 -80", "none", OUT, 6)] + sparkle(480, 460)
        else:
            g += person(110, 456, CORAL, SKINS[0], HAIRS[2], "worry", hands=[(60, 380), (160, 380)], s=0.6,
                        style="cap")
            g += [rect(70, 440, 90, 14, "#6B4A34", rx=7)]
            g += bang(250, 330)
        return g
    return stage("The half-pipe", scene(False), scene(True), curve,
                 "The skate park has no ramp! Draw the half-pipe.", "Rolling up, rolling down!",
                 ("skate park", "half-pipe", "skater"), k=5)


# ---------------------------------------------------------------- 73
def s73():
    line_pts = [(420, 560), (506, 694)]

    def scene(ok):
        g = room("#E9E3F6", "#C9A27A", 720)
        g += [rect(100, 140, 200, 140, "#F7B7C8", rx=8), rect(660, 140, 200, 140, "#9ED9F0", rx=8)]
        g += note(170, 210) + note(740, 210)
        g += [ellipse(820, 500, 70, 16, GOLD), line(820, 516, 820, 760, OUT, 8)]
        mood = "happy" if ok else "worry"
        g += person(560, 900, ORANGE, SKINS[1], HAIRS[0], mood, hands=[(420, 560), (700, 640)], s=1.0)
        g += [ellipse(560, 840, 150, 40, RED), rect(410, 720, 300, 120, RED, stroke=None),
              line(410, 720, 410, 840, OUT, 8), line(710, 720, 710, 840, OUT, 8), ellipse(560, 720, 150, 40, WHITE)]
        g += [line(430, 740, 470, 830, WHITE, 6), line(690, 740, 650, 830, WHITE, 6)]
        g += limb([(700, 640), (612, 704)], WOOD, 8)
        if ok:
            g += limb(line_pts, WOOD, 8)
            g += [path("M470 700 l-20 -30 M540 690 l10 -34", "none", OUT, 6)]
            g += note(300, 420) + note(380, 360, 0.8)
        else:
            g += bang(300, 460)
        return g
    return stage("Rock and roll", scene(False), scene(True), line_pts,
                 "The drummer lost a drumstick! Draw it.", "Ba-dum-tss! What a beat!",
                 ("music room", "drumstick", "drummer"))


# ---------------------------------------------------------------- 74
def s74():
    line_pts = [(496, 470), (560, 340)]

    def scene(ok):
        g = room("#D5EDE4", "#C9A27A", 740)
        g += [rect(60, 100, 840, 240, "#A8D8C8", rx=12), rect(80, 120, 380, 200, SKY, rx=8, sw=6),
              rect(500, 120, 380, 200, SKY, rx=8, sw=6)]
        g += cloud(270, 210, 0.5) + cloud(690, 200, 0.5)
        g += [rect(120, 620, 720, 30, WOOD, rx=8), rect(440, 650, 80, 200, WOOD2)]
        g += [path("M436 470 L450 620 H530 L544 470 Z", "#F7D774", OUT, 8), ellipse(490, 470, 54, 12, "#FBE9A8")]
        g += [circle(470, 520, 8, WHITE, OUT, 3), circle(510, 560, 6, WHITE, OUT, 3),
              circle(540, 454, 20, "#F49A8E", OUT, 5)]
        mood = "happy" if ok else "worry"
        g += person(720, 900, CORAL, SKINS[2], HAIRS[1], mood, hands=[(640, 600), (780, 780)], s=1.0, style="pony",
                    flip=True, gaze=(-6, 0))
        if ok:
            g += limb(line_pts, RED, 10)
            g += [line(512, 440, 520, 424, WHITE, 4)]
            g += heart(640, 380, 0.8) + sparkle(300, 480)
        else:
            g += bang(600, 420)
        return g
    return stage("Lemonade", scene(False), scene(True), line_pts,
                 "There's no straw in her lemonade! Draw one.", "Slurp! Cold and fizzy.",
                 ("cafe", "straw", "girl"))


STAGES = {50: s50, 51: s51, 52: s52, 53: s53, 54: s54, 55: s55, 56: s56, 57: s57, 58: s58, 59: s59, 60: s60,
          61: s61, 62: s62, 63: s63, 64: s64, 65: s65, 66: s66, 67: s67, 68: s68, 69: s69, 70: s70, 71: s71,
          72: s72, 73: s73, 74: s74}
