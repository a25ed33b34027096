#!/usr/bin/env python3
"""Checks the drawing stages: pictures, answer areas, answer lines and accepted ranges.

Usage: tools/stagecheck.py [path/to/StageModels.json]

For every stage in assets/data/StageModels.json it checks that
  - the before and after pictures (assets/stages/NNN.svg, NNN_ok.svg) exist, parse as XML, have
    viewBox "0 0 960 960" and use none of the elements the game's rasteriser cannot draw;
  - the answer line, sampled every 8 px, lies inside the answer area (the union of 1 to 8 rects),
    and its length, bounding-box width and height are inside the accepted ranges, not at their
    bounds;
  - a tap, the answer line moved 250 px away, a scribble over the whole picture, the first 40 % of
    the answer line (too short) and each half of it drawn there and back (the right length, the
    wrong shape) are all refused by the same rule the game applies (80 % of the samples in the
    area, and the three ranges);
  - the answer line can be moved 300 px (across, down, or both) to where none of it is over the
    area and all of it is still on the picture, as the content test draws a stroke beside it;
  - every stage has its captions in English, Chinese (both) and Japanese (the unsolved one), a
    title no other stage has, and pictures unlike any other stage's;
  - a picture refers to nothing outside itself, and every #id it refers to is defined in it;
  - ids run 1..N without gaps, and every id of the default level list has a stage;
  - every stage animation (assets/StreamingAssets/gifanimation/NNN_After.gif or NNN_Before.gif)
    belongs to a stage, is read by giflib (the game's decoder) without error, has a 960 x 960
    screen, at least two frames that each last a while and loops forever.
It prints one line per stage and per animation and exits non-zero if anything fails.
"""
import json
import math
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "stagegen"))
import gifanim  # noqa: E402
import levels  # noqa: E402
import hashlib  # noqa: E402
import re  # noqa: E402

GIF_DIR = os.path.join(ROOT, "assets", "StreamingAssets", "gifanimation")
LOOP_FOREVER = b"NETSCAPE2.0\x03\x01\x00\x00"
PICTURE = 960
STEP = 8.0
IN_AREA_RULE = 0.80        # the game's acceptance threshold
ANSWER_IN_AREA_MIN = 0.90  # the answer line must do much better than the rule
WANTED_MARGIN = 20.0       # distance from the answer line to the area's edge we aim for
MAX_AREA_FRACTION = 0.20
MAX_RECTS = 8
SHORT_PART = 0.40
BESIDE_SHIFTS = [(0, 300), (0, -300), (300, 0), (-300, 0), (300, 300), (-300, -300), (300, -300), (-300, 300)]
FORBIDDEN = {"text", "image", "filter", "mask", "clipPath", "foreignObject", "use", "pattern", "style",
             "script"}
CAPTIONS = ("telopBefore", "telopAfter", "telopBeforeCN", "telopAfterCN", "telopBeforeJP")
REF = re.compile(r"url\(\s*#([^)\s]+)\s*\)")


def resample(points, step=STEP):
    """Points along the polyline every `step` px, both ends included (a single point stays one)."""
    pts = [tuple(map(float, p)) for p in points]
    out = [pts[0]]
    for a, b in zip(pts, pts[1:]):
        d = math.dist(a, b)
        n = int(math.ceil(d / step))
        for i in range(1, n + 1):
            t = i / n
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def measures(points):
    pts = [tuple(map(float, p)) for p in points]
    length = sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return length, max(xs) - min(xs), max(ys) - min(ys)


def inside(p, rects):
    return any(r["x"] <= p[0] <= r["x"] + r["w"] and r["y"] <= p[1] <= r["y"] + r["h"] for r in rects)


def edge_distance(p, rects):
    """How far p is from leaving the union of rects (0 when outside), probed in 16 directions."""
    if not inside(p, rects):
        return 0.0
    best = 1e9
    for k in range(16):
        a = k * math.pi / 8
        dx, dy = math.cos(a), math.sin(a)
        d = 0.0
        while d < 200 and inside((p[0] + dx * d, p[1] + dy * d), rects):
            d += 1.0
        best = min(best, d)
    return best


def in_range(v, r):
    return r["Min"] <= v <= r["Max"]


def accepted(stage, points):
    """The game's rule: >= 80 % of the samples in the area and all three measures in range."""
    samples = resample(points)
    frac = sum(inside(p, stage["answerArea"]) for p in samples) / len(samples)
    length, width, height = measures(points)
    return (frac >= IN_AREA_RULE and in_range(length, stage["distanceRange"])
            and in_range(width, stage["widthRange"]) and in_range(height, stage["heightRange"]))


def union_area(rects):
    xs = sorted({v for r in rects for v in (r["x"], r["x"] + r["w"])})
    ys = sorted({v for r in rects for v in (r["y"], r["y"] + r["h"])})
    total = 0
    for x0, x1 in zip(xs, xs[1:]):
        for y0, y1 in zip(ys, ys[1:]):
            if inside(((x0 + x1) / 2, (y0 + y1) / 2), rects):
                total += (x1 - x0) * (y1 - y0)
    return total


def check_svg(path):
    problems = []
    if not os.path.isfile(path):
        return ["missing " + os.path.relpath(path, ROOT)]
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return ["%s does not parse: %s" % (os.path.basename(path), e)]
    name = os.path.basename(path)
    ids = {node.get("id") for node in root.iter() if node.get("id")}
    if root.tag.split("}")[-1] != "svg":
        problems.append(name + ": root is not <svg>")
    if (root.get("viewBox") or "").split() != ["0", "0", "960", "960"]:
        problems.append(name + ": viewBox is not 0 0 960 960")
    for node in root.iter():
        tag = node.tag.split("}")[-1]
        if tag in FORBIDDEN:
            problems.append("%s: uses <%s>" % (name, tag))
        for attr, value in node.attrib.items():
            refs = REF.findall(value)
            if attr.split("}")[-1] == "href":
                refs.append(value[1:] if value.startswith("#") else None)
            elif "url(" in value and not refs:
                refs.append(None)
            for ref in refs:
                if ref is None:
                    problems.append("%s: <%s> refers to something outside itself" % (name, tag))
                elif ref not in ids:
                    problems.append("%s: <%s> refers to #%s, which it does not define" % (name, tag, ref))
    return problems


def scribble():
    pts = []
    y, left = 40, True
    while y <= 920:
        pts.append((40 if left else 920, y))
        left = not left
        y += 80
    return pts


def part_of(points, share):
    """The first `share` of a polyline's length."""
    samples = resample(points, 1.0)
    return samples[:max(2, int(len(samples) * share))]


def there_and_back(points, first):
    """One half of the line (the first or the second), drawn along and back: the line's length, half its size."""
    samples = resample(points, 1.0)
    mid = len(samples) // 2
    half = samples[:mid + 1] if first else samples[mid:]
    return half + half[-2::-1]


def beside(stage, line):
    """The answer line moved where none of it is over the area, as the content test looks for one."""
    for dx, dy in BESIDE_SHIFTS:
        moved = [(x + dx, y + dy) for x, y in resample(line)]
        if all(5 <= x <= 955 and 5 <= y <= 955 and not inside((x, y), stage["answerArea"]) for x, y in moved):
            return moved
    return None


def check_stage(stage):
    problems, notes = [], []
    sid = stage.get("Id")
    for key in ("title",) + CAPTIONS:
        if not isinstance(stage.get(key), str) or not stage[key].strip():
            problems.append("no " + key)
    rects = stage.get("answerArea") or []
    if not 1 <= len(rects) <= MAX_RECTS:
        problems.append("answerArea has %d rects (1-%d wanted)" % (len(rects), MAX_RECTS))
    for r in rects:
        if r["w"] <= 0 or r["h"] <= 0 or r["x"] < 0 or r["y"] < 0 or r["x"] + r["w"] > PICTURE \
                or r["y"] + r["h"] > PICTURE:
            problems.append("answerArea rect %s is empty or leaves the picture" % r)
    line = stage.get("answerLine") or []
    if len(line) < 2:
        problems.append("answerLine needs at least 2 points")
        return problems, notes
    for key in ("distanceRange", "widthRange", "heightRange"):
        r = stage.get(key)
        if not r or r["Min"] > r["Max"] or r["Min"] < 0:
            problems.append(key + " is missing or inverted")
    if problems:
        return problems, notes
    if "nav" in stage and not inside(stage["nav"], rects):
        problems.append("nav point is outside the answer area")

    for suffix in ("", "_ok"):
        problems += check_svg(os.path.join(ROOT, "assets", "stages", "%03d%s.svg" % (sid, suffix)))

    frac_area = union_area(rects) / (PICTURE * PICTURE)
    if frac_area >= MAX_AREA_FRACTION:
        problems.append("answer area covers %.0f %% of the picture" % (frac_area * 100))
    samples = resample(line)
    in_frac = sum(inside(p, rects) for p in samples) / len(samples)
    if in_frac < ANSWER_IN_AREA_MIN:
        problems.append("only %.0f %% of the answer line is inside the area" % (in_frac * 100))
    margin = min(edge_distance(p, rects) for p in samples)
    if margin < WANTED_MARGIN:
        notes.append("margin %.0f px" % margin)

    length, width, height = measures(line)
    for name, v, key in (("length", length, "distanceRange"), ("width", width, "widthRange"),
                         ("height", height, "heightRange")):
        r = stage[key]
        if not in_range(v, r):
            problems.append("answer %s %.0f is outside %s %d..%d" % (name, v, key, r["Min"], r["Max"]))
            continue
        # "not at the bounds": keep clear of each bound (a flat measure may sit on a zero Min)
        span = r["Max"] - r["Min"]
        clear_low = v - r["Min"] >= 0.1 * span or (r["Min"] == 0 and v < 0.5 * r["Max"])
        clear_high = r["Max"] - v >= 0.1 * span
        if not (clear_low and clear_high):
            problems.append("answer %s %.0f is too close to a bound of %s %d..%d" % (
                name, v, key, r["Min"], r["Max"]))
    if not accepted(stage, line):
        problems.append("the answer line itself is refused")

    nav = stage.get("nav") or [line[0][0], line[0][1]]
    if accepted(stage, [nav]) or accepted(stage, [nav, nav]):
        problems.append("a tap is accepted")
    for dx, dy in ((250, 0), (-250, 0), (0, 250), (0, -250)):
        moved = [(x + dx, y + dy) for x, y in line]
        if accepted(stage, moved):
            problems.append("the answer line moved by (%d, %d) is accepted" % (dx, dy))
    if accepted(stage, scribble()):
        problems.append("a scribble over the whole picture is accepted")
    if accepted(stage, part_of(line, SHORT_PART)):
        problems.append("the first %d %% of the answer line is accepted" % (SHORT_PART * 100))
    for first in (True, False):
        if accepted(stage, there_and_back(line, first)):
            problems.append("the %s half of the answer line, there and back, is accepted" % (
                "first" if first else "second"))
    if beside(stage, line) is None:
        problems.append("the answer line cannot be moved 300 px off the area within the picture")

    notes.insert(0, "len %.0f w %.0f h %.0f, area %.1f %%, in %.0f %%" % (
        length, width, height, frac_area * 100, in_frac * 100))
    return problems, notes


def check_animation(path, ids):
    """Problems of one stage animation, and a note on what it holds."""
    name = os.path.basename(path)
    stem = name[:-len(".gif")]
    number, _, foot = stem.partition("_")
    if not number.isdigit() or len(number) < 3 or foot not in ("After", "Before"):
        return ["not named NNN_After.gif or NNN_Before.gif"], ""
    problems = []
    if int(number) not in ids:
        problems.append("there is no stage %d" % int(number))
    with open(path, "rb") as fh:
        data = fh.read()
    try:
        width, height, _, images = gifanim.read_back(data)
    except gifanim.GifError as e:
        return problems + [str(e)], ""
    if (width, height) != (PICTURE, PICTURE):
        problems.append("screen %d x %d, not the picture's %d x %d" % (width, height, PICTURE, PICTURE))
    if len(images) < 2:
        problems.append("%d frame(s): nothing moves" % len(images))
    if LOOP_FOREVER not in data:
        problems.append("does not loop forever")
    for n, (x, y, w, h, _, delay) in enumerate(images):
        if x < 0 or y < 0 or x + w > width or y + h > height:
            problems.append("frame %d leaves the screen" % n)
        if not delay or delay < 2:
            problems.append("frame %d has no delay" % n)
    if not images:
        return problems, ""
    x, y, w, h = images[0][:4]
    seconds = sum(im[5] or 0 for im in images) / 100.0
    return problems, "%d frames, %.2f s a loop, over %d x %d at (%d, %d)" % (len(images), seconds, w, h, x, y)


def main(argv):
    path = argv[1] if len(argv) > 1 else os.path.join(ROOT, "assets", "data", "StageModels.json")
    try:
        with open(path, encoding="utf-8") as fh:
            stages = json.load(fh)["stages"]
    except (OSError, ValueError, KeyError) as e:
        print("cannot load %s: %s" % (path, e))
        return 2
    failures = 0
    ids = [s.get("Id") for s in stages]
    if ids != list(range(1, len(stages) + 1)):
        print("FAIL ids are not 1..%d in order: %s" % (len(stages), ids))
        failures += 1
    missing = sorted(set(levels.DEFAULT_STAGE_IDS) - set(ids))
    if missing:
        print("FAIL the default level list has ids without a stage: %s" % missing)
        failures += 1
    seen = {}
    for stage in stages:
        for key in ("title",):
            value = (stage.get(key) or "").strip().lower()
            if value in seen:
                print("FAIL stages %s and %s are both called %r" % (seen[value], stage.get("Id"), stage.get(key)))
                failures += 1
            seen[value] = stage.get("Id")
        for suffix in ("", "_ok"):
            name = os.path.join(ROOT, "assets", "stages", "%03d%s.svg" % (stage.get("Id"), suffix))
            if os.path.isfile(name):
                with open(name, "rb") as fh:
                    digest = hashlib.sha1(fh.read()).hexdigest()
                if digest in seen:
                    print("FAIL %s is the same picture as stage %s's" % (os.path.basename(name), seen[digest]))
                    failures += 1
                seen[digest] = stage.get("Id")
    for stage in stages:
        problems, notes = check_stage(stage)
        status = "FAIL" if problems else "ok  "
        failures += bool(problems)
        print("%s %3s %-28s %s" % (status, stage.get("Id"), (stage.get("title") or "")[:28],
                                   "; ".join(problems + notes)))
    print("%d stages, %d failing" % (len(stages), failures))
    ids = set(ids)
    names = sorted(n for n in os.listdir(GIF_DIR) if n.endswith(".gif")) if os.path.isdir(GIF_DIR) else []
    failing = 0
    for name in names:
        problems, note = check_animation(os.path.join(GIF_DIR, name), ids)
        failing += bool(problems)
        print("%s %-16s %s" % ("FAIL" if problems else "ok  ", name, "; ".join(problems + ([note] if note else []))))
    print("%d animations, %d failing" % (len(names), failing))
    return 1 if failures or failing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
