"""Stages 125-149."""
import math

from qb import *  # noqa: F401,F403
from scenelib import *  # noqa: F401,F403


# ---------------------------------------------------------------- 125
def s125():
    curve = quad((600, 256), (610, 400), (590, 520), 10)

    def puppet(x, y, mood, slump):
        right = (x + 50, y - 80) if slump else (590, 520)
        g = person(x, y, RED, SKINS[0], HAIRS[1], mood, hands=[(x - 60, y - 150), right], s=0.7,
                   style="pony", marks=False)
        return turned(g, 0 if not slump else 12, x, y - 60)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#6B3A4E", stroke=None)]
        g += [path("M0 0 H220 Q180 400 220 760 H0 Z", RED), path("M960 0 H740 Q780 400 740 760 H960 Z", RED)]
        g += [rect(0, 760, 960, 200, WOOD, OUT, 8), rect(200, 700, 560, 60, "#E8C98E")]
        g += [rect(360, 230, 280, 24, WOOD2, rx=8), rect(470, 180, 60, 60, WOOD2, rx=8)]
        g += [line(400, 254, 426, 566, WHITE, 3), line(500, 254, 500, 420, WHITE, 3)]
        mood = "happy" if ok else "worry"
        if ok:
            g += puppet(500, 720, mood, 0)
            g += [line(*curve[0], *curve[-1], WHITE, 3)] if False else [pline(curve, WHITE, 3)]
            g += note(700, 300) + stars([(300, 420)], 14)
        else:
            g += puppet(500, 720, mood, 80)
            g += bang(680, 360)
        for x in range(60, 960, 120):
            g.append(circle(x, 930, 40, "#3B2F55"))
        return g
    return stage("The puppet show", scene(False), scene(True), curve,
                 "The puppet's arm string broke! Draw it from the bar to her hand.", "She waves to the audience!",
                 ("puppet theatre", "puppet string", "marionette"), k=2)


# ---------------------------------------------------------------- 126
def s126():
    curve = chain(cubic((546, 616), (620, 600), (626, 716), (546, 720), 12))

    def scene(ok):
        g = room("#FFF3D6", "#D9B48A", 820)
        g += window_frame(80, 100, 260, 220)
        g += sun(210, 190, 30)
        g += [rect(0, 760, 960, 60, WOOD, stroke=OUT)]
        g += cup(480, 760, WHITE, 130, 160, handle=False)
        g += [ellipse(480, 600, 62, 12, "#8B5A3C")]
        if ok:
            g += rope(curve, WHITE, 14)
            g += [path("M450 580 q-10 -30 10 -50 M500 580 q-10 -30 10 -50", "none", "#D8D4CC", 6)]
        g += person(780, 760, BLUE, SKINS[1], HAIRS[0], "happy" if ok else "worry", hands=[(720, 660), (840, 700)],
                    s=1.0)
        if ok:
            g += heart(640, 420, 0.8) + note(340, 460)
        else:
            g += [path("M730 520 q20 -20 40 0", "none", OUT, 5)]
            g += [path("M560 520 l20 -30 M600 530 l30 -20", "none", RED, 6)]
            g += bang(640, 420)
        return g
    return stage("Morning coffee", scene(False), scene(True), curve,
                 "Too hot to hold! Draw a handle on Dad's cup.", "Good morning, sunshine!",
                 ("breakfast table", "cup handle", "sleepy dad"), k=3)


# ---------------------------------------------------------------- 127
def s127():
    cane = chain(arc(504, 650, 24, 24, 180, 360, 8), [(528, 880)])

    def scene(ok):
        g = sky_and_ground(700)
        g += cloud(200, 140) + sun(860, 100, 30) + tree(800, 720, h=180, crown=100)
        g += [path("M0 900 Q480 860 960 900", "none", "#E9D7B0", 60)]
        g += bench_side(120, 880) if False else []
        tilt = 0 if ok else -12
        mood = "happy" if ok else "worry"
        man = person(420, 890, "#8B6B55", SKINS[0], WHITE, mood, hands=[(350, 780), (486, 660)], s=1.0)
        man += specs(420, 890)
        g += turned(man, tilt, 420, 890)
        if ok:
            g += rope(cane, BROWN, 12)
            g += dog(700, 890, mood="happy", s=0.6, facing=-1) + heart(560, 420, 0.8)
        else:
            g += [path("M300 860 q-20 -20 -40 0", "none", OUT, 6)]
            g += dog(700, 890, mood="worry", s=0.6, facing=-1)
            g += bang(600, 440)
        return g
    return stage("Grandpa's walk", scene(False), scene(True), cane,
                 "Grandpa is wobbling! Draw him a walking stick with a curly handle.", "Steady steps in the park!",
                 ("park path", "walking stick", "grandpa and dog"), k=3)


# ---------------------------------------------------------------- 128
def s128():
    crook = chain([(300, 560)], quad((430, 600), (560, 640), (620, 670), 6),
                  arc(644, 670, 24, 24, 180, 360, 8))

    def scene(ok):
        g = sky_and_ground(560)
        g += cloud(260, 140) + sun(860, 100, 30)
        g += [path("M600 560 Q700 480 820 560 Z", "#8BA87A", None)]
        g.append(rect(560, 700, 300, 60, "#B7AE9F", rx=20))
        g += bush(720, 760, 260, "#6FAE5A")
        mood = "happy" if ok else "worry"
        g += person(240, 860, CORAL, SKINS[1], HAIRS[3], mood, hands=[(190, 760), (300, 560)], s=1.0, style="pony")
        if ok:
            g += rope(crook, WOOD2, 10)
            g += sheep(560, 760, "happy", 0.6, facing=-1)
            g += heart(440, 420, 0.8)
        else:
            g += sheep(690, 700, "worry", 0.6, facing=-1)
            g += bang(780, 480)
        g += sheep(100, 900, "happy" if ok else "worry", 0.5)
        return g
    return stage("Lost lamb", scene(False), scene(True), crook,
                 "The lamb is stuck in the bramble! Draw the shepherd's crook to hook it out.",
                 "Out you come, little lamb!", ("hillside", "shepherd's crook", "shepherdess and lamb"), k=3)


# ---------------------------------------------------------------- 129
def s129():
    smile = quad((424, 584), (480, 650), (536, 584), 12)

    def scene(ok):
        g = snow_ground(780)
        g += snowflakes([(120, 100), (300, 200), (700, 80), (880, 220)])
        g += house(620, 380, 300, 400, "#F6E3C6", "#8A6F5A", WOOD2, "#FBE08A")[:5]
        g += [circle(480, 740, 120, SNOW), circle(480, 560, 90, SNOW)]
        g += [circle(448, 520, 10, OUT, None), circle(512, 520, 10, OUT, None),
              path("M480 540 l50 10 l-50 10 Z", ORANGE, OUT, 5)]
        g += [rect(400, 640, 160, 24, PINK, rx=10), circle(480, 700, 8, OUT, None), circle(480, 750, 8, OUT, None)]
        g += [rect(420, 440, 120, 30, "#6C8FC7", rx=10), circle(480, 430, 20, WHITE)]
        if ok:
            g += [pline(smile, OUT, 10)]
            for x, y in smile[::3]:
                g.append(circle(x, y, 8, OUT, None))
            g += person(760, 900, TEAL, SKINS[2], HAIRS[2], "happy", hands=[(700, 780), (820, 780)], s=0.8,
                        style="bun")
            g += heart(600, 420, 0.8) + sparkle(320, 440)
        else:
            g += person(760, 900, TEAL, SKINS[2], HAIRS[2], "worry", hands=[(700, 780), (820, 700)], s=0.8,
                        style="bun", gaze=(-6, -3))
            g += bang(620, 420)
        g += hat("beanie", 760, 900, 0.8, ORANGE)
        return g
    return stage("Smile, snowman!", scene(False), scene(True), smile,
                 "The snowman has no mouth and looks so glum! Draw him a smile.", "What a big, happy snowman!",
                 ("snowy front yard", "smile", "girl and snowman"), k=2)


# ---------------------------------------------------------------- 130
def s130():
    curve = chain(cubic((160, 740), (300, 740), (360, 440), (520, 420), 12),
                  cubic((520, 420), (620, 410), (640, 500), (600, 540), 6))

    def scene(ok):
        g = beach(600, 860)
        g += cloud(780, 120) + sun(140, 100, 30)
        g += waves(60, 900, 700) + waves(100, 900, 800)
        mood = "happy" if ok else "worry"
        if ok:
            inner = curve + [(600, 700), (160, 740)]
            g.append(poly(inner, "#7FC1DC", None))
            g += [pline(curve, OUT, 20), pline(curve, WHITE, 10)]
            board = [ellipse(440, 480, 80, 16, YELLOW)]
            g += turned(board, -30, 440, 480)
            g += turned(person(440, 470, CORAL, SKINS[2], HAIRS[2], "happy", hands=[(380, 380), (500, 360)], s=0.6),
                        -20, 440, 470)
            g += sparkle(700, 360)
        else:
            g += [ellipse(480, 700, 90, 16, YELLOW)]
            g += person(480, 700, CORAL, SKINS[2], HAIRS[2], mood, hands=[(420, 620), (540, 620)], s=0.6, sit=1)
            g += bang(600, 520)
        g += person(800, 940, YELLOW, SKINS[0], HAIRS[1], mood, hands=[(740, 840), (860, 840)], s=0.6, style="pony")
        return g
    return stage("Surf's up", scene(False), scene(True), curve,
                 "The sea is flat and the surfer is bored! Draw a big curling wave.", "Riding the big one!",
                 ("surf beach", "wave", "surfer"), k=4)


# ---------------------------------------------------------------- 131
def s131():
    cable = chain(cubic((420, 640), (420, 760), (640, 700), (700, 790), 12))

    def phone(mood, charged):
        g = [rect(340, 380, 160, 260, DARK, rx=24), rect(356, 400, 128, 210, "#BFEAF5", rx=12, sw=5)]
        g += [rect(400, 440, 40, 16, "none", OUT, 4)]
        g.append(rect(404, 444, 32 if charged else 6, 8, GREEN if charged else RED, stroke=None))
        g += face(420, 530, mood, 0.7, blush=True)
        return g

    def scene(ok):
        g = room("#E6E0F4", "#C9A27A", 640)
        g += [rect(120, 640, 600, 40, WOOD, stroke=OUT), rect(140, 680, 40, 280, WOOD2), rect(660, 680, 40, 280, WOOD2)]
        g += [rect(720, 760, 60, 80, WHITE, rx=10), circle(740, 790, 6, OUT, None), circle(760, 790, 6, OUT, None)]
        mood = "happy" if ok else "worry"
        g += phone(mood, ok)
        g += [rect(404, 636, 32, 20, DARK, rx=4)]
        if ok:
            g += rope(cable, WHITE, 8) + [rect(690, 770, 30, 36, WHITE, rx=6)]
            g += stars([(560, 420), (260, 460)], 14)
        else:
            g += [path("M280 440 l-30 -10 M280 500 l-40 0", "none", RED, 6)]
            g += bang(560, 420)
        g += person(860, 960, MINT, SKINS[1], HAIRS[3], mood, hands=[(800, 860), (900, 860)], s=0.8, style="pony")
        return g
    return stage("Low battery", scene(False), scene(True), cable,
                 "The phone is almost empty! Draw the charger cable to the socket.", "Charging... feeling much better!",
                 ("bedroom desk", "charger cable", "phone and girl"), k=3)


# ---------------------------------------------------------------- 132
def s132():
    hose = chain(cubic((300, 640), (300, 780), (520, 700), (560, 780), 10), [(600, 860)])

    def scene(ok):
        g = room("#F6E3C6", "#C9A27A", 760)
        g += window_frame(600, 120, 240, 200)
        g += [rect(60, 500, 300, 200, "#9C86D9", rx=30), rect(40, 460, 80, 260, "#9C86D9", rx=30),
              rect(300, 460, 80, 260, "#9C86D9", rx=30)]
        g += [rect(240, 600, 120, 100, RED, rx=30), circle(270, 700, 20, DARK), circle(340, 700, 20, DARK)]
        g += [rect(290, 620, 20, 30, DARK, rx=4)]
        g += [path("M580 860 l80 -10 v30 l-80 10 Z", DARK)]
        mood = "happy" if ok else "worry"
        g += person(460, 900, YELLOW, SKINS[2], HAIRS[0], mood, hands=[(420, 800), (560, 780)], s=0.9)
        if ok:
            g += rope(hose, "#6C8FC7", 14)
            g += [path("M700 880 q30 -10 60 0", "none", WHITE, 6)] + sparkle(760, 840)
            g += cat(820, 720, GREY, "happy", 0.5, facing=-1)
        else:
            for x, y in ((700, 870), (760, 860), (820, 880)):
                g += [circle(x, y, 18, "#B7AE9F", None, opacity=0.8)]
            g += cat(820, 720, GREY, "worry", 0.5, facing=-1)
            g += bang(620, 560)
        return g
    return stage("Spring cleaning", scene(False), scene(True), hose,
                 "The vacuum cleaner has no hose! Draw it to the nozzle.", "Vroom! The dust bunnies are gone.",
                 ("living room", "vacuum hose", "dad and cat"), k=3)


# ---------------------------------------------------------------- 133
def s133():
    cable = chain(cubic((380, 730), (380, 860), (560, 800), (600, 860), 10), cubic((600, 860), (640, 900), (700, 860),
                                                                                 (700, 800), 6))

    def scene(ok):
        g = room("#D9D4CC", "#8B6B55", 760)
        g += [rect(0, 0, 960, 100, "#B7AE9F", stroke=None)]
        g += [rect(660, 560, 200, 240, DARK, rx=10), rect(680, 580, 160, 160, "#5C5A66", rx=80),
              circle(760, 660, 50, "#3A3440"), rect(690, 750, 40, 30, METAL, rx=6), circle(700, 800, 8, METAL, OUT, 4)]
        mood = "happy" if ok else "worry"
        g += person(300, 880, RED, SKINS[0], HAIRS[3], mood, hands=[(260, 700), (360, 740)], s=1.0, style="bun")
        g += [path("M240 720 L400 640 L430 680 L300 780 Q230 800 220 760 Z", TEAL)]
        g += limb([(400, 650), (520, 560)], WOOD, 12) + [rect(376, 720, 20, 20, DARK, rx=4)]
        g += bear(120, 900, mood=mood, s=0.5)
        if ok:
            g += rope(cable, DARK, 6)
            g += note(520, 420) + note(620, 360) + note(780, 480, 0.8)
        else:
            g += bang(540, 440)
        return g
    return stage("Garage band", scene(False), scene(True), cable,
                 "The guitar makes no sound! Draw the cable to the amplifier.", "Rock on! The loudest song ever!",
                 ("garage", "guitar cable", "guitarist and teddy"), k=4)


# ---------------------------------------------------------------- 134
def s134():
    cord = chain(cubic((430, 600), (470, 760), (640, 680), (700, 780), 10))

    def scene(ok):
        g = room("#E3EEF6" if ok else "#7E88A8", "#B98150", 740)
        g += window_frame(640, 100, 240, 200, night=True)
        g += [rect(100, 600, 620, 30, WOOD, stroke=OUT), rect(120, 630, 30, 300, WOOD2), rect(660, 630, 30, 300, WOOD2)]
        g += [rect(700, 760, 60, 80, WHITE, rx=10), circle(720, 790, 6, OUT, None), circle(740, 790, 6, OUT, None)]
        g += [rect(380, 580, 100, 24, DARK, rx=8), limb([(430, 580), (380, 420), (460, 360)], DARK, 10),
              path("M420 360 L520 340 L540 420 Z", YELLOW if ok else "#B7AE9F")]
        if ok:
            g.append(poly([(470, 400), (560, 390), (700, 600), (340, 600)], "#FFF1B0", None, opacity=0.5))
        g += book(200, 570, 120, 30, RED) + book(210, 540, 100, 30, BLUE)
        mood = "happy" if ok else "worry"
        g += person(250, 900, ORANGE, SKINS[2], HAIRS[2], mood, hands=[(220, 640), (300, 640)], s=1.0, style="short")
        if ok:
            g += rope(cord, DARK, 6) + [rect(690, 770, 24, 34, DARK, rx=4)]
            g += sparkle(560, 300)
        else:
            g += bang(540, 460)
        return g
    return stage("Homework lamp", scene(False), scene(True), cord,
                 "Too dark to do homework! Draw the lamp's cord to the socket.", "Light on - sums done!",
                 ("study desk", "lamp cord", "schoolboy"), k=3)


# ---------------------------------------------------------------- 135
def s135():
    curve = quad((250, 360), (480, 500), (720, 350), 16)

    def scene(ok):
        g = [rect(0, 0, 960, 960, "#CDEBD5", stroke=None)]
        for x, w in ((160, 100), (800, 110)):
            g += [rect(x - w / 2, 0, w, 960, BROWN)]
            g += [ellipse(x, 60, 200, 80, LEAF), ellipse(x + 40, 180, 160, 60, GREEN)]
        g += [path("M210 360 h-30 M760 350 h30", "none", BROWN, 20)]
        g += [ellipse(820, 300, 30, 36, "#8B5A3C"), rect(806, 260, 28, 14, "#6B4A34", rx=6)]
        g.append(path("M0 900 Q480 880 960 900 V960 H0 Z", "#6FAE5A", OUT, 8))
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(curve, ROPE, 6) + rope([(p[0], p[1] - 40) for p in curve], ROPE, 4)
            for x, y in curve[1:-1:2]:
                g.append(line(x, y, x, y - 40, ROPE, 4))
            g += squirrel(470, 430, "happy", 0.5, 1)
            g += heart(480, 260, 0.8)
        else:
            g += squirrel(220, 350, "worry", 0.6, 1)
            g += bang(400, 260)
        return g
    return stage("Squirrel crossing", scene(False), scene(True), curve,
                 "The squirrel can't reach the nut tree! Draw a rope bridge between the trees.",
                 "Nuts for winter, here I come!", ("treetops", "rope bridge", "squirrel"), k=4)


# ---------------------------------------------------------------- 136
def s136():
    cord = quad((480, 322), (510, 480), (480, 640), 12)

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += mountains(760, snow=False)
        g += [path("M0 760 Q480 740 960 760 V960 H0 Z", WATER2, OUT, 8)]
        g += waves(100, 900, 840)
        g += [rect(0, 290, 960, 40, "#B7AE9F", stroke=OUT)]
        for x in range(40, 960, 120):
            g += [rect(x, 250, 12, 40, DARK)]
        g += [line(0, 250, 960, 250, DARK, 6)]
        g += [rect(470, 312, 20, 20, RED, rx=4)]
        mood = "happy" if ok else "worry"
        if ok:
            g += rope(cord, RED, 10)
            g += turned(person(480, 700, MINT, SKINS[0], HAIRS[0], "happy", hands=[(420, 600), (540, 600)], s=0.7), 180,
                        480, 660)
            g += [path("M400 560 q-20 -40 0 -80 M560 560 q20 -40 0 -80", "none", OUT, 6)]
            g += sparkle(640, 440)
        else:
            g += person(380, 290, MINT, SKINS[0], HAIRS[0], mood, hands=[(340, 200), (430, 210)], s=0.7,
                        gaze=(5, 4))
            g += bang(600, 160)
        return g
    return stage("Bungee jump", scene(False), scene(True), cord,
                 "No bungee cord - he won't jump! Draw it from the bridge.", "Boing, boing, boing! Thrilling!",
                 ("high bridge", "bungee cord", "jumper"), k=3)


# ---------------------------------------------------------------- 137
def s137():
    curve = quad((480, 300), (500, 500), (470, 700), 12)

    def scene(ok):
        g = sky_and_ground(800)
        g += cloud(200, 140) + sun(860, 100, 30)
        g += [rect(360, 140, 240, 700, BRICK), poly([(340, 150), (480, 40), (620, 150)], "#8A6F5A")]
        g += [path("M400 320 V220 Q480 160 560 220 V320 Z", "#5C463A")]
        g += [path("M440 300 Q440 230 480 220 Q520 230 520 300 Z", GOLD), circle(480, 306, 10, GOLD, OUT, 5)]
        g += [rect(400, 600, 160, 240, "#8B5A3C", rx=10), rect(400, 320, 160, 14, WOOD, rx=4)]
        mood = "happy" if ok else "worry"
        g += person(300, 900, LAVENDER, SKINS[1], HAIRS[2], mood, hands=[(250, 800), (360, 760)], s=0.8, style="bun")
        for x, c in ((620, RED), (720, BLUE), (820, YELLOW)):
            g += person(x, 920, c, SKINS[(x // 100) % 3], HAIRS[(x // 100) % 4], mood,
                        hands=[(x - 50, 840), (x + 50, 840)], s=0.55, marks=False)
        if ok:
            g += rope(curve, ROPE, 8) + [ellipse(470, 706, 12, 20, RED)]
            g += [path("M380 240 q-20 -20 -20 -50 M580 240 q20 -20 20 -50", "none", OUT, 6)]
            g += note(700, 560) + note(800, 520, 0.8)
        else:
            g += bang(700, 560)
        return g
    return stage("Ring the school bell", scene(False), scene(True), curve,
                 "The bell has no rope! Draw it down so the teacher can ring it.", "Ding dong - playtime!",
                 ("school bell tower", "bell rope", "teacher and pupils"), k=3)


# ---------------------------------------------------------------- 138
def s138():
    curve = chain(arc(480, 660, 300, 420, 190, 350, 20))

    def scene(ok):
        g = city(840)
        g += [rect(220, 380, 520, 460, "#F6E3C6"), rect(200, 340, 560, 60, TEAL, rx=10),
              rect(400, 620, 160, 220, "#9FD4EA", rx=8)]
        g += [rect(250, 460, 120, 120, SKY, rx=8, sw=6), rect(590, 460, 120, 120, SKY, rx=8, sw=6)]
        g += [line(380, 700, 580, 700, RED, 10)]
        mood = "happy" if ok else "worry"
        if ok:
            colours = (RED, YELLOW, BLUE, PINK, MINT, LAVENDER)
            for i, (x, y) in enumerate(curve):
                g.append(circle(x, y, 30, colours[i % 6]))
            g += stars([(480, 200), (300, 240)], 16)
        else:
            g += [circle(140, 840, 26, RED), circle(170, 860, 24, YELLOW), circle(820, 850, 26, BLUE)]
            g += bang(480, 220)
        g += person(480, 940, PURPLE, SKINS[0], HAIRS[1], mood, hands=[(420, 840), (540, 840)], s=0.7, style="bun")
        g += person(640, 960, ORANGE, SKINS[2], HAIRS[0], mood, hands=[(600, 860), (680, 860)], s=0.6)
        return g
    return stage("Grand opening", scene(False), scene(True), curve,
                 "The new shop needs its balloon arch! Draw it over the door.", "The shop is open - come in, come in!",
                 ("shop front", "balloon arch", "shopkeepers"), k=6)


# ---------------------------------------------------------------- 139
def s139():
    line_pts = [(560, 690), (720, 600)]

    def scene(ok):
        g = sky_and_ground(600)
        g += cloud(220, 140) + sun(860, 100, 30)
        for y in (680, 760, 840):
            g += [path("M40 %d Q480 %d 920 %d" % (y, y - 10, y), "none", "#8B6B55", 24)]
            for x in range(80, 900, 100):
                g += [ellipse(x, y - 30, 20, 28, GREEN)]
        g += [path("M340 600 H560 L520 700 H360 Z", RED), circle(400, 720, 36, DARK), circle(400, 720, 12, METAL, OUT,
                                                                                         5)]
        g += [circle(410, 580, 30, ORANGE, OUT, 5), circle(460, 570, 26, "#E8756A", OUT, 5), circle(500, 590, 24,
                                                                                                  YELLOW, OUT, 5)]
        g += limb([(540, 640), (560, 720)], RED, 8)
        mood = "happy" if ok else "worry"
        g += person(800, 880, GREEN, SKINS[1], HAIRS[3], mood, hands=[(720, 600), (860, 780)], s=1.0, style="pony")
        g += hat("cowboy", 800, 880, 1.0, YELLOW)
        g += limb([(540, 620), (700, 560)], WOOD2, 10)
        if ok:
            g += limb(line_pts, WOOD2, 10)
            g += [path("M300 640 h-60 M300 680 h-80", "none", OUT, 6)] + heart(600, 460, 0.8)
        else:
            g += bang(620, 440)
        return g
    return stage("Harvest time", scene(False), scene(True), line_pts,
                 "The wheelbarrow has lost a handle! Draw it.", "Pumpkins and carrots, off to the kitchen!",
                 ("vegetable patch", "wheelbarrow handle", "gardener"))


# ---------------------------------------------------------------- 140
def s140():
    curve = quad((540, 420), (640, 560), (760, 780), 12)

    def scene(ok):
        g = sky_and_ground(720)
        g += cloud(200, 150) + cloud(600, 110, 0.7)
        for y in (200, 300, 400):
            g.append(path("M40 %d q60 -20 120 0 t120 0" % y, "none", WHITE, 8, opacity=0.8))
        g += tree(860, 740, h=200, crown=100)
        tilt = 0 if ok else -14
        tent = [poly([(200, 800), (540, 420), (760, 800)], ORANGE), line(540, 420, 500, 800, OUT, 6),
                path("M420 800 L500 620 L560 800 Z", "#8B5A3C")]
        g += turned(tent, tilt, 200, 800)
        g += [rect(752, 776, 16, 30, DARK, rx=4)]
        mood = "happy" if ok else "worry"
        g += person(130, 900, BLUE, SKINS[1], HAIRS[2], mood, hands=[(80, 800), (200, 780)], s=0.8, style="pony")
        if ok:
            g += rope(curve, ROPE, 5)
            g += heart(320, 560, 0.8)
        else:
            g += [path("M640 460 q30 -20 60 0 M660 500 q30 -20 60 0", "none", OUT, 6)]
            g += bang(700, 360)
        return g
    return stage("Windy camp", scene(False), scene(True), curve,
                 "The wind is blowing the tent over! Draw the guy rope to the peg.", "Snug and safe, whatever the wind!",
                 ("windy campsite", "guy rope", "camper"), k=3)


# ---------------------------------------------------------------- 141
def s141():
    hook = chain([(480, 330)], arc(448, 250, 32, 32, 0, -180, 12), [(416, 268)])

    def scene(ok):
        g = room("#F4E4EC", "#C9A27A", 800)
        g += [rect(200, 120, 560, 680, WOOD), rect(220, 140, 520, 640, "#8B5A3C", stroke=None)]
        g += limb([(230, 230), (730, 230)], METAL, 10)
        for x, c in ((300, BLUE), (660, MINT)):
            g += [path("M%d 230 q-4 -30 16 -30" % x, "none", OUT, 6), path("M%d 250 l-60 40 h120 Z" % x, "none", OUT, 6)]
            g += [path("M%d 290 h120 l10 160 h-140 Z" % (x - 60), c)]
        dress = [path("M380 340 L480 330 L580 340", "none", OUT, 8),
                 path("M420 340 L540 340 L520 400 L580 660 H380 L440 400 Z", PINK)]
        mood = "happy" if ok else "worry"
        if ok:
            g += [pline(hook, OUT, 8)]
            g += dress
            g += person(820, 940, LAVENDER, SKINS[0], HAIRS[1], "happy", hands=[(760, 840), (880, 840)], s=0.7,
                        style="pony")
            g += sparkle(600, 360)
        else:
            g += turned(moved(dress, 0, 240), -8, 480, 800)
            g += person(820, 940, LAVENDER, SKINS[0], HAIRS[1], mood, hands=[(760, 840), (880, 760)], s=0.7,
                        style="pony", gaze=(-6, 0))
            g += bang(620, 300)
        return g
    return stage("The party dress", scene(False), scene(True), hook,
                 "The hanger has no hook and the dress fell! Draw the hook over the rail.", "Neat and ready for the party!",
                 ("wardrobe", "hanger hook", "girl"), k=2, margin=24)


# ---------------------------------------------------------------- 142
def s142():
    curve = quad((230, 640), (420, 720), (560, 610), 14)

    def scene(ok):
        g = snow_ground(500)
        g += tree(120, 520, h=120, crown=80, leaf="#9CC9A8") + tree(860, 520, h=140, crown=90, leaf="#9CC9A8")
        g.append(ellipse(560, 700, 360, 150, ICE))
        if not ok:
            g += [path("M520 620 l30 30 l-20 30 l40 20 M600 630 l-20 40 l30 20", "none", "#7FC1DC", 6)]
        mood = "happy" if ok else "worry"
        g += person(160, 760, RED, SKINS[0], HAIRS[0], mood, hands=[(120, 660), (230, 640)], s=0.8)
        g += hat("beanie", 160, 760, 0.8, YELLOW)
        # solved, the rope has brought her off the ice onto the snow beside her friend
        sx, sy = (330, 930) if ok else (600, 720)
        g += person(sx, sy, BLUE, SKINS[2], HAIRS[2], mood, hands=[(sx - 40, sy - 110), (sx + 60, sy - 100)], s=0.8,
                    style="pony")
        g += hat("beanie", sx, sy, 0.8, PINK)
        if ok:
            g += rope(quad((230, 640), (250, 760), (sx - 40, sy - 110), 8), ROPE, 8)
            g += heart(400, 500, 0.8)
        else:
            g += [ellipse(600, 724, 70, 16, "#7FC1DC")] + bang(720, 480)
        return g
    return stage("Thin ice", scene(False), scene(True), curve,
                 "The ice is cracking! Draw a rescue rope to her hands.", "Pulled to safety - phew!",
                 ("frozen pond", "rescue rope", "two skaters"), k=4)


# ---------------------------------------------------------------- 143
def s143():
    curve = quad((330, 680), (480, 820), (640, 790), 14)

    def toy(x, fy, mood):
        g = [rect(x - 70, fy - 30, 140, 24, WOOD, rx=8), circle(x - 44, fy - 6, 16, RED), circle(x + 44, fy - 6, 16, RED)]
        g += duck(x, fy - 30, YELLOW, mood, 0.6, 1)
        return g

    def scene(ok):
        g = room("#E3F1F6", "#E8C3A0", 700)
        g += window_frame(620, 120, 220, 200)
        g += [rect(80, 400, 200, 300, "#F7B7C8", rx=10)]
        for y in (460, 540, 620):
            g += [rect(100, y, 160, 60, (YELLOW, MINT, LAVENDER)[(y // 80) % 3], rx=8)]
        mood = "happy" if ok else "worry"
        g += person(300, 880, YELLOW, SKINS[1], HAIRS[1], mood, hands=[(260, 780), (330, 680)], s=0.75, style="bun")
        g += toy(700, 800, mood)
        if ok:
            g += rope(curve, RED, 5)
            g += [path("M820 760 h40 M820 790 h50", "none", OUT, 6)] + heart(480, 520, 0.8)
        else:
            g += bang(480, 520)
        return g
    return stage("Quack-quack on wheels", scene(False), scene(True), curve,
                 "The toddler can't pull her duck along! Draw the string.", "Quack, quack - round the nursery!",
                 ("nursery", "pull string", "toddler and toy duck"), k=3)


# ---------------------------------------------------------------- 144
def s144():
    line_pts = [(640, 300), (640, 420)]

    def scene(ok):
        g = sky_and_ground(820)
        g += cloud(240, 130) + sun(860, 100, 30)
        g += [rect(120, 200, 720, 620, "#F6E3C6"), rect(100, 180, 760, 40, "#8B5A3C", rx=8)]
        g += [rect(200, 560, 200, 260, "#8B5A3C", rx=10), rect(520, 520, 260, 200, SKY, rx=8, sw=8)]
        for x in range(540, 780, 60):
            g += [circle(x + 20, 650, 22, (RED, YELLOW, BROWN, ORANGE)[(x // 60) % 4], OUT, 5)]
        g += limb([(300, 280), (700, 280)], DARK, 10)
        g.append(circle(320, 300, 8, DARK, OUT, 4))
        tilt = 0 if ok else 36
        sign = [rect(300, 420, 360, 110, "#F2C14E", rx=14), rect(320, 440, 320, 70, "#FFF3D6", rx=10, sw=5)]
        sign += [circle(390, 475, 22, "#C98E5A", OUT, 5), path("M450 460 h150 M450 490 h110", "none", OUT, 8)]
        g += turned(sign, tilt, 320, 425)
        g += [line(320, 300, 320, 425, OUT, 5)]
        mood = "happy" if ok else "worry"
        g += person(760, 940, WHITE, SKINS[2], HAIRS[2], mood, hands=[(700, 840), (820, 840)], s=0.8)
        g += hat("chef", 760, 940, 0.8)
        if ok:
            g += [line(*line_pts[0], *line_pts[1], OUT, 5), circle(640, 300, 8, DARK, OUT, 4)]
            g += heart(560, 360, 0.7) + sparkle(760, 440)
        else:
            g += bang(700, 380)
        return g
    return stage("The bakery sign", scene(False), scene(True), line_pts,
                 "The bakery sign hangs by one chain! Draw the other one.", "Fresh bread! The sign swings straight.",
                 ("village bakery", "sign chain", "baker"))


# ---------------------------------------------------------------- 145
def s145():
    curve = quad((480, 60), (500, 200), (480, 330), 10)

    def scene(ok):
        g = room("#F6E3C6" if ok else "#6E6A80", "#B98150" if ok else "#6B5A4A", 720)
        g += window_frame(700, 160, 180, 160, night=True)
        lamp = [path("M400 330 H560 L600 420 H360 Z", YELLOW if ok else "#B7AE9F"), circle(480, 430, 20, "#FFF1B0" if ok
                                                                                           else METAL, OUT, 5)]
        g += [rect(160, 620, 640, 30, WOOD, stroke=OUT), rect(180, 650, 30, 200, WOOD2), rect(750, 650, 30, 200, WOOD2)]
        g += [ellipse(360, 616, 60, 12, WHITE), ellipse(600, 616, 60, 12, WHITE), rect(460, 560, 40, 60, "#9ED9F0",
                                                                                        rx=6)]
        mood = "happy" if ok else "worry"
        if ok:
            g.append(poly([(380, 420), (580, 420), (780, 640), (180, 640)], "#FFF1B0", None, opacity=0.45))
            g += rope(curve, DARK, 5) + lamp
        else:
            g += moved(lamp, 0, 460)
        g += [rect(470, 40, 20, 24, DARK, rx=4)]
        g += person(250, 900, CORAL, SKINS[0], HAIRS[1], mood, hands=[(200, 800), (300, 700)], s=0.9, style="pony")
        g += person(700, 900, BLUE, SKINS[0], HAIRS[0], mood, hands=[(650, 700), (760, 800)], s=1.0)
        if ok:
            g += heart(480, 500, 0.7)
        else:
            g += bang(480, 200)
        return g
    return stage("Dinner in the dark", scene(False), scene(True), curve,
                 "The ceiling lamp fell on the floor! Draw its cord up to the ceiling.", "Light for dinner - tuck in!",
                 ("dining room at night", "lamp cord", "mum and daughter"), k=2)


# ---------------------------------------------------------------- 146
def s146():
    line_pts = [(480, 110), (480, 470)]

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += [rect(140, 60, 680, 900, "#D8D4CC"), rect(380, 100, 200, 860, "#8A8696")]
        for y in (300, 560, 820):
            g += [rect(140, y, 240, 20, "#B7AE9F", stroke=None), rect(580, y, 240, 20, "#B7AE9F", stroke=None)]
        for x, y in ((180, 160), (660, 160), (180, 420), (660, 420), (180, 680), (660, 680)):
            g.append(rect(x, y, 120, 100, "#DDEFF8", rx=6, sw=6))
        g += [circle(480, 100, 22, METAL, OUT, 6)]
        car_y = 470 if ok else 700
        lift = [rect(400, car_y, 160, 200, "#F2C14E", rx=10), rect(420, car_y + 20, 120, 150, "#FFF3D6", rx=6, sw=5)]
        lift += person(480, car_y + 170, BLUE, SKINS[1], HAIRS[0], "happy" if ok else "worry",
                       hands=[(450, car_y + 90), (510, car_y + 90)], s=0.5, marks=False)
        lift += [rect(420, car_y + 150, 120, 20, "#F2C14E", stroke=None)]
        g += lift
        g += [rect(380, car_y + 200, 200, 20, DARK)] if not ok else []
        mood = "happy" if ok else "worry"
        g += person(700, 540, PINK, SKINS[2], HAIRS[2], mood, hands=[(640, 440), (760, 440)], s=0.5, style="bun")
        if ok:
            g.append(line(*line_pts[0], *line_pts[1], OUT, 6))
            g += heart(620, 380, 0.6)
        else:
            g += bang(640, 360)
        return g
    return stage("Going up", scene(False), scene(True), line_pts,
                 "The lift has no cable and can't go up! Draw it from the pulley.", "Ding! Third floor, please.",
                 ("office block", "lift cable", "two office workers"))


# ---------------------------------------------------------------- 147
def s147():
    curve = chain(cubic((560, 250), (600, 400), (460, 450), (480, 560), 10),
                  cubic((480, 560), (500, 660), (600, 660), (600, 720), 8))

    def copter():
        g = [ellipse(560, 200, 140, 60, RED), rect(660, 180, 200, 24, RED, rx=10), rect(840, 150, 30, 60, RED, rx=8)]
        g += [ellipse(520, 190, 50, 30, "#9FD4EA")]
        g += [line(400, 130, 720, 130, OUT, 10), line(560, 130, 560, 146, OUT, 10)]
        g += [rect(540, 240, 40, 20, DARK, rx=6)]
        return g

    def scene(ok):
        g = [rect(0, 0, 960, 960, SKY, stroke=None)]
        g += cloud(200, 320) + cloud(820, 420, 0.7)
        g.append(path("M0 960 V640 L160 520 L300 600 L420 760 L560 720 L760 740 L960 620 V960 Z", "#9A9590"))
        g.append(path("M520 760 H720 L700 800 H540 Z", "#B7AE9F"))
        g += copter()
        mood = "happy" if ok else "worry"
        g += person(620, 760, ORANGE, SKINS[0], HAIRS[1], mood, hands=[(580, 640), (660, 640)], s=0.6, style="pony")
        g += [rect(590, 660, 60, 70, "#6C8FC7", rx=10)]
        if ok:
            g += rope(curve, YELLOW, 6) + [path("M600 720 v20 q0 10 -10 10", "none", OUT, 6)]
            g += heart(700, 560, 0.8) + sparkle(380, 400)
        else:
            g += bang(700, 560) + [path("M760 700 l20 -10 M770 730 l24 0", "none", OUT, 6)]
        return g
    return stage("Mountain rescue", scene(False), scene(True), curve,
                 "The hiker is stuck on the ledge! Draw the winch line down from the helicopter.",
                 "Hold on tight - up you go!", ("mountain ledge", "winch line", "helicopter and hiker"), k=6)


# ---------------------------------------------------------------- 148
def s148():
    ribbon = chain(cubic((396, 450), (300, 340), (200, 520), (300, 600), 10),
                   cubic((300, 600), (400, 680), (260, 800), (380, 840), 8),
                   cubic((380, 840), (480, 870), (560, 800), (600, 760), 6))

    def scene(ok):
        g = room("#E9E3F6", "#8EC5E8", 700)
        g += [rect(0, 700, 960, 260, "#8EC5E8", stroke=None), rect(120, 740, 720, 180, "none", WHITE, 8)]
        for x in range(60, 960, 110):
            g += [circle(x, 200, 30, ["#F7D2AE", "#E6AE83", "#B8805A"][x // 110 % 3])]
            g += face(x, 202, "happy" if ok else "worry", 0.5, blush=False)
        g += [rect(0, 230, 960, 30, "#6F6A80", stroke=None)]
        mood = "happy" if ok else "worry"
        g += person(560, 800, PINK, SKINS[2], HAIRS[2], mood, hands=[(420, 470), (680, 560)], s=1.0, style="bun")
        g += limb([(420, 470), (396, 450)], WOOD, 8)
        if ok:
            g += [pline(ribbon, OUT, 22), pline(ribbon, RED, 12)]
            g += stars([(760, 380), (200, 360)], 18)
        else:
            g += [path("M760 860 q40 -20 80 0 q40 20 80 0", "none", RED, 10)]
            g += bang(720, 380)
        return g
    return stage("Ribbon dance", scene(False), scene(True), ribbon,
                 "The gymnast's stick has lost its ribbon! Draw a long, swirly one.", "Twirl, swirl - a perfect ten!",
                 ("gym hall", "ribbon", "gymnast"), k=8)


# ---------------------------------------------------------------- 149
def s149():
    lasso = chain([(280, 560)], quad((420, 520), (560, 640), (612, 730), 6),
                  arc(656, 730, 44, 60, 180, 540, 18))

    def scene(ok):
        g = desert(720)
        g += sun(860, 120, 36) + cloud(300, 140, 0.6)
        g += [rect(600, 600, 30, 120, "#6FAE5A", rx=14)] if False else []
        for x in (60, 840):
            g += [rect(x, 520, 40, 200, "#6FAE5A", rx=20), rect(x - 40, 580, 40, 20, "#6FAE5A", rx=10)]
        mood = "happy" if ok else "worry"
        g += horse(220, 880, "#C9925E", "#6B4A34", mood, 0.7, 1)
        g += person(220, 700, YELLOW, SKINS[1], HAIRS[3], mood, hands=[(180, 620), (280, 560)], s=0.7, sit=1,
                    style="pony")
        g += hat("cowboy", 220, 700, 0.7)
        g += cow(600, 840, mood, 0.7, facing=1)
        if ok:
            g += rope(lasso, ROPE, 6)
            g += heart(520, 460, 0.8)
        else:
            g += [path("M440 800 h-60 M440 830 h-50", "none", OUT, 6)]
            g += bang(640, 420)
        return g
    return stage("Round up", scene(False), scene(True), lasso,
                 "The calf is running off! Draw the cowgirl's lasso round its head.", "Gotcha! Back to the herd.",
                 ("prairie", "lasso", "cowgirl and calf"), k=6)


STAGES = {125: s125, 126: s126, 127: s127, 128: s128, 129: s129, 130: s130, 131: s131, 132: s132, 133: s133,
          134: s134, 135: s135, 136: s136, 137: s137, 138: s138, 139: s139, 140: s140, 141: s141, 142: s142,
          143: s143, 144: s144, 145: s145, 146: s146, 147: s147, 148: s148, 149: s149}
