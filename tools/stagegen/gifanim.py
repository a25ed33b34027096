"""Looping stage animations: SVG frames rasterised by SDL_image, written as a GIF.

The frames go through the same rasteriser the game uses for the stage pictures (SDL_image's SVG
loader, reached with ctypes), so the animation sits on the after-picture without a seam. Only the
part of the picture that moves is stored: the GIF's screen is the whole 960 x 960 picture, and
every frame is a sub-image inside the rectangle where any frame differs from the still picture.
The game trims the untouched, transparent rest away and lays the frames over that rectangle.

No imaging library is needed: colours are quantised to one 256-colour table and LZW-encoded
here. The bytes are then read back with giflib, the decoder the game uses, and compared frame by
frame with what was meant.
"""
import ctypes
import ctypes.util
import struct
from collections import Counter

SIZE = 960
RGBA32 = 0x16762004  # SDL_PIXELFORMAT_RGBA32 on a little-endian machine: bytes R, G, B, A
MAX_COLOURS = 256


class GifError(Exception):
    pass


# ---------------------------------------------------------------- rasterising

class _Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def _library(names):
    for name in names:
        try:
            return ctypes.CDLL(name)
        except OSError:
            found = ctypes.util.find_library(name.split(".so")[0].replace("lib", "", 1))
            if found:
                try:
                    return ctypes.CDLL(found)
                except OSError:
                    pass
    raise GifError("cannot load %s; scripts/setup installs SDL2 and SDL2_image" % names[0])


class Rasteriser:
    """SVG text to RGBA bytes through SDL_image, as the game draws its sprites."""

    def __init__(self):
        self.sdl = _library(["libSDL2-2.0.so.0", "libSDL2.so"])
        self.img = _library(["libSDL2_image-2.0.so.0", "libSDL2_image.so"])
        self.sdl.SDL_RWFromConstMem.restype = ctypes.c_void_p
        self.sdl.SDL_RWFromConstMem.argtypes = [ctypes.c_char_p, ctypes.c_int]
        self.sdl.SDL_RWclose.argtypes = [ctypes.c_void_p]
        self.sdl.SDL_ConvertSurfaceFormat.restype = ctypes.c_void_p
        self.sdl.SDL_ConvertSurfaceFormat.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
        self.sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]
        self.img.IMG_LoadSizedSVG_RW.restype = ctypes.c_void_p
        self.img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]

    def _pixels(self, surface):
        """RGBA bytes of a surface (freed here), rows packed."""
        if not surface:
            raise GifError("SDL_image made no picture")
        converted = self.sdl.SDL_ConvertSurfaceFormat(surface, RGBA32, 0)
        self.sdl.SDL_FreeSurface(surface)
        if not converted:
            raise GifError("SDL could not convert a picture to RGBA")
        s = ctypes.cast(converted, ctypes.POINTER(_Surface)).contents
        raw = ctypes.string_at(s.pixels, s.pitch * s.h)
        rows = b"".join(raw[y * s.pitch:y * s.pitch + s.w * 4] for y in range(s.h))
        w, h = s.w, s.h
        self.sdl.SDL_FreeSurface(converted)
        return w, h, rows

    def svg(self, text, size=SIZE):
        data = text.encode("utf-8")
        rw = self.sdl.SDL_RWFromConstMem(data, len(data))
        surface = self.img.IMG_LoadSizedSVG_RW(rw, size, size)
        self.sdl.SDL_RWclose(rw)
        w, h, rows = self._pixels(surface)
        if (w, h) != (size, size):
            raise GifError("SVG rasterised at %d x %d, not %d x %d" % (w, h, size, size))
        return rows


# ---------------------------------------------------------------- frames

def _row(rgba, y, x0=0, x1=SIZE):
    return rgba[(y * SIZE + x0) * 4:(y * SIZE + x1) * 4]


def _first_difference(a, b):
    """Index of the first differing item of two equal-length sequences (len when equal)."""
    lo, hi = 0, len(a)
    if a == b:
        return hi
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if a[lo:mid] != b[lo:mid]:
            hi = mid
        else:
            lo = mid
    return lo


def changed_box(frames, reference):
    """The smallest rectangle (x, y, w, h) outside which every frame equals `reference`."""
    x0, y0, x1, y1 = SIZE, SIZE, -1, -1
    for y in range(SIZE):
        ref = _row(reference, y)
        for rgba in frames:
            row = _row(rgba, y)
            if row == ref:
                continue
            y0, y1 = min(y0, y), max(y1, y)
            left = _first_difference(row, ref) // 4
            right = SIZE - 1 - _first_difference(row[::-1], ref[::-1]) // 4
            x0, x1 = min(x0, left), max(x1, right)
    if x1 < 0:
        raise GifError("the animation never differs from the still picture")
    return x0, y0, x1 - x0 + 1, y1 - y0 + 1


def crop(rgba, box):
    x, y, w, h = box
    return b"".join(_row(rgba, yy, x, x + w) for yy in range(y, y + h))


def _colours(pixels):
    """The pixels as RGB ints; every pixel must be opaque."""
    values = memoryview(pixels).cast("I")  # little-endian: A << 24 | B << 16 | G << 8 | R
    if any(v >> 24 != 255 for v in set(values)):
        raise GifError("a frame has transparent pixels; stage animations are opaque")
    return [v & 0xFFFFFF for v in values]


def _distance(a, b):
    dr = (a & 0xFF) - (b & 0xFF)
    dg = ((a >> 8) & 0xFF) - ((b >> 8) & 0xFF)
    db = (a >> 16) - (b >> 16)
    return 2 * dr * dr + 4 * dg * dg + 3 * db * db


def palette_for(counts):
    """Up to 256 colours: the flat fills first, then the edge shades that matter most.

    The most frequent colours go in as they are; a rarer colour is only added when nothing
    already chosen is close to it, so the table spreads over the shades of the outlines
    instead of spending itself on near-twins.
    """
    ordered = [c for c, _ in counts.most_common()]
    if len(ordered) <= MAX_COLOURS:
        return ordered
    chosen = ordered[:64]
    for threshold in (900, 400, 150, 50, 0):
        for c in ordered:
            if len(chosen) == MAX_COLOURS:
                return chosen
            if c in chosen:
                continue
            if min(_distance(c, p) for p in chosen) > threshold:
                chosen.append(c)
    return chosen


def quantise(frames):
    """One colour table for all frames and each frame as table indices."""
    colour_frames = [_colours(f) for f in frames]
    counts = Counter()
    for cf in colour_frames:
        counts.update(cf)
    table = palette_for(counts)
    index = {c: i for i, c in enumerate(table)}
    for c in counts:
        if c not in index:
            index[c] = min(range(len(table)), key=lambda i: _distance(c, table[i]))
    return table, [bytes(index[c] for c in cf) for cf in colour_frames]


# ---------------------------------------------------------------- encoding

def lzw(indices, min_code_size=8):
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out = bytearray()
    bits = nbits = 0

    def emit(code, width):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    width = min_code_size + 1
    table, next_code = {}, end + 1
    emit(clear, width)
    prefix = indices[0]
    for value in indices[1:]:
        key = (prefix << 8) | value
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, width)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = {}, end + 1, min_code_size + 1
        prefix = value
    emit(prefix, width)
    emit(end, width)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def _sub_blocks(data):
    out = bytearray()
    for k in range(0, len(data), 255):
        chunk = data[k:k + 255]
        out += bytes([len(chunk)]) + chunk
    return bytes(out) + b"\x00"


def _delta(prev, cur, w, h):
    """The rectangle (x, y, w, h) of `cur` that differs from `prev` (both w x h indices)."""
    rows = [y for y in range(h) if prev[y * w:(y + 1) * w] != cur[y * w:(y + 1) * w]]
    if not rows:
        return 0, 0, 1, 1  # nothing moved: repaint one pixel as it is
    x0, x1 = w, -1
    for y in rows:
        a, b = prev[y * w:(y + 1) * w], cur[y * w:(y + 1) * w]
        x0 = min(x0, _first_difference(a, b))
        x1 = max(x1, w - 1 - _first_difference(a[::-1], b[::-1]))
    return x0, rows[0], x1 - x0 + 1, rows[-1] - rows[0] + 1


def encode(box, table, frames, delay_cs):
    """A GIF of the whole picture whose frames paint only `box`, looping forever."""
    bx, by, bw, bh = box
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", SIZE, SIZE, 0xF7, 0, 0)  # a global table of 256 colours
    for i in range(MAX_COLOURS):
        c = table[i] if i < len(table) else 0
        out += bytes([c & 0xFF, (c >> 8) & 0xFF, c >> 16])
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    prev = None
    for n, cur in enumerate(frames):
        x, y, w, h = (0, 0, bw, bh) if prev is None else _delta(prev, cur, bw, bh)
        part = b"".join(cur[(y + r) * bw + x:(y + r) * bw + x + w] for r in range(h))
        delay = delay_cs[n] if isinstance(delay_cs, (list, tuple)) else delay_cs
        # disposal 1: each frame stays and the next paints over it
        out += b"\x21\xF9\x04\x04" + struct.pack("<H", delay) + b"\x00\x00"
        out += b"\x2C" + struct.pack("<HHHHB", bx + x, by + y, w, h, 0)
        out += bytes([8]) + _sub_blocks(lzw(part))
        prev = cur
    out += b"\x3B"
    return bytes(out)


# ---------------------------------------------------------------- reading back with giflib

class _ColorMap(ctypes.Structure):
    _fields_ = [("ColorCount", ctypes.c_int), ("BitsPerPixel", ctypes.c_int), ("SortFlag", ctypes.c_bool),
                ("Colors", ctypes.POINTER(ctypes.c_ubyte * 3))]


class _ImageDesc(ctypes.Structure):
    _fields_ = [("Left", ctypes.c_int), ("Top", ctypes.c_int), ("Width", ctypes.c_int), ("Height", ctypes.c_int),
                ("Interlace", ctypes.c_bool), ("ColorMap", ctypes.POINTER(_ColorMap))]


class _Extension(ctypes.Structure):
    _fields_ = [("ByteCount", ctypes.c_int), ("Bytes", ctypes.POINTER(ctypes.c_ubyte)), ("Function", ctypes.c_int)]


class _SavedImage(ctypes.Structure):
    _fields_ = [("ImageDesc", _ImageDesc), ("RasterBits", ctypes.POINTER(ctypes.c_ubyte)),
                ("ExtensionBlockCount", ctypes.c_int), ("ExtensionBlocks", ctypes.POINTER(_Extension))]


class _GifFile(ctypes.Structure):
    _fields_ = [("SWidth", ctypes.c_int), ("SHeight", ctypes.c_int), ("SColorResolution", ctypes.c_int),
                ("SBackGroundColor", ctypes.c_int), ("AspectByte", ctypes.c_ubyte),
                ("SColorMap", ctypes.POINTER(_ColorMap)), ("ImageCount", ctypes.c_int), ("Image", _ImageDesc),
                ("SavedImages", ctypes.POINTER(_SavedImage)), ("ExtensionBlockCount", ctypes.c_int),
                ("ExtensionBlocks", ctypes.POINTER(_Extension)), ("Error", ctypes.c_int),
                ("UserData", ctypes.c_void_p), ("Private", ctypes.c_void_p)]


_READ = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(_GifFile), ctypes.POINTER(ctypes.c_ubyte), ctypes.c_int)


def read_back(data):
    """The GIF as giflib reads it: (screen w, h, colour table, [(x, y, w, h, indices, delay_cs)])."""
    gif = _library(["libgif.so.7", "libgif.so"])
    gif.DGifOpen.restype = ctypes.POINTER(_GifFile)
    gif.DGifOpen.argtypes = [ctypes.c_void_p, _READ, ctypes.POINTER(ctypes.c_int)]
    gif.DGifSlurp.argtypes = [ctypes.POINTER(_GifFile)]
    gif.DGifCloseFile.argtypes = [ctypes.POINTER(_GifFile), ctypes.POINTER(ctypes.c_int)]
    offset = [0]

    def read(_file, out, n):
        chunk = data[offset[0]:offset[0] + n]
        ctypes.memmove(out, chunk, len(chunk))
        offset[0] += len(chunk)
        return len(chunk)

    reader = _READ(read)
    error = ctypes.c_int(0)
    handle = gif.DGifOpen(None, reader, ctypes.byref(error))
    if not handle:
        raise GifError("giflib cannot open the GIF (error %d)" % error.value)
    try:
        if gif.DGifSlurp(handle) != 1:
            raise GifError("giflib cannot read the GIF (error %d)" % handle.contents.Error)
        g = handle.contents
        colours = [tuple(g.SColorMap.contents.Colors[i]) for i in range(g.SColorMap.contents.ColorCount)]
        images = []
        for i in range(g.ImageCount):
            im = g.SavedImages[i]
            d = im.ImageDesc
            delay = None
            for e in range(im.ExtensionBlockCount):
                ext = im.ExtensionBlocks[e]
                if ext.Function == 0xF9 and ext.ByteCount >= 3:
                    delay = ext.Bytes[1] | (ext.Bytes[2] << 8)
            images.append((d.Left, d.Top, d.Width, d.Height,
                           ctypes.string_at(im.RasterBits, d.Width * d.Height), delay))
        return g.SWidth, g.SHeight, colours, images
    finally:
        gif.DGifCloseFile(handle, ctypes.byref(error))


def verify(data, box, table, frames, delay_cs):
    """Reads the written GIF with giflib and replays its frames: each must be the one meant."""
    width, height, colours, images = read_back(data)
    if (width, height) != (SIZE, SIZE):
        raise GifError("the GIF's screen is %d x %d" % (width, height))
    for i, c in enumerate(table):
        if colours[i] != (c & 0xFF, (c >> 8) & 0xFF, c >> 16):
            raise GifError("colour %d reads back as %s" % (i, colours[i]))
    if len(images) != len(frames):
        raise GifError("giflib reads %d frames, %d were written" % (len(images), len(frames)))
    bx, by, bw, bh = box
    canvas = bytearray(bw * bh)
    for n, ((x, y, w, h, indices, delay), want) in enumerate(zip(images, frames)):
        if x < bx or y < by or x + w > bx + bw or y + h > by + bh:
            raise GifError("frame %d paints outside the animated rectangle" % n)
        for r in range(h):
            start = (y - by + r) * bw + (x - bx)
            canvas[start:start + w] = indices[r * w:(r + 1) * w]
        if bytes(canvas) != want:
            raise GifError("frame %d reads back as other pixels than were written" % n)
        meant = delay_cs[n] if isinstance(delay_cs, (list, tuple)) else delay_cs
        if delay != meant:
            raise GifError("frame %d lasts %s/100 s, not %d/100 s" % (n, delay, meant))


def build(raster, still_svg, frame_svgs, delay_cs):
    """The GIF bytes of an animation over the still picture, checked by decoding them again."""
    still = raster.svg(still_svg)
    rendered = [raster.svg(s) for s in frame_svgs]
    box = changed_box(rendered, still)
    table, frames = quantise([crop(f, box) for f in rendered])
    data = encode(box, table, frames, delay_cs)
    verify(data, box, table, frames, delay_cs)
    return data, box
