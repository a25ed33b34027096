"""Renders the contact sheet of the merge-mode sprites with the game's own SVG loader.

    python3 tools/mergeart/sheet.py [--out FILE.png] [--cell PX]

Builds tools/mergeart/sheet.c against SDL2, SDL2_image and SDL2_ttf in a temporary folder, lays out
every family's six pictures in a row (with its box and its worker), then the other pieces, and a
small board made of the ground tiles with objects on it. Each picture is rasterised at the size it
has on the board. The default output is build/h_art/merge_sheet.png. Exits non-zero when a
picture is missing, does not load, or renders empty.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import build  # noqa: E402
import pieces  # noqa: E402

ROOT = build.ROOT
ART = build.OUT
FONTS = ["/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"]

PAPER = "FBF4E6"
INK = "4A3426"
GROUND = ("BFE3A2", "B0DA92")   # the board's two checker colours
LABEL = 190


class Layout:
    def __init__(self):
        self.cmds = []
        self.files = set()

    def fill(self, x, y, w, h, col):
        self.cmds.append("fill\t%d\t%d\t%d\t%d\t%s" % (x, y, w, h, col))

    def text(self, x, y, pt, s, col=INK):
        self.cmds.append("text\t%d\t%d\t%d\t%s\t%s" % (x, y, pt, col, s))

    def img(self, x, y, w, h, rel):
        path = os.path.join(ART, rel)
        self.files.add(rel)
        self.cmds.append("img\t%d\t%d\t%d\t%d\t%s" % (x, y, w, h, path))


def font():
    for f in FONTS:
        if os.path.exists(f):
            return f
    try:
        out = subprocess.run(["fc-match", "-f", "%{file}", "DejaVu Sans:bold"], check=True,
                             capture_output=True, text=True).stdout.strip()
        if out:
            return out
    except (OSError, subprocess.CalledProcessError):
        pass
    sys.exit("sheet: no DejaVu Sans Bold font (fonts-dejavu-core)")


def cell_bg(lay, x, y, c, odd):
    lay.fill(x, y, c, c, GROUND[1] if odd else GROUND[0])


def layout(cell, only=None, sections=("families", "pieces", "board")):
    lay = Layout()
    gap = 14
    pad = 30
    cols = ["source", "1", "2", "3", "4", "house", "box", "worker"]
    width = pad * 2 + LABEL + len(cols) * (cell + gap)
    y = pad
    lay.text(pad, y, 30, "Quillbrook merge sprites")
    y += 50
    lay.text(pad, y, 15, "Each picture rasterised by SDL_image at %d px, the size of a board cell." % cell,
             "7A6252")
    y += 34
    fams = [f for f in build.FAMILIES if (not only or f[0] in only) and "families" in sections]
    if fams:
        for i, name in enumerate(cols):
            lay.text(pad + LABEL + i * (cell + gap) + 6, y, 16, name, "7A6252")
        y += 26
    for r, (kind, theme, levels) in enumerate(fams):
        lay.text(pad, y + cell // 2 - 24, 22, kind)
        lay.text(pad, y + cell // 2 + 6, 16, theme, "7A6252")
        rels = ["%s/%d.svg" % (kind, lv) for lv in range(len(levels))]
        rels += ["%s/box.svg" % kind, "Worker/%s.svg" % kind]
        for i, rel in enumerate(rels):
            x = pad + LABEL + i * (cell + gap)
            cell_bg(lay, x, y, cell, (i + r) % 2)
            lay.img(x, y, cell, cell, rel)
        y += cell + gap
    if "pieces" in sections:
        y = other_pieces(lay, pad, y, cell, gap, width)
    if "board" in sections:
        y = board(lay, pad, y, cell, width)
    return lay, width, y + pad


def other_pieces(lay, pad, y, cell, gap, width):
    """The other pieces, as many to a row as fit, each labelled with its file."""
    y += 20
    lay.text(pad, y, 24, "Other pieces")
    y += 44
    per_row = (width - 2 * pad) // (cell + gap)
    for i, (rel, _) in enumerate(pieces.PIECES):
        col, row = i % per_row, i // per_row
        x = pad + col * (cell + gap)
        yy = y + row * (cell + gap + 28)
        cell_bg(lay, x, yy, cell, (col + row) % 2)
        lay.img(x, yy, cell, cell, rel)
        lay.text(x + 2, yy + cell + 4, 13, rel[:-4], "7A6252")
    rows = (len(pieces.PIECES) + per_row - 1) // per_row
    return y + rows * (cell + gap + 28) + 20


BOARD_MAP = [
    [1, 1, 0, 0, 1, 1],
    [1, 0, 0, 0, 0, 1],
    [0, 0, 4, 4, 0, 0],
    [0, 5, 0, 0, 3, 0],
    [0, 0, 0, 0, 3, 3],
    [6, 6, 0, 0, 0, 2],
]
BOARD_OBJ = {
    (1, 2): "Castle/0.svg", (0, 2): "CastleAround/0.svg", (2, 2): "Bag/0.svg",
    (3, 2): "Bag/1.svg", (4, 1): "Bag/1.svg", (2, 1): "Shell/2.svg", (3, 1): "Fishing/3.svg",
    (0, 3): "Explore/5.svg", (2, 3): "Object6/2.svg", (3, 3): "Object7/4.svg",
    (4, 3): "Worker/0.svg", (5, 3): "CashChest/0.svg", (0, 4): "Object5/1.svg",
    (1, 4): "Object8/3.svg", (2, 4): "Object9/2.svg", (3, 4): "Shell/0.svg",
}
BOARD_LOCK = [(0, 5), (1, 5), (2, 5), (3, 5), (4, 5), (5, 5)]


def board(lay, x0, y, cell, width):
    """A board made of ground tiles with objects, a lock cover and the box row, icons beside it."""
    lay.text(x0, y, 24, "On the board")
    y += 44
    for r, row in enumerate(BOARD_MAP):
        for c, tile in enumerate(row):
            x = x0 + c * cell
            yy = y + r * cell
            cell_bg(lay, x, yy, cell, (r + c) % 2)
            if tile:
                lay.img(x, yy, cell, cell, "Ground/%d.svg" % tile)
    for (c, r), rel in BOARD_OBJ.items():
        lay.img(x0 + c * cell, y + r * cell, cell, cell, rel)
    for (c, r) in BOARD_LOCK:
        lay.img(x0 + c * cell, y + r * cell, cell, cell, "Lock/0.svg")
    lay.img(x0 + 2 * cell + cell // 4, y + 5 * cell + cell // 4, cell // 2, cell // 2, "Lock/badge.svg")
    by = y + len(BOARD_MAP) * cell + 16
    boxes = ["Bag/box.svg", "Shell/box.svg", "Box/ad.svg", "Object7/box.svg", "Box/ad_open.svg", None]
    for i, rel in enumerate(boxes):
        x = x0 + i * cell
        lay.fill(x + 6, by, cell - 12, cell - 12, "E9D9BD")
        if rel:
            lay.img(x + 6, by, cell - 12, cell - 12, rel)
    # icons beside the board
    ix = x0 + 6 * cell + 60
    iy = y
    for rel in ("Icons/coin.svg", "Icons/cash.svg", "Icons/ticket.svg", "Icons/exp.svg"):
        lay.img(ix, iy, 96, 96, rel)
        lay.img(ix + 120, iy + 24, 48, 48, rel)
        lay.text(ix + 190, iy + 36, 16, rel[6:-4], "7A6252")
        iy += 120
    wx = ix
    for rel in ("Worker/idle.svg", "Worker/walk_1.svg", "Worker/walk_2.svg", "Worker/work.svg",
                "Worker/permanent.svg"):
        lay.img(wx, iy, 110, 110, rel)
        wx += 120
    return by + cell


def grid(cell, names):
    lay = Layout()
    rels = []
    for n in names:
        fam = [f for f in build.FAMILIES if f[0] == n]
        if fam:
            rels += ["%s/%d.svg" % (n, lv) for lv in range(6)]
        else:
            rels.append(n if n.endswith(".svg") else n + ".svg")
    per = 3
    gap = 10
    for i, rel in enumerate(rels):
        x = gap + (i % per) * (cell + gap)
        y = gap + (i // per) * (cell + gap)
        cell_bg(lay, x, y, cell, (i % per + i // per) % 2)
        lay.img(x, y, cell, cell, rel)
    rows = (len(rels) + per - 1) // per
    return lay, gap + per * (cell + gap), gap + rows * (cell + gap)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "h_art", "merge_sheet.png"))
    ap.add_argument("--cell", type=int, default=150)
    ap.add_argument("--grid", help="comma-separated files under merge/ (or KIND for its row), four "
                    "to a row: a close look at a few pictures")
    ap.add_argument("--only", help="comma-separated kinds: just their rows (a quick look)")
    ap.add_argument("--sections", default="families,pieces,board",
                    help="which parts of the sheet: families, pieces, board")
    args = ap.parse_args()

    if args.grid:
        lay, w, h = grid(args.cell, args.grid.split(","))
    else:
        sections = ("families",) if args.only else tuple(args.sections.split(","))
        lay, w, h = layout(args.cell, args.only.split(",") if args.only else None, sections)
    missing = sorted(r for r in lay.files if not os.path.exists(os.path.join(ART, r)))
    for r in missing:
        print("sheet: missing %s" % r, file=sys.stderr)
    lay.cmds = [c for c in lay.cmds if not (c.startswith("img") and c.split("\t")[5].startswith(ART)
                                            and os.path.relpath(c.split("\t")[5], ART) in missing)]
    cflags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image", "SDL2_ttf"],
                            check=True, capture_output=True, text=True).stdout.split()
    tmp = tempfile.mkdtemp(prefix="mergesheet-")
    try:
        exe = os.path.join(tmp, "sheet")
        plan = os.path.join(tmp, "layout.txt")
        subprocess.run(["cc", "-O2", "-o", exe, os.path.join(HERE, "sheet.c")] + cflags, check=True)
        with open(plan, "w", encoding="utf-8") as fh:
            fh.write("size\t%d\t%d\n" % (w, h))
            fh.write("fill\t0\t0\t%d\t%d\t%s\n" % (w, h, PAPER))
            fh.write("\n".join(lay.cmds) + "\n")
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        rc = subprocess.run([exe, plan, args.out, font()]).returncode
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    return 1 if rc or missing else 0


if __name__ == "__main__":
    sys.exit(main())
