"""Stages 150-174."""
import math

from qb import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403


def ring(cx, cy, rx, ry, n=36, start=180):
    """A closed loop around (cx, cy), starting at its left point."""
    return arc(cx, cy, rx, ry, start, start + 360, n)


# ---------------------------------------------------------------- 150
def s150():
    wheel = ring(600, 520, 70, 70)

    def kart(mood):
        g = [rect(330, 600, 380, 80, RED, rx=30), rect(640, 560, 80, 40, RED, rx=12)]
        g += [circle(380, 690, 40, DARK), circle(660, 690, 40, DARK), circle(380, 690, 14, METAL, OUT, 5),
              circle(660, 690, 14, METAL, OUT, 5)]
        g += person(470, 650, YELLOW, SKINS[1], HAIRS[2], mood, hands=[(540, 520), (560, 560)], s=0.8, sit=1)
        g += hat("fire", 470, 650, 0.8, BLUE)
        g += limb([(600, 520), (660, 600)], DARK, 10)
        return g

    def scene(ok):
        g = sky_and_ground(560, ground="#9A9AA4", hills=False)
        g += cloud(200, 130) + sun(860, 100, 30)
        for i, x in enumerate(range(0, 960, 60)):
            g += [rect(x, 540, 60, 30, RED if i % 2 else WHITE, stroke=None)]
        g += [line(0, 570, 960, 570, OUT, 6)]
        for i, x in enumerate(range(40, 960, 120)):
            g += [rect(x, 800, 60, 60, BLACK if i % 2 else WHITE, stroke=OUT, sw=4)]
        mood = "happy" if ok else "worry"
        g += kart(mood)
        if ok:
            g += [circle(600, 520, 70, "none", OUT, 20), circle(600, 520, 70, "none", DARK, 10),
                  line(540, 520, 660, 520, DARK, 8)]
            g += [path("M260 620 h-60 M260 660 h-80", "none", OUT, 6)] + stars([(760, 380)], 16)
        else:
            g += bang(760, 400)
        return g
    return stage("Go-kart", scene(False), scene(True), wheel,
                 "The go-kart has no steering wheel! Draw it round.", "Vroom! First round the bend!",
                 ("kart track", "steering wheel", "racer"), k=8)


# ---------------------------------------------------------------- 151
def s151():
    wheel = ring(480, 770, 80, 80)

    def scene(ok):
        g = city(860)
        g += [rect(140, 700, 80, 60, "#C98E5A", rx=6), ellipse(180, 700, 40, 10, "#8B5A3C")]
        g += [circle(170, 690, 6, GOLD, OUT, 3), circle(190, 694, 6, GOLD, OUT, 3)]
        mood = "happy" if ok else "worry"
        rider = person(480, 690, YELLOW, SKINS[0], HAIRS[3], mood, hands=[(400, 520), (560, 520)], s=0.9, sit=None)
        rider += hat("clown", 480, 690, 0.9, ORANGE) + clown_nose(480, 690, 0.9)
        g += limb([(480, 630), (480, 770)], METAL, 10) + [rect(440, 618, 80, 20, DARK, rx=10)]
        g += rider
        if ok:
            g += [circle(480, 770, 80, "none", OUT, 22), circle(480, 770, 80, "none", DARK, 10),
                  circle(480, 770, 12, METAL, OUT, 5)]
            for x, y in ((360, 420), (600, 400)):
                g += [circle(x, y, 22, (RED, BLUE)[x // 500], OUT, 5)]
            g += stars([(300, 560), (660, 560)], 14)
        else:
            g += [circle(760, 880, 40, RED, OUT, 5), circle(820, 890, 30, BLUE, OUT, 5)]
            g += bang(620, 420)
        g += person(820, 960, BLUE, SKINS[2], HAIRS[2], mood, hands=[(760, 860), (880, 860)], s=0.55, marks=False)
        return g
    return stage("Street performer", scene(False), scene(True), wheel,
                 "The clown's unicycle has no wheel! Draw it round.", "Juggling on one wheel - amazing!",
                 ("town square", "unicycle wheel", "clown"), k=8)


# ---------------------------------------------------------------- 152
def s152():
    rim = ring(640, 330, 74, 34)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#E8D3B0", stroke=None)]
        g += [rect(0, 620, 960, 340, "#D98C6C", OUT, 8), path("M200 960 Q480 760 760 960", "none", WHITE, 8)]
        g += [rect(560, 160, 200, 140, WHITE), rect(610, 220, 60, 60, "none", RED, 6), rect(740, 150, 30, 500, METAL)]
        g += [rect(700, 300, 60, 20, METAL)]
        if ok:
            for i in range(7):
                x = 580 + i * 20
                g.append(line(x, 338, 600 + i * 13, 420, WHITE, 4))
            g += [ellipse(640, 330, 74, 34, "none", OUT, 18), ellipse(640, 330, 74, 34, "none", ORANGE, 8)]
            g += [circle(640, 380, 34, ORANGE), path("M606 380 h68 M640 346 v68", "none", OUT, 5)]
        mood = "happy" if ok else "worry"
        g += person(360, 900, RED, SKINS[2], HAIRS[0], mood, hands=[(300, 700), (440, 620)], s=1.1)
        if not ok:
            g += [circle(440, 580, 36, ORANGE), path("M404 580 h72 M440 544 v72", "none", OUT, 5)]
            g += bang(540, 480)
        else:
            g += stars([(500, 220), (820, 460)], 16)
        return g
    return stage("Slam dunk", scene(False), scene(True), rim,
                 "The hoop has no rim! Draw the ring under the backboard.", "Swish! Two points!",
                 ("basketball court", "hoop rim", "player"), k=8)


# ---------------------------------------------------------------- 153
def s153():
    loop = ring(560, 380, 44, 44, 28)

    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(200, 130) + sun(860, 100, 30)
        g += flower(120, 880, PINK) + flower(200, 900, YELLOW) + flower(820, 880, LAVENDER)
        mood = "happy" if ok else "worry"
        g += person(420, 880, MINT, SKINS[1], HAIRS[1], mood, hands=[(360, 760), (500, 500)], s=1.0, style="pony")
        g += limb([(500, 500), (530, 420)], PINK, 8)
        if ok:
            g += [circle(560, 380, 44, "none", OUT, 14), circle(560, 380, 44, "none", PINK, 6)]
            for x, y, r in ((660, 300, 40), (760, 220, 30), (700, 140, 24), (820, 330, 20)):
                g += [circle(x, y, r, "#DFF3FF", OUT, 5, opacity=0.7),
                      path("M%d %d q8 -10 16 -10" % (x - r * 0.5, y - r * 0.3), "none", WHITE, 5)]
            g += cat(760, 880, GREY, "happy", 0.6, facing=-1)
        else:
            g += [rect(470, 720, 40, 60, "#9FD4EA", rx=8)]
            g += cat(760, 880, GREY, "worry", 0.6, facing=-1)
            g += bang(640, 420)
        return g
    return stage("Bubbles!", scene(False), scene(True), loop,
                 "Her bubble wand has no ring! Draw the little loop at its tip.", "Pop, pop! Bubbles everywhere!",
                 ("sunny garden", "bubble wand ring", "girl and cat"), k=8)


# ---------------------------------------------------------------- 154
def s154():
    lens = ring(600, 560, 62, 62)

    def scene(ok):
        g = sky_and_ground(560)
        g += cloud(200, 130) + sun(860, 100, 30) + house(640, 300, 260, 260, "#F6E3C6", "#8A6F5A", WOOD2, SKY)
        g += [path("M0 800 Q480 760 960 800", "none", "#E9D7B0", 100)]
        for i, x in enumerate(range(120, 900, 110)):
            g += [ellipse(x, 800 + (i % 2) * 20, 14, 20, "#8B6B55", None), ellipse(x + 18, 780 + (i % 2) * 20, 6,
                                                                                    7, "#8B6B55", None)]
        mood = "happy" if ok else "worry"
        g += person(420, 900, "#B98150", SKINS[0], HAIRS[3], mood, hands=[(340, 800), (540, 620)], s=1.0)
        g += hat("cowboy", 420, 900, 1.0, "#8B6B55")
        g += limb([(540, 620), (562, 600)], DARK, 14)
        if ok:
            g += [circle(600, 560, 62, "#DFF3FF", OUT, 14, opacity=0.6), circle(600, 560, 62, "none", DARK, 8)]
            g += [ellipse(600, 560, 26, 34, "#8B6B55", None)]
            g += dog(800, 880, mood="happy", s=0.6, facing=-1) + sparkle(720, 460)
        else:
            g += dog(800, 880, mood="worry", s=0.6, facing=-1) + bang(700, 460)
        return g
    return stage("The little detective", scene(False), scene(True), lens,
                 "His magnifying glass has no lens! Draw its round rim.", "Aha! The footprints lead to the biscuit tin!",
                 ("front path", "magnifying glass", "detective and dog"), k=8)


# ---------------------------------------------------------------- 155
def s155():
    wreath = ring(480, 340, 92, 92, 40)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#C27758", stroke=None)]
        for y in range(0, 760, 50):
            off = 40 if (y // 50) % 2 else 0
            for x in range(-40 + off, 960, 80):
                g.append(rect(x, y, 76, 46, "#D98C6C", rx=4, stroke=None))
        g += [rect(320, 160, 320, 600, "#2F6B4F", rx=10), rect(340, 180, 280, 560, "#3E7E5E", rx=8, stroke=None)]
        g += [circle(600, 480, 14, GOLD, OUT, 5), rect(460, 220, 40, 30, GOLD, rx=6)]
        g += [rect(0, 760, 960, 200, SNOW, OUT, 8)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [circle(480, 340, 92, "none", OUT, 44), circle(480, 340, 92, "none", LEAF, 30)]
            for a in range(0, 360, 45):
                r = math.radians(a)
                g.append(circle(480 + 92 * math.cos(r), 340 + 92 * math.sin(r), 9, RED, OUT, 4))
            g += [path("M450 440 l30 20 l30 -20 l-10 50 l-20 -20 l-20 20 Z", RED)]
        g += person(180, 900, RED, SKINS[0], WHITE, mood, hands=[(130, 800), (240, 760)], s=0.9, style="bun")
        g += specs(180, 900, 0.9)
        g += cat(800, 900, WHITE, mood, 0.6, facing=-1)
        if ok:
            g += stars([(700, 200), (260, 260)], 14) + snowflakes([(120, 120), (820, 120)])
        else:
            g += [rect(700, 820, 90, 20, LEAF, rx=8)] + bang(720, 420)
        return g
    return stage("Holiday wreath", scene(False), scene(True), wreath,
                 "The door has no wreath for the holidays! Draw a round one.", "Merry and bright - welcome, friends!",
                 ("snowy front door", "wreath", "grandma and cat"), k=8)


# ---------------------------------------------------------------- 156
def s156():
    wheel = ring(520, 520, 130, 130, 44)

    def hamster(x, fy, mood, s=1.0):
        return mouse(x, fy, "#E8B478", mood, s)

    def scene(ok):
        g = room("#FFF3D6", "#D9B48A", 820)
        g += [rect(140, 200, 680, 620, "none", METAL, 8)]
        for x in range(160, 820, 36):
            g.append(line(x, 200, x, 820, METAL, 3))
        g += [path("M140 200 Q480 60 820 200", "none", METAL, 8), rect(140, 780, 680, 40, "#C98E5A", stroke=OUT)]
        g += limb([(520, 520), (520, 780)], METAL, 10)
        g.append(circle(520, 520, 14, METAL, OUT, 5))
        g += [ellipse(260, 770, 50, 14, "#9FD4EA"), rect(700, 720, 80, 60, WOOD, rx=10)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [circle(520, 520, 130, "none", OUT, 26), circle(520, 520, 130, "none", BLUE, 14)]
            for a in range(0, 360, 45):
                r = math.radians(a)
                g.append(line(520, 520, 520 + 120 * math.cos(r), 520 + 120 * math.sin(r), BLUE, 4))
            g += hamster(520, 660, "happy", 0.7)
            g += [path("M420 600 q-20 -20 -10 -40", "none", OUT, 5)]
        else:
            g += hamster(360, 780, mood, 0.7) + bang(520, 360)
        return g
    return stage("The hamster wheel", scene(False), scene(True), wheel,
                 "The hamster's wheel is gone! Draw it round on the stand.", "Run, run, run - and never get dizzy!",
                 ("hamster cage", "running wheel", "hamster"), k=8)


# ---------------------------------------------------------------- 157
def s157():
    hoop = ring(520, 450, 84, 110)

    def scene(ok):
        g = tent_stripes(BLUE, CREAM)
        g += [rect(140, 560, 140, 160, RED, rx=10), rect(120, 540, 180, 30, GOLD, rx=8)]
        g += [rect(760, 560, 140, 160, RED, rx=10), rect(740, 540, 180, 30, GOLD, rx=8)]
        g += limb([(520, 560), (520, 780)], METAL, 10)
        mood = "happy" if ok else "worry"
        if ok:
            g += [ellipse(520, 450, 84, 110, "none", OUT, 24), ellipse(520, 450, 84, 110, "none", RED, 12)]
            for a in range(0, 360, 40):
                r = math.radians(a)
                g += [path("M%d %d q-8 -20 0 -34 q8 14 0 34 Z" % (520 + 84 * math.cos(r), 440 + 110 * math.sin(r)),
                           ORANGE, OUT, 3)]
            g += turned(lion(520, 520, "happy", 0.55), -70, 520, 440)
        else:
            g += lion(210, 560, "worry", 0.6)
        g += person(820, 560, RED, SKINS[1], HAIRS[2], mood, hands=[(760, 440), (880, 400)], s=0.7)
        g += hat("top", 820, 560, 0.7, RED)
        if ok:
            g += stars([(360, 220), (700, 220)], 16)
        else:
            g += bang(520, 260)
        return g
    return stage("Circus lion", scene(False), scene(True), hoop,
                 "The lion is ready to jump but there's no hoop on the stand! Draw it.", "Roar! Straight through the hoop!",
                 ("circus ring", "jumping hoop", "lion and ringmaster"), k=8)


# ---------------------------------------------------------------- 158
def s158():
    wheel = ring(300, 640, 130, 130, 44)

    def scene(ok):
        g = sky_and_ground(600)
        g += cloud(700, 130) + sun(860, 90, 30)
        g += [rect(300, 420, 360, 180, GREEN, rx=20), rect(500, 260, 160, 180, GREEN, rx=14),
              rect(520, 280, 120, 100, SKY, rx=8, sw=6), rect(660, 500, 140, 80, GREEN, rx=14)]
        g += [rect(360, 320, 20, 100, DARK, rx=4)]
        g += [circle(740, 690, 60, DARK), circle(740, 690, 20, YELLOW, OUT, 5)]
        g += [circle(300, 640, 40, YELLOW, OUT, 6)]
        mood = "happy" if ok else "worry"
        g += person(580, 400, BLUE, SKINS[1], HAIRS[0], mood, hands=[(540, 330), (620, 330)], s=0.5, sit=1)
        g += hat("cowboy", 580, 400, 0.5, YELLOW)
        if ok:
            g += [circle(300, 640, 130, "none", OUT, 40), circle(300, 640, 130, "none", DARK, 24)]
            for a in range(0, 360, 30):
                r = math.radians(a)
                g.append(line(300 + 118 * math.cos(r), 640 + 118 * math.sin(r), 300 + 140 * math.cos(r),
                              640 + 140 * math.sin(r), "#6F6A66", 8))
            g += [path("M140 540 h-60 M140 580 h-80", "none", OUT, 6)] + sparkle(800, 380)
        else:
            g += bang(150, 420) + pig(820, 900, "worry", 0.5, -1)
        return g
    return stage("The big tractor", scene(False), scene(True), wheel,
                 "The tractor lost its big back wheel! Draw it round.", "Ploughing the field in no time!",
                 ("farm field", "tractor wheel", "farmer"), k=8)


# ---------------------------------------------------------------- 159
def s159():
    door = chain(arc(480, 720, 110, 140, 180, 360, 20))

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#DDEFF8", stroke=None)]
        g += snowflakes([(120, 120), (300, 200), (720, 100), (860, 260)])
        g.append(path("M120 720 A360 340 0 0 1 840 720 Z", SNOW))
        for y in (460, 560, 660):
            g.append(line(140, y, 820, y, SNOW2, 6))
        for x, y in ((300, 420), (480, 400), (660, 420), (230, 520), (400, 510), (560, 510), (730, 520)):
            g.append(line(x, y, x + 10, y + 40, SNOW2, 6))
        g += [rect(0, 720, 960, 240, SNOW, OUT, 8)]
        mood = "happy" if ok else "worry"
        if ok:
            g.append(path(d_of(door) + " Z", "#5C7A9A"))
            g += [pline(door, OUT, 30), pline(door, ICE, 18)]
            # the child has crawled in and waves from the doorway
            g += person(480, 720, RED, SKINS[1], HAIRS[2], "happy", hands=[(420, 640), (540, 640)], s=0.45,
                        marks=False)
            g += hat("beanie", 480, 720, 0.45, WHITE)
        g += bear(760, 900, WHITE, mood, 0.6)
        if not ok:
            g += person(220, 920, RED, SKINS[1], HAIRS[2], mood, hands=[(170, 820), (280, 800)], s=0.8)
            g += hat("beanie", 220, 920, 0.8, WHITE)
        if ok:
            g += heart(480, 300, 0.8)
        else:
            g += bang(480, 300)
        return g
    return stage("The igloo door", scene(False), scene(True), door,
                 "The igloo has no door to crawl in! Draw its round archway.", "Cosy and warm inside!",
                 ("snowfield", "igloo arch", "child and polar bear"), k=6)


# ---------------------------------------------------------------- 160
def s160():
    rail = wavy((420, 200), (420, 820), 90, 1.5, 40)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#F6E3C6", stroke=None)]
        g += [rect(200, 0, 560, 960, "#F2E2C8"), line(200, 0, 200, 960, OUT, 8), line(760, 0, 760, 960, OUT, 8)]
        g += [rect(400, 0, 40, 960, STONE2)]
        for i in range(14):
            y = 160 + i * 50
            x = 420 + 90 * math.sin(2 * math.pi * 1.5 * (y - 200) / 620)
            g.append(path("M420 %d L%d %d L%d %d Z" % (y, x, y - 10, x, y + 20), WOOD))
        g += [circle(600, 120, 50, SKY, OUT, 8)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(rail, OUT, 20), pline(rail, GOLD, 8)]
            g += person(540, 520, BLUE, SKINS[0], WHITE, "happy", hands=[(500, 420), (580, 440)], s=0.7)
            g += hat("captain", 540, 520, 0.7, NIGHT)
            g += [circle(620, 700, 40, "#FFF1B0", OUT, 6)] + sparkle(680, 200)
        else:
            g += person(620, 900, BLUE, SKINS[0], WHITE, mood, hands=[(560, 800), (680, 760)], s=0.9, gaze=(-5, -5))
            g += hat("captain", 620, 900, 0.9, NIGHT)
            g += [circle(700, 760, 40, "#FFF1B0", OUT, 6)]
            g += bang(640, 560)
        return g
    return stage("The lighthouse stairs", scene(False), scene(True), rail,
                 "The twisty stairs have no handrail! Draw it all the way up.", "Up to the lamp, safe and steady!",
                 ("lighthouse", "handrail", "lighthouse keeper"), k=8)


# ---------------------------------------------------------------- 161
def s161():
    trail = [(640, 860), (420, 760), (620, 650), (420, 540), (620, 430), (480, 340)]

    def goat(x, fy, mood, s=1.0, facing=1):
        g = sheep(x, fy, mood, s, facing)
        hx, hy = x + facing * 66 * s, fy - 80 * s
        g += [path("M%d %d q%d -40 %d -40" % (hx - 10 * s, hy - 40 * s, -facing * 20 * s, -facing * 40 * s), "none",
                   OUT, 8)]
        return g

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(160, 140) + sun(860, 90, 30)
        g.append(path("M280 960 L340 600 L400 340 L480 300 L560 330 L700 620 L760 960 Z", "#A8A29A"))
        g += [path("M380 420 l60 20 M640 560 l-60 10 M380 700 l70 -10", "none", "#8B857E", 8)]
        g += [ellipse(480, 320, 60, 16, GRASS2), flower(470, 320, PINK, s=0.6)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(trail, "#E9D7B0", 30)]
            g += goat(480, 330, "happy", 0.5)
            g += heart(620, 240, 0.7)
        else:
            g += goat(700, 900, "worry", 0.6, -1) + bang(820, 700)
        g += goat(150, 940, mood, 0.5)
        return g
    return stage("Mountain goat", scene(False), scene(True), trail,
                 "The kid goat wants the flower at the top! Draw a zigzag trail up the cliff.", "Munch! The tastiest flower!",
                 ("rocky cliff", "zigzag trail", "mountain goats"), k=5)


# ---------------------------------------------------------------- 162
def s162():
    stars_at = [(180, 160), (300, 230), (420, 200), (520, 260), (560, 380), (700, 380), (720, 260)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, NIGHT2, stroke=None)]
        g += stars([(80, 420), (860, 140), (620, 120), (340, 420), (860, 520)], 6)
        g += moon(840, 440, 36)
        g.append(path("M0 720 Q480 660 960 720 V960 H0 Z", "#3E5A3A", OUT, 8))
        g += tree(120, 740, h=160, crown=90, leaf="#2E4A2A")
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(stars_at, "#FFF1B0", 6)]
            g += [path("M300 220 q-40 -60 10 -90 q40 30 30 80 M700 320 q50 -10 60 40", "none", "#B8A4E3", 5,
                       opacity=0.6)]
        for x, y in stars_at:
            g += sparkle(x, y, 16, "#FFF1B0")
        g += person(560, 900, LAVENDER, SKINS[2], HAIRS[2], mood, hands=[(500, 780), (640, 620)], s=0.9, style="pony")
        g += [rect(640, 580, 120, 80, WHITE, rx=6)] + ([pline([(650, 640), (680, 610), (700, 630), (740, 600)], OUT,
                                                              4)])
        g += owl(160, 600, mood, 0.6)
        if ok:
            g += heart(420, 520, 0.7)
        else:
            g += bang(420, 520)
        return g
    return stage("The star saucepan", scene(False), scene(True), stars_at,
                 "Join the seven stars like the picture in her book!", "The Great Saucepan shines in the sky!",
                 ("night hill", "star lines", "girl and owl"), k=6)


# ---------------------------------------------------------------- 163
def s163():
    trail = chain(cubic((200, 760), (360, 760), (300, 560), (460, 540), 10),
                  cubic((460, 540), (600, 520), (520, 360), (700, 320), 10))

    def ant(x, y, mood="happy", s=1.0):
        g = []
        for dx in (-12, 0, 12):
            g += [line(x + dx * s, y, x + dx * s - 8 * s, y + 16 * s, OUT, 4), line(x + dx * s, y, x + dx * s + 8 * s,
                                                                                     y + 16 * s, OUT, 4)]
        g += [ellipse(x - 20 * s, y, 14 * s, 11 * s, BLACK, None), ellipse(x, y, 10 * s, 8 * s, BLACK, None),
              circle(x + 18 * s, y - 4 * s, 10 * s, BLACK, None)]
        g += [line(x + 22 * s, y - 12 * s, x + 30 * s, y - 26 * s, OUT, 3)]
        g += [circle(x + 21 * s, y - 6 * s, 3.5 * s, WHITE, None)]
        return g

    def scene(ok):
        g = [rect(0, 0, 960, 960, GRASS, stroke=None)]
        g.append(path("M120 120 H840 V840 H120 Z", "#F49A8E"))
        for x in range(160, 840, 80):
            g.append(line(x, 120, x, 840, WHITE, 10, opacity=0.6))
        for y in range(160, 840, 80):
            g.append(line(120, y, 840, y, WHITE, 10, opacity=0.6))
        g += [circle(170, 800, 40, "#8B6B55"), circle(170, 800, 14, OUT, None)]
        g += [rect(680, 270, 80, 70, WHITE, rx=6), line(680, 290, 760, 290, STONE2, 4)]
        g += [ellipse(300, 400, 120, 60, "#9FD4EA"), circle(620, 700, 70, ORANGE)]
        g += cup(480, 780, BLUE, 80, 80, False)
        mood = "happy" if ok else "worry"
        if ok:
            g.append(pline(trail, "#B98150", 6))
            for x, y in trail[2::4]:
                g += ant(x, y - 14, "happy", 0.9)
            g += heart(760, 200, 0.7)
        else:
            g += ant(220, 720, mood, 1.0) + ant(260, 760, mood, 1.0) + bang(300, 640)
        return g
    return stage("Ants' picnic", scene(False), scene(True), trail,
                 "Lead the ants from their hole to the sugar lump - round the puddle and the orange!",
                 "Sweet! A feast for the whole ant hill.", ("picnic blanket", "ant trail", "ants"), k=6)


# ---------------------------------------------------------------- 164
def s164():
    cords = [(330, 330), (480, 580), (630, 330)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(160, 500) + cloud(820, 620, 0.8) + cloud(700, 140, 0.6)
        g.append(path("M0 900 Q240 860 480 900 T960 880 V960 H0 Z", GRASS, OUT, 8))
        canopy = [path("M300 330 Q480 120 660 330 Q600 300 540 330 Q480 300 420 330 Q360 300 300 330 Z", ORANGE)]
        canopy += [path("M480 170 Q430 250 420 330 M480 170 Q530 250 540 330", "none", WHITE, 8)]
        mood = "happy" if ok else "worry"
        if ok:
            g += canopy
            g.append(pline(cords, OUT, 4))
            g += person(480, 740, RED, SKINS[1], HAIRS[0], "happy", hands=[(430, 590), (530, 590)], s=0.7)
            g += hat("hard", 480, 740, 0.7, BLUE)
            g += stars([(200, 300), (760, 300)], 14)
        else:
            g += moved(canopy, 160, -140)
            g += person(480, 800, RED, SKINS[1], HAIRS[0], "worry", hands=[(400, 620), (560, 620)], s=0.7)
            g += hat("hard", 480, 800, 0.7, BLUE)
            g += [path("M440 860 v40 M520 860 v40", "none", OUT, 5)] + bang(620, 580)
        return g
    return stage("Skydiver", scene(False), scene(True), cords,
                 "The parachute came loose! Draw its cords from one edge, to his harness, to the other.",
                 "Floating down gently!", ("sky", "parachute cords", "skydiver"), k=2)


# ---------------------------------------------------------------- 165
def s165():
    thread = chain(cubic((300, 600), (360, 460), (470, 540), (528, 400), 12))

    def scene(ok):
        g = room("#F4E4EC", "#C9A27A", 760)
        g += [rect(60, 560, 840, 40, WOOD, stroke=OUT), rect(80, 600, 30, 300, WOOD2), rect(850, 600, 30, 300, WOOD2)]
        g += [rect(250, 580, 100, 60, RED, rx=10), ellipse(300, 580, 50, 12, "#F49A8E")]
        g += [rect(280, 520, 40, 60, "#F49A8E", rx=6), ellipse(300, 520, 30, 10, WHITE)]
        g += [path("M524 340 L536 340 L534 560 L526 560 Z", METAL), ellipse(530, 398, 6, 14, "#F4E4EC", OUT, 4)]
        g += [path("M560 520 q80 -40 160 0 q-20 40 -160 0 Z", LAVENDER)]
        mood = "happy" if ok else "worry"
        g += person(720, 900, PINK, SKINS[0], WHITE, mood, hands=[(560, 420), (640, 560)], s=1.0, style="bun")
        g += specs(720, 900)
        if ok:
            g += [pline(thread, RED, 4), line(528, 400, 560, 420, RED, 4)]
            g += cat(140, 560, ORANGE, "happy", 0.55) + sparkle(440, 300)
        else:
            g += [pline([(300, 600), (420, 640), (460, 620)], RED, 4)]
            g += cat(140, 560, ORANGE, "worry", 0.55) + bang(440, 300)
        return g
    return stage("Thread the needle", scene(False), scene(True), thread,
                 "Grandma can't see the needle's eye! Draw the thread from the reel through the tiny hole.",
                 "Thank you, dear - now I can sew!", ("sewing table", "thread", "grandma and cat"), k=4)


# ---------------------------------------------------------------- 166
def s166():
    cue = [(240, 440), (560, 560)]

    def scene(ok):
        g = room("#D5E4D0", "#8B5A3C", 760)
        g += [rect(100, 500, 760, 320, "#8B5A3C", rx=30), rect(140, 530, 680, 260, "#3E8E5E", rx=16, stroke=None)]
        for x, y in ((140, 530), (480, 520), (820, 530), (140, 790), (480, 800), (820, 790)):
            g.append(circle(x, y, 22, BLACK, None))
        g += [circle(600, 574, 20, WHITE, OUT, 5)]
        for i, (x, y) in enumerate(((700, 620), (730, 600), (730, 640), (760, 580), (760, 620), (760, 660))):
            if ok and i == 0:
                x, y = 806, 542  # struck into the far corner pocket
            g.append(circle(x, y, 20, (RED, YELLOW, BLUE, ORANGE, PURPLE, GREEN)[i], OUT, 5))
        mood = "happy" if ok else "worry"
        g += person(200, 560, TEAL, SKINS[2], HAIRS[0], mood, hands=[(240, 440), (380, 500)], s=1.0)
        if ok:
            g += [pline(cue, OUT, 18), pline(cue, "#E3C88F", 8), line(540, 553, 562, 561, BLUE, 10)]
            g += [path("M640 560 h40 M640 590 h30 M770 586 l-22 -6 M780 604 l-20 -2", "none", OUT, 6)]
            g += stars([(760, 470)], 16)
        else:
            g += bang(600, 420)
        return g
    return stage("Pot the ball", scene(False), scene(True), cue,
                 "Uncle has no cue! Draw it from his hand right up to the white ball.", "Click... in the pocket!",
                 ("games room", "cue", "uncle"))


# ---------------------------------------------------------------- 167
def s167():
    stick = [(560, 470), (450, 650)]

    def scene(ok):
        g = room("#F7E0C8", "#8B5A3C", 760)
        for x in (120, 300, 660, 840):
            g += [ellipse(x, 100, 40, 50, RED), rect(x - 14, 140, 28, 14, GOLD, sw=5)]
        g += [rect(80, 680, 800, 40, WOOD, stroke=OUT)]
        g += [path("M340 600 Q480 760 620 600 Z", WHITE), ellipse(480, 600, 140, 24, "#F2D7A6")]
        for dx in (-60, -20, 20, 60):
            g.append(path("M%d 600 q10 -40 0 -80" % (480 + dx), "none", "#F2D7A6", 10))
        g += [path("M400 560 q-10 -40 10 -60 M560 560 q-10 -40 10 -60", "none", "#D8D4CC", 6)]
        mood = "happy" if ok else "worry"
        g += bear(640, 860, mood=mood, s=0.8, panda=True, arms=[(560, 480), (760, 760)])
        g += limb([(580, 470), (470, 650)], "#C98E5A", 7)
        if ok:
            g += limb(stick, "#C98E5A", 7)
            g += [path("M470 650 q-10 -80 20 -120", "none", "#F2D7A6", 10)] + heart(300, 420, 0.8)
        else:
            g += bang(300, 420)
        return g
    return stage("Noodle night", scene(False), scene(True), stick,
                 "The panda has only one chopstick! Draw the other, tip to tip.", "Slurp! Yummy noodles.",
                 ("noodle bar", "chopstick", "panda"))


# ---------------------------------------------------------------- 168
def s168():
    club = chain([(420, 560)], [(500, 790)], quad((506, 808), (520, 820), (556, 816), 4))

    def scene(ok):
        g = sky_and_ground(600)
        g += cloud(240, 130) + sun(860, 100, 30) + tree(860, 620, h=120, crown=80)
        g.append(ellipse(700, 760, 220, 70, "#8FCF78"))
        g += [ellipse(760, 770, 20, 8, BLACK, None)]
        g += limb([(760, 770), (760, 620)], WHITE, 6) + [poly([(760, 620), (820, 640), (760, 660)], RED)]
        ball = (744, 764) if ok else (580, 814)  # solved, it has dropped in beside the flag
        g += [circle(ball[0], ball[1], 14, WHITE, OUT, 5)]
        mood = "happy" if ok else "worry"
        g += person(380, 860, PINK, SKINS[0], HAIRS[1], mood, hands=[(420, 560), (410, 580)], s=1.0, style="pony")
        g += hat("cowboy", 380, 860, 1.0, WHITE) if False else hat("beanie", 380, 860, 1.0, WHITE)
        if ok:
            g += [pline(club, OUT, 16), pline(club, METAL, 6)]
            g += [path("M600 790 q60 -80 124 -40", "none", OUT, 4)] + stars([(700, 520)], 16)
        else:
            g += bang(560, 500)
        return g
    return stage("Hole in one", scene(False), scene(True), club,
                 "She has no golf club! Draw its shaft and the little foot at the bottom.", "Plop - a hole in one!",
                 ("golf course", "golf club", "golfer"), k=2, margin=24)


# ---------------------------------------------------------------- 169
def s169():
    spring = [(480, 700)]
    for i in range(1, 7):
        spring.append((440 if i % 2 else 520, 700 - i * 44))
    spring.append((480, 390))

    def scene(ok):
        g = room("#E3F1F6", "#E8C3A0", 760)
        g += window_frame(680, 100, 200, 180)
        g += [rect(330, 700, 300, 200, RED), rect(310, 680, 340, 30, GOLD, rx=6)]
        g += [path("M330 700 L250 560 L330 600 Z", RED), circle(480, 800, 30, YELLOW, OUT, 6)]
        g += [rect(640, 790, 60, 60, "#C98E5A", rx=10), rect(700, 810, 40, 20, DARK, rx=6)]
        head = [circle(480, 330, 60, SKINS[0]), poly([(420, 300), (380, 220), (460, 280)], PURPLE),
                poly([(540, 300), (580, 220), (500, 280)], GREEN), circle(380, 220, 12, YELLOW, OUT, 5),
                circle(580, 220, 12, YELLOW, OUT, 5), rect(440, 380, 80, 20, WHITE, rx=10)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(spring, OUT, 14), pline(spring, METAL, 6)]
            g += head + face(480, 330, "happy", 0.9)
            g += person(180, 920, BLUE, SKINS[2], HAIRS[2], "happy", hands=[(130, 820), (240, 720)], s=0.8)
            g += stars([(340, 260), (620, 260)], 14)
        else:
            g += moved(head, 0, 480) + face(480, 810, "worry", 0.9)
            g += person(180, 920, BLUE, SKINS[2], HAIRS[2], "worry", hands=[(130, 820), (240, 800)], s=0.8)
            g += bang(480, 420)
        return g
    return stage("Jack-in-the-box", scene(False), scene(True), spring,
                 "The jester has no spring to pop up on! Draw a zigzag spring.", "Boing! Surprise!",
                 ("playroom", "spring", "toy jester and boy"), k=7, margin=24)


# ---------------------------------------------------------------- 170
def s170():
    cable = quad((260, 200), (480, 520), (700, 200), 24)

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(480, 110, 0.7) + sun(860, 100, 30)
        g += city(900)[1:14]
        g += [rect(0, 620, 960, 340, WATER2, stroke=None), line(0, 620, 960, 620, OUT, 6)]
        g += waves(60, 900, 720) + waves(100, 900, 860)
        for x in (260, 700):
            g += [rect(x - 30, 160, 60, 560, "#D98C6C"), rect(x - 40, 150, 80, 30, "#C27758")]
        g += [path("M260 200 Q120 380 0 440", "none", OUT, 14), path("M700 200 Q840 380 960 440", "none", OUT, 14)]
        deck = 470 if ok else 560
        if ok:
            g += [rect(0, 470, 960, 40, "#9A9AA4", stroke=OUT)]
            g.append(pline(cable, OUT, 14))
            for x, y in cable[2:-2:2]:
                g.append(line(x, y, x, 470, OUT, 4))
            g += car(400, 474, RED, 120) + car(640, 474, YELLOW, 110)
            g += stars([(480, 260)], 16)
        else:
            g += [rect(0, 470, 230, 40, "#9A9AA4", stroke=OUT), rect(730, 470, 230, 40, "#9A9AA4", stroke=OUT)]
            g += turned([rect(290, 520, 380, 30, "#9A9AA4", stroke=OUT)], 8, 480, 535)
            g += car(120, 474, RED, 120, mood="worry") + bang(480, 300)
        return g
    return stage("The suspension bridge", scene(False), scene(True), cable,
                 "The bridge's big cable is gone and the road sags! Draw it between the towers.",
                 "Hold tight, road - cars can cross!", ("river city", "bridge cable", "drivers"), k=6)


# ---------------------------------------------------------------- 171
def s171():
    wire = chain(quad((140, 360), (310, 470), (480, 360), 12), quad((480, 360), (650, 470), (820, 360), 12))

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#FCE1C0", stroke=None)]
        g += sun(160, 160, 44)
        g.append(path("M0 760 Q480 720 960 760 V960 H0 Z", "#B5D69C", OUT, 8))
        for x in (140, 480, 820):
            g += limb([(x, 340), (x, 780)], WOOD2, 16) + limb([(x - 50, 360), (x + 50, 360)], WOOD2, 10)
        mood = "happy" if ok else "worry"
        colours = (BLUE, RED, YELLOW, MINT, LAVENDER)
        if ok:
            g += rope(wire, DARK, 4)
            for i, t in enumerate((0.2, 0.45, 0.7, 0.9)):
                p = wire[int(t * (len(wire) - 1))]
                g += bird(p[0], p[1] - 34, colours[i], "happy", 0.55, 1 if i % 2 else -1)
            g += note(300, 240) + note(660, 220)
        else:
            for i, (x, y) in enumerate(((300, 220), (420, 160), (600, 230), (740, 170))):
                g += bird(x, y, colours[i], "worry", 0.55, 1 if i % 2 else -1, perched=False, wing_up=True)
            g += bang(480, 560)
        g += person(700, 920, ORANGE, SKINS[1], HAIRS[3], mood, hands=[(640, 820), (760, 820)], s=0.7, style="pony")
        return g
    return stage("Birds on a wire", scene(False), scene(True), wire,
                 "The birds have nowhere to sit! Draw the wire from pole to pole to pole.",
                 "Tweet! A row of happy birds.", ("country lane", "telegraph wire", "birds"), k=8)


# ---------------------------------------------------------------- 172
def s172():
    track = chain(cubic((200, 200), (420, 200), (420, 420), (260, 480), 10),
                  cubic((260, 480), (120, 540), (180, 720), (360, 720), 10),
                  cubic((360, 720), (480, 720), (520, 800), (480, 860), 6))

    def sled(x, y, mood, angle=0):
        g = [path("M%d %d h140 q30 0 30 -30 v-10 h-190 Z" % (x - 80, y), RED)]
        g += [circle(x - 40, y - 60, 24, SKINS[0], OUT, 5), circle(x + 20, y - 60, 24, SKINS[2], OUT, 5)]
        g += face(x - 40, y - 62, mood, 0.45, blush=False) + face(x + 20, y - 62, mood, 0.45, blush=False)
        g += [rect(x - 70, y - 40, 130, 20, RED, stroke=None)]
        return turned(g, angle, x, y)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#DDEFF8", stroke=None)]
        g += mountains(380, snow=True)
        g.append(path("M0 200 Q480 160 960 220 V960 H0 Z", SNOW, OUT, 8))
        g += tree(700, 500, h=80, crown=70, leaf="#9CC9A8") + tree(820, 760, h=80, crown=70, leaf="#9CC9A8")
        g += [rect(120, 160, 160, 40, "#B7AE9F", rx=6), rect(380, 880, 200, 40, YELLOW, rx=8)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(track, OUT, 50), pline(track, ICE, 36)]
            g += sled(300, 740, "happy", 10)
            g += [path("M160 740 h-60 M170 700 h-60", "none", OUT, 6)] + stars([(600, 700)], 16)
        else:
            g += sled(200, 170, mood) + bang(360, 100)
        return g
    return stage("Bobsleigh run", scene(False), scene(True), track,
                 "There's no ice run for the bobsleigh! Draw it down, bend after bend.", "Whoosh - fastest time today!",
                 ("winter games", "ice run", "bobsleigh team"), k=8)


# ---------------------------------------------------------------- 173
def s173():
    moat = ring(480, 664, 240, 76, 40)

    def crab(x, y, mood):
        g = [ellipse(x, y, 40, 26, RED)]
        for sx in (-1, 1):
            g += [line(x + sx * 30, y + 10, x + sx * 50, y + 30, OUT, 5), circle(x + sx * 54, y - 20, 14, RED, OUT, 5)]
            g.append(line(x + sx * 10, y - 20, x + sx * 14, y - 40, OUT, 4))
            g.append(circle(x + sx * 14, y - 44, 6, WHITE, OUT, 3))
        g += face(x, y - 4, mood, 0.4, blush=False)[-1:]
        return g

    def scene(ok):
        g = beach(300, 420)
        g += cloud(700, 110) + sun(140, 90, 28)
        g += waves(100, 900, 360)
        castle = [rect(380, 500, 200, 160, "#E3C88F"), rect(360, 440, 60, 80, "#E3C88F"), rect(540, 440, 60, 80,
                                                                                               "#E3C88F"),
                  path("M450 660 v-60 q30 -30 60 0 v60 Z", "#C9A27A"), limb([(570, 440), (570, 380)], WOOD2, 4),
                  poly([(570, 380), (610, 395), (570, 410)], RED)]
        mood = "happy" if ok else "worry"
        if ok:
            back = arc(480, 664, 240, 76, 180, 360, 20)
            g += [pline(back, OUT, 40), pline(back, WATER, 26)]
        g += castle
        if ok:
            front = arc(480, 664, 240, 76, 0, 180, 20)
            g += [pline(front, OUT, 40), pline(front, WATER, 26)]
            g += crab(780, 860, "happy")
        else:
            g += crab(680, 640, "happy")
            g += [path("M760 560 q40 -20 80 0", "none", WATER2, 10)]
            g += bang(300, 420)
        g += person(160, 900, YELLOW, SKINS[2], HAIRS[1], mood, hands=[(110, 800), (220, 780)], s=0.8, style="pony")
        g += [path("M230 760 l40 -40 h20 l-10 30 Z", RED)]
        return g
    return stage("The sandcastle moat", scene(False), scene(True), moat,
                 "The crab is nibbling at the sandcastle! Draw a moat all round it.", "Safe behind the moat!",
                 ("sandy beach", "moat", "girl and crab"), k=8)


# ---------------------------------------------------------------- 174
def s174():
    belt = chain([(260, 560)], arc(260, 620, 60, 60, 270, 90, 10)[::-1][-1:], [(260, 560)])
    belt = chain([(200, 620)], arc(260, 620, 60, 60, 180, 270, 5), [(700, 560)], arc(700, 620, 60, 60, 270, 450, 10),
                 [(260, 680)], arc(260, 620, 60, 60, 90, 180, 5))

    def scene(ok):
        g = room("#D8D4CC", "#9A9AA4", 780)
        g += [rect(0, 0, 960, 120, "#B7AE9F", stroke=None)]
        for x in (260, 700):
            g += [circle(x, 620, 40, METAL, OUT, 6), circle(x, 620, 10, DARK), rect(x - 20, 680, 40, 120, DARK)]
        g += [rect(760, 420, 180, 360, "#F2C14E", rx=10), rect(790, 460, 120, 120, "#FFF3D6", rx=8)]
        g += [path("M140 780 h100 l-20 -80 h-60 Z", "#C98E5A")]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(belt, OUT, 22), pline(belt, DARK, 10)]
            for x in (360, 480, 600):
                g += bear(x, 556, mood="happy", s=0.25)
            g += robot(860, 960, mood="happy", s=0.5) + stars([(480, 380)], 16)
        else:
            for x in (330, 420, 520):
                g += bear(x, 780, mood="worry", s=0.25)
            g += robot(860, 960, mood="worry", s=0.5) + bang(480, 380)
        g += robot(100, 560, mood=mood, s=0.45, screen="#F7D774")
        return g
    return stage("The toy factory", scene(False), scene(True), belt,
                 "The conveyor belt is gone and the teddies piled up! Draw the belt round both wheels.",
                 "Teddy after teddy, all in a row!", ("toy factory", "conveyor belt", "robots and teddies"), k=8)


STAGES = {150: s150, 151: s151, 152: s152, 153: s153, 154: s154, 155: s155, 156: s156, 157: s157, 158: s158,
          159: s159, 160: s160, 161: s161, 162: s162, 163: s163, 164: s164, 165: s165, 166: s166, 167: s167,
          168: s168, 169: s169, 170: s170, 171: s171, 172: s172, 173: s173, 174: s174}
