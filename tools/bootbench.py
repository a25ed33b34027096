#!/usr/bin/env python3
"""Times the game's boot to its first drawn frame against the bare SDL program's.

Each run starts a process and waits for its first line on standard output; the time from the
start (exec, loading the libraries and all) to that line is the boot. The game runs headless in
driver mode and is sent a one-frame `perf` at once, so its reply comes when it has built its
first scene and drawn its first frame; the bare reference (bench_bare_quads) prints its line
once it has drawn one frame. Runs alternate between the two so both see the same machine load,
and each prints the median of its runs.

  tools/bootbench.py [--game build/ci/quillbrook] [--bare build/ci/bench/bench_bare_quads]
                     [--runs 15]

The game's data folder is a fresh temporary folder of the tool's own for every run (a first
launch, as a player's); nothing is written anywhere else.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def first_line_ms(argv, cwd, send=None):
    env = dict(os.environ, SDL_RENDER_DRIVER="software")
    start = time.perf_counter()
    proc = subprocess.Popen(argv, cwd=cwd, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, env=env, text=True)
    if send:
        proc.stdin.write(send + "\n")
        proc.stdin.flush()
    line = proc.stdout.readline()
    elapsed = (time.perf_counter() - start) * 1000
    try:
        proc.stdin.close()
    except OSError:
        pass
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    if not line:
        sys.exit(f"bootbench: {argv[0]} wrote nothing (exit {proc.returncode})")
    return elapsed, line


def game_boot(binary, folder):
    run = tempfile.mkdtemp(prefix="boot-", dir=folder)
    elapsed, line = first_line_ms(
        [binary, "--headless", "--driver", "--data-dir", "data", "--seed", "7"], run,
        json.dumps({"cmd": "perf", "frames": 1}))
    reply = json.loads(line)
    if not reply.get("ok"):
        sys.exit(f"bootbench: the game's first frame failed: {line.strip()}")
    shutil.rmtree(run, ignore_errors=True)
    return elapsed


def bare_boot(binary, folder):
    elapsed, _ = first_line_ms([binary, "1", "1"], folder)
    return elapsed


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--game", default=os.path.join(ROOT, "build/ci/quillbrook"))
    ap.add_argument("--bare", default=os.path.join(ROOT, "build/ci/bench/bench_bare_quads"))
    ap.add_argument("--runs", type=int, default=15)
    args = ap.parse_args()
    game, bare = os.path.abspath(args.game), os.path.abspath(args.bare)
    for binary in (game, bare):
        if not os.access(binary, os.X_OK):
            sys.exit(f"bootbench: {binary} is not built")
    folder = tempfile.mkdtemp(prefix="qb-boot-")
    try:
        game_boot(game, folder)  # a first run warms the file cache for both
        bare_boot(bare, folder)
        games, bares = [], []
        for _ in range(max(1, args.runs)):
            games.append(game_boot(game, folder))
            bares.append(bare_boot(bare, folder))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    g, b = statistics.median(games), statistics.median(bares)
    print(f"boot to the first drawn frame: game {g:.1f} ms, bare SDL program {b:.1f} ms, "
          f"ratio {g / b:.2f} (medians of {len(games)} runs)")


if __name__ == "__main__":
    main()
