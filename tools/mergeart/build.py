"""Writes the merge-mode sprites under assets/sprites/merge/.

    python3 tools/mergeart/build.py          # (re)write every picture
    python3 tools/mergeart/build.py --check  # fail when a written file differs from the script

Layout:  merge/<Kind>/<level>.svg  levels 0 (source) to 5 (house) of the nine merge kinds,
         merge/<Kind>/box.svg      the box that pops that kind,
         merge/Box/, Worker/, Castle/, CastleAround/, CashChest/, Lock/, Ground/, Icons/
         the other pieces (see PIECES in pieces.py),
         merge/Expert/<name>.svg   the experts' portraits (see EXPERTS in experts.py).
Files under merge/ that the script no longer makes are removed.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True

import families_land  # noqa: E402
import experts  # noqa: E402
import families_sea  # noqa: E402
import pieces  # noqa: E402
from ink import Pic  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites", "merge")

# Kind string -> (theme, the six level drawings).
FAMILIES = [
    ("Bag", "bags", families_sea.BAG_FAMILY),
    ("Shell", "sea shells", families_sea.SHELL_FAMILY),
    ("Fishing", "fish", families_sea.FISH_FAMILY),
    ("Explore", "boats", families_sea.BOAT_FAMILY),
    ("Object5", "flowers", families_land.FLOWER_FAMILY),
    ("Object6", "cakes", families_land.CAKE_FAMILY),
    ("Object7", "gems", families_land.GEM_FAMILY),
    ("Object8", "honey", families_land.HONEY_FAMILY),
    ("Object9", "tea", families_land.TEA_FAMILY),
]

LEVEL_NAMES = ["source", "level 1", "level 2", "level 3", "level 4", "house"]


# Levels 1 to 3 are drawn small to leave room to grow; on the board they are shown a little larger,
# scaled about the ground point with their line weight kept.
GROWTH = {1: 1.34, 2: 1.16, 3: 1.05}


def render(fn, comment, grow=1.0):
    p = Pic(comment)
    if grow != 1.0:
        with p.at(128, 232, grow, origin=(128, 232)):
            fn(p)
    else:
        fn(p)
    return p.svg()


def pictures():
    """Every sprite as (path under merge/, svg text)."""
    out = []
    for kind, theme, levels in FAMILIES:
        for lv, fn in enumerate(levels):
            doc = (fn.__doc__ or "").strip()
            out.append(("%s/%d.svg" % (kind, lv),
                        render(fn, "%s (%s), %s: %s" % (kind, theme, LEVEL_NAMES[lv], doc),
                               GROWTH.get(lv, 1.0))))
        out.append(("%s/box.svg" % kind,
                    render(lambda p, k=kind: pieces.kind_box(p, k),
                           "%s (%s): the box that pops this kind" % (kind, theme))))
        out.append(("Worker/%s.svg" % kind,
                    render(lambda p, k=kind: pieces.worker_for(p, k),
                           "Worker figure bound to a %s house" % kind)))
    for name, fn in pieces.PIECES:
        out.append((name, render(fn, (fn.__doc__ or name).strip())))
    for name, fn in experts.EXPERTS:
        out.append(("Expert/%s.svg" % name, render(fn, (fn.__doc__ or name).strip())))
    return out


def main(argv):
    check = "--check" in argv
    made = pictures()
    wanted = set()
    stale = []
    for rel, text in made:
        wanted.add(rel)
        path = os.path.join(OUT, rel)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as fh:
                old = fh.read()
        if old == text:
            continue
        stale.append(rel)
        if not check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(text)
    extra = []
    if os.path.isdir(OUT):
        for base, _, files in os.walk(OUT):
            for name in files:
                rel = os.path.relpath(os.path.join(base, name), OUT).replace(os.sep, "/")
                if rel not in wanted:
                    extra.append(rel)
    if check:
        for rel in stale:
            print("mergeart: %s is not what the script draws" % rel)
        for rel in extra:
            print("mergeart: %s is not drawn by the script" % rel)
        return 1 if stale or extra else 0
    for rel in extra:
        os.remove(os.path.join(OUT, rel))
    print("mergeart: %d pictures, %d written, %d removed" % (len(made), len(stale), len(extra)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
