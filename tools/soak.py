#!/usr/bin/env python3
"""A long autoplay of the game under the sanitizers, through the driver.

Plays drawing levels one after another (hint, the answer line drawn as a finger draws it, next;
rewarded ads and interstitials finished as they come, popups closed) and checks after every
level that

  - no balance is negative (every kind of the three economy models);
  - what the game shows is what it saved: the coin counter is the saved TotalCoin, the day shown
    follows the saved ClearedLevel, and after a save pass (the pause event) the stored wallet
    holds the balances the wallet reports;
  - the replies are well formed and the sanitizers reported nothing (the game's standard error
    is scanned for AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer reports).

Every --relaunch levels the game quits and starts again on the same data folder, and the saved
coins and cleared level must be those it showed before it quit.

  tools/soak.py --minutes 30 [--binary build/asan/quillbrook] [--seed 7] [--relaunch 25]
  tools/soak.py --frames 100000 --minutes 600 --relaunch 0 --render --binary build/ci/quillbrook

With --frames the soak stops once the game has stepped that many frames in all. The resident
memory is sampled after every level; the summary gives its peak, the resident memory at each
quarter of the run and how far the second half rose above the first half's highest (the
plateau: a bounded game stops growing once every cache has filled).

The data folder is a fresh temporary folder of the soak's own (kept with --keep, for a look at
the log); every file the game writes stays inside it. The summary (levels, frames, peak memory,
findings) is printed at the end and written as JSON with --summary FILE. The exit code is 1 when
anything was found.
"""

import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SANITIZER_REPORT = re.compile(
    r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehavior")
DIGITS = re.compile(r"-?\d[\d,]*")


class GameDied(Exception):
    pass


class Game:
    """One game process in driver mode, on a data folder inside the soak's own folder."""

    def __init__(self, binary, data_dir, seed, stderr_path, render=False):
        env = dict(os.environ)
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
        env["SDL_RENDER_DRIVER"] = "software"
        self.stderr = open(stderr_path, "ab")
        self.process = subprocess.Popen(
            [binary, "--headless", "--driver", "--data-dir", data_dir, "--seed", str(seed),
             "--ads", "init_delay=0"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, env=env,
            cwd=data_dir)
        self.frame = 0
        self.peak_kb = 0
        self.errors = []
        self.render = render

    def resident_kb(self):
        try:
            with open(f"/proc/{self.process.pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1])
        except OSError:
            pass
        return 0

    def send(self, command):
        line = json.dumps(command) + "\n"
        try:
            self.process.stdin.write(line.encode())
            self.process.stdin.flush()
        except (BrokenPipeError, OSError) as e:
            raise GameDied(f"writing {command['cmd']}: {e}")
        reply_line = self.process.stdout.readline()
        if not reply_line:
            raise GameDied(f"no reply to {json.dumps(command)} (exit {self.process.poll()})")
        try:
            reply = json.loads(reply_line)
        except json.JSONDecodeError:
            raise GameDied(f"a reply that is not JSON: {reply_line[:200]!r}")
        if not isinstance(reply, dict) or not isinstance(reply.get("ok"), bool):
            raise GameDied(f"a reply without ok: {reply_line[:200]!r}")
        if isinstance(reply.get("frame"), int):
            self.frame = reply["frame"]
        self.sample_memory()
        return reply

    def ok(self, command):
        reply = self.send(command)
        if not reply["ok"]:
            self.errors.append(f"{json.dumps(command)} -> {reply.get('error')}")
        return reply

    def sample_memory(self):
        try:
            with open(f"/proc/{self.process.pid}/status") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        self.peak_kb = max(self.peak_kb, int(line.split()[1]))
        except OSError:
            pass

    def step(self, seconds):
        frames = max(1, round(seconds * 60))
        if self.render and frames > 1:
            self.ok({"cmd": "step", "seconds": (frames - 1) / 60})
        if self.render:  # the last frame of every step is drawn, as a screen would show it
            self.ok({"cmd": "perf", "frames": 1})
        else:
            self.ok({"cmd": "step", "seconds": seconds})

    def active(self, name):
        reply = self.send({"cmd": "find", "name": name})
        return any(o.get("active") for o in reply.get("objects", []))

    def text(self, name):
        return self.send({"cmd": "text", "name": name}).get("text", "")

    def quit(self):
        try:
            self.send({"cmd": "quit"})
        except GameDied:
            pass
        try:
            self.process.stdin.close()
        except OSError:
            pass
        try:
            code = self.process.wait(timeout=120)
        except subprocess.TimeoutExpired:
            self.process.kill()
            code = self.process.wait()
        self.stderr.close()
        return code


def sampled(points):
    """The answer line as a finger draws it: a point every 8 px along each segment."""
    out = [points[0]]
    for (px, py), (x, y) in zip(points, points[1:]):
        n = max(1, math.ceil(math.hypot(x - px, y - py) / 8))
        out += [[px + (x - px) * k / n, py + (y - py) * k / n] for k in range(1, n + 1)]
    return out


def number(text):
    match = DIGITS.search(text or "")
    return int(match.group().replace(",", "")) if match else None


class Soak:
    def __init__(self, args, folder):
        self.args = args
        self.folder = folder
        self.data_dir = os.path.join(folder, "data")
        os.makedirs(self.data_dir, exist_ok=True)
        self.stderr_path = os.path.join(folder, "stderr.txt")
        self.levels = 0
        self.frames = 0
        self.launches = 0
        self.peak_kb = 0
        self.resident = []  # (frames so far, resident kB) after every level
        self.findings = []
        self.game = None

    def finding(self, what):
        level = f"level {self.levels}"
        self.findings.append(f"{level}: {what}")
        print(f"soak: FINDING {level}: {what}", file=sys.stderr, flush=True)

    def launch(self):
        self.game = Game(self.args.binary, self.data_dir, self.args.seed + self.launches,
                         self.stderr_path, self.args.render)
        self.launches += 1
        g = self.game
        for _ in range(200):
            if g.active("buttonStart"):
                break
            g.step(0.1)
        g.ok({"cmd": "click", "name": "buttonStart"})
        for _ in range(100):
            if g.active("dayText"):
                break
            g.step(0.1)
        g.step(0.5)
        if g.active("okButton"):  # the consent notice of a first launch
            g.ok({"cmd": "click", "name": "okButton"})
        g.step(0.5)

    def stop(self):
        if self.game:
            self.frames += self.game.frame
            self.peak_kb = max(self.peak_kb, self.game.peak_kb)
            for error in self.game.errors:
                self.finding(f"a command failed: {error}")
            code = self.game.quit()
            if code != 0:
                self.finding(f"the game exited with code {code}")
            self.game = None

    def clear_the_way(self):
        """Finishes an ad on screen and closes popups, as a player would."""
        g = self.game
        ads = g.send({"cmd": "ads"})
        if ads.get("showing"):
            g.send({"cmd": "ads", "finish": True})
            g.step(0.3)
        for key in g.send({"cmd": "popups"}).get("open", []):
            g.send({"cmd": "popups", "close": key})
            g.step(0.3)
        if g.active("ratingNotNowButton"):  # the store's rating dialog, once per install
            g.send({"cmd": "click", "name": "ratingNotNowButton"})
            g.step(0.1)
            # It may have come up mid-click and taken a press of next: press it again.
            found = g.send({"cmd": "find", "name": "btnNext"}).get("objects", [])
            if any(o.get("active") and o.get("interactable") for o in found):
                g.send({"cmd": "click", "name": "btnNext"})

    def answer_line(self):
        reply = self.game.send({"cmd": "find", "name": "answerLine"})
        for o in reply.get("objects", []):
            if o.get("active") and o.get("points"):
                return o["points"]
        return None

    def play_level(self):
        g = self.game
        day = g.text("dayText")
        line = None
        for attempt in range(3):
            g.send({"cmd": "click", "name": "btnHint"})
            for _ in range(60):
                line = self.answer_line()
                if line:
                    break
                self.clear_the_way()
                g.step(0.25)
            if line:
                break
        if not line:
            self.finding(f"no answer line after the hint on {day!r}")
            return False
        g.step(0.5)
        g.ok({"cmd": "stroke", "points": sampled(line)})
        for _ in range(50):
            if g.active("btnNext"):
                break
            g.step(0.1)
        else:
            self.finding(f"the answer line was not accepted on {day!r}")
            return False
        g.step(1.0)
        for take in ("getBtn", "getWithAdBtn"):
            if g.active(take):
                g.send({"cmd": "click", "name": take})
                g.step(1.0)
                self.clear_the_way()
                break
        # Now and then the ten-times bonus behind its rewarded ad, as a player takes it.
        self.clear_the_way()
        bonus = self.levels % 7 == 3 and g.active("btnNextAds")
        g.ok({"cmd": "click", "name": "btnNextAds" if bonus else "btnNext"})
        for _ in range(120):
            if g.text("dayText") != day:
                break
            self.clear_the_way()
            g.step(0.25)
        else:
            self.finding(f"the next level did not come after {day!r}")
            return False
        for _ in range(50):
            if not g.active("PageTurn"):
                break
            g.step(0.1)
        g.step(0.3)
        return True

    def saved(self):
        prefs = self.game.send({"cmd": "prefs"}).get("values", {})
        return prefs.get("TotalCoin", 0), prefs.get("ClearedLevel", 0)

    def check(self):
        g = self.game
        wallet = g.send({"cmd": "wallet"})
        for model, balances in wallet.get("balances", {}).items():
            for kind, amount in balances.items():
                if amount < 0:
                    self.finding(f"{model}.{kind} is negative: {amount}")
        coins, cleared = self.saved()
        shown = number(g.text("totalCoinText"))
        if shown is not None and shown != coins:
            self.finding(f"the counter shows {shown} coins, the save holds {coins}")
        day = number(g.text("dayText"))
        if day is not None and day != cleared + 1:
            self.finding(f"the screen shows day {day}, the save holds cleared level {cleared}")
        # A save pass, then the stored wallet against the one the game reports.
        g.ok({"cmd": "app", "event": "pause"})
        g.ok({"cmd": "app", "event": "resume"})
        stored = g.send({"cmd": "store", "key": "WALLET_STATE"}).get("value")
        balances = wallet.get("balances", {}).get("ModelWallet", {})
        if isinstance(stored, list):
            stored_total = sum(pair[1] for pair in stored
                               if isinstance(pair, list) and len(pair) == 2)
            if stored_total != sum(balances.values()):
                self.finding(f"the stored wallet {stored} is not the wallet {balances}")
        return coins, cleared

    def exercise_merge(self):
        """A little of the merge model between levels: experience and a look at the board."""
        g = self.game
        reply = g.send({"cmd": "merge", "add_exp": 3})
        if not reply["ok"] and "not running" not in reply.get("error", ""):
            self.finding(f"merge add_exp: {reply.get('error')}")
        g.step(0.5)

    def frames_so_far(self):
        return self.frames + (self.game.frame if self.game else 0)

    def plateau(self):
        """Resident memory at each quarter of the run and its growth over the second half."""
        if not self.resident:
            return {}
        total = self.resident[-1][0] or 1

        def at(fraction):
            return next(kb for frames, kb in self.resident if frames >= fraction * total)
        quarters = [round(at(q) / 1024, 1) for q in (0.25, 0.5, 0.75, 1.0)]
        first_half = [kb for frames, kb in self.resident if frames < total / 2] or [0]
        second_half = [kb for frames, kb in self.resident if frames >= total / 2]
        # Growth is what the second half reached beyond the first half's highest.
        return {"resident_mb_by_quarter": quarters,
                "second_half_growth_mb":
                    round(max(0, max(second_half) - max(first_half)) / 1024, 1)}

    def run(self):
        deadline = time.monotonic() + self.args.minutes * 60
        self.launch()
        try:
            while time.monotonic() < deadline and (
                    not self.args.frames or self.frames_so_far() < self.args.frames):
                if not self.play_level():
                    self.clear_the_way()
                    g = self.game
                    g.step(1.0)
                self.levels += 1
                coins, cleared = self.check()
                self.resident.append((self.frames_so_far(), self.game.resident_kb()))
                if self.levels % 5 == 0:
                    self.exercise_merge()
                if self.args.relaunch and self.levels % self.args.relaunch == 0:
                    self.stop()
                    self.launch()
                    again = self.saved()
                    if again != (coins, cleared):
                        self.finding(f"after a relaunch the save holds {again}, "
                                     f"before it {(coins, cleared)}")
                if self.levels % 10 == 0:
                    print(f"soak: {self.levels} levels, cleared {cleared}, coins {coins}, "
                          f"{self.frames + self.game.frame} frames", flush=True)
        except GameDied as e:
            self.finding(f"the game died: {e}")
            self.game.process.kill()
            self.game = None
        finally:
            self.stop()
        with open(self.stderr_path, errors="replace") as f:
            reports = [line.strip() for line in f if SANITIZER_REPORT.search(line)]
        for report in reports[:20]:
            self.finding(f"sanitizer: {report}")
        return {
            "minutes": self.args.minutes, "levels": self.levels, "frames": self.frames,
            "launches": self.launches, "peak_memory_mb": round(self.peak_kb / 1024, 1),
            **self.plateau(),
            "findings": self.findings,
        }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default="build/asan/quillbrook")
    parser.add_argument("--minutes", type=float, default=20)
    parser.add_argument("--frames", type=int, default=0,
                        help="stop after this many frames in all (0: only the minutes count)")
    parser.add_argument("--render", action="store_true",
                        help="draw the last frame of every step (headless otherwise draws none)")
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--relaunch", type=int, default=25,
                        help="quit and start again every N levels (0: never)")
    parser.add_argument("--summary", help="also write the summary as JSON to this file")
    parser.add_argument("--keep", action="store_true", help="keep the data folder and log")
    args = parser.parse_args()
    args.binary = os.path.abspath(args.binary)
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"soak: {args.binary} is not built (cmake --build build/asan)")
    folder = tempfile.mkdtemp(prefix="qb-soak-")
    try:
        summary = Soak(args, folder).run()
    finally:
        if args.keep:
            print(f"soak: data folder and log kept in {folder}", file=sys.stderr)
        else:
            shutil.rmtree(folder, ignore_errors=True)
    text = json.dumps(summary, indent=2)
    print(text)
    if args.summary:
        with open(args.summary, "w") as f:
            f.write(text + "\n")
    sys.exit(1 if summary["findings"] else 0)


if __name__ == "__main__":
    main()
