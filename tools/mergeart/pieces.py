"""Boxes, workers, the castle and its grounds, the cash chest, lock covers, ground tiles, icons."""
import math

import families_land as land
import families_sea as sea
from ink import *  # noqa: F401,F403

# The colour each family's box and worker wear.
KIND_COLOURS = {
    "Bag": sea.BAG, "Shell": sea.SHELL_PINK, "Fishing": sea.FISH, "Explore": TEAL,
    "Object5": land.LEAF, "Object6": land.ICING, "Object7": land.GEM, "Object8": land.HONEY,
    "Object9": land.CHINA,
}
KIND_EMBLEMS = {
    "Bag": sea.bag_1, "Shell": sea.shell_1, "Fishing": sea.fish_1, "Explore": sea.boat_1,
    "Object5": land.flower_1, "Object6": land.cake_1, "Object7": land.gem_1, "Object8": land.honey_1,
    "Object9": land.tea_1,
}


# ==================================================================== boxes

def box_shape(p, body, lid, ribbon=GOLD, open_lid=False):
    """The common box: a body, a lid, a ribbon and a bow; returns the badge centre."""
    p.shadow(128, 232, 100)
    if open_lid:
        with p.at(128, 66, 1.0, rotate=-14, origin=(128, 100)):
            p.rect(26, 80, 204, 40, lid, rx=12)
            p.rect(116, 80, 24, 40, ribbon, sw=SW_FINE)
    p.rect(38, 108, 180, 124, body, rx=14)
    p.rect(184, 112, 32, 118, shade(body, 0.12), sw=0)
    p.rect(38, 108, 180, 124, "none", rx=14)
    p.rect(116, 108, 24, 124, ribbon, sw=SW_FINE)
    if not open_lid:
        p.rect(26, 84, 204, 40, lid, rx=12)
        p.rect(26, 110, 204, 14, shade(lid, 0.12), rx=6, sw=0)
        p.rect(26, 84, 204, 40, "none", rx=12)
        p.rect(116, 84, 24, 40, ribbon, sw=SW_FINE)
        p.path("M128 86 C108 52 78 56 86 74 C92 88 116 88 128 86 C140 88 164 88 170 74 C178 56 148 52 128 86 Z",
               ribbon)
        p.circle(128, 84, 10, shade(ribbon, 0.1), INK, SW_FINE)
    p.shine("M50 210 Q46 170 52 132 Q58 170 58 212 Z", 0.6)
    return 128, 172


def kind_box(p, kind):
    col = KIND_COLOURS[kind]
    cx, cy = box_shape(p, tint(col, 0.35), col)
    p.circle(cx, cy, 44, CREAM)
    with p.small(cx, cy - 46 * 0.62, 0.62, weight=0.55):
        KIND_EMBLEMS[kind](p)


def box_plain(p):
    """A plain gift box, for a box whose kind is not shown."""
    cx, cy = box_shape(p, tint(WOOD, 0.35), WOOD)
    p.circle(cx, cy, 40, CREAM)
    p.star(cx, cy, 26, YELLOW, sw=SW_FINE)


def box_ad(p):
    """An ad box: locked until a video is watched, marked with a play screen."""
    cx, cy = box_shape(p, tint(PURPLE, 0.3), PURPLE)
    p.rect(cx - 46, cy - 32, 92, 66, CORAL, rx=16)
    p.path("M%d %d L%d %d L%d %d Z" % (cx - 12, cy - 16, cx + 20, cy + 1, cx - 12, cy + 18), WHITE, INK, SW_FINE)
    p.sparkle(222, 66, 14)
    p.sparkle(32, 70, 10)


def box_ad_open(p):
    """An ad box after its video: the lid lifts and light pours out (its objects come out at level 2)."""
    for i in range(7):
        a = math.radians(-160 + i * 23.3)
        x1, y1 = 128 + 130 * math.cos(a - 0.09), 118 + 130 * math.sin(a - 0.09)
        x2, y2 = 128 + 130 * math.cos(a + 0.09), 118 + 130 * math.sin(a + 0.09)
        p.path("M128 118 L%s %s L%s %s Z" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2)), YELLOW, None, opacity=0.55)
    p.ellipse(128, 112, 86, 20, p.radial([(0, WHITE), (0.6, "#FFF3C4"), (1, YELLOW, 0)]), None)
    cx, cy = box_shape(p, tint(PURPLE, 0.3), PURPLE, open_lid=True)
    p.star(cx, cy, 36, YELLOW, sw=SW_FINE)
    p.star(cx, cy, 16, WHITE, sw=0)
    p.sparkle(42, 64, 14, WHITE)
    p.sparkle(214, 56, 12, WHITE)


# ==================================================================== workers

def worker(p, cx=128, base=232, suit=BLUE, pose="idle", hat=YELLOW, emblem=None, tool=True, star=False):
    """A small builder in a hard hat and overalls, feet on `base`."""
    p.shadow(cx, base, 52)
    legs = {"idle": ((-18, 0), (18, 0)), "walk_1": ((-34, -12), (24, 0)), "walk_2": ((-24, 0), (34, -12)),
            "work": ((-20, 0), (20, 0)), "wave": ((-18, 0), (18, 0))}[pose]
    hip = base - 50
    for dx, lift in legs:
        p.tube("M%d %d L%d %d" % (cx + dx * 0.6, hip, cx + dx, base - 14 + lift), suit, 20, SW)
        p.ellipse(cx + dx + (4 if dx > 0 else -4), base - 10 + lift, 18, 11, CHOC, INK, SW_FINE)
    # arms beside the body
    sh = base - 110
    hands = {"idle": ((-44, 52), (44, 52)), "walk_1": ((-36, 58), (46, 34)), "walk_2": ((-46, 34), (36, 58)),
             "work": ((-44, 52), (40, -30)), "wave": ((-44, 52), (54, -22))}[pose]
    for i, (dx, dy) in enumerate(hands):
        sx = cx + (-26 if i == 0 else 26)
        hx, hy = cx + dx, sh + dy
        p.tube("M%d %d L%d %d" % (sx, sh + 8, hx, hy), WHITE, 16, SW)
        p.circle(hx, hy, 11, SKIN, INK, SW_FINE)
        if pose == "work" and i == 1 and tool:
            p.tube("M%d %d L%d %d" % (hx - 10, hy + 14, hx + 22, hy - 30), WOOD2, 7, 6)
            with p.at(hx + 22, hy - 34, 1.0, rotate=36, origin=(0, 0)):
                p.rect(-24, -11, 48, 22, SILVER, rx=5, sw=SW_FINE)
    # body
    p.rect(cx - 34, sh - 6, 68, 76, WHITE, rx=24)
    p.path("M%d %d L%d %d L%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        cx - 30, sh + 18, cx + 30, sh + 18, cx + 34, sh + 52, cx + 34, sh + 76, cx + 10, sh + 76,
        cx - 10, sh + 76, cx - 34, sh + 76, cx - 34, sh + 52), suit)
    p.rect(cx - 20, sh + 8, 40, 30, suit, rx=8)
    for sx in (-1, 1):
        p.curve("M%d %d L%d %d" % (cx + sx * 16, sh + 10, cx + sx * 24, sh - 4), shade(suit, 0.3), 7)
        p.circle(cx + sx * 14, sh + 14, 4, GOLD, INK, 3)
    if emblem:
        p.circle(cx, sh + 30, 15, CREAM, INK, 4)
        with p.small(cx, sh + 30 - 52 * 0.2, 0.2, weight=0.45):
            emblem(p)
    elif star:
        p.star(cx, sh + 28, 13, YELLOW, sw=4)
    else:
        p.rect(cx - 10, sh + 20, 20, 14, shade(suit, 0.1), rx=4, sw=4)
    # head
    hy = sh - 44
    p.circle(cx, hy, 42, SKIN)
    for sx in (-1, 1):
        p.circle(cx + sx * 15, hy + 6, 5, INK, None)
        p.ellipse(cx + sx * 26, hy + 18, 8, 5, "#F4A0A0", None, opacity=0.8)
    p.curve("M%d %d Q%d %d %d %d" % (cx - 10, hy + 20, cx, hy + 28, cx + 10, hy + 20), INK, 5)
    # hard hat
    p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        cx - 40, hy - 10, cx - 40, hy - 58, cx, hy - 58, cx + 40, hy - 58, cx + 40, hy - 10), hat)
    p.rect(cx - 50, hy - 16, 100, 14, shade(hat, 0.1), rx=7)
    p.rect(cx - 6, hy - 58, 12, 44, tint(hat, 0.4), rx=5, sw=0)
    if star:
        p.star(cx + 22, hy - 36, 10, WHITE, sw=4)
    p.shine("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        cx - 28, hy - 24, cx - 26, hy - 48, cx - 10, hy - 52, cx - 18, hy - 40, cx - 20, hy - 24))


def worker_idle(p):
    """Worker figure, standing (the walking figures' rest pose)."""
    worker(p)


def worker_walk_1(p):
    """Worker figure, walking: first step."""
    worker(p, pose="walk_1")


def worker_walk_2(p):
    """Worker figure, walking: second step."""
    worker(p, pose="walk_2")


def worker_work(p):
    """Worker figure at work, hammer raised."""
    worker(p, pose="work")


def worker_permanent(p):
    """The permanent worker: purple overalls, a golden hat with a star."""
    worker(p, suit=PURPLE, hat=GOLD, star=True)


def worker_for(p, kind):
    worker(p, suit=KIND_COLOURS[kind], emblem=KIND_EMBLEMS[kind])


def worker_object(p):
    """The Worker object on the board: a builder waving beside a toolbox."""
    worker(p, cx=112, suit=BLUE, pose="wave")
    p.rect(160, 180, 80, 52, RED, rx=8)
    p.rect(160, 180, 80, 14, shade(RED, 0.15), rx=6, sw=SW_FINE)
    p.tube("M182 180 Q182 160 200 160 Q218 160 218 180", SILVER, 6, 6)
    p.rect(192, 196, 16, 10, SILVER, rx=3, sw=4)
    p.sparkle(42, 50, 12)


# ==================================================================== castle and its grounds

def castle(p):
    """The stage's castle: pink-roofed towers round a gatehouse, flags flying."""
    p.shadow(128, 240, 112, 10)
    with p.at(128, 240, 0.8, origin=(128, 240)):
        castle_body(p)


def castle_body(p):
    wall = CREAM
    # back towers
    for x, top in ((56, 70), (200, 70)):
        p.rect(x - 26, top, 52, 166, wall)
        p.rect(x + 10, top + 4, 14, 160, shade(wall, 0.08), sw=0)
        p.path("M%d %d L%d %d L%d %d Z" % (x - 34, top + 4, x, top - 56, x + 34, top + 4), ROSE)
        p.path("M%d %d L%d %d L%d %d Z" % (x, top - 56, x + 34, top + 4, x + 14, top + 4), shade(ROSE, 0.15), None)
        p.path("M%d %d L%d %d L%d %d Z" % (x - 34, top + 4, x, top - 56, x + 34, top + 4), "none")
        p.curve("M%d %d L%d %d" % (x, top - 56, x, top - 78), INK, 5)
        p.path("M%d %d L%d %d L%d %d Z" % (x, top - 78, x + 22, top - 70, x, top - 62), YELLOW, INK, SW_FINE)
        p.path("M%d %d L%d %d Q%d %d %d %d L%d %d Z" % (x - 10, top + 54, x - 10, top + 38, x, top + 22,
               x + 10, top + 38, x + 10, top + 54), SKY, INK, SW_FINE)
    # keep
    p.rect(84, 56, 88, 180, wall)
    p.path("M76 60 L128 -2 L180 60 Z", ROSE)
    p.path("M128 -2 L180 60 L156 60 Z", shade(ROSE, 0.15), None)
    p.path("M76 60 L128 -2 L180 60 Z", "none")
    p.circle(128, 100, 16, SKY)
    p.curve("M112 100 L144 100 M128 84 L128 116", INK, 4)
    # front wall with battlements
    p.path("M16 236 L16 150 L36 150 L36 136 L56 136 L56 150 L76 150 L76 136 L96 136 L96 150 L160 150 "
           "L160 136 L180 136 L180 150 L200 150 L200 136 L220 136 L220 150 L240 150 L240 236 Z", STONE)
    for y in (178, 206):
        p.curve("M24 %d L232 %d" % (y, y), shade(STONE, 0.25), 4)
    for x, y in ((44, 164), (92, 192), (176, 164), (208, 192), (60, 220), (196, 220)):
        p.curve("M%d %d L%d %d" % (x, y, x, y + 14), shade(STONE, 0.25), 4)
    # gate
    p.path("M96 236 L96 184 Q96 150 128 150 Q160 150 160 184 L160 236 Z", WOOD)
    for x in (112, 128, 144):
        p.curve("M%d 160 L%d 232" % (x, x), WOOD2, 4)
    p.path("M96 184 Q96 150 128 150 Q160 150 160 184", "none", GOLD, 6)
    p.sparkle(244, 30, 14)


def castle_around(p):
    """Castle grounds: a cobbled courtyard with a low wall and a clipped hedge (no objects go here)."""
    p.rect(0, 0, 256, 256, STONE, stroke=None)
    for row in range(5):
        for col in range(5):
            x = col * 56 + (28 if row % 2 else 0) - 20
            y = row * 56 - 6
            p.rect(x + 4, y + 4, 48, 48, tint(STONE, 0.25), rx=14, stroke=shade(STONE, 0.25), sw=4)
    p.rect(0, 96, 256, 92, shade(STONE, 0.08), stroke=None)
    for x in range(0, 256, 64):
        p.rect(x + 2, 72, 60, 40, tint(STONE, 0.1), rx=6)
        p.rect(x + 2, 108, 60, 52, STONE, rx=6)
    for cx in (64, 192):
        p.circle(cx, 196, 40, GREEN)
        p.circle(cx + 14, 208, 22, shade(GREEN, 0.1), None)
        p.circle(cx - 12, 184, 6, ROSE, INK, 4)


def windmill(p):
    """A stage goal: a windmill with sails."""
    p.shadow(128, 240, 110, 10)
    p.path("M70 236 L96 100 L160 100 L186 236 Z", CREAM)
    p.path("M146 106 L160 100 L186 236 L164 236 Z", shade(CREAM, 0.1), None)
    p.path("M70 236 L96 100 L160 100 L186 236 Z", "none")
    p.path("M84 106 Q128 44 172 106 Z", RED)
    p.path("M110 236 L110 196 Q110 176 128 176 Q146 176 146 196 L146 236 Z", WOOD)
    p.circle(128, 146, 14, SKY)
    with p.at(128, 96, 1.0, rotate=30, origin=(0, 0)):
        for a in range(4):
            with p.at(0, 0, 1.0, rotate=a * 90, origin=(0, 0)):
                p.rect(-5, -84, 10, 80, WOOD2, rx=4, sw=SW_FINE)
                p.rect(5, -82, 26, 60, WHITE, rx=4, sw=SW_FINE)
                p.curve("M5 -62 L31 -62 M5 -42 L31 -42 M18 -82 L18 -22", shade(WHITE, 0.3), 3)
        p.circle(0, 0, 12, GOLD)


def clock_tower(p):
    """A stage goal: a town clock tower with a bell."""
    p.shadow(128, 240, 100, 10)
    with p.at(128, 238, 0.88, origin=(128, 238)):
        clock_tower_body(p)


def clock_tower_body(p):
    p.rect(78, 90, 100, 146, CREAM)
    p.rect(148, 94, 28, 140, shade(CREAM, 0.08), sw=0)
    p.rect(70, 80, 116, 18, STONE, rx=6)
    p.rect(88, 30, 80, 54, CREAM)
    p.path("M96 46 Q96 36 128 36 Q160 36 160 46 L160 80 L96 80 Z", "#5C3A2A", None)
    p.path("M118 44 Q118 34 128 34 Q138 34 138 44 L142 70 L114 70 Z", GOLD, INK, SW_FINE)
    p.path("M76 34 L128 -8 L180 34 Z", NAVY)
    p.curve("M128 -8 L128 -22", INK, 5)
    p.circle(128, -24, 6, GOLD, INK, SW_FINE)
    p.circle(128, 136, 34, WHITE)
    for i in range(12):
        a = math.radians(i * 30)
        p.line(128 + 26 * math.cos(a), 136 + 26 * math.sin(a), 128 + 30 * math.cos(a), 136 + 30 * math.sin(a),
               INK, 4)
    p.line(128, 136, 128, 114, INK, 6)
    p.line(128, 136, 144, 144, INK, 6)
    p.path("M106 236 L106 196 Q106 176 128 176 Q150 176 150 196 L150 236 Z", WOOD)
    p.rect(30, 220, 196, 16, STONE, rx=6)


def palace(p):
    """A stage goal: a domed palace with two minaret towers."""
    p.shadow(128, 240, 118, 10)
    for x in (34, 222):
        p.rect(x - 14, 70, 28, 166, CREAM)
        p.path("M%d 74 Q%d 40 %d 26 Q%d 40 %d 74 Z" % (x - 20, x - 20, x, x + 20, x + 20), TEAL)
        p.circle(x, 110, 8, SKY, INK, SW_FINE)
    p.rect(52, 130, 152, 106, CREAM)
    p.path("M64 134 Q58 56 128 34 Q198 56 192 134 Z", GOLD)
    p.path("M128 34 Q198 56 192 134 L168 134 Q176 70 128 34 Z", shade(GOLD, 0.12), None)
    p.path("M64 134 Q58 56 128 34 Q198 56 192 134 Z", "none")
    p.curve("M128 34 L128 12", INK, 5)
    p.circle(128, 10, 7, GOLD, INK, SW_FINE)
    p.rect(48, 126, 160, 16, tint(TEAL, 0.2), rx=6)
    for x in (80, 176):
        p.path("M%d 200 L%d 170 Q%d 156 %d 156 Q%d 156 %d 170 L%d 200 Z" % (
            x - 12, x - 12, x - 12, x, x + 12, x + 12, x + 12), SKY, INK, SW_FINE)
    p.path("M104 236 L104 184 Q104 160 128 156 Q152 160 152 184 L152 236 Z", ROSE)


# ==================================================================== cash chest

def chest(p, opened):
    p.shadow(128, 232, 104)
    if opened:
        for i in range(5):
            a = math.radians(-150 + i * 30)
            p.path("M128 120 L%s %s L%s %s Z" % (
                fmt(128 + 140 * math.cos(a - 0.1)), fmt(120 + 140 * math.sin(a - 0.1)),
                fmt(128 + 140 * math.cos(a + 0.1)), fmt(120 + 140 * math.sin(a + 0.1))), YELLOW, None,
                opacity=0.5)
        p.path("M34 104 L46 40 Q128 20 210 40 L222 104 Z", WOOD)
        p.path("M50 96 L58 52 Q128 36 198 52 L206 96 Z", shade(WOOD, 0.35), None)
        for i, (x, y, r) in enumerate(((70, 108, -16), (104, 94, 8), (140, 98, -6), (176, 104, 14),
                                       (122, 80, -2))):
            with p.at(x, y, 1.0, rotate=r, origin=(0, 0)):
                note(p, 0, 0, 1.0)
    p.path("M28 118 L228 118 L222 228 Q222 234 214 234 L42 234 Q34 234 34 228 Z", WOOD)
    p.rect(190, 122, 32, 108, shade(WOOD, 0.14), sw=0)
    p.path("M28 118 L228 118 L222 228 Q222 234 214 234 L42 234 Q34 234 34 228 Z", "none")
    for x in (56, 200):
        p.rect(x - 12, 118, 24, 116, CASH, sw=SW_FINE)
    if not opened:
        p.path("M24 122 L24 86 Q24 40 128 40 Q232 40 232 86 L232 122 Z", WOOD)
        p.path("M196 50 Q232 60 232 86 L232 122 L204 122 Z", shade(WOOD, 0.14), None)
        p.path("M24 122 L24 86 Q24 40 128 40 Q232 40 232 86 L232 122 Z", "none")
        for x in (56, 200):
            p.path("M%d 122 L%d %d Q%d %d %d %d L%d 122 Z" % (
                x - 12, x - 12, 60 if x < 128 else 60, x, 46, x + 12, 58, x + 12), CASH, INK, SW_FINE)
    p.rect(24, 112, 208, 18, CASH_DARK, rx=6)
    p.rect(104, 104, 48, 56, GOLD, rx=10)
    p.circle(128, 126, 8, INK, None)
    p.path("M124 128 L132 128 L134 146 L122 146 Z", INK, None)
    if opened:
        p.sparkle(40, 40, 14, WHITE)
        p.sparkle(220, 34, 12, WHITE)
    else:
        p.sparkle(222, 30, 13)
    p.rect(86, 176, 84, 40, CASH_LIGHT, rx=8, sw=SW_FINE)
    p.circle(128, 196, 12, CASH, INK, 4)


def note(p, x, y, s=1.0):
    """A green banknote centred on (x, y)."""
    p.rect(x - 34 * s, y - 20 * s, 68 * s, 40 * s, CASH, rx=6 * s)
    p.rect(x - 26 * s, y - 12 * s, 52 * s, 24 * s, "none", rx=4 * s, stroke=CASH_LIGHT, sw=4)
    p.circle(x, y, 8 * s, CASH_LIGHT, None)


def cash_chest(p):
    """A cash chest, shut: opened with merge cash, it then pops objects."""
    chest(p, False)


def cash_chest_open(p):
    """A cash chest, opened, banknotes showing."""
    chest(p, True)


# ==================================================================== lock covers

def cloud_shape(p, cx, cy, w, fill, edge, shadow):
    """A cartoon cloud of four puffs on a flat base, `w` wide, centred on (cx, cy)."""
    k = w / 160
    d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(
        fmt(float(v)) for v in (
            cx - 70 * k, cy + 24 * k, cx - 92 * k, cy - 4 * k, cx - 56 * k, cy - 10 * k,
            cx - 52 * k, cy - 50 * k, cx - 10 * k, cy - 38 * k, cx + 10 * k, cy - 74 * k, cx + 44 * k,
            cy - 30 * k, cx + 88 * k, cy - 34 * k, cx + 74 * k, cy + 24 * k, cx, cy + 34 * k,
            cx - 70 * k, cy + 24 * k)))
    with p.at(0, 8 * k, 1.0, origin=(0, 0)):
        p.path(d, shadow, None)
    p.path(d, fill, edge, 5)


def lock_cover(p):
    """The cover of a locked board area: a soft fog with drifting clouds; it tiles cell to cell."""
    fog = "#E9E4F5"
    p.rect(0, 0, 256, 256, fog, stroke=None)
    # clouds cut by an edge reappear on the opposite edge, so neighbouring cells join up
    for cx, cy, w in ((116, 112, 150), (256, 214, 96), (0, 214, 96), (214, 0, 70), (214, 256, 70)):
        cloud_shape(p, cx, cy, w, "#FCFBFF", "#CDC4E2", "#D9D1EC")
    for x, y in ((40, 40), (196, 130), (60, 176)):
        p.circle(x, y, 4, WHITE, None, opacity=0.9)


def lock_badge(p):
    """The padlock shown on a locked area; the level it needs is written on its round plate."""
    p.shadow(128, 236, 70)
    p.tube("M74 114 L74 80 Q74 26 128 26 Q182 26 182 80 L182 114", SILVER, 14)
    p.rect(38, 104, 180, 128, GOLD, rx=30)
    p.path("M186 108 Q214 112 214 140 L214 204 Q214 228 188 230 Z", GOLD_DARK, None)
    p.rect(38, 104, 180, 128, "none", rx=30)
    p.circle(128, 168, 44, CREAM)
    p.shine("M54 200 Q50 160 58 128 Q64 166 64 204 Z", 0.7)


def lock_open(p):
    """A lock ready to open: the shackle springs up and the lock glows."""
    p.circle(128, 140, 112, p.radial([(0, "#FFF6CF"), (0.7, "#FFF6CF", 0.6), (1, "#FFF6CF", 0)]), None)
    p.shadow(128, 236, 70)
    p.tube("M74 116 L74 56 Q74 6 128 6 Q182 6 182 56 L182 70", SILVER, 14)
    p.rect(38, 104, 180, 128, GOLD, rx=30)
    p.path("M186 108 Q214 112 214 140 L214 204 Q214 228 188 230 Z", GOLD_DARK, None)
    p.rect(38, 104, 180, 128, "none", rx=30)
    p.circle(128, 160, 12, INK, None)
    p.path("M122 164 L134 164 L137 192 L119 192 Z", INK, None)
    p.sparkle(30, 80, 16, WHITE)
    p.sparkle(226, 110, 13, WHITE)
    p.sparkle(214, 30, 10, WHITE)


# ==================================================================== ground tiles

def tufts(p, spots, col):
    for x, y in spots:
        p.curve("M%d %d L%d %d M%d %d L%d %d M%d %d L%d %d" % (
            x - 8, y, x - 12, y - 12, x, y, x, y - 16, x + 8, y, x + 12, y - 12), col, 5)


def ground_plain(p):
    """Ground 0, plain ground: the board's checker colour shows through; a few grass tufts."""
    tufts(p, ((56, 70), (190, 196)), "#7FB86A")


def waves(p, col):
    for x, y in ((40, 60), (150, 40), (96, 130), (200, 150), (50, 210), (164, 232)):
        p.curve("M%d %d Q%d %d %d %d Q%d %d %d %d" % (x - 22, y, x - 11, y - 9, x, y, x + 11, y - 9, x + 22, y),
                col, 6)


def ground_water(p):
    """Ground 1, water: no object stands on it; it can be bought and turned into land."""
    p.rect(0, 0, 256, 256, WATER, stroke=None)
    p.rect(0, 0, 256, 256, WATER2, stroke=None, opacity=0.35)
    waves(p, tint(WATER, 0.6))


def ground_lily(p):
    """Ground 2, water with a lily pad: like water, a variety for the eye."""
    ground_water(p)
    p.path("M128 132 L186 112 A64 46 0 1 1 166 96 Z", GREEN, INK, SW_FINE)
    p.curve("M128 132 L96 110 M128 132 L110 170 M128 132 L160 166", shade(GREEN, 0.25), 4)
    land.daisy(p, 96, 142, 24, PINK, YELLOW, 6)


def ground_land(p):
    """Ground 3, land: a water cell that was bought, fresh grass with flowers."""
    p.rect(0, 0, 256, 256, GRASS, stroke=None)
    for x, y, r in ((60, 80, 34), (190, 60, 28), (170, 190, 40), (60, 200, 26)):
        p.circle(x, y, r, GRASS2, None, opacity=0.7)
    tufts(p, ((48, 120), (150, 96), (206, 150), (100, 220)), shade(GRASS, 0.25))
    for x, y, col in ((92, 64, WHITE), (200, 210, YELLOW), (40, 170, PINK), (176, 46, WHITE)):
        for k in range(5):
            a = math.radians(k * 72 - 90)
            p.circle(x + 8 * math.cos(a), y + 8 * math.sin(a), 6, col, None)
        p.circle(x, y, 5, ORANGE if col != YELLOW else RED, None)


def ground_sand(p):
    """Ground 4, sand: a beach cell, objects may stand on it."""
    p.rect(0, 0, 256, 256, SAND, stroke=None)
    for x, y in ((40, 50), (120, 30), (210, 70), (70, 140), (170, 120), (220, 200), (110, 210), (30, 230)):
        p.circle(x, y, 5, SAND2, None)
    p.star(176, 190, 20, ORANGE, 0.5, sw=SW_FINE, rot=-70)
    with p.small(70, 70, 0.3, weight=0.5):
        sea.shell_1(p)


def ground_tree(p):
    """Ground 5, a tree: a cell that stays planted (no object stands on it)."""
    tufts(p, ((40, 230), (220, 224)), "#7FB86A")
    p.shadow(128, 226, 60)
    p.rect(114, 160, 28, 66, WOOD2, rx=8)
    for x, y, r in ((92, 120, 48), (164, 120, 48), (128, 78, 56)):
        p.circle(x, y, r, LEAF)
    p.circle(150, 140, 30, shade(LEAF, 0.12), None)
    for x, y in ((96, 98), (150, 70), (170, 124), (110, 140)):
        p.circle(x, y, 8, RED, INK, 4)
    p.shine("M88 70 Q100 42 128 34 Q106 54 102 76 Z", 0.5)


def ground_path(p):
    """Ground 6, a cobbled path: objects may stand on it."""
    p.rect(0, 0, 256, 256, "#E3D6BE", stroke=None)
    stones = [(40, 40, 30), (110, 30, 26), (190, 44, 34), (60, 120, 32), (140, 108, 30), (216, 128, 28),
              (32, 200, 28), (112, 190, 34), (196, 210, 30), (256, 40, 26), (0, 128, 26), (128, 256, 20)]
    for x, y, r in stones:
        p.ellipse(x, y, r, r * 0.8, STONE, shade(STONE, 0.3), 4)
        p.ellipse(x - r * 0.2, y - r * 0.25, r * 0.35, r * 0.2, WHITE, None, opacity=0.5)


def ground_rock(p):
    """Ground 7, rocks: a boulder that blocks its cell."""
    tufts(p, ((36, 226), (226, 230)), "#7FB86A")
    p.shadow(128, 226, 92)
    p.path("M30 226 Q24 170 64 150 Q80 96 134 100 Q184 96 204 146 Q238 168 228 226 Z", STONE)
    p.path("M176 116 Q206 140 206 150 Q236 170 226 224 L186 224 Q210 176 176 116 Z", STONE2, None)
    p.path("M30 226 Q24 170 64 150 Q80 96 134 100 Q184 96 204 146 Q238 168 228 226 Z", "none")
    p.curve("M100 150 Q116 160 112 186 M160 160 L176 176", shade(STONE, 0.3), 5)
    p.shine("M66 164 Q84 120 120 112 Q94 136 86 168 Z", 0.6)
    p.circle(58, 220, 12, GREEN, INK, SW_FINE)


# ==================================================================== currency and experience icons

def icon_coin(p):
    """Merge coin: a gold coin stamped with a little house."""
    p.circle(128, 140, 104, GOLD_DARK)
    p.circle(128, 126, 104, GOLD)
    p.circle(128, 126, 78, "none", tint(GOLD, 0.4), 10)
    p.path("M84 130 L128 88 L172 130 L162 130 L162 170 L94 170 L94 130 Z", "#FFF1C2", INK, SW_FINE)
    p.path("M118 170 L118 146 Q118 138 128 138 Q138 138 138 146 L138 170 Z", GOLD_DARK, INK, 4)
    p.shine("M58 102 Q72 54 118 40 Q84 66 74 110 Z", 0.7)


# A dollar sign as one filled outline (64-unit design centred on 32, 31.5).
DOLLAR = ("M33.5 25.5 h-3 v1.6 c-2 .5-3 1.7-3 3.2 c0 1.9 1.6 2.6 3.6 3.1 c1.4 .3 2 .6 2 1.2 c0 .6-.7 1-1.8 1 "
          "c-1.2 0-2.3-.4-3.2-1.1 l-1.1 2 c.8 .6 2 1 3.5 1.2 v1.6 h3 v-1.7 c2-.5 3-1.8 3-3.3 c0-2-1.6-2.7-3.7-3.2 "
          "c-1.3-.3-1.9-.5-1.9-1.1 c0-.5 .6-.9 1.6-.9 c1 0 2 .3 2.8 .8 l1-2 c-.8-.5-1.7-.8-2.8-.9 z")


def icon_cash(p):
    """Merge cash: a bundle of green banknotes."""
    for i, (dy, rot) in enumerate(((40, -10), (0, 4))):
        with p.at(128, 126 + dy, 1.0, rotate=rot, origin=(0, 0)):
            p.rect(-104, -60, 208, 120, CASH_DARK if i == 0 else CASH, rx=16)
            p.rect(-84, -40, 168, 80, "none", rx=10, stroke=CASH_LIGHT, sw=7)
            p.circle(0, 0, 30, CASH_LIGHT, INK, SW_FINE)
            with p.at(0, 0, 3.2, origin=(32, 31.5)):
                p.path(DOLLAR, CASH_DARK, None)
            p.circle(-62, 0, 8, CASH_LIGHT, None)
            p.circle(62, 0, 8, CASH_LIGHT, None)
    with p.at(128, 126, 1.0, rotate=4, origin=(0, 0)):
        p.rect(-72, -66, 26, 132, GOLD, rx=3, sw=SW_FINE)


def icon_ticket(p):
    """Gift ticket: a pink ticket with notched ends and a gift on it."""
    with p.at(128, 128, 1.0, rotate=-12, origin=(128, 128)):
        d = ("M20 70 L236 70 L236 106 Q216 108 216 128 Q216 148 236 150 L236 186 L20 186 L20 150 "
             "Q40 148 40 128 Q40 108 20 106 Z")
        p.path(d, PINK)
        p.path("M172 70 L236 70 L236 106 Q216 108 216 128 Q216 148 236 150 L236 186 L172 186 Z",
               shade(PINK, 0.1), None)
        p.path(d, "none")
        p.curve("M172 80 L172 176", shade(PINK, 0.35), 5)
        p.rect(76, 112, 64, 52, CORAL, rx=6, sw=SW_FINE)
        p.rect(70, 100, 76, 18, tint(CORAL, 0.3), rx=5, sw=SW_FINE)
        p.rect(102, 100, 12, 64, YELLOW, sw=4)
        p.path("M108 100 C96 80 80 84 86 94 C90 100 102 100 108 100 C114 100 126 100 130 94 C136 84 120 80 108 100 Z",
               YELLOW, INK, 5)
        p.circle(196, 100, 6, WHITE, None, opacity=0.8)
        p.circle(196, 156, 6, WHITE, None, opacity=0.8)


def icon_exp(p):
    """Experience: a blue star token, the kind that flies to the level gauge."""
    p.star(128, 140, 112, NAVY, 0.5, sw=0, rot=-90)
    p.star(128, 128, 112, BLUE, 0.5)
    p.star(128, 130, 60, tint(BLUE, 0.5), 0.5, sw=0)
    p.shine("M86 96 Q96 74 112 66 Q104 86 100 102 Z", 0.9)
    p.sparkle(214, 48, 14, WHITE)


def icon_expert(p):
    """Experts: a prize rosette, purple ribbon tails under a gold scalloped medal with a star."""
    p.path("M92 150 L58 236 L86 226 L102 250 L128 168 Z", PURPLE)
    p.path("M164 150 L198 236 L170 226 L154 250 L128 168 Z", shade(PURPLE, 0.12))
    petals = []
    for i in range(32):
        a = math.pi * 2 * i / 32
        r = 92 if i % 2 == 0 else 80
        petals.append((128 + r * math.cos(a), 112 + r * math.sin(a)))
    p.poly(petals, LAVENDER)
    p.circle(128, 112, 64, GOLD)
    p.circle(128, 112, 50, "none", tint(GOLD, 0.4), 8)
    p.star(128, 114, 38, "#FFF1C2", 0.48, sw=SW_FINE)
    p.shine("M84 86 Q96 60 122 52 Q100 72 94 94 Z", 0.7)
    p.sparkle(214, 44, 14, WHITE)


# ==================================================================== everything else, by file name

PIECES = [
    ("Box/plain.svg", box_plain),
    ("Box/ad.svg", box_ad),
    ("Box/ad_open.svg", box_ad_open),
    ("Worker/0.svg", worker_object),
    ("Worker/idle.svg", worker_idle),
    ("Worker/walk_1.svg", worker_walk_1),
    ("Worker/walk_2.svg", worker_walk_2),
    ("Worker/work.svg", worker_work),
    ("Worker/permanent.svg", worker_permanent),
    ("Castle/0.svg", castle),
    ("Castle/goal_1.svg", windmill),
    ("Castle/goal_2.svg", clock_tower),
    ("Castle/goal_3.svg", palace),
    ("CastleAround/0.svg", castle_around),
    ("CashChest/0.svg", cash_chest),
    ("CashChest/open.svg", cash_chest_open),
    ("Lock/0.svg", lock_cover),
    ("Lock/badge.svg", lock_badge),
    ("Lock/open.svg", lock_open),
    ("Ground/0.svg", ground_plain),
    ("Ground/1.svg", ground_water),
    ("Ground/2.svg", ground_lily),
    ("Ground/3.svg", ground_land),
    ("Ground/4.svg", ground_sand),
    ("Ground/5.svg", ground_tree),
    ("Ground/6.svg", ground_path),
    ("Ground/7.svg", ground_rock),
    ("Icons/coin.svg", icon_coin),
    ("Icons/cash.svg", icon_cash),
    ("Icons/ticket.svg", icon_ticket),
    ("Icons/exp.svg", icon_exp),
    ("Icons/expert.svg", icon_expert),
]
