#!/usr/bin/env python3
"""Contact sheets of the drawing stages: before and after pictures side by side.

    tools/stagesheet.py [--out DIR] [--cell PX] [--cols N] [--per-sheet N] [--ids FIRST-LAST,ID,...] [--lines]

Reads assets/data/StageModels.json and rasterises every stage's pictures with SDL_image's SVG
loader, the one the game draws its sprites with, at --cell pixels (default 220). Each stage gets
its number and title over the pair and its unsolved and solved captions under it; --lines draws the answer
line (orange) and the answer area (its outline) over the unsolved picture, for authoring.
Sheets hold --per-sheet stages (default 25) in rows of --cols (default 5) and are written as DIR/stages_NNN-MMM.png (default
DIR: build/stagesheets). Exits non-zero when a picture is missing or does not rasterise.
"""
import argparse
import ctypes
import json
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, os.path.join(HERE, "stagegen"))
sys.dont_write_bytecode = True
import gifanim  # noqa: E402

PAPER = (0xFB, 0xF4, 0xE6)
INK = (0x4A, 0x34, 0x26)
SOFT = (0x7A, 0x62, 0x52)
LINE = (0xF0, 0x8A, 0x5D)
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_PLAIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


class Canvas:
    """An RGB picture in a bytearray, with the few operations a sheet needs."""

    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = bytearray(bytes(colour) * (w * h))

    def fill(self, x, y, w, h, colour):
        x0, y0, x1, y1 = max(0, x), max(0, y), min(self.w, x + w), min(self.h, y + h)
        if x1 <= x0 or y1 <= y0:
            return
        row = bytes(colour) * (x1 - x0)
        for yy in range(y0, y1):
            o = (yy * self.w + x0) * 3
            self.px[o:o + len(row)] = row

    def blend(self, x, y, colour, alpha):
        if 0 <= x < self.w and 0 <= y < self.h and alpha > 0:
            o = (y * self.w + x) * 3
            for i in range(3):
                self.px[o + i] = (self.px[o + i] * (255 - alpha) + colour[i] * alpha) // 255

    def paste_rgba(self, x, y, w, h, rgba):
        """RGBA rows laid over the picture at (x, y), blended by their alpha."""
        for yy in range(h):
            ty = y + yy
            if not 0 <= ty < self.h:
                continue
            src = rgba[yy * w * 4:(yy + 1) * w * 4]
            if all(src[i] == 255 for i in range(3, len(src), 4)):
                x0, x1 = max(0, x), min(self.w, x + w)
                if x1 <= x0:
                    continue
                rgb = bytearray(len(src) // 4 * 3)
                rgb[0::3], rgb[1::3], rgb[2::3] = src[0::4], src[1::4], src[2::4]
                o = (ty * self.w + x0) * 3
                self.px[o:o + (x1 - x0) * 3] = rgb[(x0 - x) * 3:(x1 - x) * 3]
                continue
            for xx in range(w):
                a = src[xx * 4 + 3]
                if a:
                    self.blend(x + xx, ty, src[xx * 4:xx * 4 + 3], a)

    def dot(self, cx, cy, r, colour, alpha=255):
        for yy in range(int(cy - r), int(cy + r) + 1):
            for xx in range(int(cx - r), int(cx + r) + 1):
                if (xx - cx) ** 2 + (yy - cy) ** 2 <= r * r:
                    self.blend(xx, yy, colour, alpha)

    def polyline(self, pts, r, colour, alpha=255):
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            n = max(1, int(max(abs(bx - ax), abs(by - ay)) / max(1.0, r / 2)))
            for i in range(n + 1):
                t = i / n
                self.dot(ax + (bx - ax) * t, ay + (by - ay) * t, r, colour, alpha)

    def frame(self, x, y, w, h, colour, alpha=255):
        for xx in range(x, x + w):
            self.blend(xx, y, colour, alpha)
            self.blend(xx, y + h - 1, colour, alpha)
        for yy in range(y, y + h):
            self.blend(x, yy, colour, alpha)
            self.blend(x + w - 1, yy, colour, alpha)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        with open(path, "wb") as fh:
            fh.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
                     + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


class Writer:
    """Lines of text through SDL_ttf; without it the sheet simply has no labels."""

    def __init__(self, raster):
        self.raster = raster
        self.fonts = {}
        try:
            self.ttf = gifanim._library(["libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so"])
        except gifanim.GifError:
            self.ttf = None
            return
        self.ttf.TTF_Init()
        self.ttf.TTF_OpenFont.restype = ctypes.c_void_p
        self.ttf.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
        self.ttf.TTF_RenderUTF8_Blended.restype = ctypes.c_void_p
        self.ttf.TTF_RenderUTF8_Blended.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_uint32]

    def font(self, size, bold):
        key = (size, bold)
        if key not in self.fonts:
            path = FONT if bold else FONT_PLAIN
            self.fonts[key] = self.ttf.TTF_OpenFont(path.encode(), size) if os.path.exists(path) else None
        return self.fonts[key]

    def text(self, canvas, x, y, s, size, colour=INK, bold=True, max_w=None):
        if not self.ttf or not s:
            return
        font = self.font(size, bold)
        if not font:
            return
        while True:
            packed = colour[0] | colour[1] << 8 | colour[2] << 16 | 0xFF << 24
            surface = self.ttf.TTF_RenderUTF8_Blended(font, s.encode("utf-8"), packed)
            if not surface:
                return
            w, h, rgba = self.raster._pixels(surface)
            if max_w is None or w <= max_w or len(s) < 4:
                break
            s = s[:max(3, int(len(s) * max_w / w) - 2)].rstrip() + "…"
        canvas.paste_rgba(x, y, w, h, rgba)


def stage_layout(cell):
    label = max(18, cell // 9)
    caption = max(16, cell // 11)
    gap = max(12, cell // 12)
    return label, caption, gap


def sheet(raster, writer, stages, cell, lines, title, cols=5):
    label, caption, gap = stage_layout(cell)
    rows = (len(stages) + cols - 1) // cols
    pair_w = 2 * cell + 6
    head = 30 + label
    W = gap + cols * (pair_w + gap)
    row_h = label + 6 + cell + 2 * caption + 8 + gap
    H = head + rows * row_h + gap
    canvas = Canvas(W, H, PAPER)
    writer.text(canvas, gap, 12, title, label, INK)
    problems = []
    for n, st in enumerate(stages):
        col, row = n % cols, n // cols
        x = gap + col * (pair_w + gap)
        y = head + row * row_h
        writer.text(canvas, x, y, "%03d  %s" % (st["Id"], st.get("title", "")), int(label * 0.8), INK,
                    max_w=pair_w)
        y += label + 6
        for i, suffix in enumerate(("", "_ok")):
            path = os.path.join(ROOT, "assets", "stages", "%03d%s.svg" % (st["Id"], suffix))
            px = x + i * (cell + 6)
            try:
                with open(path, encoding="utf-8") as fh:
                    rgba = raster.svg(fh.read(), cell)
            except (OSError, gifanim.GifError) as e:
                problems.append("%03d%s: %s" % (st["Id"], suffix, e))
                canvas.fill(px, y, cell, cell, (0xE8, 0x75, 0x6A))
                continue
            canvas.paste_rgba(px, y, cell, cell, rgba)
            if lines and not suffix:
                k = cell / 960.0
                for r in st.get("answerArea", []):
                    canvas.frame(int(px + r["x"] * k), int(y + r["y"] * k), max(2, int(r["w"] * k)),
                                 max(2, int(r["h"] * k)), LINE, 200)
                canvas.polyline([(px + a * k, y + b * k) for a, b in st["answerLine"]], max(1.5, cell / 160),
                                LINE, 220)
        writer.text(canvas, x, y + cell + 4, st.get("telopBefore", ""), int(caption * 0.75), SOFT, bold=False,
                    max_w=pair_w)
        writer.text(canvas, x, y + cell + 4 + caption, "\u2192 " + st.get("telopAfter", ""), int(caption * 0.75), INK,
                    bold=False, max_w=pair_w)
    return canvas, problems


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "stagesheets"))
    ap.add_argument("--cell", type=int, default=220)
    ap.add_argument("--cols", type=int, default=5)
    ap.add_argument("--per-sheet", type=int, default=25)
    ap.add_argument("--ids", default="")
    ap.add_argument("--lines", action="store_true")
    args = ap.parse_args(argv)
    with open(os.path.join(ROOT, "assets", "data", "StageModels.json"), encoding="utf-8") as fh:
        stages = json.load(fh)["stages"]
    if args.ids:
        wanted = set()
        for part in args.ids.split(","):
            first, _, last = part.strip().partition("-")
            wanted.update(range(int(first), int(last or first) + 1))
        stages = [s for s in stages if s["Id"] in wanted]
    if not stages:
        print("stagesheet: no stages to show")
        return 1
    os.makedirs(args.out, exist_ok=True)
    raster = gifanim.Rasteriser()
    writer = Writer(raster)
    failed = []
    for i in range(0, len(stages), args.per_sheet):
        part = stages[i:i + args.per_sheet]
        a, b = part[0]["Id"], part[-1]["Id"]
        canvas, problems = sheet(raster, writer, part, args.cell, args.lines,
                                 "Quillbrook stages %d-%d: before | after" % (a, b), max(1, args.cols))
        name = os.path.join(args.out, "stages_%03d-%03d.png" % (a, b))
        canvas.png(name)
        failed += problems
        print("wrote %s (%d stages)" % (os.path.relpath(name, ROOT), len(part)))
    for p in failed:
        print("FAIL " + p)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
