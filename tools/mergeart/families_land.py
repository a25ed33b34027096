"""The other five merge families: flowers, cakes, gems, honey and tea.

Same rules as families_sea: level 0 the source, 1 to 4 growing, 5 the house.
"""
import math

from ink import *  # noqa: F401,F403


# ==================================================================== Object5, flowers: sprout to bush

POT = BRICK
BLOOM = ROSE


def pot(p, cx, base, w, h, col=POT):
    """A flower pot standing on `base`, `w` wide at the rim."""
    bw = w * 0.72
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        cx - w * 0.46, base - h + 10, cx + w * 0.46, base - h + 10, cx + bw / 2, base,
        cx - bw / 2, base)), col)
    p.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(fmt(float(v)) for v in (
        cx + w * 0.22, base - h + 14, cx + w * 0.44, base - h + 14, cx + bw / 2 - 2, base - 3,
        cx + bw * 0.26, base - 3)), shade(col, 0.15), None)
    p.rect(cx - w / 2, base - h, w, 22, tint(col, 0.15), rx=8)


def leaf(p, x, y, length, angle, col=LEAF):
    """A pointed leaf from (x, y) in direction `angle` degrees."""
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a) * length * 0.32, math.cos(a) * length * 0.32
    mx, my = (x + ex) / 2, (y + ey) / 2
    p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x, y, mx + nx, my + ny, ex, ey, mx - nx, my - ny, x, y)), col)
    p.curve("M%s %s L%s %s" % tuple(fmt(float(v)) for v in (
        x + (ex - x) * 0.15, y + (ey - y) * 0.15, x + (ex - x) * 0.7, y + (ey - y) * 0.7)),
        shade(col, 0.3), 4)


def tulip_head(p, x, y, r, col=BLOOM):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s L%s %s L%s %s L%s %s Z" % tuple(
        fmt(float(v)) for v in (
            x - r, y - r * 0.7, x - r * 1.1, y + r * 0.6, x - r * 0.4, y + r, x, y + r,
            x + r * 0.4, y + r, x + r * 1.1, y + r * 0.6, x + r, y - r * 0.7,
            x + r * 0.5, y - r * 0.2, x, y - r * 1.0, x - r * 0.5, y - r * 0.2, x - r, y - r * 0.7)))
    p.path(d, col)
    p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        x, y - r * 0.9, x + r * 0.55, y, x, y + r * 0.95, x - r * 0.3, y, x, y - r * 0.9)),
        shade(col, 0.14), None)


def daisy(p, x, y, r, petal=WHITE, heart=YELLOW, n=8):
    for i in range(n):
        a = math.radians(i * 360 / n)
        p.ellipse(x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, r * 0.42, r * 0.42, petal,
                  INK, SW_FINE)
    p.circle(x, y, r * 0.42, heart, INK, SW_FINE)


def flower_1(p):
    """A green sprout in a tiny pot."""
    p.shadow(128, 226, 36)
    p.curve("M128 184 Q126 164 130 146", INK, 14)
    p.curve("M128 184 Q126 164 130 146", LEAF, 5)
    leaf(p, 130, 150, 36, -150)
    leaf(p, 130, 146, 38, -30)
    pot(p, 128, 226, 66, 48)


def flower_2(p):
    """A pink tulip in a pot."""
    p.shadow(128, 228, 44)
    p.curve("M128 176 Q124 130 128 100", INK, 14)
    p.curve("M128 176 Q124 130 128 100", LEAF, 5)
    leaf(p, 126, 172, 54, -115)
    leaf(p, 130, 170, 50, -60)
    tulip_head(p, 128, 86, 26)
    pot(p, 128, 228, 84, 58)


def flower_3(p):
    """A pot of three flowers: a daisy, a tulip and a yellow bloom."""
    p.shadow(128, 230, 60)
    for d in ("M128 172 Q126 120 128 76", "M116 172 Q96 140 76 118", "M140 172 Q162 142 182 122"):
        p.curve(d, INK, 14)
        p.curve(d, LEAF, 5)
    leaf(p, 124, 170, 52, -140)
    leaf(p, 134, 170, 50, -40)
    daisy(p, 72, 112, 34)
    daisy(p, 186, 118, 32, YELLOW, ORANGE, 7)
    tulip_head(p, 128, 68, 28)
    pot(p, 128, 230, 116, 64)


def flower_4(p):
    """A flowering bush in a wooden planter."""
    p.shadow(128, 232, 100)
    for cx, cy, r in ((72, 150, 50), (184, 150, 50), (128, 110, 62), (94, 96, 40), (166, 96, 40)):
        p.circle(cx, cy, r, GREEN)
    for cx, cy, r in ((72, 150, 50), (184, 150, 50), (128, 110, 62)):
        p.circle(cx + r * 0.3, cy + r * 0.35, r * 0.5, shade(GREEN, 0.1), None)
    for x, y, r, col in ((70, 120, 16, BLOOM), (128, 70, 17, YELLOW), (186, 118, 16, PINK),
                         (112, 130, 15, WHITE), (160, 152, 14, BLOOM), (92, 164, 13, YELLOW),
                         (156, 92, 13, WHITE), (200, 160, 12, YELLOW), (50, 160, 12, PINK)):
        daisy(p, x, y, r * 1.6, col, GOLD if col != YELLOW else ORANGE, 6)
    p.rect(34, 170, 188, 62, WOOD, rx=10)
    p.rect(34, 170, 188, 18, WOOD3, rx=8)
    for x in (80, 128, 176):
        p.curve("M%d 192 L%d 226" % (x, x), WOOD2, 5)
    p.rect(190, 186, 30, 44, shade(WOOD, 0.12), sw=0)
    p.shine("M70 104 Q78 82 98 74 Q86 92 84 108 Z")


def flower_0(p):
    """A green watering can sprinkling drops on a sprout."""
    p.shadow(128, 232, 92)
    p.tube("M96 118 C94 62 176 62 174 118", GREEN, 12)
    # spout and rose
    p.path("M92 160 L36 96 L48 86 L104 144 Z", GREEN)
    p.path("M22 104 L44 78 Q54 70 60 82 L40 112 Q30 120 22 104 Z", shade(GREEN, 0.1))
    for x, y in ((26, 128), (14, 146), (36, 150)):
        p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x, y - 9, x + 6, y, x, y + 6, x - 6, y, x, y - 9),
               WATER, INK, 4)
    p.rect(78, 112, 120, 116, GREEN, rx=30)
    p.path("M170 116 Q198 118 198 150 L198 200 Q198 226 172 228 Z", shade(GREEN, 0.14), None)
    p.rect(70, 104, 136, 20, tint(GREEN, 0.2), rx=10)
    daisy(p, 138, 172, 30, WHITE, YELLOW, 7)
    p.shine("M92 196 Q88 160 98 138 Q102 166 104 202 Z")
    p.sparkle(214, 60, 13)
    p.sparkle(234, 96, 9)


def flower_5(p):
    """The greenhouse: an arched glass house full of flowers."""
    p.shadow(128, 238, 118, 12)
    # back flowers, seen through the glass
    glass = "M26 236 L26 120 Q26 40 128 40 Q230 40 230 120 L230 236 Z"
    p.path(glass, tint(SKY, 0.35))
    for x, y, col in ((56, 176, BLOOM), (92, 160, YELLOW), (164, 160, PINK), (200, 176, BLOOM)):
        p.circle(x, y + 24, 22, GREEN, INK, SW_FINE)
        daisy(p, x, y, 26, col, GOLD if col != YELLOW else ORANGE, 6)
    # frame
    p.path(glass, "none", INK, SW)
    for x in (62, 194):
        p.curve("M%d 236 L%d 120" % (x, x), WHITE, 8)
    p.curve("M26 120 L230 120", WHITE, 8)
    p.curve("M62 120 Q70 64 128 52 Q186 64 194 120", WHITE, 8)
    p.curve("M128 40 L128 120", WHITE, 8)
    p.path(glass, "none", INK, SW)
    p.path("M40 110 Q44 66 90 54 Q60 80 56 112 Z", WHITE, None, opacity=0.7)
    # door and sign
    p.path("M98 236 L98 160 Q98 140 128 140 Q158 140 158 160 L158 236 Z", GREEN)
    p.path("M110 236 L110 166 Q110 154 128 154 Q146 154 146 166 L146 236 Z", tint(SKY, 0.3), INK, SW_FINE)
    p.circle(128, 96, 26, WOOD3)
    with p.small(128, 88, 0.3, weight=0.5):
        flower_2(p)
    p.rect(14, 226, 228, 12, LEAF, rx=5, sw=SW_FINE)


FLOWER_FAMILY = [flower_0, flower_1, flower_2, flower_3, flower_4, flower_5]


# ==================================================================== Object6, cakes: cookie to wedding cake

DOUGH = WOOD3
ICING = PINK
CREAMY = "#FFF4E0"


def cake_1(p):
    """A round chocolate-chip cookie."""
    p.shadow(128, 226, 46)
    p.circle(128, 186, 44, DOUGH)
    p.path("M160 160 A44 44 0 0 1 100 220 Q150 214 160 160 Z", shade(DOUGH, 0.12), None)
    for x, y, r in ((112, 170, 7), (144, 178, 6), (120, 202, 6), (150, 204, 5), (100, 190, 5), (134, 156, 5)):
        p.circle(x, y, r, CHOC, None)
    p.shine("M98 168 Q104 152 120 146 Q108 160 106 174 Z")


def cake_2(p):
    """A cupcake with pink frosting and a cherry."""
    p.shadow(128, 228, 50)
    p.path("M82 162 L174 162 L162 228 L94 228 Z", MINT)
    for x in (100, 118, 136, 154):
        p.curve("M%d 168 L%d 224" % (x, x + (x - 128) * 0.12), shade(MINT, 0.25), 5)
    p.path("M74 166 Q70 140 92 136 Q92 108 118 110 Q128 90 146 104 Q170 104 166 132 Q188 140 182 166 Z",
           ICING)
    p.path("M156 116 Q170 120 166 136 Q184 144 180 164 L160 164 Q172 142 156 116 Z", shade(ICING, 0.12), None)
    for x, y, col in ((100, 148, YELLOW), (150, 150, WHITE), (124, 128, MINT)):
        p.rect(x - 6, y - 3, 12, 6, col, rx=3, stroke=None)
    p.curve("M136 88 Q140 72 152 66", INK, 4)
    p.circle(132, 94, 13, RED)
    p.shine((128, 90), 4, 0.9)


def cake_3(p):
    """A round strawberry cake with cream drips."""
    p.shadow(128, 232, 86)
    p.ellipse(128, 222, 96, 14, SILVER)
    p.path("M44 136 L44 206 Q44 222 128 222 Q212 222 212 206 L212 136 Z", CREAMY)
    p.path("M180 140 L212 136 L212 206 Q212 218 176 221 Z", shade(CREAMY, 0.1), None)
    p.rect(44, 168, 168, 14, ICING, sw=0)
    p.curve("M44 168 L212 168 M44 182 L212 182", INK, 4)
    p.path("M44 136 Q44 116 128 116 Q212 116 212 136 L212 148 Q200 164 190 148 Q176 168 162 148 "
           "Q146 166 132 148 Q116 166 102 148 Q86 166 72 148 Q58 164 44 148 Z", ICING)
    for x, y in ((88, 112), (128, 106), (168, 112)):
        p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (x - 14, y, x - 14, y + 22, x, y + 26, x + 14, y + 22, x + 14, y),
               RED)
        p.path("M%d %d L%d %d L%d %d L%d %d Z" % (x - 10, y + 2, x, y - 8, x + 10, y + 2, x, y + 6), LEAF,
               INK, 4)
        p.circle(x - 4, y + 12, 2, YELLOW, None)
        p.circle(x + 5, y + 16, 2, YELLOW, None)
    p.shine("M58 196 Q54 170 60 156 Q66 178 66 200 Z")


def cake_4(p):
    """A three-tier celebration cake with candles."""
    p.shadow(128, 234, 100)
    p.rect(40, 222, 176, 12, SILVER, rx=6)
    tiers = ((30, 226, 168, 62), (58, 166, 140, 46), (84, 122, 88, 40))
    for i, (x0, bottom, w, h) in enumerate(tiers):
        x0 = 128 - w / 2 - 0
        col = CREAMY if i % 2 == 0 else ICING
        drip = ICING if i % 2 == 0 else CHOC
        p.rect(x0, bottom - h, w, h, col, rx=8)
        p.rect(x0 + w - 26, bottom - h + 4, 22, h - 8, shade(col, 0.1), sw=0)
        n = max(3, int(w / 26))
        d = "M%s %s L%s %s L%s %s" % tuple(fmt(float(v)) for v in (
            x0, bottom - h + 8, x0, bottom - h, x0 + w, bottom - h))
        d += " L%s %s" % (fmt(float(x0 + w)), fmt(float(bottom - h + 10)))
        for k in range(n, 0, -1):
            xa = x0 + w * k / n
            xm = x0 + w * (k - 0.5) / n
            xb = x0 + w * (k - 1) / n
            depth = 22 if k % 2 else 14
            d += " Q%s %s %s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
                xa, bottom - h + depth + 4, xm, bottom - h + depth, xb, bottom - h + depth + 4,
                xb, bottom - h + 10))
        p.path(d + " Z", drip)
        for k in range(n):
            p.circle(x0 + w * (k + 0.5) / n, bottom - 6, 5, WHITE if i % 2 == 0 else YELLOW, INK, 4)
    for x in (110, 128, 146):
        p.rect(x - 5, 58, 10, 26, [MINT, YELLOW, BLUE][(x - 110) // 18], rx=3, sw=SW_FINE)
        p.path("M%d 56 Q%d 46 %d 36 Q%d 46 %d 56 Z" % (x - 6, x - 6, x, x + 6, x + 6), ORANGE, INK, 4)
    p.sparkle(206, 44, 13)
    p.sparkle(40, 120, 10)


def cake_0(p):
    """A brick bread oven glowing warm, with a tray of cookies at its mouth."""
    p.shadow(128, 232, 98)
    p.rect(160, 28, 30, 56, BRICK)
    p.rect(154, 22, 42, 14, shade(BRICK, 0.15), rx=5, sw=SW_FINE)
    p.circle(186, 12, 8, WHITE, INK, 4)
    p.circle(204, 4, 5, WHITE, INK, 4)
    p.path("M26 230 L26 150 Q26 60 128 60 Q230 60 230 150 L230 230 Z", BRICK)
    for y in (104, 140, 176, 212):
        p.curve("M%d %d L%d %d" % (34 if y > 100 else 60, y, 222 if y > 100 else 196, y), shade(BRICK, 0.25), 4)
    for x, y in ((70, 86), (120, 72), (170, 86), (48, 122), (208, 122), (60, 158), (196, 158), (48, 194),
                 (208, 194)):
        p.curve("M%d %d L%d %d" % (x, y, x, y + 18), shade(BRICK, 0.25), 4)
    p.path("M70 230 L70 170 Q70 120 128 120 Q186 120 186 170 L186 230 Z", "#5C3A2A")
    p.path("M84 230 L84 176 Q84 136 128 136 Q172 136 172 176 L172 230 Z",
           p.radial([(0, YELLOW), (0.6, ORANGE), (1, RED)], 0.5, 0.9, 0.7), None)
    p.rect(60, 196, 136, 12, SILVER, rx=5, sw=SW_FINE)
    # a loaf baking on the tray
    p.path("M92 198 Q88 162 128 160 Q168 162 164 198 Z", DOUGH)
    p.path("M146 166 Q166 174 164 198 L148 198 Q156 180 146 166 Z", shade(DOUGH, 0.15), None)
    for x in (110, 128, 146):
        p.curve("M%d 172 L%d 186" % (x + 4, x - 4), shade(DOUGH, 0.4), 4)
    p.rect(16, 222, 224, 14, STONE, rx=6)
    with p.small(214, 176, 0.5, weight=0.6):
        cake_1(p)
    p.sparkle(40, 40, 13)


def cake_5(p):
    """The bakery: a cottage with an icing roof and a giant cupcake on top."""
    p.shadow(128, 238, 116, 12)
    p.rect(34, 112, 188, 124, CREAMY, rx=8)
    p.rect(192, 116, 28, 118, shade(CREAMY, 0.08), sw=0)
    # icing roof
    p.path("M20 120 L52 64 L204 64 L236 120 Q222 138 210 122 Q196 142 180 122 Q164 142 148 122 "
           "Q132 142 116 122 Q100 142 84 122 Q68 142 52 122 Q38 138 20 120 Z", ICING)
    p.path("M52 64 L204 64 L214 82 L42 82 Z", tint(ICING, 0.35), None)
    for x, y, col in ((70, 96, YELLOW), (110, 86, MINT), (150, 98, WHITE), (190, 90, BLUE)):
        p.rect(x - 6, y - 3, 12, 6, col, rx=3, stroke=None)
    with p.small(128, 40, 0.46, weight=0.55):
        cake_2(p)
    # round window with a cake on show
    p.circle(80, 180, 30, SKY)
    with p.small(80, 172, 0.3, weight=0.5):
        cake_3(p)
    p.path("M62 160 L78 152 L66 196 L58 186 Z", WHITE, None, opacity=0.6)
    # door
    p.path("M140 236 L140 176 Q140 152 168 152 Q196 152 196 176 L196 236 Z", CHOC)
    p.curve("M168 156 L168 232", shade(CHOC, 0.3), 4)
    p.circle(184, 200, 5, GOLD, INK, 4)
    p.rect(132, 228, 72, 10, STONE, rx=4, sw=SW_FINE)


CAKE_FAMILY = [cake_0, cake_1, cake_2, cake_3, cake_4, cake_5]


# ==================================================================== Object7, gems: shard to crown

GEM = LAVENDER
GEM_DARK = PURPLE


def gem_cut(p, cx, cy, w, h, col=GEM):
    """A brilliant-cut gem seen from the side: a crown over a pointed pavilion."""
    t = cy - h * 0.5
    g = cy - h * 0.12          # girdle
    b = cy + h * 0.5
    p.poly([(cx - w * 0.3, t), (cx + w * 0.3, t), (cx + w * 0.5, g), (cx, b), (cx - w * 0.5, g)], col)
    p.poly([(cx - w * 0.3, t), (cx - w * 0.1, t), (cx - w * 0.2, g), (cx - w * 0.5, g)], tint(col, 0.4), None)
    p.poly([(cx + w * 0.1, t), (cx + w * 0.3, t), (cx + w * 0.5, g), (cx + w * 0.2, g)], shade(col, 0.12), None)
    p.poly([(cx + w * 0.2, g), (cx + w * 0.5, g), (cx, b)], shade(col, 0.2), None)
    p.poly([(cx - w * 0.5, g), (cx - w * 0.2, g), (cx, b)], tint(col, 0.2), None)
    p.poly([(cx - w * 0.3, t), (cx + w * 0.3, t), (cx + w * 0.5, g), (cx, b), (cx - w * 0.5, g)], "none")
    p.pline([(cx - w * 0.5, g), (cx + w * 0.5, g)], INK, 4)
    p.pline([(cx - w * 0.2, g), (cx - w * 0.1, t), (cx, g), (cx + w * 0.1, t), (cx + w * 0.2, g)], INK, 4)
    p.pline([(cx - w * 0.2, g), (cx, b), (cx + w * 0.2, g)], INK, 4)


def gem_1(p):
    """A small rough crystal shard."""
    p.shadow(128, 226, 38)
    body = [(104, 222), (100, 150), (124, 118), (146, 138), (156, 214), (132, 228)]
    p.poly(body, GEM)
    p.poly([(124, 118), (146, 138), (134, 150), (120, 150)], tint(GEM, 0.45), None)
    p.poly([(146, 138), (156, 214), (132, 228), (134, 150)], shade(GEM, 0.12), None)
    p.poly(body, "none")
    p.pline([(120, 150), (134, 150), (132, 228)], INK, 4)
    p.pline([(100, 150), (120, 150), (124, 118)], INK, 4)
    p.gleam(110, 164, 110, 196, 6, 0.8)


def gem_2(p):
    """A faceted purple gem."""
    p.shadow(128, 228, 56)
    gem_cut(p, 128, 170, 130, 108)
    p.gleam(92, 140, 104, 132, 7, 0.9)
    p.sparkle(190, 112, 12, WHITE)


def gem_3(p):
    """A gold ring set with a big gem."""
    p.shadow(128, 230, 62)
    p.ellipse(128, 178, 62, 50, "none", INK, 34)
    p.ellipse(128, 178, 62, 50, "none", GOLD, 16)
    p.curve("M78 164 Q84 140 106 132", tint(GOLD, 0.5), 5)
    p.path("M104 126 L152 126 L144 110 L112 110 Z", GOLD_DARK)
    gem_cut(p, 128, 86, 96, 74, GEM)
    p.gleam(102, 68, 112, 62, 6, 0.9)
    p.sparkle(192, 64, 13, WHITE)
    p.sparkle(60, 96, 9, WHITE)


def gem_4(p):
    """A jewelled golden crown on a red cushion."""
    p.shadow(128, 234, 100)
    p.path("M30 206 Q26 176 60 178 L196 178 Q230 176 226 206 Q226 232 196 232 L60 232 Q30 232 30 206 Z", RED)
    p.path("M196 184 Q222 184 220 206 Q220 226 196 228 Q210 206 196 184 Z", shade(RED, 0.15), None)
    for x, y in ((40, 232), (216, 232)):
        p.circle(x, y - 2, 8, GOLD, INK, SW_FINE)
    crown = [(48, 190), (40, 92), (84, 136), (128, 66), (172, 136), (216, 92), (208, 190)]
    p.path(rounded(crown, 0.12), GOLD)
    p.path("M180 126 L216 92 L208 190 L176 190 Z", shade(GOLD, 0.12), None)
    p.path(rounded(crown, 0.12), "none")
    p.rect(44, 160, 168, 34, GOLD_DARK, rx=8)
    for x, col in ((80, RED), (128, GEM), (176, TEAL)):
        p.circle(x, 177, 10, col, INK, SW_FINE)
    for x, y in ((40, 88), (128, 60), (216, 88)):
        p.circle(x, y, 11, WHITE, INK, SW_FINE)
    gem_cut(p, 128, 124, 40, 36, GEM)
    p.gleam(62, 146, 58, 112, 6, 0.7)
    p.sparkle(214, 40, 14, WHITE)
    p.sparkle(38, 44, 10, WHITE)


def gem_0(p):
    """A mine cart on rails, heaped with rocks and glinting crystals, a pickaxe beside it."""
    p.shadow(128, 232, 100)
    p.tube("M186 40 L232 150", WOOD2, 8, 6)
    p.path("M160 34 Q196 18 230 46 Q200 38 176 54 Z", SILVER)
    # heap
    for x, y, r in ((72, 118, 30), (110, 104, 34), (152, 110, 32), (186, 122, 26)):
        p.circle(x, y, r, STONE)
    for x, y, s, rot in ((96, 68, 0.52, -14), (154, 70, 0.44, 18)):
        with p.small(x, y, s, rotate=rot):
            gem_1(p)
    with p.small(190, 92, 0.32, rotate=0):
        gem_2(p)
    # cart
    p.path("M28 126 L228 126 L206 204 L50 204 Z", SILVER)
    p.path("M190 130 L228 126 L206 204 L184 204 Z", shade(SILVER, 0.15), None)
    p.rect(22, 118, 212, 18, STONE2, rx=8)
    for x in (70, 186):
        p.circle(x, 130, 4, INK, None)
    p.curve("M64 152 L192 152 M70 178 L186 178", shade(SILVER, 0.3), 5)
    p.rect(8, 222, 240, 10, WOOD2, rx=4, sw=SW_FINE)
    for x in (78, 178):
        p.circle(x, 210, 20, NAVY)
        p.circle(x, 210, 7, SILVER, INK, SW_FINE)
    p.sparkle(30, 70, 13, WHITE)


def gem_5(p):
    """The jeweller's house: a purple-roofed shop with a crystal tower and a gem sign."""
    p.shadow(128, 238, 116, 12)
    # crystal tower
    p.rect(160, 70, 58, 166, CREAMY)
    p.poly([(152, 74), (189, 14), (226, 74)], GEM_DARK)
    p.poly([(189, 14), (226, 74), (198, 74)], shade(GEM_DARK, 0.15), None)
    p.poly([(152, 74), (189, 14), (226, 74)], "none")
    gem_cut(p, 189, 116, 34, 30, TEAL)
    # shop
    p.rect(26, 120, 146, 116, CREAMY)
    p.path("M14 128 L50 76 L166 76 L184 128 Z", GEM)
    p.path("M50 76 L166 76 L172 92 L40 92 Z", tint(GEM, 0.35), None)
    p.rect(56, 28, 82, 56, GOLD, rx=14)
    with p.small(97, 44, 0.34, weight=0.55):
        gem_2(p)
    # window and door
    p.rect(40, 146, 66, 56, SKY, rx=8)
    gem_cut(p, 73, 172, 34, 28, GEM)
    p.path("M48 196 L70 150 L82 150 L60 196 Z", WHITE, None, opacity=0.6)
    p.rect(36, 198, 74, 10, GOLD, rx=4, sw=SW_FINE)
    p.path("M118 236 L118 172 Q118 152 138 152 Q158 152 158 172 L158 236 Z", GEM_DARK)
    p.circle(148, 200, 5, GOLD, INK, 4)
    p.path("M172 236 L172 196 Q172 184 189 184 Q206 184 206 196 L206 236 Z", GEM_DARK)
    p.rect(112, 228, 100, 10, STONE, rx=4, sw=SW_FINE)
    p.sparkle(236, 30, 11, WHITE)


GEM_FAMILY = [gem_0, gem_1, gem_2, gem_3, gem_4, gem_5]


# ==================================================================== Object8, honey: drop to honeycomb

HONEY = "#F7C347"
HONEY_LIGHT = "#FFE08A"
STRAW = "#F0CF86"


def bee(p, x, y, s=1.0, flip=False):
    with p.at(x, y, s, flip=flip, origin=(0, 0)):
        p.ellipse(-4, -20, 12, 16, WHITE, INK, SW_FINE, opacity=0.9)
        p.ellipse(10, -18, 10, 14, WHITE, INK, SW_FINE, opacity=0.9)
        p.ellipse(0, 0, 22, 16, YELLOW, INK, SW_FINE)
        p.path("M-6 -15 Q-2 0 -6 15 L2 15 Q6 0 2 -15 Z", INK, None)
        p.path("M10 -12 Q14 0 10 12 L15 9 Q18 0 15 -9 Z", INK, None)
        p.circle(-12, -3, 3, INK, None)


def honey_1(p):
    """A golden drop of honey."""
    p.shadow(128, 226, 34)
    d = "M128 126 C136 150 166 170 166 194 C166 214 150 226 128 226 C106 226 90 214 90 194 C90 170 120 150 128 126 Z"
    p.path(d, HONEY)
    p.path("M150 170 C162 184 168 204 150 218 C140 224 126 226 116 224 C146 214 160 196 150 170 Z",
           shade(HONEY, 0.12), None)
    p.path("M108 190 Q110 168 124 154 Q118 176 118 196 Z", HONEY_LIGHT, None)
    p.shine((108, 202), 5, 0.9)


def honey_2(p):
    """A small jar of honey with a cloth lid."""
    p.shadow(128, 228, 50)
    p.rect(80, 118, 96, 110, tint(SKY, 0.55), rx=22)
    p.path("M84 150 L172 150 L172 206 Q172 224 154 224 L102 224 Q84 224 84 206 Z", HONEY, None)
    p.rect(80, 118, 96, 110, "none", rx=22)
    p.rect(96, 160, 64, 40, CREAMY, rx=8, sw=SW_FINE)
    hexagon(p, 128, 180, 12, HONEY)
    p.path("M70 118 Q74 96 128 96 Q182 96 186 118 L180 128 Q128 118 76 128 Z", RED)
    for x in (92, 116, 140, 164):
        p.rect(x, 104, 8, 8, WHITE, stroke=None, opacity=0.8)
    p.rect(82, 116, 92, 8, GOLD_DARK, rx=4, sw=SW_FINE)
    p.gleam(90, 138, 90, 192, 6, 0.7)


def hexagon(p, cx, cy, r, fill, sw=SW_FINE, stroke=INK):
    pts = [(cx + r * math.cos(math.radians(60 * i)), cy + r * math.sin(math.radians(60 * i)))
           for i in range(6)]
    p.poly(pts, fill, stroke, sw)


def honey_3(p):
    """A round clay honey pot brimming over, with a wooden dipper."""
    p.shadow(128, 230, 74)
    p.tube("M150 104 L196 34", WOOD, 8, 6)
    p.ellipse(200, 28, 14, 12, WOOD3, INK, SW_FINE)
    p.curve("M190 24 L210 24 M188 32 L212 32", WOOD2, 4)
    body = "M72 118 Q34 150 44 192 Q54 230 128 230 Q202 230 212 192 Q222 150 184 118 Z"
    p.path(body, WOOD)
    p.path("M178 124 Q214 154 206 192 Q196 224 150 228 Q200 196 178 124 Z", shade(WOOD, 0.15), None)
    p.rect(64, 104, 128, 24, WOOD2, rx=10)
    p.path("M66 110 Q66 96 128 96 Q190 96 190 110 L190 118 Q178 148 166 124 Q156 156 142 126 Q128 142 "
           "112 124 Q100 150 90 124 Q78 140 66 120 Z", HONEY)
    p.path("M110 104 Q128 98 146 104", HONEY_LIGHT, 5)
    p.rect(100, 162, 56, 36, CREAMY, rx=8, sw=SW_FINE)
    hexagon(p, 128, 180, 11, HONEY)
    p.shine("M58 184 Q56 160 70 144 Q68 168 70 192 Z")


def honey_4(p):
    """A wooden frame of honeycomb dripping with honey, a bee at work."""
    p.shadow(128, 234, 96)
    p.rect(30, 46, 196, 186, WOOD, rx=12)
    p.rect(46, 62, 164, 154, HONEY, rx=4)
    r = 15
    w = r * math.sqrt(3)
    for row in range(7):
        for col in range(6):
            cx = 58 + col * w + (w / 2 if row % 2 else 0)
            cy = 72 + row * r * 1.5
            if cx > 206 or cy > 214:
                continue
            full = (row * 7 + col * 3) % 5 != 0
            hexagon(p, cx, cy, r - 1, HONEY_LIGHT if full else shade(HONEY, 0.1), 4, shade(HONEY, 0.45))
    p.path("M46 62 L210 62 L210 70 Q200 96 190 70 Q176 106 160 70 L96 70 Q84 100 72 70 Q60 90 46 74 Z",
           shade(HONEY, 0.05), INK, SW_FINE)
    p.rect(46, 62, 164, 154, "none", rx=4, sw=SW_FINE)
    p.rect(38, 30, 180, 20, WOOD2, rx=8)
    p.path("M140 216 L140 236 Q146 244 152 236 L152 216 Z", HONEY, INK, SW_FINE)
    bee(p, 206, 40, 1.2)
    p.curve("M178 60 Q160 70 170 84", INK, 3, opacity=0.6)
    p.shine("M40 200 Q38 140 40 80 Q44 140 46 200 Z")


def honey_0(p):
    """A straw beehive on a stand, bees buzzing around it."""
    p.shadow(128, 232, 86)
    p.rect(58, 206, 140, 18, WOOD2, rx=6)
    for x in (72, 184):
        p.rect(x - 6, 220, 12, 14, WOOD2, rx=3, sw=SW_FINE)
    rings = [(206, 146), (176, 134), (146, 114), (118, 92), (92, 64)]
    for i, (y, w) in enumerate(rings):
        p.rect(128 - w / 2, y - 26, w, 32, STRAW if i % 2 == 0 else shade(STRAW, 0.08), rx=16)
        p.curve("M%s %s L%s %s" % (fmt(128 + w * 0.3), fmt(y - 20), fmt(128 + w * 0.3), fmt(y)),
                shade(STRAW, 0.3), 4)
    p.ellipse(128, 74, 24, 14, STRAW)
    p.path("M112 206 L112 192 Q112 180 128 180 Q144 180 144 192 L144 206 Z", "#5C3A2A")
    p.path("M116 206 L116 212 Q122 222 128 212 L128 206 Z", HONEY, INK, 4)
    bee(p, 52, 90, 1.0)
    bee(p, 208, 62, 0.9, flip=True)
    p.curve("M66 104 Q80 124 70 136", INK, 3, opacity=0.5)


def honey_5(p):
    """The apiary cottage: honeycomb windows, honey dripping from the roof, a hive by the door."""
    p.shadow(128, 238, 116, 12)
    p.rect(30, 110, 196, 126, HONEY_LIGHT, rx=8)
    p.rect(196, 114, 28, 120, shade(HONEY_LIGHT, 0.08), sw=0)
    p.path("M14 118 L128 32 L242 118 Z", CHOC)
    p.path("M128 32 L242 118 L206 118 L128 56 Z", shade(CHOC, 0.15), None)
    p.path("M30 118 L226 118 L226 124 Q218 146 210 124 Q200 140 190 124 L150 124 Q140 150 130 124 "
           "L92 124 Q82 142 72 124 L30 124 Z", HONEY, INK, SW_FINE)
    hexagon(p, 128, 80, 22, HONEY, SW)
    with p.small(128, 80, 0.3, weight=0.5):
        bee(p, 128, 128, 1.4)
    for cx, cy in ((70, 166), (186, 166)):
        hexagon(p, cx, cy, 22, SKY, SW)
        p.curve("M%d %d L%d %d" % (cx - 22, cy, cx + 22, cy), INK, 4)
    p.path("M104 236 L104 180 Q104 156 128 156 Q152 156 152 180 L152 236 Z", WOOD)
    p.circle(142, 204, 5, GOLD, INK, 4)
    with p.small(196, 212, 0.3, weight=0.5):
        honey_0(p)
    p.rect(96, 228, 64, 10, STONE, rx=4, sw=SW_FINE)


HONEY_FAMILY = [honey_0, honey_1, honey_2, honey_3, honey_4, honey_5]


# ==================================================================== Object9, tea: cup to tea set

CHINA = MINT
TEA = "#C98A52"


def cup(p, cx, base, w, h, col=CHINA, dots=True):
    """A teacup standing on `base`."""
    p.tube("M%s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        cx + w * 0.42, base - h * 0.75, cx + w * 0.8, base - h * 0.7, cx + w * 0.36, base - h * 0.25)),
        col, max(5, w * 0.07), 5)
    p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx - w / 2, base - h, cx - w / 2, base, cx, base, cx + w / 2, base, cx + w / 2, base - h)), col)
    p.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(fmt(float(v)) for v in (
        cx + w * 0.22, base - h + 6, cx + w * 0.45, base - h * 0.3, cx + w * 0.1, base - 6,
        cx + w * 0.38, base - h * 0.35, cx + w * 0.22, base - h + 6)), shade(col, 0.12), None)
    p.ellipse(cx, base - h, w / 2, h * 0.16, tint(col, 0.3))
    p.ellipse(cx, base - h + 2, w * 0.4, h * 0.1, TEA, None)
    if dots:
        for dx, dy in ((-0.25, 0.45), (0.0, 0.6), (0.22, 0.42), (-0.1, 0.3)):
            p.circle(cx + dx * w, base - h * (1 - dy), max(3, w * 0.045), WHITE, None, opacity=0.9)


def tea_1(p):
    """A small mint teacup."""
    p.shadow(122, 226, 44)
    cup(p, 120, 224, 92, 70)


def steam(p, x, y, s=1.0):
    p.curve("M%s %s Q%s %s %s %s Q%s %s %s %s" % tuple(fmt(float(v)) for v in (
        x, y, x - 12 * s, y - 14 * s, x, y - 28 * s, x + 12 * s, y - 42 * s, x, y - 56 * s)), WHITE, 8 * s)


def tea_2(p):
    """A teacup on its saucer, steaming, a tea-bag tag hanging over the side."""
    p.shadow(128, 228, 68)
    p.ellipse(124, 218, 74, 14, tint(CHINA, 0.2))
    cup(p, 120, 212, 116, 84)
    p.curve("M98 130 Q92 150 88 168", INK, 3)
    p.rect(78, 166, 20, 22, YELLOW, rx=3, sw=4)
    steam(p, 108, 116, 0.9)
    steam(p, 136, 110, 0.7)


def teapot(p, cx, base, s=1.0, col=CHINA):
    """A round teapot standing on `base`, s = 1 about 170 px wide."""
    with p.at(cx, base, s, origin=(128, 228)):
        p.path("M60 172 Q30 150 26 116 L20 108 L36 104 Q48 140 78 150 Z", col)
        p.tube("M190 130 Q238 128 222 176 Q214 200 190 206", col, 10)
        p.path("M56 228 Q34 200 44 166 Q58 118 128 118 Q198 118 212 166 Q222 200 200 228 Z", col)
        p.path("M180 128 Q214 150 210 190 Q206 216 188 228 L170 228 Q204 186 180 128 Z", shade(col, 0.12), None)
        p.path("M76 128 Q128 106 180 128 Q170 142 128 142 Q86 142 76 128 Z", tint(col, 0.3))
        p.path("M92 126 Q92 96 128 96 Q164 96 164 126 Z", tint(col, 0.15))
        p.circle(128, 88, 12, GOLD, INK, SW_FINE)
        for x, y in ((88, 170), (128, 186), (168, 170), (108, 208), (150, 208), (128, 156)):
            p.circle(x, y, 7, WHITE, None, opacity=0.9)
        p.rect(60, 222, 136, 10, shade(col, 0.15), rx=5, sw=SW_FINE)
        p.shine("M60 190 Q58 160 78 146 Q70 168 70 196 Z")


def tea_3(p):
    """A round mint teapot."""
    p.shadow(128, 232, 84)
    teapot(p, 128, 230, 0.94)


def tea_4(p):
    """A tea set on a tray: the teapot, two cups and a sugar bowl."""
    p.shadow(128, 234, 108)
    p.path("M14 208 L242 208 L226 232 L30 232 Z", WOOD)
    p.rect(8, 200, 240, 14, WOOD3, rx=6)
    teapot(p, 112, 204, 0.72)
    cup(p, 206, 204, 62, 48)
    p.ellipse(40, 204, 30, 8, tint(CHINA, 0.2), INK, SW_FINE)
    p.path("M18 170 Q18 204 40 204 Q62 204 62 170 Z", WHITE)
    p.ellipse(40, 170, 22, 6, CREAMY, INK, SW_FINE)
    p.rect(32, 156, 10, 10, WHITE, rx=2, sw=4)
    p.rect(42, 160, 10, 10, WHITE, rx=2, sw=4)
    steam(p, 200, 148, 0.7)
    p.sparkle(226, 60, 13)


def tea_0(p):
    """A wooden tea chest, lid open, tea leaves spilling out."""
    p.shadow(128, 232, 96)
    p.path("M34 118 L64 44 L222 44 L222 118 Z", WOOD2)
    p.path("M52 100 L72 56 L208 56 L208 100 Z", shade(WOOD2, 0.2), None)
    for x, y, a in ((86, 104, -120), (120, 96, -80), (150, 100, -50), (182, 106, -30), (104, 112, -150)):
        leaf(p, x, y + 14, 42, a, LEAF)
    p.rect(30, 116, 196, 116, WOOD, rx=10)
    p.rect(196, 120, 28, 110, shade(WOOD, 0.12), sw=0)
    for y in (116, 212):
        p.rect(30, y, 196, 20, WOOD3, rx=8, sw=SW_FINE)
    p.circle(128, 174, 30, CREAMY)
    leaf(p, 116, 188, 34, -50, LEAF)
    for x in (50, 206):
        p.rect(x - 10, 150, 20, 48, GOLD, rx=4, sw=SW_FINE)
    p.sparkle(34, 60, 13)
    p.sparkle(234, 140, 9)


def tea_5(p):
    """The tea house: a home in a giant teapot, steam curling from its spout."""
    p.shadow(128, 240, 118, 10)
    col = CHINA
    p.path("M50 178 Q16 160 12 110 L4 98 L26 92 Q36 140 70 152 Z", col)
    steam(p, 10, 84, 0.8)
    p.tube("M214 120 Q258 118 244 172 Q236 200 212 210", col, 12)
    p.path("M34 238 Q12 206 22 160 Q40 96 128 96 Q216 96 234 160 Q244 206 222 238 Z", col)
    p.path("M206 112 Q240 140 234 190 Q230 222 214 238 L190 238 Q232 184 206 112 Z", shade(col, 0.12), None)
    p.path("M56 110 Q128 78 200 110 Q186 128 128 128 Q70 128 56 110 Z", tint(col, 0.3))
    p.path("M78 106 Q78 52 128 52 Q178 52 178 106 Z", ROSE)
    p.path("M150 60 Q178 72 178 106 L160 106 Q166 78 150 60 Z", shade(ROSE, 0.12), None)
    p.circle(128, 44, 13, GOLD, INK, SW_FINE)
    # windows and door
    for x in (70, 186):
        p.circle(x, 166, 18, SKY)
        p.curve("M%d 166 L%d 166 M%d 148 L%d 184" % (x - 18, x + 18, x, x), INK, 4)
    p.path("M104 238 L104 176 Q104 150 128 150 Q152 150 152 176 L152 238 Z", WOOD)
    p.circle(142, 204, 5, GOLD, INK, 4)
    p.rect(52, 230, 152, 10, shade(col, 0.18), rx=5, sw=SW_FINE)
    for x, y in ((60, 206), (196, 206), (128, 118), (46, 140), (212, 140)):
        p.circle(x, y, 7, WHITE, None, opacity=0.9)


TEA_FAMILY = [tea_0, tea_1, tea_2, tea_3, tea_4, tea_5]
