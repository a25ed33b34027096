"""Builds the stages: assets/stages/NNN(.svg|_ok.svg), assets/data/StageModels.json and, for the
stages with an animation, assets/StreamingAssets/gifanimation/NNN_After.gif.

    tools/stagegen/build.py [--no-gifs]

Stages 1-24 are the scenes of stages.py; every later stage comes from one of the scenes_*.py
modules, whose STAGES dictionary maps a stage id to its scene function. --no-gifs leaves the
animations as they are (rasterising and encoding them takes a while).

A later stage's answer area and ranges follow the difficulty of the level it first shows on
(levels.py). Every stage must have both captions in every language the game ships: English in its
scene, Chinese and Japanese in captions_cjk.py, Spanish, Russian, German and French in
captions_es.py, captions_ru.py, captions_de.py and captions_fr.py. No two stages may tell the same
story: a scene's "story" (setting, missing piece, cast) is unique.
"""
import glob
import importlib
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import captions_cjk  # noqa: E402
import captions_de  # noqa: E402
import captions_es  # noqa: E402
import captions_fr  # noqa: E402
import captions_ru  # noqa: E402
import gifanim  # noqa: E402
import levels  # noqa: E402
import qb  # noqa: E402
import stages  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GIF_DIR = os.path.join(ROOT, "assets", "StreamingAssets", "gifanimation")


# The translated captions in the order their fields follow the English ones in StageModels.json:
# (field suffix, language, table of stage id -> (before, after)).
TRANSLATIONS = (
    ("CN", "Chinese", captions_cjk.CN),
    ("JP", "Japanese", captions_cjk.JP),
    ("ES", "Spanish", captions_es.ES),
    ("RU", "Russian", captions_ru.RU),
    ("DE", "German", captions_de.DE),
    ("FR", "French", captions_fr.FR),
)


def translated_captions(sid):
    fields = {}
    for suffix, language, table in TRANSLATIONS:
        pair = table.get(sid)
        if not (isinstance(pair, tuple) and len(pair) == 2 and all(isinstance(t, str) and t.strip() for t in pair)):
            sys.exit("stage %d: no %s captions (before, after)" % (sid, language))
        fields["telopBefore" + suffix], fields["telopAfter" + suffix] = pair
    return fields


def check_translation_ids(count):
    """Every table has exactly the stages there are: a caption for a stage that does not exist is an error."""
    for _, language, table in TRANSLATIONS:
        extra = sorted(set(table) - set(range(1, count + 1)))
        if extra:
            sys.exit("%s captions for stages that do not exist: %s" % (language, extra))


def scene_functions():
    """Every stage's scene function by id: 1-24 from stages.py, the rest from scenes_*.py."""
    found = {sid: fn for sid, fn in enumerate(stages.ALL, start=1)}
    here = os.path.dirname(os.path.abspath(__file__))
    for name in sorted(glob.glob(os.path.join(here, "scenes_*.py"))):
        module = importlib.import_module(os.path.basename(name)[:-3])
        for sid, fn in module.STAGES.items():
            if sid in found:
                sys.exit("stage %d is defined twice (%s)" % (sid, module.__name__))
            found[sid] = fn
    ids = sorted(found)
    if ids != list(range(1, len(ids) + 1)):
        missing = sorted(set(range(1, ids[-1] + 1)) - set(ids))
        sys.exit("stage ids have gaps: %s" % missing)
    return [found[sid] for sid in ids]


def resample(pts, step=4.0):
    out = [tuple(pts[0])]
    for a, b in zip(pts, pts[1:]):
        d = math.dist(a, b)
        n = max(1, int(d // step))
        for i in range(1, n + 1):
            t = i / n
            out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def length(pts):
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


def area_for(pts, k, margin):
    sp = resample(pts)
    n = len(sp)
    rects = []
    for i in range(k):
        chunk = sp[i * (n - 1) // k: (i + 1) * (n - 1) // k + 1]
        xs = [p[0] for p in chunk]
        ys = [p[1] for p in chunk]
        x0, y0 = math.floor(min(xs) - margin), math.floor(min(ys) - margin)
        x1, y1 = math.ceil(max(xs) + margin), math.ceil(max(ys) + margin)
        rects.append({"x": x0, "y": y0, "w": x1 - x0, "h": y1 - y0})
    return rects


def rng(v, lo_f, hi_f, hi_add, straight_max):
    """Accepted range for one measure of the answer line."""
    if v < 60:  # the line is (nearly) flat in this direction
        return {"Min": 0, "Max": int(max(straight_max, v + 80))}
    return {"Min": int(v * lo_f), "Max": int(min(860, v * hi_f + hi_add))}


def ranges(sid, L, W, H):
    """The accepted length, width and height of stage sid's strokes."""
    if sid <= 24:  # the first stages keep the ranges they were authored with
        return ({"Min": int(L * 0.7), "Max": int(min(1200, L * 1.5))}, rng(W, 0.6, 1.5, 40, 110),
                rng(H, 0.6, 1.5, 40, 110))
    t = levels.TIERS[levels.tier(sid)]
    lo, hi = t["dist"]
    s_lo, s_hi, s_add = t["size"]
    return ({"Min": int(L * lo), "Max": int(min(1400, L * hi))}, rng(W, s_lo, s_hi, s_add, t["flat"]),
            rng(H, s_lo, s_hi, s_add, t["flat"]))


def check_stories(scenes):
    """No two stages may share a title or the same setting, missing piece and cast."""
    seen_titles, seen_stories = {}, {}
    for sid, st in scenes:
        title = st["title"].lower()
        if title in seen_titles:
            sys.exit("stages %d and %d are both called %r" % (seen_titles[title], sid, st["title"]))
        seen_titles[title] = sid
        if sid <= 24:
            continue
        story = st.get("story")
        if not story or len(story) != 3 or not all(isinstance(x, str) and x for x in story):
            sys.exit("stage %d: story must be (setting, missing piece, cast)" % sid)
        key = tuple(x.lower() for x in story)
        if key in seen_stories:
            sys.exit("stages %d and %d tell the same story %s" % (seen_stories[key], sid, story))
        seen_stories[key] = sid


def write_animations(animated):
    """Writes NNN_After.gif for every animated stage and removes those of stages without one."""
    os.makedirs(GIF_DIR, exist_ok=True)
    raster = gifanim.Rasteriser()
    wanted = set()
    for sid, st in animated:
        name = "%03d_After.gif" % sid
        anim = st["animation"]
        data, box = gifanim.build(raster, qb.svg(st["after"]), [qb.svg(fr) for fr in anim["frames"]],
                                  anim["delay_cs"])
        with open(os.path.join(GIF_DIR, name), "wb") as fh:
            fh.write(data)
        wanted.add(name)
        print("wrote gifanimation/%s: %d frames over %d x %d at (%d, %d), %d bytes" % (
            name, len(anim["frames"]), box[2], box[3], box[0], box[1], len(data)))
    for name in os.listdir(GIF_DIR):
        if name.endswith("_After.gif") and name not in wanted:
            os.remove(os.path.join(GIF_DIR, name))
            print("removed gifanimation/" + name)


def main():
    os.makedirs(ROOT + "/assets/stages", exist_ok=True)
    models = []
    animated = []
    scenes = [(sid, fn()) for sid, fn in enumerate(scene_functions(), start=1)]
    check_stories(scenes)
    check_translation_ids(len(scenes))
    for sid, st in scenes:
        if "animation" in st:
            animated.append((sid, st))
        pts = [[int(round(x)), int(round(y))] for x, y in st["line"]]
        for name, els in (("%03d.svg" % sid, st["before"]), ("%03d_ok.svg" % sid, st["after"])):
            with open(ROOT + "/assets/stages/" + name, "w") as fh:
                fh.write(qb.svg(els))
        L = length(pts)
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        W, H = max(xs) - min(xs), max(ys) - min(ys)
        margin = st.get("margin", 34 if sid <= 24 else levels.TIERS[levels.tier(sid)]["margin"])
        area = st.get("area") or area_for(pts, st.get("k", 1), margin)
        distance, width, height = ranges(sid, L, W, H)
        mid = resample(pts, 1.0)
        nav = st.get("nav") or [int(round(c)) for c in mid[len(mid) // 2]]
        models.append({
            "Id": sid,
            "title": st["title"],
            "telopBefore": st["telopBefore"],
            "telopAfter": st["telopAfter"],
            **translated_captions(sid),
            "answerArea": area,
            "answerLine": pts,
            "nav": nav,
            "distanceRange": distance,
            "widthRange": width,
            "heightRange": height,
        })
    doc = {"stages": models}
    rows = []
    for m in models:
        fields = ['    "%s": %s' % (k, json.dumps(v, separators=(", ", ": "), ensure_ascii=False)) for k, v in m.items()]
        rows.append("  {\n" + ",\n".join(fields) + "\n  }")
    text = '{\n"stages": [\n' + ",\n".join(rows) + "\n]\n}"
    json.loads(text)
    with open(ROOT + "/assets/data/StageModels.json", "w", encoding="utf-8") as fh:
        fh.write(text + "\n")
    print("wrote", len(models), "stages")
    if "--no-gifs" not in sys.argv[1:]:
        try:
            write_animations(animated)
        except gifanim.GifError as e:
            sys.exit("animations: %s" % e)


if __name__ == "__main__":
    main()
