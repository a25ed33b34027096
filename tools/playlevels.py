#!/usr/bin/env python3
"""Plays the drawing levels through the real game, each with its own stage's answer line.

    tools/playlevels.py [--game PATH] [--levels N] [--keep]

Starts the game binary (default: the newest build/*/quillbrook) as `--headless --driver` on a data
folder inside a fresh temporary folder, enters the stage screen, and for each level 1..N (200 by
default): reads which stage the level shows (the caption on screen), checks it is the one the
game's level list names, strokes that stage's own answer line (a point every 8 px, as a finger
draws), waits for the next button, takes any present offered, presses next, lets any ad finish
and waits for the next level to be set up and the page turn to end. At the end it checks that N
levels showed N different stages (when N is at most the length of the list) and that the game
saved N as the highest cleared level. Prints one line per level, the time taken, and exits
non-zero on the first level that does not clear or on a failed check. --keep leaves the temporary
folder (with the game's log) in place.
"""
import argparse
import glob
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
FRAME = 1.0 / 60


class Game:
    def __init__(self, binary, folder):
        self.log = open(os.path.join(folder, "stderr.txt"), "w")
        self.proc = subprocess.Popen([binary, "--headless", "--driver", "--data-dir", os.path.join(folder, "data"),
                                      "--seed", "7", "--ads", "init_delay=0,latency=0,show_seconds=0.5"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True,
                                     cwd=folder)

    def send(self, cmd, **fields):
        fields["cmd"] = cmd
        self.proc.stdin.write(json.dumps(fields) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("the game ended (see stderr.txt)")
        return json.loads(line)

    def step(self, seconds):
        self.send("step", seconds=seconds)

    def objects(self, name):
        return self.send("find", name=name).get("objects", [])

    def active(self, name):
        return any(o.get("active") for o in self.objects(name))

    def text(self, name):
        return self.send("text", name=name).get("text", "")

    def wait(self, done, seconds, step=0.1):
        waited = 0.0
        while waited <= seconds:
            if done():
                return True
            self.step(step)
            waited += step
        return done()

    def close(self):
        try:
            self.send("quit")
        except (RuntimeError, OSError, ValueError):
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        self.log.close()


def sampled(points, step=8.0):
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = max(1, math.ceil(math.dist(a, b) / step))
        out += [[a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n] for k in range(1, n + 1)]
    return out


def current_stage(game):
    for o in game.objects("telopBefore"):
        if o.get("active"):
            m = re.search(r"stage_(\d+)", o["path"])
            if m:
                return int(m.group(1))
    return None


def answer_line(game, sid):
    key = "stage_%03d" % sid if sid < 1000 else "stage_%d" % sid
    for o in game.objects("answerLine"):
        if "/%s/" % key in o["path"] and o.get("points"):
            return o["points"]
    return None


def enter(game):
    if not game.wait(lambda: game.active("buttonStart"), 20):
        raise RuntimeError("the start button never showed")
    game.send("click", name="buttonStart")
    if not game.wait(lambda: game.active("dayText"), 10):
        raise RuntimeError("the stage screen did not open")
    game.step(0.5)
    if game.active("okButton"):
        game.send("click", name="okButton")
    game.step(0.5)


def play_level(game, level, expected):
    """Plays one level; returns the stage it showed, or raises with what went wrong."""
    if game.active("laterButton"):  # the merge mode's entry popup, from level 10
        game.send("click", name="laterButton")
        game.step(0.5)
    sid = current_stage(game)
    if sid is None:
        raise RuntimeError("no stage caption on screen")
    if expected is not None and sid != expected:
        raise RuntimeError("shows stage %d, the level list names %d" % (sid, expected))
    pts = answer_line(game, sid)
    if not pts:
        raise RuntimeError("stage %d has no answer line" % sid)
    game.send("stroke", points=sampled(pts))
    game.step(FRAME)
    if not game.wait(lambda: game.active("btnNext"), 5):
        verdicts = [ln["text"] for ln in game.send("log").get("lines", []) if "stroke on level" in ln["text"]]
        raise RuntimeError("stage %d: its answer line was not accepted (%s)" % (sid, verdicts[-1:] or "no stroke"))
    for take in ("getBtn", "getWithAdBtn"):
        if game.active(take):
            game.send("click", name=take)
            game.wait(lambda: not game.active(take), 8)
    if game.active("ratingNotNowButton"):  # the store's rating dialog, once, from level 4
        game.send("click", name="ratingNotNowButton")
    day = game.text("dayText")
    game.send("click", name="btnNext")

    def next_level_shown():
        if game.send("ads").get("showing"):
            game.send("ads", finish=True)
        for take in ("getBtn", "skipBtn", "laterButton"):
            if game.active(take):
                game.send("click", name=take)
        if game.active("ratingNotNowButton"):
            game.send("click", name="ratingNotNowButton")
            # The dialog may have come up mid-click and taken it: press next again.
            if any(o.get("active") and o.get("interactable") for o in game.objects("btnNext")):
                game.send("click", name="btnNext")
        return game.text("dayText") != day
    if not game.wait(next_level_shown, 30, 0.25):
        raise RuntimeError("stage %d: the next level did not come" % sid)
    game.wait(lambda: not game.active("PageTurn"), 5)
    game.step(0.2)
    return sid


def find_game():
    found = sorted(glob.glob(os.path.join(ROOT, "build", "*", "quillbrook")), key=os.path.getmtime)
    return found[-1] if found else None


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", default=None)
    ap.add_argument("--levels", type=int, default=200)
    ap.add_argument("--keep", action="store_true")
    args = ap.parse_args(argv)
    binary = args.game or find_game()
    if not binary or not os.access(binary, os.X_OK):
        print("playlevels: no game binary (build it, or pass --game)")
        return 2
    folder = tempfile.mkdtemp(prefix="qb-levels-")
    game = Game(os.path.abspath(binary), folder)
    started = time.monotonic()
    shown = []
    failure = None
    try:
        enter(game)
        listed = game.send("remote", key="StageIdList").get("value") or ""
        ids = [int(x) for x in re.split(r"[,;\s]+", str(listed).strip("[] ")) if x.strip()]
        for level in range(1, args.levels + 1):
            expected = ids[(level - 1) % len(ids)] if ids else None
            try:
                sid = play_level(game, level, expected)
            except RuntimeError as e:
                failure = "level %d: %s" % (level, e)
                break
            shown.append(sid)
            print("level %3d  stage %3d  %s" % (level, sid, game.text("dayText")))
            sys.stdout.flush()
        cleared = game.send("prefs", key="ClearedLevel").get("value")
    except (RuntimeError, OSError, ValueError) as e:
        failure = failure or str(e)
        cleared = None
    finally:
        game.close()
    seconds = time.monotonic() - started
    problems = [failure] if failure else []
    if not failure:
        if len(set(shown)) != len(shown) and len(shown) <= len(ids):
            repeats = sorted({s for s in shown if shown.count(s) > 1})
            problems.append("%d levels showed only %d stages; repeated: %s" % (len(shown), len(set(shown)), repeats))
        if cleared != args.levels:
            problems.append("the game saved %s as the highest cleared level, not %d" % (cleared, args.levels))
    print("%d levels played, %d different stages, %.1f s" % (len(shown), len(set(shown)), seconds))
    for p in problems:
        print("FAIL " + p)
    if args.keep or problems:
        print("game folder: " + folder)
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
