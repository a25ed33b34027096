"""Stages 75-99."""
import math

from qb import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403


# ---------------------------------------------------------------- 75
def s75():
    line_pts = [(360, 470), (640, 470)]

    def scene(ok):
        g = room("#EADFCB", "#B98150", 760)
        g += [rect(320, 120, 360, 640, WOOD2), rect(340, 140, 320, 600, "#8B5A3C", stroke=None)]
        g += [rect(330, 300, 340, 20, WOOD, rx=4), rect(330, 640, 340, 20, WOOD, rx=4)]
        colours = (RED, BLUE, MINT, YELLOW, LAVENDER, ORANGE, TEAL, PINK)
        for i, x in enumerate(range(350, 640, 36)):
            g += book(x, 210 + (i % 3) * 10, 32, 90 - (i % 3) * 10, colours[i % 8])
            g += book(x, 550 + (i % 2) * 10, 32, 90 - (i % 2) * 10, colours[(i + 3) % 8])
        if ok:
            g += plank_along(line_pts, 20, WOOD)
            for i, x in enumerate(range(360, 640, 40)):
                g += book(x, 380 + (i % 2) * 8, 36, 90 - (i % 2) * 8, colours[(i + 5) % 8])
            g += person(180, 920, TEAL, SKINS[0], HAIRS[3], "happy", hands=[(130, 800), (230, 800)], style="pony")
            g += heart(760, 360, 0.8) + sparkle(240, 560)
        else:
            for i, (x, y, a) in enumerate(((360, 690, 20), (420, 700, -10), (520, 690, 30), (600, 700, -25),
                                           (470, 620, 70))):
                g += turned(book(x, y, 36, 80, colours[(i + 5) % 8]), a, x + 18, y + 40)
            g += person(180, 920, TEAL, SKINS[0], HAIRS[3], "worry", hands=[(130, 800), (240, 720)], style="pony",
                        gaze=(6, -2))
            g += bang(780, 380)
        return g
    return stage("The library shelf", scene(False), scene(True), line_pts,
                 "A shelf is missing and the books fell! Draw it.", "Every book back in its place.",
                 ("library", "shelf", "girl"))


# ---------------------------------------------------------------- 76
def s76():
    line_pts = [(380, 520), (600, 430)]

    def scene(ok):
        g = night_sky(820, ground="#5E7A5A", moon_at=(740, 200))
        g += [path("M0 820 L120 700 L240 820 Z", "#4E6A4A"), rect(680, 640, 200, 180, "#6B4A34")]
        g += [poly([(660, 650), (780, 540), (900, 650)], "#4E3A2A"), rect(740, 700, 60, 60, "#FBE08A", rx=6)]
        g += [path("M200 880 q30 -50 60 0 Z", ORANGE), path("M230 850 v-14", "none", LEAF, 6)]
        fy = 560 if ok else 880
        dx = 0 if ok else -180
        if ok:
            g += limb(line_pts, BROWN, 12)
        bristles = [path("M%d %d l-70 -20 l10 40 l-10 30 Z" % (380 + dx, 520 + (0 if ok else 340)), YELLOW)]
        if ok:
            g += bristles
            g += person(500, fy, PURPLE, SKINS[0], HAIRS[2], "happy", hands=[(470, 470), (540, 450)], s=0.7,
                        sit=1)
            g += hat("witch", 500, fy, 0.7, flip=True)
            g += cat(600, 430, BLACK, "happy", 0.4, facing=1, stripes=False)
            g += stars([(300, 300), (560, 300)], 14)
        else:
            g += [path("M380 520 l-70 -20 l10 40 l-10 30 Z", YELLOW)]
            g += person(480, 880, PURPLE, SKINS[0], HAIRS[2], "worry", hands=[(430, 770), (540, 740)], s=0.9,
                        gaze=(-5, -5))
            g += hat("witch", 480, 880, 0.9)
            g += cat(620, 880, BLACK, "worry", 0.55, facing=-1, stripes=False)
            g += bang(360, 660)
        return g
    return stage("The witch's broom", scene(False), scene(True), line_pts,
                 "Her broom has no handle! Draw it so she can fly.", "Off over the moon we go!",
                 ("night sky", "broom handle", "witch and black cat"))


# ---------------------------------------------------------------- 77
def s77():
    curve = chain(cubic((160, 330), (280, 640), (420, 720), (640, 640), 16))

    def scene(ok):
        g = snow_ground(760)
        g += mountains(760, snow=True)
        g += snowflakes([(700, 120), (860, 260), (520, 200), (300, 120)])
        g += [rect(80, 330, 100, 600, "#B7AE9F"), rect(70, 316, 150, 24, WOOD, rx=6)]
        g += [path("M640 640 L960 760 V960 H640 Z", SNOW2, None)]
        if ok:
            g += [pline(curve, OUT, 34), pline(curve, "#DCE8F0", 20)]
            g += person(560, 640, RED, SKINS[1], HAIRS[0], "happy", hands=[(500, 520), (620, 520)], s=0.6)
            g += hat("beanie", 560, 640, 0.6, YELLOW)
            g += limb([(500, 646), (640, 630)], BLUE, 6)
            g += [path("M460 560 q-40 10 -60 40 M470 600 q-40 10 -60 40", "none", OUT, 6)]
            g += sparkle(760, 420) + sparkle(400, 440, 14)
        else:
            g += person(130, 316, RED, SKINS[1], HAIRS[0], "worry", hands=[(90, 230), (180, 240)], s=0.6,
                        gaze=(5, 3))
            g += hat("beanie", 130, 316, 0.6, YELLOW)
            g += limb([(80, 320), (200, 316)], BLUE, 6)
            g += bang(260, 200)
        return g
    return stage("The ski jump", scene(False), scene(True), curve,
                 "There's no jump ramp! Draw it from the start gate.", "Whoosh - what a flight!",
                 ("ski slope", "jump ramp", "skier"), k=4)


# ---------------------------------------------------------------- 78
def s78():
    line_pts = [(500, 610), (690, 780)]

    def scene(ok):
        g = sky_and_ground(470)
        g += cloud(200, 140) + sun(860, 110, 32)
        g.append(path("M0 520 Q480 480 960 520 V960 H0 Z", WATER, OUT, 8))
        g += waves(100, 900, 640) + waves(60, 880, 880)
        g += tree(120, 520, h=120, crown=80) + tree(840, 520, h=140, crown=90)
        g += boat(440, 680, 300, YELLOW)
        g += limb([(380, 620), (200, 760)], WOOD, 10) + [ellipse(196, 762, 30, 12, WOOD, OUT, 6)]
        mood = "happy" if ok else "worry"
        g += person(440, 680, CORAL, SKINS[2], HAIRS[1], mood, hands=[(380, 620), (500, 610)], s=0.7, style="pony")
        g += boat(440, 700, 300, YELLOW)[:1]
        if ok:
            g += limb(line_pts, WOOD, 10) + [ellipse(694, 784, 30, 12, WOOD, OUT, 6)]
            g += duck(760, 590, YELLOW, "happy", 0.5, -1, swim=True) + duck(830, 600, YELLOW, "happy", 0.35, -1,
                                                                            swim=True)
            g += [path("M160 680 q-30 10 -40 30 M740 700 q30 10 40 30", "none", WHITE, 6)]
        else:
            g += [path("M300 560 a140 60 0 1 1 280 0", "none", OUT, 5)]
            g += duck(760, 590, YELLOW, "worry", 0.5, -1, swim=True)
            g += bang(560, 380)
        return g
    return stage("Row, row, row", scene(False), scene(True), line_pts,
                 "One oar is missing and the boat goes round in circles! Draw it.", "Gently across to the ducks.",
                 ("lake", "oar", "girl and ducks"))


# ---------------------------------------------------------------- 79
def s79():
    line_pts = [(480, 232), (480, 700)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, NIGHT2, stroke=None)]
        g += stars([(120, 100), (300, 160), (700, 90), (860, 200)], 8)
        for x, w, h in ((40, 160, 420), (220, 140, 500), (620, 150, 460), (790, 140, 380)):
            g.append(rect(x, 700 - h, w, h + 10, "#4E5A8A", stroke=None))
            for wy in range(700 - h + 30, 660, 70):
                g.append(rect(x + 30, wy, 30, 36, "#FBE08A" if ok else "#3E4A7A", stroke=None))
        g += [rect(0, 700, 960, 260, "#6F6A80", OUT, 8), rect(0, 700, 960, 50, "#9A96A8", OUT, 8)]
        lamp = [rect(450, 170, 60, 70, "#FFF1B0" if ok else "#B9B6B1", rx=12),
                poly([(440, 174), (480, 134), (520, 174)], DARK)]
        g += [rect(440, 690, 80, 20, DARK, rx=6)]
        if ok:
            g += limb(line_pts, DARK, 14)
            g.append(poly([(450, 240), (510, 240), (640, 720), (320, 720)], "#FFF1B0", None, opacity=0.35))
            g += lamp
            g += person(640, 880, YELLOW, SKINS[0], HAIRS[1], "happy", hands=[(580, 780), (700, 780)], s=0.8,
                        style="pony")
            g += dog(380, 880, mood="happy", s=0.6)
        else:
            g += lamp
            g += person(640, 880, YELLOW, SKINS[0], HAIRS[1], "cry", hands=[(580, 800), (700, 800)], s=0.8,
                        style="pony")
            g += dog(380, 880, mood="worry", s=0.6)
            g += bang(740, 560)
        return g
    return stage("Dark street", scene(False), scene(True), line_pts,
                 "The street lamp has no post! Draw it up to the light.", "Bright and cosy for the walk home.",
                 ("night street", "lamp post", "girl and dog"))


# ---------------------------------------------------------------- 80
def s80():
    curve = chain(cubic((236, 350), (330, 420), (330, 640), (470, 700), 10),
                  cubic((470, 700), (560, 740), (640, 700), (700, 760), 6))

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#DDEFF8", stroke=None)]
        g += snowflakes([(500, 120), (700, 200), (860, 100)])
        g.append(path("M0 350 H260 Q300 350 300 400 L320 960 H0 Z", SNOW))
        g.append(path("M260 960 Q600 700 960 740 V960 Z", "#9FD4EA"))
        g += waves(540, 900, 820) + waves(600, 900, 900)
        g += [ellipse(800, 760, 90, 24, WHITE)]
        if ok:
            g += [pline(curve, OUT, 40), pline(curve, ICE, 26), pline(curve, WHITE, 6, opacity=0.7)]
            g += turned(penguin(430, 690, "happy", 0.6, flap=True), -50, 430, 690)
            g += penguin(800, 760, "happy", 0.5, -1, flap=True)
            g += [path("M360 560 q-30 -10 -50 10 M380 610 q-30 -10 -50 10", "none", OUT, 6)]
        else:
            g += penguin(170, 352, "worry", 0.7)
            g += penguin(800, 760, "happy", 0.5, -1, flap=True)
            g += bang(300, 220)
        return g
    return stage("Penguin slide", scene(False), scene(True), curve,
                 "The little penguin wants to join his friend! Draw an ice slide to the sea.", "Wheee - belly slide!",
                 ("ice shelf", "ice slide", "two penguins"), k=4)


# ---------------------------------------------------------------- 81
def s81():
    line_pts = [(320, 470), (640, 470)]

    def crow(x, y, mood="happy", facing=1):
        return bird(x, y, BLACK, mood, 0.6, facing)

    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(700, 140) + sun(140, 120, 32)
        for x in range(40, 960, 60):
            y = 700 + (x % 120) * 0.2
            g += limb([(x, 900), (x, y)], "#C9B26A", 8)
            g.append(ellipse(x, y - 10, 12, 30, YELLOW, OUT, 5))
        g += limb([(480, 900), (480, 460)], WOOD2, 14)
        g += [path("M420 500 H540 L560 640 H400 Z", "#8BA87A"), rect(430, 640, 100, 40, "#6B7FA8", rx=6)]
        g += [circle(480, 420, 50, "#F2D7A6"), ellipse(480, 376, 90, 16, "#C9B26A"),
              path("M430 370 Q480 280 530 370 Z", "#C9B26A")]
        mood = "happy" if ok else "worry"
        g += face(480, 420, mood, 0.8, blush=True)
        if ok:
            g += limb(line_pts, WOOD2, 12)
            for x in (320, 640):
                g += [path("M%d 470 l-%d -10 l0 20 Z" % (x, 0), "none"), circle(x, 470, 14, "#C9B26A", OUT, 5)]
            g += crow(160, 300, "worry", 1) + crow(820, 260, "worry", -1)
            g += person(820, 900, BLUE, SKINS[1], HAIRS[0], "happy", hands=[(760, 800), (880, 800)], s=0.8,
                        style="cap", flip=True)
        else:
            g += crow(360, 690, "happy", 1) + crow(600, 700, "happy", -1) + crow(700, 690, "happy", 1)
            g += person(820, 900, BLUE, SKINS[1], HAIRS[0], "worry", hands=[(760, 800), (880, 720)], s=0.8,
                        style="cap", flip=True)
            g += bang(640, 280)
        return g
    return stage("The scarecrow", scene(False), scene(True), line_pts,
                 "The scarecrow has no arms and the crows are eating the corn! Draw his arm pole.",
                 "Shoo, crows! The corn is safe.", ("cornfield", "scarecrow's arms", "farmer and crows"))


# ---------------------------------------------------------------- 82
def s82():
    line_pts = [(360, 470), (650, 640)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(700, 140) + sun(140, 120, 32)
        g += [rect(0, 380, 960, 580, WATER, stroke=None), line(0, 380, 960, 380, OUT, 6)]
        g += waves(60, 900, 460) + waves(100, 900, 820)
        g += [path("M120 470 H380 L350 530 Q240 550 140 530 Z", WHITE), rect(200, 420, 90, 50, SKY, rx=8, sw=6)]
        g += person(250, 470, BLUE, SKINS[0], HAIRS[0], "happy", hands=[(220, 400), (290, 400)], s=0.45,
                    marks=False)
        g += [rect(140, 440, 240, 40, WHITE, stroke=None), path("M120 470 H380 L350 530 Q240 550 140 530 Z", WHITE)]
        g += [path("M100 500 q-30 -10 -50 0 M110 530 q-30 -10 -50 0", "none", WHITE, 6)]
        mood = "happy" if ok else "worry"
        fy = 720 if ok else 760
        g += person(680, fy, CORAL, SKINS[2], HAIRS[3], mood, hands=[(650, 640), (660, 650)], s=0.8, style="pony",
                    gaze=(-5, 0))
        g += [rect(600, fy - 10, 180, 20, YELLOW, rx=10), path("M600 %d q-20 0 -20 -14" % fy, "none", OUT, 6)]
        if ok:
            g.append(line(*line_pts[0], *line_pts[1], OUT, 5))
            g += [rect(636, 630, 34, 14, YELLOW, rx=6, sw=5)]
            g += [path("M560 740 q-40 10 -80 0", "none", WHITE, 8)] + sparkle(820, 520)
        else:
            g += [rect(650, 700, 34, 14, YELLOW, rx=6, sw=5)]
            g += [path("M620 770 q-40 -20 -80 0", "none", WHITE, 8)]
            g += bang(820, 520)
        return g
    return stage("Water-skiing", scene(False), scene(True), line_pts,
                 "The boat is leaving without her! Draw the tow rope.", "Skimming over the waves!",
                 ("open sea", "tow rope", "water-skier"))


# ---------------------------------------------------------------- 83
def s83():
    hub = (480, 330)
    line_pts = [hub, (480 + 250 * math.cos(math.radians(135)), 330 + 250 * math.sin(math.radians(135)))]
    line_pts = [(round(x), round(y)) for x, y in line_pts]

    def sail(angle):
        r = math.radians(angle)
        ux, uy = math.cos(r), math.sin(r)
        nx, ny = -uy, ux
        x0, y0 = hub[0] + ux * 50, hub[1] + uy * 50
        x1, y1 = hub[0] + ux * 250, hub[1] + uy * 250
        g = limb([(hub[0], hub[1]), (x1, y1)], WOOD2, 10)
        g.append(poly([(x0 + nx * 10, y0 + ny * 10), (x1 + nx * 10, y1 + ny * 10), (x1 + nx * 60, y1 + ny * 60),
                       (x0 + nx * 50, y0 + ny * 50)], "#FFF3E2"))
        return g

    def scene(ok):
        g = sky_and_ground(700)
        g += cloud(160, 160) + cloud(820, 220, 0.7) + sun(840, 90, 30)
        g += [path("M380 820 L410 400 H550 L580 820 Z", "#F2E2C8"), poly([(380, 410), (480, 300), (580, 410)], RED)]
        g += [rect(450, 700, 60, 120, WOOD2, rx=10), rect(460, 500, 40, 50, SKY, rx=6, sw=6)]
        for a in (-45, 45, 225) + ((135,) if ok else ()):
            g += sail(a)
        g.append(circle(*hub, 20, DARK, OUT, 6))
        for x in (150, 250, 700, 800):
            g += [rect(x - 30, 860, 60, 40, "#F2D7A6", rx=6), line(x - 30, 880, x + 30, 880, OUT, 4)]
        mood = "happy" if ok else "worry"
        g += person(240, 900, WHITE, SKINS[1], HAIRS[2], mood, hands=[(180, 800), (300, 800)], s=0.7)
        g += hat("beanie", 240, 900, 0.7, BROWN)
        if ok:
            g += [path("M260 260 q-30 -30 -10 -60 M700 200 q30 -30 10 -60", "none", OUT, 6)]
            g += sparkle(700, 560)
        else:
            g += bang(330, 560)
        return g
    return stage("The windmill", scene(False), scene(True), line_pts,
                 "The windmill lost a sail and can't turn! Draw the missing arm.", "Round it goes - flour for bread!",
                 ("windmill", "sail arm", "miller"))


# ---------------------------------------------------------------- 84
def s84():
    line_pts = [(306, 630), (654, 630)]

    def scene(ok):
        g = sky_and_ground(600, ground="#E8756A", hills=False)
        g += cloud(220, 130) + cloud(720, 150, 0.8) + sun(860, 100, 30)
        for x in range(40, 960, 80):
            g.append(circle(x, 560, 26, ["#F7D2AE", "#E6AE83", "#B8805A"][x // 80 % 3]))
        for y in (700, 780, 860):
            g.append(line(0, y, 960, y, WHITE, 5))
        g += [rect(0, 590, 960, 30, "#6E9A6A", stroke=None)]
        for x in (300, 660):
            g += limb([(x, 900), (x, 600)], WHITE, 12)
        mood = "happy" if ok else "worry"
        g += person(480, 900, YELLOW, SKINS[1], HAIRS[0], mood, hands=[(400, 740), (560, 740)], s=0.9,
                    gaze=(0, -3))
        g += person(150, 920, MINT, SKINS[0], HAIRS[1], mood, hands=[(100, 820), (210, 780)], s=0.8, style="pony")
        if ok:
            g += [rect(306, 622, 348, 16, RED, rx=6, sw=6)]
            g += stars([(400, 440), (560, 440)], 16)
        else:
            g += bang(800, 400)
        return g
    return stage("The finish line", scene(False), scene(True), line_pts,
                 "There's no finish tape! Draw it between the posts.", "First place! What a race!",
                 ("running track", "finish tape", "two runners"))


# ---------------------------------------------------------------- 85
def s85():
    hoop = arc(560, 420, 96, 110, 180, 540, 36)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#BFE3F0", stroke=None)]
        g += [rect(0, 600, 960, 360, WATER2, stroke=None), line(0, 600, 960, 600, OUT, 6)]
        g += waves(60, 900, 700) + waves(100, 900, 860)
        for x in range(60, 960, 100):
            g += [circle(x, 120, 30, ["#F7D2AE", "#E6AE83", "#B8805A"][x // 100 % 3])]
        g += [rect(0, 150, 960, 30, "#6F6A80", stroke=None)]
        g += [rect(40, 560, 200, 50, "#D8D4CC"), rect(60, 610, 30, 300, "#B7AE9F")]
        g += person(160, 560, ORANGE, SKINS[0], HAIRS[3], "happy" if ok else "worry", hands=[(460, 420), (120, 470)],
                    s=0.7, style="pony")
        g += limb([(200, 450), (464, 420)], METAL, 8)
        mood = "happy" if ok else "worry"
        if ok:
            g += [circle(560, 420, 1, "none")] + [ellipse(560, 420, 96, 110, "none", OUT, 24),
                                                  ellipse(560, 420, 96, 110, "none", RED, 12)]
            g += dolphin(640, 440, "happy", 0.9, 1, -30)
            g += [path("M400 600 q-20 -40 -10 -60 M440 610 q0 -40 20 -60", "none", WHITE, 8)]
            g += stars([(760, 260), (380, 260)], 16)
        else:
            g += dolphin(700, 680, "worry", 0.9, -1)
            g += bang(560, 300)
        return g
    return stage("Dolphin show", scene(False), scene(True), hoop,
                 "The dolphin has nothing to jump through! Draw the hoop at the end of the pole.",
                 "Splash! Right through the hoop!", ("aquarium show", "hoop", "dolphin and trainer"), k=8)


# ---------------------------------------------------------------- 86
def s86():
    curve = quad((404, 538), (480, 380), (556, 538), 12)

    def scene(ok):
        g = night_sky(760, ground="#4E6A4A", moon_at=(820, 140))
        for x in (100, 860):
            g += tree(x, 780, h=180, crown=100, leaf="#3E6A4A")
        g += [poly([(120, 760), (260, 520), (400, 760)], ORANGE), line(260, 520, 260, 760, OUT, 6)]
        g += limb([(340, 740), (400, 440)], WOOD2, 10) + limb([(620, 740), (560, 440)], WOOD2, 10)
        g += limb([(380, 440), (580, 440)], WOOD2, 10)
        g += campfire(480, 760, True)
        g += [path("M410 540 Q400 640 480 650 Q560 640 550 540 Z", DARK), ellipse(480, 540, 72, 14, "#6F6A66")]
        g += [path("M550 560 q30 -10 40 10", "none", DARK, 14)]
        if ok:
            g += rope(curve, METAL, 6)
            g += limb([(480, 440), (480, 410)], METAL, 4)
            g += [path("M450 520 q-10 -40 10 -60 M500 520 q-10 -40 10 -60", "none", "#D8D4CC", 8)]
            mood = "happy"
        else:
            mood = "worry"
        g += person(760, 900, RED, SKINS[1], HAIRS[2], mood, hands=[(700, 800), (820, 800)], s=0.8, style="bun")
        g += hat("beanie", 760, 900, 0.8, GREEN)
        if ok:
            g += heart(660, 560, 0.7)
        else:
            g += bang(660, 560)
        return g
    return stage("Campfire cocoa", scene(False), scene(True), curve,
                 "The pot has no handle to hang it by! Draw it.", "Hot cocoa under the stars!",
                 ("campsite", "pot handle", "camper"), k=3)


# ---------------------------------------------------------------- 87
def s87():
    line_pts = [(520, 226), (520, 430)]

    def scene(ok):
        g = snow_ground(760)
        g += snowflakes([(100, 120), (300, 80), (780, 120), (880, 320)])
        g += [rect(780, 200, 80, 600, BROWN, rx=20)]
        g += [path("M820 226 Q600 210 300 236", "none", OUT, 40), path("M820 226 Q600 210 300 236", "none", BROWN, 26)]
        g += [path("M300 236 q-40 0 -60 -20", "none", OUT, 20), ellipse(560, 204, 110, 20, SNOW)]
        if ok:
            g.append(line(*line_pts[0], *line_pts[1], OUT, 5))
            feeder = [rect(470, 430, 100, 80, "#F2D7A6", rx=8), poly([(456, 436), (520, 396), (584, 436)], RED)]
            g += feeder + [ellipse(520, 514, 70, 10, WOOD)]
            g += bird(430, 500, RED, "happy", 0.6, 1) + bird(610, 490, BLUE, "happy", 0.55, -1)
            g += note(380, 380)
        else:
            g += [rect(470, 740, 100, 80, "#F2D7A6", rx=8), poly([(456, 746), (520, 706), (584, 746)], RED)]
            g += [ellipse(440, 830, 30, 8, YELLOW), ellipse(600, 830, 40, 8, YELLOW)]
            g += bird(300, 400, RED, "worry", 0.6, 1) + bird(680, 360, BLUE, "worry", 0.55, -1)
            g += bang(520, 520)
        g += person(180, 900, PINK, SKINS[0], HAIRS[0], "happy" if ok else "worry", hands=[(130, 800), (230, 800)],
                    s=0.8, style="pony")
        g += hat("beanie", 180, 900, 0.8, BLUE)
        return g
    return stage("Winter birds", scene(False), scene(True), line_pts,
                 "The bird feeder fell in the snow! Draw its string from the branch.", "Breakfast for the birdies!",
                 ("snowy garden", "feeder string", "girl and birds"))


# ---------------------------------------------------------------- 88
def s88():
    gates = [(300, 360), (500, 490), (310, 620), (500, 750)]
    track = chain(cubic((400, 250), (300, 280), (260, 330), (290, 380), 6),
                  cubic((290, 380), (330, 440), (520, 430), (510, 500), 6),
                  cubic((510, 500), (500, 570), (300, 560), (300, 630), 6),
                  cubic((300, 630), (300, 700), (500, 690), (510, 760), 6),
                  cubic((510, 760), (520, 820), (440, 860), (400, 880), 4))

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#DDEFF8", stroke=None)]
        g += mountains(300, snow=True)
        g.append(path("M0 260 Q480 220 960 260 V960 H0 Z", SNOW, OUT, 8))
        for i, (x, y) in enumerate(gates):
            c = RED if i % 2 == 0 else BLUE
            for dx in ((-70, -10) if i % 2 == 0 else (10, 70)):
                g += limb([(x + dx, y + 30), (x + dx, y - 40)], c, 6)
            g.append(poly([(x + (-70 if i % 2 == 0 else 10), y - 40), (x + (-10 if i % 2 == 0 else 70), y - 40),
                           (x + (-40 if i % 2 == 0 else 40), y - 10)], c, OUT, 5))
        g += tree(800, 600, h=60, crown=60, leaf="#9CC9A8") + tree(120, 800, h=60, crown=60, leaf="#9CC9A8")
        g += [rect(320, 880, 160, 40, YELLOW, rx=8)]
        if ok:
            g.append(pline(track, "#B8D4E4", 10))
            g += person(410, 880, MINT, SKINS[0], HAIRS[1], "happy", hands=[(350, 760), (470, 760)], s=0.55,
                        style="pony")
            g += hat("beanie", 410, 880, 0.55, RED)
            g += stars([(560, 820), (260, 820)], 14)
        else:
            g += person(400, 250, MINT, SKINS[0], HAIRS[1], "worry", hands=[(350, 170), (460, 170)], s=0.55,
                        style="pony")
            g += hat("beanie", 400, 250, 0.55, RED)
            g += bang(560, 150)
        return g
    return stage("Slalom", scene(False), scene(True), track,
                 "Draw the skier's way down, round every flag!", "Zig, zag - and a gold medal!",
                 ("snowy piste", "ski track", "slalom skier"), k=8)


# ---------------------------------------------------------------- 89
def s89():
    line_pts = [(480, 290), (480, 560)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(200, 160) + cloud(780, 120, 0.7) + sun(860, 250, 30)
        g += [rect(0, 560, 960, 400, WATER, stroke=None), line(0, 560, 960, 560, OUT, 6)]
        g += waves(60, 900, 680) + waves(100, 900, 860)
        g += boat(480, 600, 360, "#8EC5E8", 100)
        mood = "happy" if ok else "worry"
        g += person(360, 580, YELLOW, SKINS[1], HAIRS[2], mood, hands=[(320, 480), (420, 480)], s=0.6)
        g += hat("captain", 360, 580, 0.6)
        g += boat(480, 620, 360, "#8EC5E8", 100)[:1]
        if ok:
            g += limb(line_pts, WOOD2, 12)
            g.append(path("M494 300 Q640 400 600 540 H494 Z", WHITE))
            g.append(poly([(480, 290), (540, 300), (480, 320)], RED))
            g += [path("M700 420 q30 -10 50 10 M700 460 q30 -10 50 10", "none", OUT, 6)] + sparkle(220, 400)
        else:
            g.append(path("M520 560 Q600 520 700 560 Q600 580 520 560 Z", WHITE))
            g += bang(580, 360)
        return g
    return stage("Sail away", scene(False), scene(True), line_pts,
                 "The sailboat has no mast for its sail! Draw it.", "The wind fills the sail - off we go!",
                 ("sea", "mast", "sailor"))


# ---------------------------------------------------------------- 90
def s90():
    line_pts = [(376, 300), (616, 578)]

    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(700, 140) + sun(860, 100, 30)
        g += [rect(60, 200, 320, 460, STONE), rect(60, 160, 60, 50, STONE), rect(180, 160, 60, 50, STONE),
              rect(300, 160, 60, 50, STONE)]
        for y in range(260, 660, 60):
            g.append(line(66, y, 374, y, STONE2, 5))
        g += [path("M250 660 V520 Q310 460 370 520 V660 Z", "#5C463A"), circle(376, 300, 12, DARK, OUT, 5)]
        g.append(path("M380 680 Q640 640 960 680 V760 H380 Z", WATER))
        if ok:
            g += [rect(370, 570, 270, 26, WOOD, rx=6)] + limb([(376, 600), (376, 300)], WOOD2, 4)[:0]
            g.append(line(*line_pts[0], *line_pts[1], CHAIN, 7))
            # the knight rides across the lowered bridge towards the gate: the horse's back hides his legs
            g += person(556, 526, METAL, SKINS[0], HAIRS[0], "happy", hands=[(510, 436), (600, 426)], s=0.5)
            g += horse(540, 570, WHITE, "#B7AE9F", "happy", 0.5, -1)
            g += sparkle(220, 400)
        else:
            g += turned([rect(370, 500, 270, 26, WOOD, rx=6)], -60, 376, 513)
            g += horse(760, 720, WHITE, "#B7AE9F", "worry", 0.5, -1)
            g += person(860, 720, METAL, SKINS[0], HAIRS[0], "worry", hands=[(820, 620), (900, 620)], s=0.6,
                        flip=True)
            g += bang(640, 400)
        return g
    return stage("The drawbridge", scene(False), scene(True), line_pts,
                 "The drawbridge won't come down! Draw its chain.", "The knight rides home to the castle!",
                 ("castle moat", "drawbridge chain", "knight and horse"))


# ---------------------------------------------------------------- 91
def s91():
    line_pts = [(420, 330), (420, 650)]

    def parasol():
        g = [path("M220 330 Q420 130 620 330 Q570 310 520 330 Q470 310 420 330 Q370 310 320 330 Q270 310 220 330 Z",
                  CORAL)]
        g += [path("M420 180 Q370 250 320 330 M420 180 Q470 250 520 330", "none", WHITE, 8)]
        return g

    def scene(ok):
        g = beach(420, 560)
        g += cloud(780, 120, 0.7) + sun(880, 80, 30)
        g += waves(100, 900, 480)
        g += [rect(460, 700, 300, 80, "#9ED9F0", rx=10)]
        mood = "happy" if ok else "worry"
        g += person(620, 720, YELLOW, "#F49A8E" if not ok else SKINS[0], HAIRS[3], mood,
                    hands=[(560, 660), (700, 620)], s=0.8, sit=-1)
        g += [rect(200, 820, 80, 60, "#E3C88F", rx=6), poly([(196, 820), (240, 770), (284, 820)], "#E3C88F")]
        g += crab(800, 880) if False else []
        if ok:
            g += limb(line_pts, WHITE, 10)
            g += parasol()
            g.append(poly([(260, 330), (580, 330), (760, 760), (300, 760)], "#4A3426", None, opacity=0.08))
            g += note(760, 460)
        else:
            g += parasol()[:0]
            g += [path("M120 700 Q260 600 400 700 Q340 690 300 700 Q260 690 200 700 Z", CORAL)]
            g += sun(880, 80, 30)
            for i in range(3):
                g.append(line(560 + i * 40, 440, 580 + i * 40, 520, "#F2C14E", 6))
            g += bang(760, 480)
        return g
    return stage("Sunny beach", scene(False), scene(True), line_pts,
                 "The beach umbrella has no pole and she's getting burnt! Draw it.", "Cool in the shade!",
                 ("sandy beach", "umbrella pole", "sunbather"))


# ---------------------------------------------------------------- 92
def s92():
    tether = chain(cubic((300, 430), (420, 330), (460, 560), (600, 520), 16))

    def station():
        g = [rect(60, 360, 240, 140, "#D8D4CC", rx=30), rect(0, 400, 80, 60, METAL, rx=10)]
        for x in (110, 170, 230):
            g.append(circle(x, 430, 22, "#9FD4EA", OUT, 6))
        g += [rect(140, 180, 30, 180, METAL), rect(80, 100, 150, 90, "#6C8FC7"), rect(80, 500, 150, 90, "#6C8FC7")]
        for y in (100, 500):
            g += [line(80, y + 45, 230, y + 45, OUT, 4), line(155, y, 155, y + 90, OUT, 4)]
        g.append(circle(300, 430, 12, YELLOW, OUT, 5))
        return g

    def spaceman(x, y, mood, tilt):
        g = person(x, y, WHITE, SKINS[1], HAIRS[0], mood, hands=[(x - 60, y - 140), (x + 60, y - 120)], s=0.7,
                   marks=False)
        g += hat("astronaut", x, y, 0.7)
        g += [rect(x - 26, y - 104, 52, 30, BLUE, rx=6, sw=5)]
        return turned(g, tilt, x, y - 90)

    def scene(ok):
        g = space_sky()
        g += [circle(800, 820, 160, "#7FC1DC"), path("M700 760 q40 -40 100 -20 q40 30 100 0", "none", GREEN, 24)]
        g += station()
        if ok:
            g += rope(tether, WHITE, 6)
            g += spaceman(640, 640, "happy", -10)
            g += stars([(540, 300), (720, 400)], 16)
        else:
            g += spaceman(760, 420, "worry", 30)
            g += [path("M860 300 q30 -10 50 10", "none", WHITE, 6)]
            g += bang(620, 260)
        return g
    return stage("Space walk", scene(False), scene(True), tether,
                 "The astronaut is floating away! Draw his safety line to the station.",
                 "Clipped on safe - what a view of Earth!", ("space station", "safety line", "astronaut"), k=4)


# ---------------------------------------------------------------- 93
def s93():
    curve = quad((420, 600), (480, 470), (540, 600), 12)

    def scene(ok):
        g = city(780)
        g += [rect(60, 420, 300, 200, "#F6E3C6"), path("M40 420 H380 L360 360 H60 Z", RED)]
        for x in range(60, 380, 60):
            g.append(path("M%d 420 q30 40 60 0" % x, WHITE, OUT, 5))
        g += [rect(80, 520, 260, 100, "#C98E5A")]
        for x in (120, 190, 260):
            g += [circle(x, 540, 20, (RED, YELLOW, GREEN)[(x // 70) % 3], OUT, 5)]
        bag = [path("M410 600 H550 L570 780 H390 Z", "#E8C98E")]
        bag += [circle(450, 600, 22, GREEN, OUT, 5), circle(500, 594, 24, RED, OUT, 5),
                path("M520 600 l20 -60 l10 4 l-16 56 Z", ORANGE, OUT, 5)]
        g += bag
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(curve, "#B98150", 8)
            g += person(680, 900, LAVENDER, SKINS[2], HAIRS[2], "happy", hands=[(620, 800), (740, 800)],
                        style="bun")
            g += heart(480, 420, 0.8)
        else:
            g += person(680, 900, LAVENDER, SKINS[2], HAIRS[2], mood, hands=[(620, 780), (740, 800)], style="bun",
                        gaze=(-6, 2))
            g += [circle(620, 880, 20, RED, OUT, 5), circle(320, 900, 20, GREEN, OUT, 5)]
            g += bang(600, 520)
        return g
    return stage("Market day", scene(False), scene(True), curve,
                 "The shopping bag has no handle! Draw it so she can carry it home.", "Home with a bag full of fruit!",
                 ("market street", "bag handle", "shopper"), k=3)


# ---------------------------------------------------------------- 94
def s94():
    curve = quad((430, 470), (480, 330), (530, 470), 12)

    def jar(glow):
        g = [rect(420, 470, 120, 160, "#DFF3FF", rx=20, opacity=0.85), rect(430, 458, 100, 20, METAL, rx=6)]
        if glow:
            for x, y in ((460, 530), (500, 570), (470, 600), (510, 510)):
                g += [circle(x, y, 14, "#FFF1B0", None, opacity=0.8), circle(x, y, 6, YELLOW, OUT, 3)]
        return g

    def scene(ok):
        g = night_sky(720, ground="#4E6A4A", moon_at=(140, 140))
        for x in (760, 880):
            g += tree(x, 740, h=220, crown=100, leaf="#3E6A4A")
        g += [poly([(100, 720), (240, 500), (380, 720)], GREEN), line(240, 500, 240, 720, OUT, 6)]
        for x, y in ((620, 400), (700, 320), (580, 280), (820, 460)):
            g += [circle(x, y, 12, "#FFF1B0", None, opacity=0.8), circle(x, y, 5, YELLOW, OUT, 3)]
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(curve, METAL, 6)
            g += jar(True)
            g += person(480, 880, BLUE, SKINS[0], HAIRS[3], "happy", hands=[(480, 340), (560, 760)], s=0.9,
                        style="pony")
            g += rope(curve, METAL, 6)
            g += jar(True)
            g += stars([(300, 300), (660, 200)], 14)
        else:
            g += jar(False)
            g += person(480, 880, BLUE, SKINS[0], HAIRS[3], mood, hands=[(420, 780), (560, 760)], s=0.9,
                        style="pony", gaze=(0, -4))
            g += jar(False)
            g += bang(620, 520)
        return g
    return stage("Firefly lantern", scene(False), scene(True), curve,
                 "Her jar lantern has no handle to hold! Draw it.", "A glowing lantern to light the way!",
                 ("night meadow", "lantern handle", "girl and fireflies"), k=3)


# ---------------------------------------------------------------- 95
def s95():
    line_pts = [(420, 300), (420, 610)]

    def sunflower(cx, cy, mood, droop):
        g = []
        for i in range(12):
            a = math.radians(i * 30)
            g.append(ellipse(cx + 56 * math.cos(a), cy + 56 * math.sin(a), 26, 14, YELLOW))
        g.append(circle(cx, cy, 44, "#8B5A3C"))
        g += face(cx, cy - 4, mood, 0.7, blush=True)
        return turned(g, droop, cx, cy)

    def scene(ok):
        g = sky_and_ground(620)
        g += cloud(700, 140) + sun(140, 110, 32)
        g += [rect(60, 560, 840, 60, "#F2E2C8", stroke=None)]
        for x in range(60, 900, 60):
            g += [rect(x, 520, 40, 100, WHITE, rx=8)]
        g += [path("M200 620 Q480 600 760 620 V640 H200 Z", "#8B6B55")]
        if ok:
            g += limb([(450, 620), (450, 300)], LEAF, 12)
            g += limb(line_pts, WOOD2, 10)
            g += rope([(420, 420), (450, 420)], ROPE, 4)
            g += sunflower(450, 240, "happy", 0)
            g += [path("M450 480 q-60 -30 -80 0 q40 30 80 0 Z", LEAF)]
            g += person(700, 900, ORANGE, SKINS[1], HAIRS[0], "happy", hands=[(640, 800), (760, 800)], s=0.9)
            g += bird(300, 160, BLUE, "happy", 0.5)
        else:
            g += [path("M450 620 Q450 420 560 380", "none", OUT, 24), path("M450 620 Q450 420 560 380", "none", LEAF,
                                                                          12)]
            g += sunflower(600, 420, "worry", 60)
            g += person(700, 900, ORANGE, SKINS[1], HAIRS[0], "worry", hands=[(640, 800), (760, 800)], s=0.9,
                        gaze=(-5, -3))
            g += bang(280, 380)
        return g
    return stage("Stand tall, sunflower", scene(False), scene(True), line_pts,
                 "The sunflower is too heavy and droops! Draw a stick to tie it to.", "Tall and proud in the sun!",
                 ("flower garden", "garden stake", "sunflower and boy"))


# ---------------------------------------------------------------- 96
def s96():
    line_pts = [(586, 200), (586, 690)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(200, 130) + sun(860, 110, 30)
        g.append(path("M420 140 L980 140 L980 960 L380 960 L400 700 L360 560 L420 420 L380 300 Z", "#C9A27A"))
        g += [path("M440 300 l60 20 M460 560 l70 -20 M420 760 l80 10", "none", "#A8774E", 8)]
        g.append(path("M0 880 Q200 860 380 880 V960 H0 Z", GRASS, OUT, 8))
        g += [rect(560, 180, 200, 20, GRASS2, stroke=None), circle(586, 200, 12, METAL, OUT, 5)]
        g += person(720, 190, MINT, SKINS[0], HAIRS[1], "happy" if ok else "worry", hands=[(660, 120), (780, 120)],
                    s=0.6, style="pony")
        g += hat("hard", 720, 190, 0.6, RED)
        if ok:
            g += rope(line_pts, RED, 8)
            g += person(586, 640, ORANGE, SKINS[2], HAIRS[2], "happy", hands=[(586, 470), (586, 520)], s=0.7)
            g += hat("hard", 586, 640, 0.7, BLUE)
            g += sparkle(800, 420) + heart(700, 60, 0.6)
        else:
            g += person(250, 900, ORANGE, SKINS[2], HAIRS[2], "worry", hands=[(200, 800), (300, 720)], s=0.8,
                        gaze=(6, -5))
            g += hat("hard", 250, 900, 0.8, BLUE)
            g += bang(340, 480)
        return g
    return stage("The climbing wall", scene(False), scene(True), line_pts,
                 "He can't climb up to his friend! Draw the rope down the cliff.", "Hand over hand to the top!",
                 ("rocky cliff", "climbing rope", "two climbers"))


# ---------------------------------------------------------------- 97
def s97():
    line_pts = [(250, 520), (710, 520)]

    def scene(ok):
        g = sky_and_ground(560)
        g += cloud(220, 140) + sun(860, 110, 30) + tree(860, 580, h=160, crown=90)
        for x in (250, 710):
            g += limb([(x, 880), (x, 500)], WHITE, 12)
        if ok:
            g += limb(line_pts, WHITE, 8)
            for x in range(270, 700, 30):
                g.append(line(x, 528, x, 640, OUT, 3))
            for y in range(550, 650, 30):
                g.append(line(256, y, 704, y, OUT, 3))
        mood = "happy" if ok else "worry"
        g += person(130, 900, RED, SKINS[1], HAIRS[0], mood, hands=[(80, 800), (200, 700)], s=0.85)
        g += person(830, 900, BLUE, SKINS[0], HAIRS[1], mood, hands=[(760, 700), (880, 800)], s=0.85, style="pony")
        g += limb([(200, 700), (240, 640)], METAL, 6) + [ellipse(250, 620, 26, 32, "none", OUT, 6)]
        g += limb([(760, 700), (720, 640)], METAL, 6) + [ellipse(710, 620, 26, 32, "none", OUT, 6)]
        sy = 340 if ok else 860
        g += [poly([(470, sy + 10), (490, sy + 10), (480, sy + 40)], RED), circle(480, sy, 14, WHITE, OUT, 5)]
        if ok:
            g += sparkle(480, 260) + note(360, 420)
        else:
            g += bang(480, 400)
        return g
    return stage("Badminton", scene(False), scene(True), line_pts,
                 "The net is missing! Draw its top cord between the poles.", "Over the net - good shot!",
                 ("back garden", "net cord", "two players"))


# ---------------------------------------------------------------- 98
def s98():
    curve = chain(cubic((430, 900), (420, 780), (660, 780), (600, 660), 10),
                  cubic((600, 660), (560, 580), (460, 600), (480, 520), 8))

    def scene(ok):
        g = sky_and_ground(520)
        g += cloud(200, 120) + sun(860, 90, 28)
        g += house(330, 300, 300, 230, "#F6E3C6", TEAL, WOOD2, SKY)
        g += [rect(300, 880, 40, 80, WHITE), rect(520, 880, 40, 80, WHITE)]
        g.append(path("M60 640 Q200 600 300 700 Q260 800 120 780 Z", "#8B6B55"))
        g.append(path("M700 760 Q820 700 900 780 Q860 860 740 850 Z", "#8B6B55"))
        g += flower(120, 900, PINK) + flower(820, 640, YELLOW) + flower(760, 900, LAVENDER)
        g += [ellipse(300, 760, 40, 14, "#6B4A34", None), ellipse(760, 800, 30, 10, "#6B4A34", None)]
        if ok:
            g += [pline(curve, OUT, 64), pline(curve, "#E9D7B0", 48)]
            for p in curve[2::3]:
                g.append(circle(p[0], p[1], 6, "#CFC8BC", None))
            g += person(560, 640, BLUE, SKINS[1], HAIRS[2], "happy", hands=[(500, 540), (620, 560)], s=0.6,
                        style="cap")
            g += [rect(590, 520, 80, 60, "#C98E5A", rx=6)]
            g += heart(680, 420, 0.7)
        else:
            g += person(440, 920, BLUE, SKINS[1], HAIRS[2], "worry", hands=[(380, 820), (500, 780)], s=0.8,
                        style="cap")
            g += [rect(470, 740, 100, 80, "#C98E5A", rx=6)]
            g += bang(600, 720)
        return g
    return stage("Parcel delivery", scene(False), scene(True), curve,
                 "The garden is all mud! Draw a path from the gate to the door.", "Special delivery - clean shoes!",
                 ("front garden", "garden path", "postman"), k=5)


# ---------------------------------------------------------------- 99
def s99():
    line_pts = [(600, 560), (700, 660)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#7A3B5C", stroke=None)]
        g += [path("M0 0 H200 Q160 400 200 760 H0 Z", RED), path("M960 0 H760 Q800 400 760 760 H960 Z", RED)]
        g += [rect(0, 760, 960, 200, "#8B5A3C", OUT, 8)]
        g += [rect(400, 700, 160, 60, "#D8D4CC", rx=6), rect(380, 690, 200, 20, "#B7AE9F", rx=6)]
        g += [rect(420, 560, 120, 130, BLACK, rx=10), ellipse(480, 690, 100, 16, BLACK),
              rect(420, 640, 120, 18, RED, stroke=None)]
        mood = "happy" if ok else "worry"
        g += person(740, 760, PURPLE, SKINS[0], HAIRS[2], mood, hands=[(700, 660), (820, 660)], s=1.0)
        g += hat("top", 740, 760, 1.0)
        if ok:
            g += limb(line_pts, BLACK, 12) + [rect(592, 552, 20, 20, WHITE, rx=4)]
            g += rabbit(480, 580, mood="happy", s=0.7)
            g += stars([(380, 420), (600, 420), (480, 300)], 16)
        else:
            g += [path("M440 550 q40 -30 80 0", "none", "#D8D4CC", 8)]
            g += bang(560, 400)
        for x in range(60, 960, 120):
            g.append(circle(x, 940, 40, "#3B2F55"))
        return g
    return stage("The magic trick", scene(False), scene(True), line_pts,
                 "No magic without a wand! Draw the magician's wand.", "Abracadabra - a bunny!",
                 ("magic show", "wand", "magician and rabbit"))


STAGES = {75: s75, 76: s76, 77: s77, 78: s78, 79: s79, 80: s80, 81: s81, 82: s82, 83: s83, 84: s84, 85: s85,
          86: s86, 87: s87, 88: s88, 89: s89, 90: s90, 91: s91, 92: s92, 93: s93, 94: s94, 95: s95, 96: s96,
          97: s97, 98: s98, 99: s99}
