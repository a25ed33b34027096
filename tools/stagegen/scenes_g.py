"""Stages 175-200."""
import math

from qb import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403


def ring(cx, cy, rx, ry, n=36, start=180):
    return arc(cx, cy, rx, ry, start, start + 360, n)


# ---------------------------------------------------------------- 175
def s175():
    rod = quad((300, 560), (540, 300), (760, 520), 16)

    def scene(ok):
        g = sky_and_ground(480)
        g += cloud(700, 120) + sun(140, 100, 30)
        g.append(path("M0 520 Q480 490 960 520 V960 H0 Z", WATER, OUT, 8))
        g += waves(100, 900, 640) + waves(60, 880, 860)
        g += [rect(-20, 600, 400, 34, WOOD, rx=8)] + [rect(x, 630, 30, 330, WOOD2, rx=6) for x in (60, 200, 330)]
        mood = "happy" if ok else "worry"
        g += person(250, 600, CORAL, SKINS[1], HAIRS[1], mood, hands=[(300, 560), (310, 580)], s=0.9, style="bun")
        g += person(120, 600, BLUE, SKINS[1], HAIRS[2], mood, hands=[(80, 500), (170, 500)], s=0.7)
        g += fish(780, 720, ORANGE, 1.1, -1, "worry" if ok else "happy")
        if ok:
            g += [pline(rod, OUT, 16), pline(rod, BROWN, 7), line(760, 520, 760, 680, OUT, 4)]
            g += [path("M740 660 q20 -30 40 0", "none", WHITE, 6)] + stars([(600, 380)], 16)
        else:
            g += [path("M720 640 q40 -20 80 0", "none", WHITE, 6)] + bang(420, 360)
        return g
    return stage("The big catch", scene(False), scene(True), rod,
                 "A big fish is biting but Mum has no rod! Draw it, bending over the water.",
                 "Hold on - what a whopper!", ("lake jetty", "fishing rod", "mum and son"), k=6)


# ---------------------------------------------------------------- 176
def s176():
    handle = [(452, 740), (452, 560), (640, 480)]

    def scene(ok):
        g = sky_and_ground(520)
        g += cloud(220, 120) + sun(860, 100, 30) + house(600, 260, 300, 260, "#F6E3C6", CORAL, WOOD2, SKY)
        for x in range(20, 960, 24):
            h = 60 if not ok or x > 520 else 14
            g.append(line(x, 880, x + 6, 880 - h, GRASS2, 6))
        g += [rect(340, 740, 220, 80, RED, rx=16), circle(370, 830, 28, DARK), circle(530, 830, 28, DARK),
              rect(380, 700, 80, 50, "#6F6A66", rx=10)]
        mood = "happy" if ok else "worry"
        g += person(760, 900, GREEN, SKINS[2], HAIRS[0], mood, hands=[(640, 480), (820, 780)], s=1.0)
        if ok:
            g += [pline(handle, OUT, 20), pline(handle, DARK, 8)]
            g += [path("M300 780 h-60 M300 820 h-80", "none", OUT, 6)] + sparkle(240, 600)
        else:
            g += bang(520, 440)
        return g
    return stage("Long grass", scene(False), scene(True), handle,
                 "The lawnmower has no handle! Draw it up from the mower and over to Dad's hand.",
                 "Brrrm! A neat green lawn.", ("back lawn", "mower handle", "dad"), k=2)


# ---------------------------------------------------------------- 177
def s177():
    handle = chain(quad((420, 620), (440, 460), (560, 440), 10))

    def scene(ok):
        g = sky_and_ground(600)
        g += cloud(200, 130) + sun(860, 100, 30) + tree(860, 620, h=180, crown=100)
        g += [path("M0 860 Q480 820 960 860", "none", "#E9D7B0", 60)]
        pram = [path("M220 620 H420 Q420 760 320 760 Q220 760 220 620 Z", PINK),
                path("M220 620 Q240 520 340 520 L340 620 Z", "#F49AB8")]
        pram += [circle(250, 800, 34, DARK), circle(390, 800, 34, DARK), circle(250, 800, 10, METAL, OUT, 4),
                 circle(390, 800, 10, METAL, OUT, 4)]
        g += pram + [circle(280, 600, 26, SKINS[0])] + face(280, 600, "happy" if ok else "cry", 0.45)
        mood = "happy" if ok else "worry"
        g += person(640, 880, LAVENDER, SKINS[1], HAIRS[3], mood, hands=[(570, 450), (700, 760)], s=1.0, style="bun")
        if ok:
            g += [pline(handle, OUT, 18), pline(handle, METAL, 8)]
            g += [path("M180 760 h-60 M180 800 h-60", "none", OUT, 6)] + heart(420, 360, 0.8)
        else:
            g += bang(500, 380)
        return g
    return stage("A walk with baby", scene(False), scene(True), handle,
                 "The pram has no handle to push! Draw its curved handle.", "A sunny stroll - baby giggles!",
                 ("park path", "pram handle", "mum and baby"), k=3)


# ---------------------------------------------------------------- 178
def s178():
    route = [(200, 170), (200, 420), (440, 420), (440, 640), (200, 640), (200, 880)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#B5D69C", stroke=None)]
        for x in (200, 440, 700):
            g += [rect(x - 36, 60, 72, 860, "#9A9AA4", stroke=None)]
        for y in (200, 420, 640, 860):
            g += [rect(60, y - 36, 860, 72, "#9A9AA4", stroke=None)]
        for x in (200, 440, 700):
            for y in range(80, 900, 60):
                g.append(line(x, y, x, y + 24, WHITE, 4))
        blocks = [(260, 260, 130, 110), (500, 260, 150, 110), (760, 260, 140, 110), (260, 480, 130, 110),
                  (500, 480, 150, 110), (760, 480, 140, 110), (500, 700, 150, 110), (760, 700, 140, 110),
                  (260, 700, 130, 110)]
        for i, (x, y, w, h) in enumerate(blocks):
            g += [rect(x, y, w, h, ("#F6E3C6", "#DDE8F4", "#F7D2AE")[i % 3], rx=8),
                  poly([(x, y + 20), (x + w / 2, y - 10), (x + w, y + 20)], (CORAL, TEAL, LAVENDER)[i % 3])]
        g += [rect(60, 890, 200, 60, WHITE, rx=8), rect(130, 900, 40, 40, RED, stroke=None),
              rect(140, 892, 20, 56, WHITE, stroke=None), rect(122, 910, 56, 20, WHITE, stroke=None)]
        g += [rect(150, 510, 100, 40, ORANGE, rx=10, sw=5), line(160, 530, 240, 530, WHITE, 6)]
        g += limb([(400, 760), (480, 740)], "#8B5A3C", 18) + [circle(490, 730, 36, GRASS2)]
        mood = "happy" if ok else "worry"
        amb = [rect(-40, -24, 80, 48, WHITE, rx=10), rect(-10, -10, 20, 20, RED, stroke=None),
               rect(-16, -30, 32, 10, BLUE, rx=4, sw=4)]
        if ok:
            g += [pline(route, "#F2C14E", 12)]
            g += moved(amb, 200, 840)
            g += heart(320, 860, 0.7)
        else:
            g += moved(amb, 200, 140)
            g += bang(300, 100)
        return g
    return stage("Emergency!", scene(False), scene(True), route,
                 "Guide the ambulance to the hospital - round the roadworks and the fallen tree!",
                 "Nee-naw! Just in time.", ("town map", "route", "ambulance"), k=5)


# ---------------------------------------------------------------- 179
def s179():
    wire = [(300, 420), (300, 260), (660, 260), (660, 420)]

    def scene(ok):
        g = room("#E3F1F6", "#C9A27A", 760)
        g += [rect(60, 100, 840, 160, "#4E7A5C", rx=10)] if False else []
        g += [rect(120, 420, 720, 40, WOOD, stroke=OUT), rect(140, 460, 30, 300, WOOD2), rect(790, 460, 30, 300, WOOD2)]
        g += [rect(220, 330, 160, 90, DARK, rx=10), rect(260, 310, 30, 20, RED, rx=4), rect(320, 310, 30, 20, OUT, rx=4)]
        g += [path("M300 330 v-10", "none", OUT, 4)]
        lit = ok
        g += [rect(640, 380, 40, 40, METAL, rx=6), circle(660, 350, 36, "#FFF1B0" if lit else "#E8E3F0", OUT, 6)]
        if lit:
            for a in range(0, 360, 45):
                r = math.radians(a)
                g.append(line(660 + 48 * math.cos(r), 350 + 48 * math.sin(r), 660 + 64 * math.cos(r),
                              350 + 64 * math.sin(r), GOLD, 6))
        mood = "happy" if ok else "worry"
        g += person(200, 940, YELLOW, SKINS[0], HAIRS[2], mood, hands=[(150, 840), (260, 840)], s=0.8, style="pony")
        g += person(480, 940, MINT, SKINS[2], HAIRS[0], mood, hands=[(420, 840), (540, 840)], s=0.8)
        g += person(780, 940, LAVENDER, SKINS[1], HAIRS[3], mood, hands=[(720, 840), (840, 840)], s=0.8, style="bun")
        if ok:
            g += [pline(wire, OUT, 14), pline(wire, RED, 6)]
            g += stars([(480, 160)], 16)
        else:
            g += [pline([(300, 330), (300, 300)], RED, 6)] + bang(480, 200)
        return g
    return stage("Science class", scene(False), scene(True), wire,
                 "The bulb won't light! Draw the wire from the battery, up, over and down to the bulb.",
                 "It glows! Science is magic!", ("classroom", "circuit wire", "three pupils"), k=3)


# ---------------------------------------------------------------- 180
def s180():
    handle = [(420, 610), (580, 760)]

    def scene(ok):
        g = room("#E8D3B0", "#B98150", 760)
        g += [rect(80, 100, 800, 260, "#C98E5A", rx=8)]
        for x, c in ((140, METAL), (240, RED), (340, DARK), (440, YELLOW)):
            g += limb([(x, 140), (x, 300)], c, 12)
        g += [rect(120, 560, 720, 40, WOOD, stroke=OUT), rect(140, 600, 40, 300, WOOD2), rect(780, 600, 40, 300, WOOD2)]
        g += [rect(620, 460, 140, 100, WOOD, rx=4), poly([(600, 470), (690, 400), (780, 470)], RED),
              circle(690, 510, 20, DARK)]
        g += [rect(370, 580, 100, 40, METAL, rx=8)]
        g += [line(640, 460, 660, 430, METAL, 6)]
        mood = "happy" if ok else "worry"
        g += person(300, 900, BLUE, SKINS[1], HAIRS[0], mood, hands=[(250, 780), (580, 770)], s=1.0)
        g += hat("hard", 300, 900, 1.0)
        if ok:
            g += limb(handle, WOOD, 12) + [path("M360 560 l-20 -30 M400 550 l0 -34", "none", OUT, 6)]
            g += bird(780, 360, BLUE, "happy", 0.5, -1)
        else:
            g += bang(520, 420)
        return g
    return stage("The birdhouse", scene(False), scene(True), handle,
                 "The hammer has no handle! Draw it from his hand to the head.", "Tap, tap - the birdhouse is done!",
                 ("workshop", "hammer handle", "carpenter"))


# ---------------------------------------------------------------- 181
def s181():
    trapeze = [(380, 120), (380, 440), (580, 440), (580, 120)]

    def scene(ok):
        g = tent_stripes(PURPLE, CREAM)
        g += [rect(0, 100, 960, 24, GOLD, stroke=OUT)]
        g += [rect(40, 380, 160, 24, WOOD, rx=6), rect(100, 404, 40, 320, WOOD2)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(trapeze, OUT, 14), pline(trapeze, ROPE, 6), line(380, 440, 580, 440, RED, 14)]
            g += turned(person(480, 690, PINK, SKINS[0], HAIRS[1], "happy", hands=[(440, 450), (520, 450)], s=0.9,
                               style="bun"), 0, 0, 0)
            g += stars([(280, 300), (700, 300)], 16)
        else:
            g += person(110, 380, PINK, SKINS[0], HAIRS[1], mood, hands=[(70, 300), (170, 300)], s=0.8, style="bun")
            g += bang(300, 260)
        for x in range(40, 960, 90):
            g.append(circle(x, 900, 34, ["#F7D2AE", "#E6AE83", "#B8805A"][x // 90 % 3]))
            g += face(x, 902, "happy" if ok else "worry", 0.5, blush=False)
        return g
    return stage("Flying trapeze", scene(False), scene(True), trapeze,
                 "The trapeze is gone! Draw one rope down, the bar across and the other rope up.",
                 "She flies through the air!", ("big top", "trapeze", "trapeze artist"), k=3)


# ---------------------------------------------------------------- 182
def s182():
    net = chain([(330, 620)], [(520, 440)], ring(580, 380, 70, 64, 24, 135))

    def butterfly(x, y):
        return [ellipse(x - 20, y - 10, 22, 16, LAVENDER, OUT, 5), ellipse(x + 20, y - 10, 22, 16, LAVENDER, OUT, 5),
                ellipse(x - 16, y + 12, 14, 10, PINK, OUT, 4), ellipse(x + 16, y + 12, 14, 10, PINK, OUT, 4),
                line(x, y - 20, x, y + 20, OUT, 6)]

    def scene(ok):
        g = sky_and_ground(620)
        g += cloud(200, 130) + sun(860, 100, 30)
        for x in range(80, 900, 90):
            g += flower(x, 880 - (x % 3) * 20, (PINK, YELLOW, LAVENDER)[x % 3], s=0.8)
        mood = "happy" if ok else "worry"
        g += person(260, 900, ORANGE, SKINS[2], HAIRS[0], mood, hands=[(320, 620), (200, 780)], s=1.0, style="cap")
        if ok:
            g += [pline(net, OUT, 12), pline(net, WOOD2, 6)]
            g.append(circle(580, 380, 64, WHITE, OUT, 3, opacity=0.5))
            g += butterfly(580, 390) + heart(720, 260, 0.7)
        else:
            g += butterfly(700, 300) + bang(480, 260)
        return g
    return stage("Butterfly hunt", scene(False), scene(True), net,
                 "He has no butterfly net! Draw its pole and round hoop.", "Caught it - look, then let it go!",
                 ("meadow", "butterfly net", "boy and butterfly"), k=6)


# ---------------------------------------------------------------- 183
def s183():
    head = ring(620, 420, 64, 90)

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(200, 120) + sun(860, 100, 30)
        g += [rect(0, 560, 960, 400, "#7FB069", OUT, 8), path("M80 960 L200 600 H760 L880 960", "none", WHITE, 8)]
        g += [rect(0, 640, 960, 20, WHITE, stroke=None)] + [line(x, 600, x, 700, OUT, 3) for x in range(0, 960, 40)]
        g += [line(0, 600, 960, 600, WHITE, 8)]
        mood = "happy" if ok else "worry"
        g += person(440, 900, WHITE, SKINS[1], HAIRS[3], mood, hands=[(380, 780), (560, 540)], s=1.1, style="pony")
        g += limb([(560, 540), (600, 506)], DARK, 12)
        g += [circle(760, 320, 24, "#E8F06A", OUT, 5), path("M740 310 q20 10 40 0", "none", WHITE, 4)]
        if ok:
            g += [ellipse(620, 420, 64, 90, "none", OUT, 18), ellipse(620, 420, 64, 90, "none", RED, 8)]
            for dx in (-30, 0, 30):
                g.append(line(620 + dx, 340, 620 + dx, 500, WHITE, 3))
            for dy in (-40, 0, 40):
                g.append(line(570, 420 + dy, 670, 420 + dy, WHITE, 3))
            g += [path("M700 360 h60 M700 400 h50", "none", OUT, 5)] + stars([(820, 240)], 14)
        else:
            g += bang(300, 400)
        return g
    return stage("Match point", scene(False), scene(True), head,
                 "Her racket is only a handle! Draw the oval frame to hit the ball.", "Ace! Game, set and match!",
                 ("tennis court", "racket frame", "tennis player"), k=8)


# ---------------------------------------------------------------- 184
def s184():
    rod = [(480, 370), (480, 610)]

    def scene(ok):
        g = room("#E3E0F0", "#B98150", 820)
        g += window_frame(680, 140, 200, 200)
        g += [rect(340, 60, 280, 760, "#8B5A3C", rx=20), circle(480, 250, 110, CREAM, OUT, 10)]
        for i in range(12):
            a = math.radians(i * 30)
            g.append(line(480 + 92 * math.cos(a), 250 + 92 * math.sin(a), 480 + 100 * math.cos(a),
                          250 + 100 * math.sin(a), OUT, 5))
        g += [line(480, 250, 480, 180, OUT, 6), line(480, 250, 530, 250, OUT, 8)]
        g += [rect(380, 380, 200, 340, "#6B4A34", rx=10, stroke=OUT)]
        g += [circle(480, 370, 10, GOLD, OUT, 4)]
        mood = "happy" if ok else "worry"
        if ok:
            g += limb(rod, GOLD, 6) + [circle(480, 640, 34, GOLD, OUT, 6)]
            g += note(640, 420) + [path("M420 660 q-20 -20 -10 -40 M540 660 q20 -20 10 -40", "none", OUT, 5)]
        else:
            g += [circle(520, 790, 34, GOLD, OUT, 6)] + bang(660, 440)
        g += person(180, 920, YELLOW, SKINS[1], HAIRS[2], mood, hands=[(130, 820), (240, 820)], s=0.8)
        g += dog(800, 920, mood=mood, s=0.6, facing=-1)
        return g
    return stage("The stopped clock", scene(False), scene(True), rod,
                 "The old clock stopped - its pendulum fell off! Draw the rod for the weight.",
                 "Tick, tock, tick, tock!", ("hallway", "pendulum rod", "boy and dog"))


# ---------------------------------------------------------------- 185
def s185():
    wiper = [(540, 520), (700, 380)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, RAIN, stroke=None)] if False else [rect(0, 0, 960, 960, "#C3D7E3", stroke=None)]
        g += [rect(0, 700, 960, 260, "#6F6A80", OUT, 8)]
        g += [path("M120 700 Q140 300 480 280 Q820 300 840 700 Z", "#6C8FC7")]
        g += [path("M180 540 Q200 340 480 330 Q760 340 780 540 Z", "#DFF3FF" if ok else "#B7C8D6", OUT, 10)]
        g += [rect(100, 600, 760, 120, "#6C8FC7", rx=20), rect(560, 510, 40, 20, DARK, rx=6)]
        g += [circle(480, 500, 50, SKINS[1], OUT, 6)] + face(480, 500, "happy" if ok else "worry", 0.8)
        g += [path("M430 470 A50 50 0 0 1 530 470 Q500 450 480 454 Q460 450 430 470 Z", HAIRS[0])]
        drops = [(220, 380), (300, 460), (380, 360), (600, 400), (660, 460), (720, 360), (260, 300), (700, 300)]
        for x, y in drops:
            if not ok or x < 480:
                g += [line(x, y, x - 6, y + 20, "#6FB7DC", 6)]
        g += [line(x, y, x - 8, y + 30, "#6FB7DC", 6) for x, y in ((100, 100), (300, 150), (600, 80), (860, 160))]
        if ok:
            g += limb(wiper, DARK, 8) + [path("M600 460 A180 180 0 0 1 760 380", "none", WHITE, 4, opacity=0.7)]
            g += sparkle(380, 240)
        else:
            g += bang(760, 250)
        return g
    return stage("Rainy drive", scene(False), scene(True), wiper,
                 "It's pouring and the car has no wiper! Draw it on the windscreen.", "Swish, swish - the road is clear!",
                 ("rainy road", "windscreen wiper", "driver"))


# ---------------------------------------------------------------- 186
def s186():
    brush = [(420, 720), (600, 570)]

    def scene(ok):
        g = room("#DDF0F6", "#B7C8D6", 800)
        g += [rect(240, 80, 480, 360, "#E3F6FA", rx=20, stroke=OUT), path("M300 140 l60 -40 M320 200 l100 -80",
                                                                          "none", WHITE, 10)]
        g += [rect(180, 620, 600, 180, WHITE, rx=20), ellipse(480, 640, 220, 30, "#9FD4EA")]
        g += [rect(700, 520, 50, 100, "#F49A8E", rx=10), rect(716, 500, 18, 24, WHITE, rx=4)]
        mood = "happy" if ok else "worry"
        g += person(420, 940, YELLOW, SKINS[2], HAIRS[1], mood, hands=[(360, 820), (420, 720)], s=1.1, style="pony")
        g += [path("M586 560 h40 v20 h-40 Z", WHITE), path("M590 556 q14 -16 30 0", "none", "#9FD4EA", 10)]
        if ok:
            g += limb(brush, MINT, 12)
            for x, y in ((640, 480), (680, 440), (560, 460)):
                g.append(circle(x, y, 12, WHITE, OUT, 4, opacity=0.8))
            g += sparkle(300, 400)
        else:
            g += bang(640, 440)
        return g
    return stage("Brush your teeth", scene(False), scene(True), brush,
                 "The toothbrush head has no handle! Draw it up to her hand.", "Sparkly clean teeth!",
                 ("bathroom", "toothbrush handle", "girl"))


# ---------------------------------------------------------------- 187
def s187():
    pole = [(620, 380), (760, 760)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#F7D9B0", stroke=None)]
        for x, w, h, c in ((0, 240, 560, "#E8A07A"), (240, 200, 480, "#F2C48E"), (720, 240, 600, "#D98C6C")):
            g += [rect(x, 600 - h, w, h, c)]
            for wy in range(600 - h + 40, 560, 90):
                for wx in range(x + 30, x + w - 40, 70):
                    g += [path("M%d %d v-40 q20 -24 40 0 v40 Z" % (wx, wy + 50), "#6C8FC7")]
        g += [rect(0, 600, 960, 360, "#5FA8A0", stroke=None), line(0, 600, 960, 600, OUT, 6)]
        g += waves(60, 900, 700, 90, "#4E9890") + waves(100, 900, 880, 90, "#4E9890")
        g += [path("M180 700 Q480 780 820 680 L780 730 Q480 820 220 740 Z", BLACK),
              path("M820 680 q40 -40 30 -90", "none", OUT, 10)]
        mood = "happy" if ok else "worry"
        g += person(400, 720, RED, SKINS[0], HAIRS[1], mood, hands=[(360, 640), (440, 640)], s=0.6, style="bun",
                    sit=1)
        g += person(460, 720, BLUE, SKINS[1], HAIRS[0], mood, hands=[(420, 640), (500, 640)], s=0.6, sit=1)
        g += person(640, 680, WHITE, SKINS[0], HAIRS[2], mood, hands=[(620, 430), (640, 480)], s=0.8)
        g += [line(600, 520, 680, 520, RED, 6), line(600, 560, 680, 560, RED, 6)]
        g += hat("captain", 640, 680, 0.8, "#F2D7A6")
        if ok:
            g += limb(pole, WOOD2, 8)
            g += heart(430, 500, 0.8) + note(560, 360)
        else:
            g += bang(800, 420)
        return g
    return stage("Gondola ride", scene(False), scene(True), pole,
                 "The gondolier has no pole to push the boat! Draw it down into the water.",
                 "A gentle glide along the canal.", ("canal city", "gondola pole", "gondolier and couple"))


# ---------------------------------------------------------------- 188
def s188():
    picker = chain([(360, 700)], [(560, 300)], arc(584, 300, 24, 24, 180, 360, 8))

    def scene(ok):
        g = sky_and_ground(640)
        g += cloud(200, 130) + sun(860, 100, 30)
        g += tree(680, 700, h=380, crown=200, w=80)
        for x, y in ((560, 260), (760, 300), (680, 200), (820, 380)):
            g.append(circle(x, y, 20, RED, OUT, 5))
        g += [circle(608, 318, 22, RED, OUT, 5)]
        g += [path("M200 880 H360 L340 960 H220 Z", "#C98E5A")]
        mood = "happy" if ok else "worry"
        g += person(300, 900, TEAL, SKINS[1], HAIRS[3], mood, hands=[(360, 700), (380, 720)], s=1.0, style="pony")
        if ok:
            g += [pline(picker, OUT, 14), pline(picker, WOOD2, 6)]
            g += [circle(280, 890, 20, RED, OUT, 5), circle(320, 884, 20, RED, OUT, 5)] + heart(460, 420, 0.8)
        else:
            g += bang(460, 460)
        return g
    return stage("Apple picking", scene(False), scene(True), picker,
                 "The best apple is too high! Draw a long pole with a hook at the top.", "Got it - the juiciest apple!",
                 ("orchard", "apple picker", "girl"), k=3)


# ---------------------------------------------------------------- 189
def s189():
    rail = [(220, 560), (700, 740)]

    def scene(ok):
        g = city(820)
        g += [rect(140, 540, 160, 280, "#D8D4CC"), rect(660, 740, 160, 80, "#D8D4CC")]
        for x in (320, 520):
            y = 560 + (x - 220) * 180 / 480
            g += limb([(x, y + 10), (x, 820)], METAL, 8)
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(rail, OUT, 20), pline(rail, METAL, 8)]
            board = [rect(-60, -12, 120, 16, "#6B4A34", rx=8), circle(-40, 10, 9, DARK), circle(40, 10, 9, DARK)]
            g += turned(moved(board, 460, 640), 20, 460, 650)
            g += turned(person(460, 640, TEAL, SKINS[2], HAIRS[2], "happy", hands=[(400, 500), (520, 480)], s=0.7,
                               style="cap"), 10, 460, 640)
            g += [path("M380 640 h-60 M380 680 h-60", "none", OUT, 6)] + sparkle(640, 420)
        else:
            g += person(200, 540, TEAL, SKINS[2], HAIRS[2], mood, hands=[(160, 450), (250, 450)], s=0.7, style="cap")
            g += [rect(150, 526, 110, 14, "#6B4A34", rx=7)] + bang(380, 400)
        return g
    return stage("The grind rail", scene(False), scene(True), rail,
                 "No rail to grind down! Draw it from the top ledge to the low one.", "Kkkrrrsh - what a grind!",
                 ("street plaza", "grind rail", "skateboarder"), k=3)


# ---------------------------------------------------------------- 190
def s190():
    bow = [(330, 610), (580, 430)]

    def violin():
        g = [path("M480 560 q-40 -20 -20 -60 q-30 -40 10 -70 q40 0 50 30 q20 -10 40 10 q20 40 -10 60 q20 40 -20 60 "
                  "q-20 10 -50 -30 Z", "#C98E5A")]
        g += limb([(500, 470), (430, 380)], DARK, 14)
        g += [line(470, 500, 520, 520, OUT, 5)]
        return g

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#5A3B4E", stroke=None)]
        g += [rect(0, 760, 960, 200, WOOD, OUT, 8)]
        g.append(poly([(480, -10), (260, 760), (700, 760)], "#FBE08A", None, opacity=0.2))
        mood = "happy" if ok else "worry"
        g += person(600, 780, LAVENDER, SKINS[0], HAIRS[3], mood, hands=[(470, 430), (330, 610)], s=1.2, style="bun")
        g += violin()
        for x in range(60, 960, 120):
            g.append(circle(x, 930, 40, "#3B2F55"))
        if ok:
            g += [pline(bow, OUT, 10), pline(bow, "#E3C88F", 4)]
            g += note(700, 300) + note(780, 380) + note(260, 320, 0.8)
        else:
            g += bang(700, 360)
        return g
    return stage("The recital", scene(False), scene(True), bow,
                 "The violinist has no bow! Draw it across the strings.", "A beautiful song - bravo!",
                 ("concert hall", "violin bow", "violinist"))


# ---------------------------------------------------------------- 191
def s191():
    cable = [(480, 180), (480, 560)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#3B2F55", stroke=None)]
        g += [rect(240, 80, 480, 820, "#E8756A", rx=20), rect(280, 140, 400, 560, "#DFF3FF", rx=10),
              rect(280, 700, 400, 80, "#F49AB8", stroke=None)]
        g += [rect(300, 160, 360, 20, METAL), rect(460, 160, 40, 30, DARK, rx=6)]
        for x, c in ((340, YELLOW), (420, MINT), (600, LAVENDER)):
            g += bear(x, 700, c, "happy", 0.3)
        mood = "happy" if ok else "worry"
        g += bear(500, 700, "#C9925E", "happy" if ok else "worry", 0.32)
        g += [rect(560, 800, 100, 60, "#9A9AA4", rx=8), circle(610, 790, 20, RED, OUT, 5)]
        claw = [rect(450, 560, 60, 30, METAL, rx=8), path("M450 590 l-20 40 M510 590 l20 40 M480 590 v44", "none", OUT,
                                                        8)]
        if ok:
            g += [line(480, 190, 480, 560, OUT, 5)] + claw + stars([(740, 200)], 16)
        else:
            g += moved(claw, 0, 100) + bang(740, 200)
        g += person(820, 960, YELLOW, SKINS[1], HAIRS[0], mood, hands=[(760, 860), (860, 860)], s=0.6)
        return g
    return stage("The claw machine", scene(False), scene(True), cable,
                 "The grabber fell off its cable! Draw the cable from the top down to the claw.",
                 "Got the teddy - first try!", ("arcade", "grabber cable", "boy and teddies"))


# ---------------------------------------------------------------- 192
def s192():
    track = chain([(120, 710)], arc(440, 620, 80, 90, 90, -270, 30), [(800, 710)])

    def scene(ok):
        g = sky_and_ground(560)
        g += cloud(200, 120) + sun(860, 100, 30)
        g += [rect(80, 720, 800, 180, "#7FB069", rx=20), line(80, 720, 880, 720, OUT, 6)]
        g += [ellipse(830, 720, 24, 8, BLACK, None)] + limb([(830, 720), (830, 600)], WHITE, 6) + \
            [poly([(830, 600), (880, 616), (830, 632)], YELLOW)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(track, OUT, 30), pline(track, BLUE, 18)]
            # round the loop and at the hole
            g += [circle(806, 708, 14, WHITE, OUT, 5)] + stars([(600, 420)], 16)
        else:
            g += [circle(180, 690, 14, WHITE, OUT, 5)] + bang(420, 420)
        g += person(120, 900, PINK, SKINS[2], HAIRS[1], mood, hands=[(80, 800), (170, 700)], s=0.8, style="pony")
        g += limb([(170, 700), (190, 760)], METAL, 6)
        return g
    return stage("Crazy golf", scene(False), scene(True), track,
                 "This hole needs its loop-the-loop! Draw the track with a big loop to the flag.",
                 "Round the loop and in!", ("crazy golf course", "loop track", "girl"), k=8)


# ---------------------------------------------------------------- 193
def s193():
    weave = [(240, 740)]
    for i, x in enumerate(range(300, 720, 70)):
        weave.append((x, 680 if i % 2 == 0 else 800))
    weave.append((760, 740))

    def scene(ok):
        g = sky_and_ground(560)
        g += cloud(220, 120) + sun(860, 100, 30)
        for x in (90, 180, 780, 870):
            g.append(circle(x, 500, 30, ["#F7D2AE", "#E6AE83", "#B8805A"][x % 3]))
        for x in range(335, 720, 70):
            g += limb([(x, 760), (x, 640)], (RED, WHITE)[(x // 70) % 2], 8)
        g += [rect(760, 700, 80, 80, "none", BLUE, 8)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(weave, "#E9D7B0", 10)]
            g += dog(820, 820, mood="happy", s=0.6)
            g += stars([(800, 600)], 16)
        else:
            g += dog(170, 800, mood="worry", s=0.6) + bang(420, 520)
        g += person(140, 930, ORANGE, SKINS[0], HAIRS[2], mood, hands=[(90, 830), (210, 780)], s=0.8, style="bun")
        return g
    return stage("Weave poles", scene(False), scene(True), weave,
                 "Show the puppy the way in and out of every pole!", "Zig, zag - a clear round!",
                 ("dog show", "weaving path", "puppy and trainer"), k=8)


# ---------------------------------------------------------------- 194
def s194():
    bridge = chain(arc(480, 760, 360, 340, 200, 340, 24))

    def deer(x, fy, mood, s=0.6, facing=1):
        g = horse(x, fy, "#C9925E", "#8B6B55", mood, s, facing)
        hx, hy = x + facing * 100 * s, fy - 226 * s
        for dx in (-10, 10):
            g.append(path("M%d %d l%d -50 l20 -10 M%d %d l%d -30" % (hx + dx * s, hy - 30 * s, dx, hx + dx * s + dx,
                                                                  hy - 60 * s, dx * 2), "none", "#6B4A34", 8))
        return g

    def scene(ok):
        g = sky_and_ground(560)
        g += cloud(220, 120) + sun(860, 100, 30)
        g += [rect(0, 640, 960, 160, "#9A9AA4", OUT, 8)]
        for x in range(40, 960, 160):
            g.append(rect(x, 710, 80, 14, WHITE, stroke=None))
        g += car(560, 700, RED, 180) + car(200, 780, BLUE, 180)
        g += tree(80, 560, h=120, crown=80) + tree(880, 560, h=120, crown=80)
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(bridge, OUT, 50), pline(bridge, GRASS2, 36)]
            g += deer(836, 630, "happy", 0.5)  # over the road and into the far wood
            g += heart(620, 300, 0.7)
        else:
            g += deer(140, 620, mood, 0.5) + bang(340, 420)
        return g
    return stage("Deer crossing", scene(False), scene(True), bridge,
                 "The deer can't cross the busy road! Draw a green bridge arching over it.",
                 "Safely over to the other wood!", ("motorway", "green bridge", "deer"), k=6)


# ---------------------------------------------------------------- 195
def s195():
    stream = chain(cubic((200, 420), (260, 560), (460, 480), (480, 620), 10),
                   cubic((480, 620), (500, 740), (640, 700), (720, 780), 10))

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#C3D7E3", stroke=None)]
        for cx, cy in ((180, 100), (520, 80), (820, 120)):
            g += [ellipse(cx, cy, 110, 40, "#E4ECF0", None), circle(cx - 30, cy - 20, 44, "#E4ECF0", None)]
        g += [rect(60, 200, 200, 240, BRICK), rect(180, 200, 30, 220, METAL)]
        g.append(path("M0 440 Q480 420 960 440 V960 H0 Z", "#8FBF78", OUT, 8))
        g += [ellipse(760, 800, 150, 60, WATER)]
        for x, y in ((300, 150), (420, 260), (620, 200), (760, 300)):
            g.append(line(x, y, x - 6, y + 24, "#6FB7DC", 6))
        boat_ = [path("M-40 0 h80 l-16 20 h-48 Z", WHITE), path("M0 0 v-40 l30 30 Z", WHITE)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(stream, OUT, 34), pline(stream, WATER, 22)]
            g += moved(boat_, 480, 610) + moved(boat_, 700, 780)
        else:
            g += moved(boat_, 200, 420)
        g += person(360, 940, YELLOW, SKINS[0], HAIRS[1], mood, hands=[(300, 840), (420, 840)], s=0.8, style="pony")
        g += [path("M260 800 Q360 700 460 800 Z", RED)]
        g += person(840, 700, BLUE, SKINS[2], HAIRS[2], mood, hands=[(790, 600), (890, 600)], s=0.6)
        if ok:
            g += heart(600, 520, 0.7)
        else:
            g += bang(560, 520)
        return g
    return stage("Paper boat race", scene(False), scene(True), stream,
                 "The paper boat is stuck by the drainpipe! Draw a stream down to the pond.",
                 "Sail away, little boats!", ("rainy garden", "stream", "two children"), k=6)


# ---------------------------------------------------------------- 196
def s196():
    twig = [(400, 520), (620, 470)]

    def caterpillar(x, y, mood, facing=1):
        g = []
        for i in range(5):
            g.append(circle(x - facing * i * 26, y, 20, GREEN))
        g += [circle(x + facing * 20, y - 10, 26, "#9ED9B0")] + face(x + facing * 20, y - 12, mood, 0.45, blush=True)
        g += [line(x + facing * 14, y - 34, x + facing * 8, y - 56, OUT, 4), line(x + facing * 30, y - 34,
                                                                                 x + facing * 36, y - 56, OUT, 4)]
        return g

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#CDEBD5", stroke=None)]
        g += [path("M60 560 Q220 420 420 540 Q220 640 60 560 Z", LEAF), path("M60 560 L420 540", "none", OUT, 4)]
        g += [path("M600 480 Q780 360 920 480 Q780 560 600 480 Z", LEAF), path("M600 480 L920 480", "none", OUT, 4)]
        g += limb([(60, 560), (0, 700)], BROWN, 14) + limb([(920, 480), (960, 560)], BROWN, 14)
        g += [circle(800, 440, 30, RED), line(800, 410, 800, 470, OUT, 4)] + [circle(790, 430, 6, OUT, None),
                                                                          circle(810, 446, 6, OUT, None)]
        mood = "happy" if ok else "worry"
        if ok:
            g += limb(twig, BROWN, 8)
            g += caterpillar(560, 460, "happy")
            g += heart(700, 360, 0.7)
        else:
            g += caterpillar(320, 520, mood) + bang(500, 380)
        g += [path("M300 900 q40 -60 80 0", "none", GREEN, 12)]
        return g
    return stage("Caterpillar crossing", scene(False), scene(True), twig,
                 "The caterpillar can't reach the other leaf! Draw a thin twig across the gap.",
                 "Hello, ladybird friend!", ("leafy bush", "twig bridge", "caterpillar and ladybird"))


# ---------------------------------------------------------------- 197
def s197():
    coil = [(520, 610)]
    for i in range(1, 8):
        coil.append((520 + i * 30, 610 + (24 if i % 2 else -24) if i < 7 else 640))
    coil.append((760, 640))

    def scene(ok):
        g = room("#F6E3C6", "#C9A27A", 760)
        g += [rect(380, 600, 200, 40, WOOD, stroke=OUT), rect(400, 640, 30, 200, WOOD2), rect(530, 640, 30, 200, WOOD2)]
        g += [rect(420, 540, 140, 60, RED, rx=14), circle(490, 570, 22, WHITE, OUT, 5)]
        g += [rect(480, 600, 20, 20, DARK, rx=4)]
        mood = "happy" if ok else "worry"
        g += person(820, 900, LAVENDER, SKINS[0], WHITE, mood, hands=[(770, 640), (880, 780)], s=1.0, style="bun")
        g += specs(820, 900)
        g += [rect(740, 600, 40, 90, RED, rx=16)]
        if ok:
            g += [pline(coil, OUT, 10), pline(coil, RED, 4)]
            g += [path("M880 620 q20 -10 30 -30", "none", OUT, 5)] + heart(700, 480, 0.8)
        else:
            g += bang(640, 440)
        g += cat(160, 900, GREY, mood, 0.6)
        return g
    return stage("Calling Grandma", scene(False), scene(True), coil,
                 "The phone's curly cord is missing! Draw it from the phone to Grandma's receiver.",
                 "Hello, darling! Lovely to hear you!", ("hallway", "curly phone cord", "grandma and cat"), k=6,
                 margin=24)


# ---------------------------------------------------------------- 198
def s198():
    hub = (480, 360)
    blade = [hub, (round(480 + 260 * math.cos(math.radians(150))), round(360 + 260 * math.sin(math.radians(150))))]

    def turbine(x, y, scale, angles):
        g = limb([(x, y), (x, y + 480 * scale)], WHITE, 20 * scale)
        for a in angles:
            r = math.radians(a)
            g += limb([(x, y), (x + 260 * scale * math.cos(r), y + 260 * scale * math.sin(r))], WHITE, 16 * scale)
        g.append(circle(x, y, 20 * scale, METAL, OUT, 6))
        return g

    def scene(ok):
        g = sky_and_ground(760)
        g += cloud(200, 130) + cloud(760, 200, 0.7)
        g += turbine(160, 380, 0.5, (0, 120, 240)) + turbine(820, 420, 0.45, (30, 150, 270))
        g += limb([hub, (480, 850)], WHITE, 20)
        for a in (30, 270):
            r = math.radians(a)
            g += limb([hub, (480 + 260 * math.cos(r), 360 + 260 * math.sin(r))], WHITE, 16)
        if ok:
            g += limb(blade, WHITE, 16)
            g += [path("M300 200 q-30 -30 -10 -60 M660 560 q30 30 10 60", "none", OUT, 6)]
        g.append(circle(*hub, 24, METAL, OUT, 6))
        g += house(660, 740, 200, 140, "#F6E3C6", CORAL, WOOD2, "#FFE9A0" if ok else "#8A8696")[:5]
        mood = "happy" if ok else "worry"
        g += person(300, 920, ORANGE, SKINS[2], HAIRS[0], mood, hands=[(250, 820), (360, 760)], s=0.8)
        g += hat("hard", 300, 920, 0.8)
        if ok:
            g += sparkle(780, 700)
        else:
            g += bang(600, 560)
        return g
    return stage("Wind power", scene(False), scene(True), blade,
                 "The wind turbine lost a blade! Draw it from the hub.", "Round it spins - power for the village!",
                 ("windy hill", "turbine blade", "engineer"))


# ---------------------------------------------------------------- 199
def s199():
    paddle = [(360, 500), (620, 640)]

    def scene(ok):
        g = sky_and_ground(420)
        g += sun(860, 90, 28) + cloud(220, 110, 0.7)
        g.append(path("M0 460 Q480 440 960 460 V960 H0 Z", WATER, OUT, 8))
        for x, y in ((180, 700), (720, 820), (820, 560)):
            g += rock(x, y, 110, 50)
        for y in (540, 680, 860):
            g.append(path("M40 %d q40 -20 80 0 t80 0 t80 0" % y, "none", WHITE, 6))
        g += [path("M300 600 H660 L620 640 Q480 660 340 640 Z", YELLOW)]
        mood = "happy" if ok else "worry"
        g += person(480, 620, RED, SKINS[1], HAIRS[2], mood, hands=[(420, 520), (560, 600)], s=0.8, sit=1)
        g += hat("hard", 480, 620, 0.8, BLUE)
        g += [path("M300 600 H660 L620 640 Q480 660 340 640 Z", YELLOW)]
        if ok:
            g += limb(paddle, DARK, 8) + [ellipse(350, 494, 30, 14, RED), ellipse(630, 646, 30, 14, RED)]
            g += [path("M700 620 q30 -10 60 0 M260 560 q-30 -10 -60 0", "none", WHITE, 6)] + stars([(800, 380)], 14)
        else:
            g += [path("M700 600 a40 40 0 1 1 0 60", "none", OUT, 5)] + bang(740, 420)
        return g
    return stage("White water", scene(False), scene(True), paddle,
                 "The kayaker has lost her paddle in the rapids! Draw it across her hands.",
                 "Left, right, left - through the rapids!", ("river rapids", "paddle", "kayaker"))


# ---------------------------------------------------------------- 200
def s200():
    path_pts = chain(cubic((300, 880), (480, 860), (460, 780), (400, 740), 8),
                     cubic((400, 740), (300, 680), (140, 680), (200, 600), 8),
                     cubic((200, 600), (260, 520), (440, 560), (420, 460), 8),
                     cubic((420, 460), (400, 380), (300, 400), (290, 320), 6))

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#CDEBF5", stroke=None)]
        g += sun(860, 100, 30)
        g.append(path("M0 360 Q480 330 960 360 V960 H0 Z", GRASS, OUT, 8))
        g += [rect(180, 160, 220, 160, "#E8E3F0"), rect(160, 120, 50, 80, "#E8E3F0"), rect(370, 120, 50, 80,
                                                                                         "#E8E3F0"),
              path("M270 320 v-60 q20 -24 40 0 v60 Z", "#8B6B55")]
        for x in (160, 370):
            g += [poly([(x - 6, 120), (x + 25, 70), (x + 56, 120)], CORAL)]
        g += rope(quad((200, 180), (290, 220), (380, 180), 8), ROPE, 3)
        for x, y in ((560, 520), (640, 420), (760, 600), (860, 460), (80, 520), (700, 780), (560, 720), (860, 860),
                     (100, 860), (520, 900)):
            g += tree(x, y, h=70, crown=60, leaf=(GRASS2, LEAF)[x % 2])
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(path_pts, "#E9D7B0", 34)]
            g += person(240, 340, CORAL, SKINS[0], HAIRS[1], "happy", hands=[(200, 260), (280, 260)], s=0.4,
                        style="pony")
            g += dog(340, 340, mood="happy", s=0.3, facing=-1) + cat(150, 340, ORANGE, "happy", 0.3)
            g += rabbit(440, 350, mood="happy", s=0.35, facing=-1)
            g += stars([(280, 50), (480, 120), (100, 200)], 16) + heart(520, 260, 0.8)
        else:
            g += person(300, 880, CORAL, SKINS[0], HAIRS[1], mood, hands=[(260, 800), (340, 780)], s=0.6, style="pony")
            g += dog(420, 900, mood=mood, s=0.4, facing=1)
            g += bang(500, 660)
        return g
    return stage("The way to the party", scene(False), scene(True), path_pts,
                 "Everyone is waiting at the castle party! Draw the long path through the wood.",
                 "You made it - hooray, the party starts!", ("enchanted wood", "winding path", "girl and all her friends"),
                 k=8)


STAGES = {175: s175, 176: s176, 177: s177, 178: s178, 179: s179, 180: s180, 181: s181, 182: s182, 183: s183,
          184: s184, 185: s185, 186: s186, 187: s187, 188: s188, 189: s189, 190: s190, 191: s191, 192: s192,
          193: s193, 194: s194, 195: s195, 196: s196, 197: s197, 198: s198, 199: s199, 200: s200}
