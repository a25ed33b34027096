#!/usr/bin/env python3
"""Draws the looping promotion clip shown on the "more games" card and writes it as a GIF.

No imaging library is needed: the frames are rasterised here into a 16-colour palette and
LZW-encoded by hand, so the asset can be rebuilt anywhere Python runs:

    tools/make_promo_gif.py assets/StreamingAssets/promo/our_games.gif
"""

import math
import struct
import sys

WIDTH, HEIGHT = 240, 160
FRAMES = 16
DELAY_CS = 9          # hundredths of a second per drawing frame
HOLD_CS = 60          # the finished picture stays a little longer before the loop restarts

PALETTE = [
    (0xFF, 0xF6, 0xE8),  # 0 paper
    (0xCF, 0xEB, 0xFA),  # 1 sky
    (0xB4, 0xDF, 0xF5),  # 2 sky, lower band
    (0x9A, 0xD8, 0x8C),  # 3 hill
    (0x7C, 0xC4, 0x70),  # 4 hill shade
    (0x4A, 0x4E, 0x8C),  # 5 ink
    (0xFF, 0xC8, 0x3D),  # 6 star
    (0xF2, 0x9E, 0x1F),  # 7 star rim
    (0xF4, 0x6F, 0x6F),  # 8 pen body
    (0xFF, 0xE0, 0xB8),  # 9 pen wood
    (0x33, 0x33, 0x33),  # 10 pen tip
    (0xFF, 0xFF, 0xFF),  # 11 white
    (0xFF, 0xB3, 0xC1),  # 12 cheek
    (0x5C, 0x9E, 0xD6),  # 13 water
    (0xE8, 0xDC, 0xC8),  # 14 paper shade
    (0x00, 0x00, 0x00),  # 15 unused
]


def wave(t):
    """The drawn line: a friendly wave across the hill, t in 0..1."""
    x = 30 + 180 * t
    y = 92 - 16 * math.sin(t * math.pi * 2.0)
    return x, y


def disc(px, cx, cy, r, colour):
    for y in range(max(0, int(cy - r)), min(HEIGHT, int(cy + r) + 1)):
        for x in range(max(0, int(cx - r)), min(WIDTH, int(cx + r) + 1)):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                px[y][x] = colour


def thick_line(px, a, b, r, colour):
    steps = max(1, int(math.dist(a, b) / max(r * 0.5, 0.5)))
    for i in range(steps + 1):
        f = i / steps
        disc(px, a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f, r, colour)


def inside(poly, x, y):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        (xi, yi), (xj, yj) = poly[i], poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def star(px, cx, cy, r, colour, rim):
    points = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    for y in range(max(0, int(cy - r - 2)), min(HEIGHT, int(cy + r + 2))):
        for x in range(max(0, int(cx - r - 2)), min(WIDTH, int(cx + r + 2))):
            if inside(points, x + 0.5, y + 0.5):
                px[y][x] = colour
    for i in range(10):
        thick_line(px, points[i], points[(i + 1) % 10], 1.0, rim)


def backdrop():
    px = [[1 if y < 70 else 2 for _ in range(WIDTH)] for y in range(HEIGHT)]
    for y in range(HEIGHT):
        for x in range(WIDTH):
            hill = 118 - 14 * math.cos((x - 120) / 60.0)
            if y >= hill:
                px[y][x] = 4 if y >= hill + 22 else 3
    disc(px, 200, 128, 16, 13)  # a pond on the hill
    disc(px, 196, 124, 5, 11)
    return px


def frame(i):
    px = backdrop()
    progress = min(1.0, i / (FRAMES - 4))
    samples = max(2, int(progress * 60))
    points = [wave(progress * k / (samples - 1)) for k in range(samples)]
    for a, b in zip(points, points[1:]):
        thick_line(px, a, b, 3.0, 5)
    if progress >= 1.0:
        pulse = 1.0 + 0.18 * math.sin((i - (FRAMES - 4)) * math.pi / 2)
        star(px, 120, 40, 20 * pulse, 6, 7)
        disc(px, 113, 42, 2.5, 5)  # a smiling star: eyes and cheeks
        disc(px, 127, 42, 2.5, 5)
        disc(px, 108, 48, 2.5, 12)
        disc(px, 132, 48, 2.5, 12)
    tip = points[-1]
    # The pen leans up and to the right of the point it draws.
    top = (tip[0] + 26, tip[1] - 34)
    thick_line(px, (tip[0] + 4, tip[1] - 5), top, 5.0, 8)
    thick_line(px, (tip[0] + 1, tip[1] - 1), (tip[0] + 6, tip[1] - 8), 3.5, 9)
    disc(px, tip[0], tip[1], 2.0, 10)
    return px


def lzw(indices, min_code_size):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0

    def emit(code, width):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    def fresh():
        return {(k,): k for k in range(clear)}, end + 1, min_code_size + 1

    table, next_code, width = fresh()
    emit(clear, width)
    run = (indices[0],)
    for value in indices[1:]:
        longer = run + (value,)
        if longer in table:
            run = longer
            continue
        emit(table[run], width)
        if next_code < 4096:
            table[longer] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = fresh()
        run = (value,)
    emit(table[run], width)
    emit(end, width)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def blocks(data):
    out = bytearray()
    for k in range(0, len(data), 255):
        chunk = data[k:k + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out + b"\x00")


def encode(frames):
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF3, 0, 0)  # global table of 16 colours
    for r, g, b in PALETTE:
        out += bytes([r, g, b])
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"  # loop forever
    for n, px in enumerate(frames):
        delay = HOLD_CS if n == len(frames) - 1 else DELAY_CS
        out += b"\x21\xF9\x04\x04" + struct.pack("<H", delay) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
        out += bytes([4]) + blocks(lzw([c for row in px for c in row], 4))
    out += b"\x3B"
    return bytes(out)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_promo_gif.py OUTPUT.gif")
    with open(sys.argv[1], "wb") as f:
        f.write(encode([frame(i) for i in range(FRAMES)]))


if __name__ == "__main__":
    main()
