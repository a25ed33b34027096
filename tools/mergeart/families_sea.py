"""The first four merge families: bags, shells, fish and boats.

Each family is a list of six drawing functions, index = object level: 0 the source (a container
the objects pop out of), 1 to 4 the object growing bigger and richer, 5 the family's house.
All drawings stand on the ground line near y = 232 of the 256 canvas.
"""
import math

from ink import *  # noqa: F401,F403


# ==================================================================== Bag: pouches to backpacks

BAG = CORAL
BAG_DARK = RED
LEATHER = WOOD


def bag_1(p):
    """A small drawstring coin pouch."""
    p.shadow(128, 226, 46)
    body = "M110 142 C72 158 70 226 128 226 C186 226 184 158 146 142 Z"
    p.path(body, BAG)
    p.path("M160 156 C176 178 178 214 140 224 C170 222 184 200 176 174 Z", shade(BAG), None)
    p.path("M106 144 L100 120 L116 128 L128 112 L140 128 L156 120 L150 144 Z", BAG)
    p.rect(100, 136, 56, 14, YELLOW, rx=7)
    p.tube("M148 146 Q160 160 158 176", YELLOW, 5, 6)
    p.circle(158, 182, 7, GOLD)
    p.shine("M100 176 Q102 160 114 154 Q106 170 108 186 Z")


def bag_2(p):
    """A tote bag with a stitched pocket."""
    p.shadow(128, 228, 70)
    p.tube("M92 134 C90 74 166 74 164 134", LEATHER, 10)
    p.path("M62 130 L194 130 L204 226 L52 226 Z", BAG)
    p.path("M178 134 L194 134 L202 222 L186 222 Z", shade(BAG), None)
    p.rect(62, 124, 132, 18, BAG_DARK, rx=6)
    p.rect(92, 160, 72, 48, tint(BAG, 0.4), rx=10)
    p.curve("M100 170 L156 170", INK, 4)
    p.path("M128 196 C116 186 112 178 120 174 C124 172 128 176 128 178 C128 176 132 172 136 174 "
           "C144 178 140 186 128 196 Z", BAG_DARK, INK, 4)
    p.rect(82, 126, 14, 20, LEATHER, rx=4)
    p.rect(160, 126, 14, 20, LEATHER, rx=4)


def bag_3(p):
    """A handbag with a flap and a gold clasp."""
    p.shadow(128, 230, 86)
    p.tube("M80 118 C78 46 178 46 176 118", GOLD, 9)
    p.rect(42, 110, 172, 118, BAG, rx=30)
    p.path("M186 118 Q212 122 212 150 L212 198 Q212 222 188 226 Z", shade(BAG), None)
    p.path("M42 140 Q42 110 72 110 L184 110 Q214 110 214 140 L214 150 Q128 202 42 150 Z", BAG_DARK)
    p.curve("M58 150 Q128 188 198 150", tint(BAG_DARK, 0.35), 4)
    p.circle(128, 170, 15, GOLD)
    p.circle(128, 170, 6, GOLD_DARK, None)
    for x in (70, 186):
        p.circle(x, 122, 6, GOLD, INK, 4)
    p.shine("M58 196 Q56 176 66 166 Q64 184 70 204 Z")
    p.gleam(120, 164, 124, 162, 4)


def bag_4(p):
    """A big traveller's backpack with a bedroll, pockets and buckles."""
    p.shadow(128, 232, 94)
    p.tube("M98 64 C96 34 160 34 158 64", LEATHER, 10)
    # side pockets behind the body
    p.rect(26, 120, 40, 86, BAG_DARK, rx=16)
    p.rect(190, 120, 40, 86, BAG_DARK, rx=16)
    p.rect(48, 60, 160, 172, BAG, rx=42)
    p.path("M182 66 Q208 78 208 110 L208 196 Q208 228 178 232 Z", shade(BAG), None)
    # bedroll
    p.rect(44, 40, 168, 36, YELLOW, rx=18)
    p.circle(204, 58, 14, shade(YELLOW, 0.12), INK, SW_FINE)
    p.curve("M204 52 Q210 58 204 64", INK, 4)
    for x in (84, 172):
        p.rect(x - 7, 36, 14, 44, LEATHER, rx=5, sw=SW_FINE)
    # flap
    p.path("M56 78 L200 78 L200 118 Q200 140 178 140 L78 140 Q56 140 56 118 Z", LEATHER)
    p.path("M56 110 L200 110 L200 118 Q200 140 178 140 L78 140 Q56 140 56 118 Z", shade(LEATHER, 0.15), None)
    for x in (96, 160):
        p.rect(x - 8, 124, 16, 40, LEATHER, rx=5, sw=SW_FINE)
        p.rect(x - 11, 154, 22, 16, GOLD, rx=4, sw=SW_FINE)
    # front pocket
    p.rect(74, 170, 108, 50, tint(BAG, 0.35), rx=18)
    p.curve("M86 184 L170 184", INK, 4)
    p.star(128, 202, 11, YELLOW, sw=4)
    p.shine("M64 200 Q60 170 66 150 Q72 176 74 206 Z")


def bag_0(p):
    """A wicker sewing basket with a pouch, a roll of cloth and a spool peeking out."""
    p.shadow(128, 232, 96)
    # things peeking out of the basket
    p.path("M150 136 L176 58 Q180 46 192 50 Q204 56 200 68 L176 140 Z", PINK)
    p.ellipse(195, 59, 9, 12, shade(PINK), INK, SW_FINE)
    p.curve("M162 96 L186 104", tint(PINK, 0.5), 5)
    with p.small(88, 62, 0.7, rotate=-12):
        bag_1(p)
    p.rect(126, 94, 34, 42, PEACH, rx=6, sw=SW_FINE)
    p.curve("M130 106 L156 106 M130 118 L156 118", shade(PEACH, 0.3), 4)
    p.rect(121, 88, 44, 10, WOOD, rx=4, sw=SW_FINE)
    # basket
    p.path("M30 132 L226 132 L208 222 Q206 232 194 232 L62 232 Q50 232 48 222 Z", WOOD3)
    p.path("M196 136 L222 136 L206 222 Q204 230 194 230 L186 230 Z", shade(WOOD3, 0.15), None)
    for i in range(1, 6):
        x = 30 + i * 196 / 6
        p.curve("M%s 144 L%s 224" % (x, x - (x - 128) * 0.1), shade(WOOD3, 0.35), 5)
    for y in (168, 198):
        p.curve("M42 %d Q128 %d 214 %d" % (y, y + 8, y), shade(WOOD3, 0.35), 5)
    p.rect(22, 120, 212, 24, WOOD, rx=12)
    p.gleam(40, 128, 70, 128, 5, 0.6)
    p.sparkle(40, 70, 15)
    p.sparkle(222, 98, 10)


def bag_5(p):
    """The bag boutique: a shop with a striped awning, a handbag in the window and a sign."""
    p.shadow(128, 238, 116, 12)
    # walls and roof
    p.rect(30, 104, 196, 132, CREAM, rx=10)
    p.rect(190, 108, 34, 126, shade(CREAM, 0.08), sw=0)
    p.path("M18 110 L44 52 L212 52 L238 110 Z", BAG_DARK)
    p.path("M44 52 L212 52 L220 70 L36 70 Z", shade(BAG_DARK, 0.15), None)
    # sign on the roof
    p.rect(74, 14, 108, 58, WOOD3, rx=16)
    with p.small(128, 34, 0.4, weight=0.55):
        bag_3(p)
    # awning
    xs = [30 + i * 196 / 7 for i in range(8)]
    for i in range(7):
        col = WHITE if i % 2 else CORAL
        p.path("M%s 108 L%s 108 L%s 136 Q%s 150 %s 136 Z" % (
            xs[i], xs[i + 1], xs[i + 1], (xs[i] + xs[i + 1]) / 2, xs[i]), col)
    # window with a bag on show
    p.rect(44, 150, 92, 70, SKY, rx=10)
    p.path("M52 212 L82 158 L96 158 L66 212 Z", WHITE, None, opacity=0.7)
    with p.small(90, 176, 0.36, weight=0.55):
        bag_2(p)
    p.rect(40, 214, 100, 12, WOOD, rx=5, sw=SW_FINE)
    # door
    p.path("M152 236 L152 170 Q152 150 174 150 Q196 150 196 170 L196 236 Z", BAG)
    p.circle(186, 196, 5, GOLD, INK, 4)
    p.rect(146, 230, 56, 8, STONE, rx=3, sw=SW_FINE)


BAG_FAMILY = [bag_0, bag_1, bag_2, bag_3, bag_4, bag_5]


# ==================================================================== Shell: scallop to pearl clam

SHELL = PEACH
SHELL_PINK = PINK
SHELL_IN = ROSE


def fan(cx, cy, r, a0, a1, n, bump=0.12):
    """A scalloped fan (hinge at cx, cy) from angle a0 to a1 degrees: its outline and the points
    between the scallops (for the ribs)."""
    pts = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = "M%s %s L%s %s" % (fmt(float(cx)), fmt(float(cy)), fmt(float(pts[0][0])), fmt(float(pts[0][1])))
    for i in range(n):
        a = math.radians(a0 + (a1 - a0) * (i + 0.5) / n)
        rr = r * (1 + bump)
        c = (cx + rr * math.cos(a), cy + rr * math.sin(a))
        d += " Q%s %s %s %s" % (fmt(float(c[0])), fmt(float(c[1])), fmt(float(pts[i + 1][0])),
                                fmt(float(pts[i + 1][1])))
    return d + " Z", pts


def shell_1(p):
    """A small scallop shell."""
    p.shadow(128, 226, 50)
    d, edge = fan(128, 218, 72, -150, -30, 5)
    p.path(d, SHELL)
    d2, _ = fan(128, 218, 72, -66, -30, 2)
    p.path(d2, shade(SHELL, 0.12), None)
    for x, y in edge[1:-1]:
        p.curve("M128 214 L%s %s" % (fmt(128 + (x - 128) * 0.86), fmt(218 + (y - 218) * 0.86)),
                shade(SHELL, 0.35), 4)
    p.poly([(104, 228), (152, 228), (144, 208), (112, 208)], tint(SHELL, 0.2))
    p.shine("M86 180 Q92 160 108 152 Q98 168 96 184 Z")


def spiral(cx, cy, r, turns=2.2, steps=60, start=0.0):
    out = []
    for i in range(steps + 1):
        t = i / steps
        a = start + t * turns * 2 * math.pi
        rr = r * (1 - t) ** 0.9
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def shell_2(p):
    """A pink spiral sea snail shell."""
    p.shadow(128, 228, 66)
    # the pointed spire behind the whorl
    p.path("M150 122 L206 92 Q212 92 210 100 L184 150 Z", tint(SHELL_PINK, 0.3))
    p.curve("M170 118 L192 110 M178 132 L200 118", shade(SHELL_PINK, 0.3), 4)
    p.circle(140, 168, 60, SHELL_PINK)
    p.path("M196 150 A60 60 0 0 1 108 220 Q170 214 196 150 Z", shade(SHELL_PINK, 0.12), None)
    p.pline(spiral(142, 166, 50, 2.0, 70, 2.6), shade(SHELL_PINK, 0.4), 5)
    # the opening
    p.path("M110 168 C70 168 54 206 76 224 C96 238 140 232 150 214 C128 214 110 196 110 168 Z", SHELL)
    p.path("M104 184 C82 188 76 208 88 218 C104 226 124 222 132 214 C116 210 106 200 104 184 Z",
           SHELL_IN, None)
    p.shine("M100 136 Q110 116 132 110 Q116 124 110 142 Z")


def shell_3(p):
    """A tall conch with a spiky spire and a rosy lip."""
    p.shadow(124, 230, 76)
    body = ("M100 230 C92 204 64 166 72 134 L56 120 L82 116 L86 94 L106 102 L122 60 L140 98 L162 88 "
            "L164 112 L190 112 L180 134 C206 150 212 198 176 216 C150 226 124 222 100 230 Z")
    p.path(body, SHELL)
    p.path("M180 134 C206 150 212 198 176 216 C150 226 124 222 100 230 C130 210 170 190 180 134 Z",
           shade(SHELL, 0.12), None)
    for d in ("M80 140 Q120 128 172 136", "M80 170 Q120 160 150 166", "M92 200 Q116 194 132 198"):
        p.curve(d, shade(SHELL, 0.35), 5)
    p.path("M150 136 C196 146 200 194 164 210 C142 218 128 202 134 182 C140 162 138 148 150 136 Z",
           SHELL_IN)
    p.path("M154 150 C184 158 186 190 164 200 C152 204 146 196 148 184 C150 170 148 160 154 150 Z",
           tint(SHELL_IN, 0.45), None)
    p.shine("M84 154 Q88 130 104 120 Q94 140 94 160 Z")


def shell_4(p):
    """A big open clam holding a shining pearl."""
    p.shadow(128, 232, 100)
    d, edge = fan(128, 176, 100, -168, -12, 7, 0.1)
    p.path(d, SHELL_PINK)
    d2, _ = fan(128, 176, 80, -164, -16, 7, 0.1)
    p.path(d2, tint(SHELL_PINK, 0.45), None)
    for x, y in edge[1:-1]:
        p.curve("M128 170 L%s %s" % (fmt(128 + (x - 128) * 0.74), fmt(176 + (y - 176) * 0.74)),
                tint(SHELL_PINK, 0.15), 5)
    # lower shell, seen from the front
    rim = "M26 176"
    n = 7
    for i in range(n):
        x0 = 26 + (204 / n) * i
        x1 = 26 + (204 / n) * (i + 1)
        rim += " Q%s %s %s %s" % (fmt((x0 + x1) / 2), 166, fmt(x1), 176)
    p.path(rim + " Q226 232 128 232 Q30 232 26 176 Z", SHELL)
    p.path("M196 186 Q220 186 222 182 Q214 226 150 232 Q200 212 196 186 Z", shade(SHELL, 0.12), None)
    for x in (58, 92, 128, 164, 198):
        p.curve("M%s 184 Q%s 212 %s 226" % (x, x + (x - 128) * 0.1, 128 + (x - 128) * 0.5),
                shade(SHELL, 0.3), 5)
    # the pearl
    p.circle(128, 156, 30, p.radial([(0, WHITE), (0.7, "#F3ECFA"), (1, "#DCD0F0")], 0.38, 0.35, 0.65))
    p.shine((118, 146), 8, 0.95)
    p.sparkle(190, 96, 14, WHITE)
    p.sparkle(66, 110, 10, WHITE)


def shell_0(p):
    """A beach pail full of sand, shells and a starfish, with a little spade."""
    p.shadow(128, 232, 86)
    p.tube("M66 126 C58 60 198 60 190 126", SILVER, 6, 6)
    # sand heap and finds
    p.path("M60 124 Q64 84 98 88 Q116 62 146 76 Q180 70 196 124 Z", SAND)
    with p.small(98, 44, 0.6, rotate=-18):
        shell_1(p)
    with p.small(160, 40, 0.48, rotate=10):
        shell_2(p)
    p.star(134, 100, 16, ORANGE, 0.5, sw=SW_FINE, rot=-70)
    # the spade
    p.tube("M204 40 L176 112", RED, 8, 7)
    p.path("M168 100 L190 112 L178 140 Q166 146 160 136 Z", YELLOW)
    # the pail
    p.path("M56 120 L200 120 L182 226 Q180 232 172 232 L84 232 Q76 232 74 226 Z", BLUE)
    p.path("M176 126 L196 126 L180 226 Q178 230 172 230 L164 230 Z", shade(BLUE, 0.15), None)
    p.rect(50, 112, 156, 22, tint(BLUE, 0.3), rx=10)
    p.star(128, 180, 20, WHITE, sw=SW_FINE)
    p.gleam(80, 148, 86, 200, 7, 0.6)
    p.sparkle(34, 80, 13)


def shell_5(p):
    """The shell cottage: a house in a giant snail shell, door in its opening, a chimney on top."""
    p.shadow(128, 238, 116, 12)
    p.rect(172, 26, 26, 40, STONE)
    p.rect(166, 18, 38, 14, STONE2, rx=5, sw=SW_FINE)
    p.circle(196, 8, 7, WHITE, INK, 4)
    p.circle(144, 140, 92, SHELL_PINK)
    p.path("M236 140 A92 92 0 0 1 96 220 Q200 214 236 140 Z", shade(SHELL_PINK, 0.12), None)
    p.pline(spiral(146, 136, 80, 2.0, 80, 2.8), shade(SHELL_PINK, 0.38), 6)
    # windows along the whorl
    for x, y, r in ((168, 84, 17), (206, 150, 15)):
        p.circle(x, y, r, SKY)
        p.curve("M%s %s L%s %s M%s %s L%s %s" % (x - r, y, x + r, y, x, y - r, x, y + r), INK, 4)
    # the opening, with the door
    p.path("M22 236 L22 168 C22 120 64 100 104 116 C122 124 128 150 120 180 L118 236 Z", SHELL)
    p.path("M38 236 L38 178 Q38 140 70 140 Q102 140 102 178 L102 236 Z", WOOD)
    p.curve("M58 150 L58 232 M82 150 L82 232", WOOD2, 4)
    p.circle(92, 196, 5, GOLD, INK, 4)
    p.star(150, 196, 12, ORANGE, 0.5, sw=SW_FINE)
    p.rect(18, 228, 110, 10, SAND2, rx=4, sw=SW_FINE)
    p.shine("M74 96 Q96 64 130 56 Q104 76 92 100 Z")


SHELL_FAMILY = [shell_0, shell_1, shell_2, shell_3, shell_4, shell_5]


# ==================================================================== Fishing: minnow to champion

FISH = BLUE
FIN = ORANGE


def fish(p, cx, cy, length, height, body, fin, belly=WHITE, stripes=0, spots=False, rich=False):
    """A friendly fish facing left, centred on (cx, cy)."""
    l, h = length / 2, height / 2
    x0, x1 = cx - l, cx + l * 0.55        # nose, tail joint
    # tail
    p.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        x1 - 10, cy - h * 0.12, cx + l * 1.04, cy - h * 0.92, cx + l * 0.9, cy - h * 0.2,
        cx + l * 0.9, cy, cx + l * 0.9, cy + h * 0.2, cx + l * 1.04, cy + h * 0.92,
        x1 - 10, cy + h * 0.12)), fin)
    # dorsal fin
    p.path("M%s %s Q%s %s %s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        cx - l * 0.3, cy - h * 0.8, cx - l * 0.05, cy - h * (1.55 if rich else 1.35),
        cx + l * 0.42, cy - h * 0.72, cx + l * 0.2, cy - h * 0.5)), fin)
    # body
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x0, cy, x0 + l * 0.2, cy - h * 1.15, x1 - l * 0.1, cy - h * 0.95, x1, cy,
        x1 - l * 0.1, cy + h * 0.95, x0 + l * 0.2, cy + h * 1.15, x0, cy))
    p.path(d, body)
    p.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x0 + l * 0.14, cy + h * 0.3, x0 + l * 0.5, cy + h * 0.55, x1 - l * 0.3, cy + h * 0.5, x1 - 4,
        cy + h * 0.12, x1 - l * 0.2, cy + h * 0.78, x0 + l * 0.3, cy + h * 0.95, x0 + l * 0.14,
        cy + h * 0.3)), belly, None, opacity=0.85)
    for i in range(stripes):
        sx = cx - l * 0.12 + i * l * 0.3
        k = 0.82 - 0.16 * i
        p.curve("M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
            sx, cy - h * k, sx + l * 0.1, cy, sx, cy + h * k)), shade(body, 0.35), max(5, h * 0.16))
    if spots:
        for dx, dy, r in ((0.1, -0.35, 0.12), (0.35, -0.15, 0.09), (0.2, 0.1, 0.07), (-0.1, -0.1, 0.08)):
            p.circle(cx + dx * l, cy + dy * h, r * h * 1.6, tint(body, 0.5), None)
    # gill, eye, smile, side fin
    p.curve("M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        x0 + l * 0.5, cy - h * 0.55, x0 + l * 0.62, cy, x0 + l * 0.5, cy + h * 0.55)), shade(body, 0.4), 5)
    er = max(8, h * 0.22)
    p.circle(x0 + l * 0.3, cy - h * 0.22, er, WHITE, INK, SW_FINE)
    p.circle(x0 + l * 0.27, cy - h * 0.2, er * 0.5, INK, None)
    p.circle(x0 + l * 0.24, cy - h * 0.28, er * 0.2, WHITE, None)
    p.curve("M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        x0 + l * 0.06, cy + h * 0.2, x0 + l * 0.14, cy + h * 0.34, x0 + l * 0.24, cy + h * 0.24)), INK, 5)
    p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx, cy + h * 0.2, cx + l * 0.34, cy + h * 0.3, cx + l * 0.3, cy + h * 0.62, cx + l * 0.1,
        cy + h * 0.52, cx, cy + h * 0.2)), fin, INK, SW_FINE)
    p.gleam(x0 + l * 0.45, cy - h * 0.7, x0 + l * 0.75, cy - h * 0.8, max(5, h * 0.12), 0.7)


def fish_1(p):
    """A little blue minnow."""
    p.shadow(128, 222, 44)
    fish(p, 124, 176, 112, 60, FISH, shade(FISH, 0.12))


def fish_2(p):
    """A striped fish with orange fins."""
    p.shadow(128, 226, 62)
    fish(p, 126, 170, 150, 84, FISH, FIN, stripes=2)


def fish_3(p):
    """A big spotted fish with tall fins, blowing a bubble."""
    p.shadow(128, 230, 80)
    fish(p, 132, 160, 188, 112, TEAL, FIN, stripes=0, spots=True, rich=True)
    p.circle(34, 110, 12, tint(SKY, 0.3), INK, SW_FINE)
    p.circle(50, 82, 7, tint(SKY, 0.3), INK, 4)
    p.shine((30, 106), 4, 0.9)


def fish_4(p):
    """A champion fish with golden fins leaping out of a splash."""
    p.shadow(128, 232, 96)
    # splash
    p.path("M34 230 Q40 196 62 206 Q66 170 92 190 Q106 160 128 186 Q150 160 164 190 Q190 170 194 206 "
           "Q216 196 222 230 Z", tint(WATER, 0.35))
    p.path("M50 230 Q60 212 80 218 Q96 202 128 212 Q160 202 176 218 Q196 212 206 230 Z", WATER, None)
    with p.at(128, 128, 1.0, rotate=-14, origin=(128, 128)):
        fish(p, 130, 118, 214, 124, NAVY, GOLD, belly=tint(SKY, 0.3), stripes=0, spots=True, rich=True)
    for x, y, r in ((36, 150, 9), (220, 160, 8), (58, 124, 6), (206, 126, 6)):
        p.circle(x, y, r, WATER, INK, 4)
    p.sparkle(220, 52, 15)
    p.sparkle(30, 44, 10)


def fish_0(p):
    """A wooden barrel of water with a fish jumping out."""
    p.shadow(128, 232, 82)
    with p.small(118, 30, 0.8, rotate=-30):
        fish_1(p)
    p.path("M62 110 Q48 170 62 228 L194 228 Q208 170 194 110 Z", WOOD)
    p.path("M172 112 L194 112 Q206 170 194 226 L176 226 Q186 170 172 112 Z", shade(WOOD, 0.15), None)
    for x in (96, 128, 160):
        p.curve("M%s 126 Q%s 170 %s 222" % (x, x + (x - 128) * 0.25, x), WOOD2, 5)
    for y in (140, 204):
        p.path("M56 %s Q128 %s 200 %s" % (y, y + 10, y), "none", INK, 20)
        p.path("M56 %s Q128 %s 200 %s" % (y, y + 10, y), "none", SILVER, 8)
    p.ellipse(128, 110, 70, 18, WATER)
    p.curve("M96 108 Q104 104 112 108 M140 114 Q148 110 156 114", WHITE, 4)
    for x, y, r in ((74, 84, 7), (170, 62, 8), (190, 92, 5)):
        p.circle(x, y, r, WATER, INK, 4)
    p.gleam(74, 140, 72, 200, 6, 0.5)


def fish_5(p):
    """The fishing hut: a wooden hut on stilts over the water, a fish sign on its roof."""
    p.shadow(128, 240, 118, 10)
    # water
    p.path("M8 214 Q36 204 64 214 Q92 224 128 214 Q164 204 192 214 Q220 224 248 214 L248 240 L8 240 Z",
           WATER)
    p.curve("M30 226 Q40 222 50 226 M120 230 Q130 226 140 230 M196 226 Q206 222 216 226", WHITE, 4)
    for x in (56, 104, 152, 200):
        p.rect(x - 6, 170, 12, 60, WOOD2, rx=3, sw=SW_FINE)
    p.rect(30, 164, 196, 16, WOOD, rx=5)
    # walls
    p.rect(48, 98, 160, 70, WOOD3)
    for x in (72, 96, 120, 144, 168, 192):
        p.curve("M%d 104 L%d 162" % (x, x), shade(WOOD3, 0.25), 4)
    p.rect(176, 100, 30, 66, shade(WOOD3, 0.1), sw=0)
    p.path("M36 104 L128 38 L220 104 Z", NAVY)
    p.path("M128 38 L220 104 L188 104 L128 60 Z", shade(NAVY, 0.18), None)
    p.rect(94, 54, 68, 34, WOOD3, rx=10, sw=SW_FINE)
    with p.small(128, 56, 0.36, weight=0.5):
        fish_2(p)
    p.path("M108 168 L108 126 Q108 112 124 112 Q140 112 140 126 L140 168 Z", BLUE)
    p.circle(132, 144, 4, GOLD, INK, 3)
    p.circle(78, 132, 14, SKY)
    p.curve("M64 132 L92 132 M78 118 L78 146", INK, 4)
    # net and rod
    p.path("M162 116 L196 116 L190 152 L168 152 Z", tint(SAND, 0.3), INK, SW_FINE)
    p.curve("M170 124 L188 124 M168 136 L190 136 M176 116 L174 152 M184 116 L184 152", shade(SAND, 0.35), 3)
    p.tube("M222 164 L244 70", WOOD2, 6, 6)
    p.curve("M244 70 Q250 150 240 204", INK, 3)
    p.circle(240, 206, 6, RED, INK, 4)


FISH_FAMILY = [fish_0, fish_1, fish_2, fish_3, fish_4, fish_5]


# ==================================================================== Explore: paper boat to galleon

HULL = WOOD
SAIL = CREAM
FLAG = RED


def boat_1(p):
    """A folded paper boat."""
    p.shadow(128, 224, 56)
    p.path("M62 178 L194 178 L170 214 L86 214 Z", WHITE)
    p.path("M150 178 L194 178 L170 214 L150 214 Z", shade(WHITE, 0.1), None)
    p.path("M86 178 L128 118 L170 178 Z", SKY)
    p.path("M128 118 L170 178 L140 178 Z", shade(SKY, 0.12), None)
    p.curve("M128 122 L128 176", shade(SKY, 0.35), 4)
    p.curve("M80 196 L176 196", shade(WHITE, 0.25), 4)


def hull(p, x0, x1, top, bottom, col, stripe=None, bow=18):
    """A boat hull from x0 to x1, its deck at `top`, keel at `bottom`."""
    p.path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x0 - bow, top, x1 + bow, top, x1, bottom - 6, x1 - 24, bottom, x0 + 24, bottom,
        x0, bottom - 6, x0 - bow, top)), col)
    p.path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x0 - bow * 0.6, bottom - (bottom - top) * 0.32, x1 + bow * 0.6, bottom - (bottom - top) * 0.32,
        x1, bottom - 6, x1 - 24, bottom, x0 + 24, bottom, x0, bottom - 6, x0 - bow * 0.6,
        bottom - (bottom - top) * 0.32)), shade(col, 0.15), None)
    if stripe:
        h = (bottom - top) * 0.22
        p.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
            x0 - bow * 0.9, top + 4, x1 + bow * 0.9, top + 4, x1 + bow * 0.75, top + 4 + h,
            x0 - bow * 0.75, top + 4 + h)), stripe, INK, SW_FINE)


def boat_2(p):
    """A little wooden rowing boat with two oars."""
    p.shadow(128, 228, 78)
    p.tube("M40 140 L118 196", WOOD2, 7, 6)
    p.path("M30 124 L52 134 L42 152 L22 142 Z", WOOD3, INK, SW_FINE)
    hull(p, 56, 200, 166, 226, HULL, stripe=TEAL, bow=24)
    p.rect(92, 158, 72, 12, WOOD2, rx=4, sw=SW_FINE)
    p.tube("M216 130 L140 196", WOOD2, 7, 6)
    p.path("M224 112 L236 132 L218 142 L206 122 Z", WOOD3, INK, SW_FINE)
    p.curve("M70 200 L186 200", shade(HULL, 0.35), 4)


def boat_3(p):
    """A sailboat with a striped sail and a red pennant."""
    p.shadow(128, 230, 86)
    p.rect(122, 54, 10, 150, WOOD2, rx=4, sw=SW_FINE)
    p.path("M132 60 L132 64 L160 72 L132 80 Z", FLAG, INK, SW_FINE)
    p.path("M138 84 Q206 130 200 180 L138 180 Z", SAIL)
    p.path("M138 124 Q184 140 196 156 L138 156 Z", MINT, None)
    p.path("M138 84 Q206 130 200 180 L138 180 Z", "none")
    p.path("M116 98 Q70 150 66 182 L116 182 Z", SAIL)
    p.path("M116 140 Q90 160 78 168 L116 168 Z", MINT, None)
    p.path("M116 98 Q70 150 66 182 L116 182 Z", "none")
    hull(p, 56, 200, 184, 230, WHITE, stripe=RED, bow=22)


def boat_4(p):
    """A two-masted sailing ship with flags, a crow's nest and portholes."""
    p.shadow(128, 234, 106)
    for x, top, sails in ((92, 34, ((60, 60, 124, 100), (64, 108, 120, 150))),
                          (170, 52, ((140, 76, 200, 112), (144, 120, 196, 156)))):
        p.rect(x - 5, top, 10, 170, WOOD2, rx=4, sw=SW_FINE)
        p.path("M%d %d L%d %d L%d %d Z" % (x + 5, top + 2, x + 36, top + 12, x + 5, top + 22), FLAG,
               INK, SW_FINE)
        for (a, b, c, d) in sails:
            p.path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
                a, b, (a + c) / 2, b - 8, c, b, c + 4, d, (a + c) / 2, d + 10, a - 4, d), SAIL)
            p.curve("M%d %d Q%d %d %d %d" % (a + 4, (b + d) / 2, (a + c) / 2, (b + d) / 2 + 8, c, (b + d) / 2),
                    shade(SAIL, 0.25), 4)
    p.rect(78, 54, 28, 12, WOOD, rx=4, sw=SW_FINE)
    p.path("M22 160 L60 120 L64 126 L40 162 Z", SAIL, INK, SW_FINE)
    hull(p, 44, 214, 162, 232, HULL, stripe=GOLD, bow=26)
    p.rect(200, 146, 34, 18, WOOD, rx=4, sw=SW_FINE)
    for x in (80, 116, 152, 188):
        p.circle(x, 200, 8, SKY, INK, SW_FINE)
    p.sparkle(230, 40, 12)


def boat_0(p):
    """A ship in a bottle on a wooden stand."""
    p.shadow(128, 232, 96)
    p.rect(40, 196, 176, 22, WOOD2, rx=8)
    p.rect(56, 214, 20, 18, WOOD2, rx=4, sw=SW_FINE)
    p.rect(180, 214, 20, 18, WOOD2, rx=4, sw=SW_FINE)
    glass = "M34 130 Q34 96 70 96 L172 96 Q186 96 194 112 L206 118 L206 166 L194 172 Q186 188 172 188 L70 188 Q34 188 34 142 Z"
    p.path(glass, tint(SKY, 0.35))
    with p.small(110, 132, 0.42, weight=0.6):
        boat_3(p)
    p.path("M48 176 Q110 168 176 180 L172 188 L70 188 Q52 188 48 176 Z", tint(WATER, 0.1), None)
    p.path(glass, "none")
    p.rect(204, 122, 26, 40, WOOD3, rx=6)
    p.curve("M212 124 L212 160", shade(WOOD3, 0.3), 4)
    p.gleam(56, 112, 120, 108, 8, 0.85)
    p.gleam(150, 108, 168, 108, 8, 0.85)
    p.sparkle(30, 66, 14)
    p.sparkle(222, 78, 10)


def boat_5(p):
    """The harbour lighthouse: a striped tower on the rocks beside a keeper's cottage."""
    p.shadow(128, 240, 118, 10)
    # light beams
    p.path("M150 54 L252 26 L252 84 Z", YELLOW, None, opacity=0.5)
    p.path("M106 54 L4 26 L4 84 Z", YELLOW, None, opacity=0.5)
    # cottage
    p.rect(18, 162, 88, 72, CREAM)
    p.path("M8 168 L62 124 L116 168 Z", TEAL)
    p.path("M40 234 L40 196 Q40 184 52 184 Q64 184 64 196 L64 234 Z", WOOD)
    p.circle(86, 196, 11, SKY)
    # tower
    tower = "M104 234 L114 82 L142 82 L152 234 Z"
    p.path(tower, WHITE)
    for y0, y1 in ((112, 140), (170, 198)):
        x0a, x0b = 114 - (y0 - 82) * 10 / 152, 142 + (y0 - 82) * 10 / 152
        x1a, x1b = 114 - (y1 - 82) * 10 / 152, 142 + (y1 - 82) * 10 / 152
        p.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
            x0a, y0, x0b, y0, x1b, y1, x1a, y1)), RED, None)
    p.path(tower, "none")
    p.path("M138 86 L142 82 L152 234 L140 234 Z", shade(WHITE, 0.1), None)
    p.rect(106, 74, 44, 12, NAVY, rx=4, sw=SW_FINE)
    p.rect(112, 44, 32, 32, p.radial([(0, WHITE), (0.6, YELLOW), (1, GOLD)]), rx=4)
    p.curve("M128 44 L128 76", INK, 4)
    p.path("M106 46 Q128 14 150 46 Z", RED)
    p.circle(128, 18, 5, GOLD, INK, 4)
    p.path("M120 234 L120 214 Q120 204 128 204 Q136 204 136 214 L136 234 Z", NAVY, INK, SW_FINE)
    # round sign with a boat
    p.circle(206, 172, 26, WOOD3)
    with p.small(206, 172, 0.2, weight=0.5):
        boat_3(p)
    p.rect(202, 196, 8, 38, WOOD2, rx=3, sw=SW_FINE)
    # rocks
    p.path("M92 236 Q96 218 112 222 Q120 210 134 220 Q150 212 160 226 Q170 222 172 236 Z", STONE)


BOAT_FAMILY = [boat_0, boat_1, boat_2, boat_3, boat_4, boat_5]
