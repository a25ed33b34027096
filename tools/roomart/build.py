#!/usr/bin/env python3
"""Draws the room screen's walls, window and floor, and the room pieces made by script.

The room is a 900 x 1100 picture: a papered wall with a window, a skirting board and a plank
floor, so the room reads as a room before the first purchase. The pieces bought into it lie
over this picture (their places are in src/drawing/extras/RoomArt.cpp).

    python3 tools/roomart/build.py           # write the files under assets/sprites/room/
    python3 tools/roomart/build.py --check   # exit 1 when a file differs from what is drawn

Python 3 standard library only; plain shapes that SDL_image's SVG reader draws (no text,
filters, masks or CSS). Flat pastel fills with the game's ink outline.
"""
import os
import sys

INK = "#4A3426"
W, H = 900, 1100
WALL_BOTTOM = 700
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites", "room")


def svg(width, height, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (width, height, width, height) + body + "</svg>\n")


def group(parts, width=8):
    return ('<g stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round">\n'
            % (INK, width) + "".join(p + "\n" for p in parts) + "</g>\n")


def rect(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>' % (x, y, w, h, rx, fill, extra)


def line(x1, y1, x2, y2):
    return '<line x1="%g" y1="%g" x2="%g" y2="%g"/>' % (x1, y1, x2, y2)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s"%s/>' % (cx, cy, r, fill, extra)


def wallpaper(look):
    """The wall: a base colour with soft stripes or dots, no outline."""
    parts = [rect(0, 0, W, WALL_BOTTOM, look["wall"], extra=' stroke="none"')]
    if look["pattern"] == "stripes":
        for x in range(30, W, 120):
            parts.append(rect(x, 0, 44, WALL_BOTTOM, look["wall_mark"], extra=' stroke="none"'))
    else:
        for row, y in enumerate(range(70, WALL_BOTTOM - 40, 90)):
            for x in range(60 + (row % 2) * 60, W, 120):
                parts.append(circle(x, y, 9, look["wall_mark"], ' stroke="none"'))
    return parts


def window(look):
    """The window in the wall: frame, sky with a cloud, the cross bars and the sill."""
    x, y, w, h = look["window"]
    sky = [
        rect(x, y, w, h, look["frame"], rx=12),
        rect(x + 18, y + 18, w - 36, h - 36, "#BFE3F7", rx=6),
        '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" stroke="none"/>'
        % (x + w * 0.34, y + h * 0.62, w * 0.16, h * 0.06),
        circle(x + w * 0.26, y + h * 0.57, w * 0.08, "#FFFFFF", ' stroke="none"'),
        circle(x + w * 0.72, y + h * 0.26, w * 0.075, "#FFE08A", ' stroke="none"'),
        line(x + w / 2, y + 18, x + w / 2, y + h - 18),
        line(x + 18, y + h / 2, x + w - 18, y + h / 2),
        rect(x - 22, y + h - 6, w + 44, 30, look["sill"], rx=8),
    ]
    return sky


def floor(look):
    """Planks across the floor, their joints staggered row by row, and the skirting board."""
    parts = [rect(4, WALL_BOTTOM, W - 8, H - WALL_BOTTOM - 4, look["floor"], extra=' stroke="none"')]
    plank = 78
    rows = list(range(WALL_BOTTOM + plank, H - 4, plank))
    thin = []
    for y in rows:
        thin.append(line(4, y, W - 4, y))
    for i, top in enumerate([WALL_BOTTOM] + rows):
        bottom = min(top + plank, H - 4)
        for x in range(150 + (i % 3) * 110, W - 40, 330):
            thin.append(line(x, top + 6, x, bottom - 6))
    return parts, thin


def background(look):
    base, joints = floor(look)
    soft = ('<g stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.35">\n' % INK
            + "".join(p + "\n" for p in joints) + "</g>\n")
    outlined = [
        rect(0, 0, W, 34, look["rail"], extra=' stroke="none"'),
        line(4, 34, W - 4, 34),
        rect(4, WALL_BOTTOM - 34, W - 8, 38, look["skirting"]),
        rect(4, 4, W - 8, H - 8, "none"),
    ]
    return svg(W, H, group(wallpaper(look), 0) + group(base, 0) + soft + group(window(look) + outlined))


def flower_box():
    """A window box of flowers for the living-room sill."""
    w, h = 280, 130
    parts = []
    for cx, colour in ((55, "#F4A28C"), (110, "#FFD66B"), (165, "#F7C6C7"), (220, "#A9D6F2")):
        parts.append('<path d="M%g 80 C%g 60 %g 50 %g 40" fill="none"/>' % (cx, cx - 6, cx + 4, cx))
        parts.append(circle(cx - 12, 38, 13, colour))
        parts.append(circle(cx + 12, 38, 13, colour))
        parts.append(circle(cx, 26, 13, colour))
        parts.append(circle(cx, 50, 13, colour))
        parts.append(circle(cx, 38, 9, "#FFF4D6"))
    parts.append('<path d="M30 78 C50 58 70 60 90 76 C110 58 130 60 150 76 C170 58 200 60 250 78 Z" fill="#8FCB9B"/>')
    parts.append('<polygon points="14,76 266,76 248,%d 32,%d" fill="#C48E5E"/>' % (h - 8, h - 8))
    parts.append(line(40, 100, 240, 100))
    return svg(w, h, group(parts))


def bedroom_curtains():
    """Blue curtains on a rail, tied back either side of the bedroom window."""
    w, h = 360, 340
    parts = [
        '<path d="M22 26 L120 26 C112 110 118 170 96 190 C112 230 100 280 86 320 L22 320 Z" fill="#A9D6F2"/>',
        '<path d="M338 26 L240 26 C248 110 242 170 264 190 C248 230 260 280 274 320 L338 320 Z" fill="#A9D6F2"/>',
        rect(60, 180, 70, 22, "#FFD66B", rx=10),
        rect(230, 180, 70, 22, "#FFD66B", rx=10),
        rect(0, 4, w, 26, "#C48E5E", rx=12),
        circle(14, 17, 14, "#E0B68A"),
        circle(w - 14, 17, 14, "#E0B68A"),
    ]
    return svg(w, h, group(parts))


LOOKS = {
    "living": {"wall": "#FCE9D8", "wall_mark": "#F8DCC4", "pattern": "stripes", "rail": "#F3DCC4",
               "skirting": "#F3DCC4", "floor": "#EBCFAE", "frame": "#FFFFFF", "sill": "#E0B68A",
               "window": (100, 140, 300, 320)},
    "bedroom": {"wall": "#E8EEFB", "wall_mark": "#D6E0F6", "pattern": "dots", "rail": "#DCE4F6",
                "skirting": "#DCE4F6", "floor": "#D9C2A8", "frame": "#FFFFFF", "sill": "#E0B68A",
                "window": (90, 170, 280, 300)},
}


def files():
    out = {}
    for name, look in LOOKS.items():
        out[os.path.join(name, "background.svg")] = background(look)
    out[os.path.join("living", "flowers.svg")] = flower_box()
    out[os.path.join("bedroom", "curtain.svg")] = bedroom_curtains()
    return out


def main(argv):
    check = "--check" in argv
    differ = []
    for relative, text in sorted(files().items()):
        path = os.path.normpath(os.path.join(ROOT, relative))
        current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if current == text:
            continue
        differ.append(relative)
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and differ:
        print("differs from what tools/roomart/build.py draws: " + ", ".join(differ))
        return 1
    if not check:
        print("wrote %d file(s)" % len(differ))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
