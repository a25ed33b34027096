"""The experts' portraits: head and shoulders of a round-faced townsperson, each with the hat,
clothes and emblem of their trade, on a transparent 256 canvas (the card's frame behind them
carries the rarity colour)."""
import families_land as land
import families_sea as sea
from ink import *  # noqa: F401,F403

HAIR_BROWN = "#8A5A3C"
HAIR_DARK = "#5A4034"
HAIR_BLOND = "#F2CE7A"
HAIR_GREY = "#D9D4CC"
HAIR_RED = "#D9784E"

CX = 128
HEAD_Y = 112   # centre of the face
HEAD_R = 58


def shoulders(p, coat, collar=None, lapel=None):
    """The upper body, cut by the canvas bottom like a portrait."""
    p.path("M%d 256 Q%d %d %d %d Q%d %d %d 256 Z" % (CX - 92, CX - 92, 178, CX, 172, CX + 92, 178, CX + 92),
           coat)
    p.path("M%d 180 Q%d 172 %d 172 Q%d 172 %d 180 L%d 200 Q%d 210 %d 200 Z" % (
        CX - 30, CX - 20, CX, CX + 20, CX + 30, CX + 14, CX, CX - 14), SKIN, INK, SW_FINE)
    if collar:
        for s in (-1, 1):
            p.path("M%d 178 L%d 204 L%d 184 Z" % (CX + s * 30, CX + s * 8, CX + s * 44), collar, INK, SW_FINE)
    if lapel:
        p.curve("M%d 206 L%d 252" % (CX, CX), lapel, SW_FINE)


def face(p, skin=SKIN, smile=True, hair=None, freckles=False, closed=False):
    if hair:
        p.circle(CX, HEAD_Y - 6, HEAD_R + 4, hair)
    p.circle(CX, HEAD_Y, HEAD_R, skin)
    for s in (-1, 1):
        if closed:
            p.curve("M%d %d Q%d %d %d %d" % (CX + s * 20 - 7, HEAD_Y + 4, CX + s * 20, HEAD_Y - 3,
                                           CX + s * 20 + 7, HEAD_Y + 4), INK, 5)
        else:
            p.circle(CX + s * 20, HEAD_Y + 2, 6, INK, None)
            p.circle(CX + s * 20 + 2, HEAD_Y - 1, 2, WHITE, None)
        p.ellipse(CX + s * 34, HEAD_Y + 18, 9, 6, "#F4A0A0", None, opacity=0.8)
        if freckles:
            for dx, dy in ((-4, 10), (3, 14), (-1, 20)):
                p.circle(CX + s * (32 + dx), HEAD_Y + dy - 4, 1.8, CHOC, None)
    if smile:
        p.curve("M%d %d Q%d %d %d %d" % (CX - 12, HEAD_Y + 22, CX, HEAD_Y + 32, CX + 12, HEAD_Y + 22), INK, 5)
    else:
        p.curve("M%d %d L%d %d" % (CX - 8, HEAD_Y + 26, CX + 8, HEAD_Y + 26), INK, 5)


def fringe(p, color, parted=False):
    """Hair over the top of the head."""
    p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        CX - HEAD_R - 2, HEAD_Y - 4, CX - HEAD_R, HEAD_Y - HEAD_R - 8, CX, HEAD_Y - HEAD_R - 10,
        CX + HEAD_R, HEAD_Y - HEAD_R - 8, CX + HEAD_R + 2, HEAD_Y - 4,
        CX + 30, HEAD_Y - 36 if not parted else HEAD_Y - 30, CX, HEAD_Y - 30,
        CX - 30, HEAD_Y - 36, CX - HEAD_R - 2, HEAD_Y - 4), color)


def emblem(p, fn, x=CX, y=226, r=24, plate=CREAM):
    """A round badge on the chest with the trade's object on it."""
    p.circle(x, y, r, plate, INK, SW_FINE)
    with p.small(x, y - 2, r / 100.0, weight=0.45):
        fn(p)


def brim(p, y, half, color, h=14):
    p.rect(CX - half, y - h / 2, half * 2, h, color, rx=h / 2)


# ------------------------------------------------------------------ the experts

def baker(p):
    """Bea the baker: white coat, tall chef's toque, a cookie badge."""
    shoulders(p, WHITE, collar=CREAM)
    p.circle(CX - 24, 214, 4, SILVER, INK, 3)
    p.circle(CX + 24, 214, 4, SILVER, INK, 3)
    face(p, hair=HAIR_BROWN)
    fringe(p, HAIR_BROWN)
    p.path("M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d L%d %d Z" % (
        CX - 44, HEAD_Y - 44, CX - 50, HEAD_Y - 86, CX - 56, HEAD_Y - 116, CX - 20, HEAD_Y - 112,
        CX, HEAD_Y - 134, CX + 20, HEAD_Y - 112, CX + 56, HEAD_Y - 116, CX + 50, HEAD_Y - 86,
        CX + 44, HEAD_Y - 44), WHITE)
    brim(p, HEAD_Y - 46, 48, CREAM, 18)
    emblem(p, land.cake_1, x=CX + 52, y=222)


def fisher(p):
    """Finn the fisher: yellow oilskin and sou'wester, a fish badge."""
    shoulders(p, YELLOW, collar=shade(YELLOW, 0.12))
    face(p, freckles=True)
    p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        CX - 52, HEAD_Y - 24, CX - 50, HEAD_Y - 84, CX, HEAD_Y - 86, CX + 50, HEAD_Y - 84,
        CX + 52, HEAD_Y - 24), YELLOW)
    p.path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        CX - 78, HEAD_Y - 8, CX, HEAD_Y - 44, CX + 78, HEAD_Y - 8, CX + 62, HEAD_Y - 30,
        CX, HEAD_Y - 54, CX - 62, HEAD_Y - 30), shade(YELLOW, 0.1))
    emblem(p, sea.fish_1, x=CX + 52, y=222)


def gardener(p):
    """Gus the gardener: green overalls, a wide straw hat, a sprout badge."""
    shoulders(p, "#E9F3DA")
    p.path("M%d 200 L%d 252 L%d 252 L%d 200 Z" % (CX - 48, CX - 60, CX + 60, CX + 48), GREEN)
    for s in (-1, 1):
        p.rect(CX + s * 40 - 8, 180, 16, 30, GREEN, rx=6, sw=SW_FINE)
        p.circle(CX + s * 40, 204, 5, GOLD, INK, 3)
    face(p, hair=HAIR_RED)
    p.ellipse(CX, HEAD_Y - 42, 96, 20, SAND)
    p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        CX - 48, HEAD_Y - 44, CX - 44, HEAD_Y - 96, CX, HEAD_Y - 96, CX + 44, HEAD_Y - 96,
        CX + 48, HEAD_Y - 44), SAND)
    p.rect(CX - 47, HEAD_Y - 62, 94, 14, CORAL, rx=4, sw=SW_FINE)
    emblem(p, land.flower_1, x=CX, y=226)


def tailor(p):
    """Tess the tailor: a pink blouse, a bun with a pencil, a tape round her neck, a bag badge."""
    shoulders(p, PINK)
    p.tube("M%d 186 Q%d 214 %d 252" % (CX - 30, CX - 36, CX - 34), YELLOW, 8, SW_FINE)
    p.tube("M%d 186 Q%d 214 %d 252" % (CX + 30, CX + 36, CX + 32), YELLOW, 8, SW_FINE)
    p.circle(CX, HEAD_Y - 66, 28, HAIR_DARK)
    p.tube("M%d %d L%d %d" % (CX - 34, HEAD_Y - 84, CX + 30, HEAD_Y - 56), ORANGE, 6, SW_FINE)
    face(p, hair=HAIR_DARK)
    fringe(p, HAIR_DARK, parted=True)
    emblem(p, sea.bag_1, x=CX + 52, y=222)


def beachcomber(p):
    """Sandy the beachcomber: a teal shirt, a sun visor, a shell badge."""
    shoulders(p, TEAL, collar=WHITE)
    face(p, hair=HAIR_BLOND)
    fringe(p, HAIR_BLOND)
    p.path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        CX - 58, HEAD_Y - 28, CX, HEAD_Y - 50, CX + 58, HEAD_Y - 28, CX + 86, HEAD_Y - 12,
        CX + 20, HEAD_Y - 30, CX - 58, HEAD_Y - 28), CORAL)
    emblem(p, sea.shell_1, x=CX + 52, y=222)


def beekeeper(p):
    """Hana the beekeeper: a cream suit, a round hat with its veil pinned up, a honey badge."""
    shoulders(p, CREAM, collar=YELLOW)
    face(p, hair=HAIR_BROWN, closed=True)
    p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        CX - 46, HEAD_Y - 40, CX - 42, HEAD_Y - 92, CX, HEAD_Y - 92, CX + 42, HEAD_Y - 92,
        CX + 46, HEAD_Y - 40), WHITE)
    brim(p, HEAD_Y - 40, 74, WHITE, 16)
    p.path("M%d %d Q%d %d %d %d" % (CX - 70, HEAD_Y - 36, CX - 80, HEAD_Y + 10, CX - 64, HEAD_Y + 30),
           "none", INK, SW_FINE)
    p.path("M%d %d Q%d %d %d %d" % (CX + 70, HEAD_Y - 36, CX + 80, HEAD_Y + 10, CX + 64, HEAD_Y + 30),
           "none", INK, SW_FINE)
    emblem(p, land.honey_1, x=CX + 52, y=222)


def postman(p):
    """Pip the postman: a blue jacket, a peaked cap, a letter badge."""
    shoulders(p, BLUE, collar=NAVY, lapel=INK)
    face(p, hair=HAIR_DARK)
    p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        CX - 54, HEAD_Y - 30, CX - 52, HEAD_Y - 80, CX, HEAD_Y - 82, CX + 52, HEAD_Y - 80,
        CX + 54, HEAD_Y - 30), NAVY)
    p.path("M%d %d Q%d %d %d %d L%d %d Q%d %d %d %d Z" % (
        CX - 56, HEAD_Y - 30, CX, HEAD_Y - 40, CX + 56, HEAD_Y - 30, CX + 50, HEAD_Y - 18,
        CX, HEAD_Y - 24, CX - 50, HEAD_Y - 18), INK, INK, SW_FINE)
    p.circle(CX, HEAD_Y - 56, 9, GOLD, INK, SW_FINE)
    p.circle(CX + 52, 222, 24, CREAM, INK, SW_FINE)
    p.rect(CX + 36, 211, 32, 22, WHITE, rx=3, sw=4)
    p.pline([(CX + 36, 212), (CX + 52, 224), (CX + 68, 212)], INK, 4)


def captain(p):
    """Cora the captain: a navy coat with gold buttons, a captain's cap, a boat badge."""
    shoulders(p, NAVY, collar=WHITE)
    for y in (214, 236):
        p.circle(CX - 22, y, 5, GOLD, INK, 3)
    face(p, hair=HAIR_RED)
    p.ellipse(CX, HEAD_Y - 62, 66, 24, WHITE)
    p.rect(CX - 52, HEAD_Y - 56, 104, 22, NAVY, rx=8)
    p.path("M%d %d Q%d %d %d %d L%d %d Z" % (CX - 50, HEAD_Y - 34, CX, HEAD_Y - 20, CX + 50, HEAD_Y - 34,
                                            CX + 50, HEAD_Y - 34), INK, INK, SW_FINE)
    p.star(CX, HEAD_Y - 62, 12, GOLD, sw=SW_FINE)
    emblem(p, sea.boat_1, x=CX + 52, y=222)


def jeweller(p):
    """Jade the jeweller: a purple waistcoat, a monocle, a gem badge."""
    shoulders(p, WHITE)
    for sgn in (-1, 1):
        p.path("M%d 184 Q%d 200 %d 256 L%d 256 L%d 206 Z" % (
            CX + sgn * 56, CX + sgn * 80, CX + sgn * 84, CX + sgn * 4, CX + sgn * 26), PURPLE)
    p.circle(CX - 14, 230, 4, GOLD, INK, 3)
    face(p, hair=HAIR_DARK)
    fringe(p, HAIR_DARK)
    p.circle(CX + 20, HEAD_Y + 2, 15, SKY, INK, 5, opacity=None)
    p.circle(CX + 20, HEAD_Y + 2, 6, INK, None)
    p.curve("M%d %d Q%d %d %d %d" % (CX + 34, HEAD_Y + 8, CX + 46, HEAD_Y + 40, CX + 30, HEAD_Y + 62), GOLD, 4)
    emblem(p, land.gem_1, x=CX + 52, y=226)


def teamaster(p):
    """Toru the tea master: a green wrap jacket, a top knot, a teacup badge."""
    shoulders(p, MINT)
    p.path("M%d 178 L%d 252 L%d 252 Z" % (CX - 34, CX + 10, CX - 20), shade(MINT, 0.2), INK, SW_FINE)
    p.path("M%d 178 L%d 230" % (CX + 34, CX + 4), "none", INK, SW_FINE)
    p.circle(CX, HEAD_Y - 70, 18, INK)
    p.rect(CX - 20, HEAD_Y - 62, 40, 10, CORAL, rx=5, sw=4)
    face(p, hair=INK, closed=True)
    fringe(p, INK, parted=True)
    emblem(p, land.tea_1, x=CX + 52, y=222)


def mayor(p):
    """Milo the mayor: a grey suit, a red sash, a tall top hat."""
    shoulders(p, STONE, collar=WHITE, lapel=INK)
    p.path("M%d 180 L%d 252 L%d 252 L%d 180 Z" % (CX + 40, CX - 40, CX - 14, CX + 62), RED, INK, SW_FINE)
    p.star(CX + 14, 220, 12, GOLD, sw=SW_FINE)
    face(p, hair=HAIR_GREY)
    p.path("M%d %d Q%d %d %d %d" % (CX - 22, HEAD_Y + 16, CX, HEAD_Y + 6, CX + 22, HEAD_Y + 16), "none", HAIR_GREY, 12)
    p.rect(CX - 38, HEAD_Y - 122, 76, 80, "#6B5A66", rx=8)
    p.rect(CX - 38, HEAD_Y - 62, 76, 14, RED, rx=2, sw=SW_FINE)
    brim(p, HEAD_Y - 44, 58, "#6B5A66", 16)


def inventor(p):
    """Ivy the inventor: a white lab coat, wild curls, goggles pushed up."""
    shoulders(p, WHITE, collar=WHITE, lapel=INK)
    p.rect(CX + 32, 206, 22, 28, SKY, rx=4, sw=SW_FINE)
    p.rect(CX + 38, 198, 4, 14, ORANGE, rx=2, sw=3)
    for dx, dy, r in ((-50, -40, 22), (-30, -62, 24), (0, -70, 26), (30, -62, 24), (50, -40, 22)):
        p.circle(CX + dx, HEAD_Y + dy, r, HAIR_RED)
    face(p)
    p.rect(CX - 56, HEAD_Y - 42, 112, 12, HAIR_DARK, rx=6, sw=SW_FINE)
    for s in (-1, 1):
        p.circle(CX + s * 22, HEAD_Y - 38, 16, SKY, INK, SW_FINE)
        p.shine((CX + s * 22 - 5, HEAD_Y - 43), 4)


def chef(p):
    """Remy the royal chef: a red neckerchief, a golden-banded toque, a cake badge with a star."""
    shoulders(p, WHITE, collar=RED)
    for y in (212, 236):
        for s in (-1, 1):
            p.circle(CX + s * 22, y, 4, GOLD, INK, 3)
    face(p, hair=HAIR_DARK)
    p.path("M%d %d Q%d %d %d %d" % (CX - 24, HEAD_Y + 18, CX - 6, HEAD_Y + 10, CX, HEAD_Y + 16), "none", INK, 7)
    p.path("M%d %d Q%d %d %d %d" % (CX + 24, HEAD_Y + 18, CX + 6, HEAD_Y + 10, CX, HEAD_Y + 16), "none", INK, 7)
    p.path("M%d %d L%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d L%d %d Z" % (
        CX - 44, HEAD_Y - 44, CX - 54, HEAD_Y - 90, CX - 62, HEAD_Y - 124, CX - 20, HEAD_Y - 120,
        CX, HEAD_Y - 144, CX + 20, HEAD_Y - 120, CX + 62, HEAD_Y - 124, CX + 54, HEAD_Y - 90,
        CX + 44, HEAD_Y - 44), WHITE)
    brim(p, HEAD_Y - 48, 50, GOLD, 18)
    p.star(CX, HEAD_Y - 86, 12, GOLD, sw=SW_FINE)
    emblem(p, land.cake_2, x=CX + 52, y=222)


def wizard(p):
    """Willow the wizard: a lavender robe, a pointed hat of stars, a long white beard."""
    shoulders(p, LAVENDER, collar=PURPLE)
    face(p)
    p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        CX - 40, HEAD_Y + 14, CX - 44, HEAD_Y + 70, CX, HEAD_Y + 100, CX + 44, HEAD_Y + 70,
        CX + 40, HEAD_Y + 14, CX, HEAD_Y + 40, CX - 40, HEAD_Y + 14), WHITE)
    p.curve("M%d %d Q%d %d %d %d" % (CX - 12, HEAD_Y + 24, CX, HEAD_Y + 30, CX + 12, HEAD_Y + 24), INK, 5)
    p.path("M%d %d Q%d %d %d %d Q%d %d %d %d Z" % (
        CX - 50, HEAD_Y - 36, CX - 10, HEAD_Y - 90, CX + 28, HEAD_Y - 150, CX + 24, HEAD_Y - 90,
        CX + 50, HEAD_Y - 36), PURPLE)
    brim(p, HEAD_Y - 36, 70, PURPLE, 16)
    p.star(CX - 4, HEAD_Y - 70, 10, YELLOW, sw=SW_FINE)
    p.star(CX + 20, HEAD_Y - 104, 7, YELLOW, sw=4)
    p.sparkle(CX - 86, HEAD_Y - 60, 12)
    p.sparkle(CX + 84, HEAD_Y + 10, 9)


def queen(p):
    """Aurora the queen: a rose gown with an ermine collar, long golden hair, a jewelled crown."""
    p.path("M%d %d Q%d %d %d %d L%d %d L%d %d Q%d %d %d %d Z" % (
        CX - 66, HEAD_Y - 10, CX - 80, HEAD_Y + 80, CX - 70, 200, CX + 70, 200, CX + 66, HEAD_Y - 10,
        CX + 80, HEAD_Y + 80, CX, HEAD_Y), HAIR_BLOND)
    shoulders(p, ROSE)
    p.path("M%d 186 Q%d 206 %d 206 Q%d 206 %d 186 L%d 176 Q%d 196 %d 176 Z" % (
        CX - 82, CX - 40, CX, CX + 40, CX + 82, CX + 70, CX, CX - 70), WHITE, INK, SW_FINE)
    for dx in (-50, -20, 20, 50):
        p.circle(CX + dx, 192, 3, INK, None)
    face(p, hair=HAIR_BLOND)
    fringe(p, HAIR_BLOND, parted=True)
    p.path("M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z" % (
        CX - 46, HEAD_Y - 52, CX - 50, HEAD_Y - 100, CX - 24, HEAD_Y - 76, CX, HEAD_Y - 112,
        CX + 24, HEAD_Y - 76, CX + 50, HEAD_Y - 100, CX + 46, HEAD_Y - 52), GOLD)
    p.rect(CX - 48, HEAD_Y - 62, 96, 16, GOLD_DARK, rx=6, sw=SW_FINE)
    p.circle(CX, HEAD_Y - 54, 6, RED, INK, 3)
    for s in (-1, 1):
        p.circle(CX + s * 26, HEAD_Y - 54, 5, TEAL, INK, 3)
    p.sparkle(CX + 70, HEAD_Y - 96, 12)


def framed(fn):
    """The portrait scaled about the bottom edge so the tallest hat keeps clear of the top."""
    def draw(p):
        with p.at(CX, 256, 0.84, origin=(CX, 256)):
            fn(p)
    draw.__doc__ = fn.__doc__
    return draw


# File name under merge/Expert/ -> drawing.
EXPERTS = [
    ("baker", baker), ("fisher", fisher), ("gardener", gardener), ("tailor", tailor),
    ("beachcomber", beachcomber), ("beekeeper", beekeeper), ("postman", postman),
    ("captain", captain), ("jeweller", jeweller), ("teamaster", teamaster), ("mayor", mayor),
    ("inventor", inventor), ("chef", chef), ("wizard", wizard), ("queen", queen),
]
EXPERTS = [(name, framed(fn)) for name, fn in EXPERTS]
