#!/usr/bin/env python3
"""Times every screen of the game against a bare SDL program drawing as many quads.

Reaches each screen through the driver of a headless game, measures it with the driver's
`perf` command (update and render apart, and how many draw calls the frame made), then runs
the bare reference (bench_bare_quads) with that many textured quads, covering as many
pixels in all, into the same 1080 x 1920 ARGB8888 surface, alternating game and reference screen by screen so both see
the same machine load. Prints the ratio table; its last column counts the sprites rasterised
in the measured frames at their first draw / made ahead from the game's hints."""

import argparse
import glob
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAMES = 40


class Game:
    def __init__(self, binary, folder, remote, window=False,
                 ads="init_delay=0,latency=0,show_seconds=0.5"):
        with open(os.path.join(folder, "remote.json"), "w") as f:
            json.dump(remote, f)
        self.log = open(os.path.join(folder, "stderr.txt"), "w")
        self.proc = subprocess.Popen(
            [binary] + (["--window-size", "1080x1920"] if window else ["--headless"]) +
            ["--driver", "--data-dir", "data", "--seed", "7",
             "--remote-config", "remote.json", "--ads", ads],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, cwd=folder)

    def send(self, cmd, **fields):
        fields["cmd"] = cmd
        self.proc.stdin.write(json.dumps(fields) + "\n")
        self.proc.stdin.flush()
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError("the game ended (see its stderr.txt)")
        return json.loads(line)

    def active(self, name):
        return any(o.get("active") for o in self.send("find", name=name).get("objects", []))

    def step(self, seconds):
        self.send("step", seconds=seconds)

    def close(self):
        try:
            self.send("quit")
            self.proc.wait(timeout=10)
        except (RuntimeError, OSError, ValueError, subprocess.TimeoutExpired):
            self.proc.kill()
        self.log.close()


def bare(binary, quads, frames, pixels, runs=3):
    """The reference's frame times, from the run with the middle median of `runs`: one run on
    a loaded machine can be twice as slow as the next."""
    results = []
    for _ in range(runs):
        out = subprocess.run([binary, str(quads), str(frames), str(int(pixels))],
                             capture_output=True, text=True, check=True)
        results.append(json.loads(out.stdout)["render_ms"])
    return sorted(results, key=lambda r: r["median"])[len(results) // 2]


def sampled(points, step=8.0):
    out = [points[0]]
    for a, b in zip(points, points[1:]):
        n = max(1, math.ceil(math.dist(a, b) / step))
        out += [[a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n] for k in range(1, n + 1)]
    return out


def solve_current(game):
    for o in game.send("find", name="telopBefore").get("objects", []):
        if o.get("active"):
            stage = o["path"].split("/captions/")[1].split("/")[0]
            for line in game.send("find", name="answerLine").get("objects", []):
                if "/%s/" % stage in line["path"] and line.get("points"):
                    game.send("stroke", points=sampled(line["points"]))
                    game.step(1.2)
                    return True
    return False


def screens(game):
    """Yields (name, perf reply) for every screen, leaving each as a player would."""
    game.step(4)
    yield "loading", game.send("perf", frames=FRAMES)
    game.send("click", name="buttonStart")
    game.step(1)
    if game.active("okButton"):
        game.send("click", name="okButton")
        game.step(0.5)
    yield "stage", game.send("perf", frames=FRAMES)
    game.send("click", name="stageListOpenBtn")
    game.step(1)
    yield "level list", game.send("perf", frames=FRAMES)
    game.send("click", name="stageListCloseBtn")
    game.step(1)
    game.send("click", name="openBtn")
    game.step(1)
    yield "pen album", game.send("perf", frames=FRAMES)
    game.send("click", name="closeBtn")
    game.step(1)
    game.send("click", name="btnSettings")
    game.step(1)
    yield "settings", game.send("perf", frames=FRAMES)
    game.send("click", name="SettingsClose")
    game.step(1)
    game.send("click", name="roomOpenBtn")
    game.step(1)
    yield "room", game.send("perf", frames=FRAMES)
    game.send("click", name="roomCloseBtn")
    game.step(1)
    if solve_current(game):
        game.send("click", name="btnNext")
        # Coins fly, then the page turns; the turn's frames are the heavy ones.
        for _ in range(60):
            if game.active("PageTurn"):
                break
            game.send("step", frames=1)
        yield "page turn", game.send("perf", frames=60)
        game.step(2)
    for o in game.send("find", name="MergeButton").get("objects", []):
        if o.get("active"):
            game.send("click", path=o["path"] + "/button")
            game.step(2)
            yield "merge", game.send("perf", frames=FRAMES)
            break


def find(pattern):
    found = sorted(glob.glob(os.path.join(ROOT, "build", "*", pattern)), key=os.path.getmtime)
    return found[-1] if found else None


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", default=None)
    ap.add_argument("--bare", default=None)
    ap.add_argument("--window", action="store_true",
                    help="measure the game in its window (SDL's accelerated renderer where there is one)")
    args = ap.parse_args(argv)
    game_bin = args.game or find("quillbrook")
    bare_bin = args.bare or find("bench/bench_bare_quads")
    if not game_bin or not bare_bin:
        print("screenbench: build the game and bench_bare_quads first (or pass --game/--bare)")
        return 2
    folder = tempfile.mkdtemp(prefix="qb-screenbench-")
    game = Game(os.path.abspath(game_bin), folder, {"MergeShowLv": 1, "MergeShowPopLv": -1, "RoomBtnFirstShow": 1},
                args.window)
    rows = []
    try:
        for name, perf in screens(game):
            if not perf.get("ok"):
                print("%s: %s" % (name, perf.get("error")))
                continue
            # What the screen shows, a cached layer counted as what it holds: the bare
            # program draws the screen, not the copies that save drawing it.
            calls = max(1, perf.get("objects", perf["draw_calls"]))
            ref = bare(bare_bin, calls, FRAMES, perf.get("drawn_pixels", 0))
            rows.append((name, calls, perf["update_ms"], perf["render_ms"], ref,
                         "%d/%d" % (perf.get("sprites_rasterised", 0), perf.get("sprites_ahead", 0))))
    finally:
        game.close()
    print("%-11s %7s %10s %10s %10s %10s %10s %7s %7s %9s" % (
        "screen", "objects", "update", "upd. max", "render", "rend. max", "bare", "ratio", "worst",
        "sprites"))
    for name, calls, update, render, ref, sprites in rows:
        print("%-11s %7d %7.2f ms %7.2f ms %7.2f ms %7.2f ms %7.2f ms %7.2f %7.2f %9s" % (
            name, calls, update["median"], update["max"], render["median"], render["max"],
            ref["median"], render["median"] / ref["median"],
            (render["max"] + update["max"]) / ref["median"], sprites))
    shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
