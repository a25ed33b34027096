#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random points while it plays, and checks what it kept.

    tools/crashtest.py [--game PATH] [--kills N] [--seed S] [--jobs J] [--max-delay SECONDS] [--keep]
    tools/crashtest.py --self-test

Each job starts the game binary (default: the newest build/*/quillbrook) as `--headless --driver`
on a data folder inside a fresh temporary folder, and over and over: plays drawing levels through
the driver (tools/playlevels.py's player), with a save pass (`app pause`) after each, while a timer
kills the process with SIGKILL at a random moment (often during start-up, often mid-level, some
during a save pass). After each kill it checks, on a copy of the files the kill left:

  - `PRAGMA integrity_check` answers ok;
  - the cleared level and the coins (`prefs` keys ClearedLevel and TotalCoin) are at least what
    the driver last read back after a completed save pass: a kill never takes the player back;
  - nothing was set aside (no save.db.corrupt-*, no save.db-wal.foreign-*): a kill never makes
    the game's own save look damaged or foreign;

then relaunches the game on the same folder, which must come up saving (no save notice on the
stage screen: not read-only, not in memory, nothing set aside) and show at least those values
through `prefs`. A game that ends any other way than by the kill
(a crash, an exit) fails the run. Prints one line per kill and a summary; exits non-zero on the
first failed check. --keep leaves the temporary folders in place (with the game's logs).

--self-test checks the checker on save files it builds itself (a sound one, one gone back, one
damaged, one with a file set aside), without the game.
"""
import argparse
import json
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import playlevels  # noqa: E402  (the level player)

WATCHED = ("ClearedLevel", "TotalCoin")
SET_ASIDE = ("save.db.corrupt-", "save.db-wal.foreign-")


class Killed(Exception):
    pass


def stored_values(db_file):
    """The watched preferences and the integrity verdict of a save file, read on its own."""
    con = sqlite3.connect("file:%s?mode=ro" % db_file, uri=True)
    try:
        verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
        values = {}
        tables = {r[0] for r in con.execute("SELECT name FROM sqlite_master WHERE type='table'")}
        if "preferences" in tables:
            for key in WATCHED:
                row = con.execute("SELECT value FROM preferences WHERE key=?", (key,)).fetchone()
                values[key] = int(row[0]) if row is not None else 0
        return verdict, values
    finally:
        con.close()


def check_files(data, scratch, confirmed):
    """Problems with what a kill left in `data` (copied into `scratch` first), as a list."""
    problems = []
    names = os.listdir(data) if os.path.isdir(data) else []
    aside = sorted(n for n in names if n.startswith(SET_ASIDE))
    if aside:
        problems.append("files set aside after a kill: %s" % ", ".join(aside))
    if "save.db" not in names:
        if any(confirmed.values()):
            problems.append("save.db is gone after a confirmed save %s" % confirmed)
        return problems
    shutil.rmtree(scratch, ignore_errors=True)
    os.makedirs(scratch)
    # The log belongs to the file: copied together, the copy replays what the game would.
    for name in ("save.db", "save.db-wal"):
        if name in names:
            shutil.copyfile(os.path.join(data, name), os.path.join(scratch, name))
    try:
        verdict, values = stored_values(os.path.join(scratch, "save.db"))
    except sqlite3.DatabaseError as e:
        return problems + ["save.db cannot be read: %s" % e]
    if verdict != "ok":
        problems.append("integrity_check: %s" % verdict)
    for key, floor in confirmed.items():
        if values.get(key, 0) < floor:
            problems.append("%s went back from %d to %d" % (key, floor, values.get(key, 0)))
    return problems


class Session:
    """One launch of the game, with the calls tools/playlevels.py's player makes on a game; any
    command once the kill has been sent raises Killed."""

    def __init__(self, binary, folder, seed, index):
        self.log = open(os.path.join(folder, "stderr-%04d.txt" % index), "w")
        self.proc = subprocess.Popen(
            [binary, "--headless", "--driver", "--data-dir", "data", "--seed", str(seed),
             "--ads", "init_delay=0,latency=0,show_seconds=0.5"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, cwd=folder)
        self.killed = threading.Event()

    def kill_after(self, seconds):
        def kill():
            self.killed.set()
            try:
                self.proc.send_signal(signal.SIGKILL)
            except ProcessLookupError:
                pass
        timer = threading.Timer(seconds, kill)
        timer.daemon = True
        timer.start()
        return timer

    def send(self, cmd, **fields):
        fields["cmd"] = cmd
        try:
            self.proc.stdin.write(json.dumps(fields) + "\n")
            self.proc.stdin.flush()
            line = self.proc.stdout.readline()
            if not line:
                raise RuntimeError("no reply to %s" % cmd)
            reply = json.loads(line)
        except (RuntimeError, OSError, ValueError) as e:
            if self.killed.is_set():
                raise Killed()
            raise RuntimeError("the game stopped answering: %s" % e)
        if self.killed.is_set():
            # The reply may have come before the signal landed; nothing after it counts.
            raise Killed()
        return reply

    def step(self, seconds):
        self.send("step", seconds=seconds)

    def objects(self, name):
        return self.send("find", name=name).get("objects", [])

    def active(self, name):
        return any(o.get("active") for o in self.objects(name))

    def text(self, name):
        return self.send("text", name=name).get("text", "")

    def wait(self, done, seconds, step=0.1):
        return playlevels.Game.wait(self, done, seconds, step)

    def prefs(self):
        values = self.send("prefs").get("values", {})
        return {key: int(values.get(key, 0) or 0) for key in WATCHED}

    def finish(self):
        try:
            self.proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.log.close()
        return self.proc.returncode


def play(session, confirmed, record):
    """Plays until killed: after each level a save pass, whose values become the floor."""
    playlevels.enter(session)
    if session.active("SaveWarning"):
        raise AssertionError("after relaunch the game does not save as usual: %s"
                             % session.send("text", name="saveWarningText").get("text"))
    shown = session.prefs()
    record["relaunch"] = shown
    for key, floor in confirmed.items():
        if shown[key] < floor:
            raise AssertionError("after relaunch %s shows %d, below the saved %d" % (key, shown[key], floor))
    level = shown["ClearedLevel"] + 1
    while True:
        playlevels.play_level(session, level, None)
        session.send("app", event="pause")
        values = session.prefs()
        confirmed.update({k: max(confirmed[k], values[k]) for k in WATCHED})
        record["levels"] = record.get("levels", 0) + 1
        session.send("app", event="resume")
        level += 1


def run_job(binary, kills, seed, folder, out, lock, failures, counter, max_delay):
    rng = random.Random(seed)
    confirmed = {key: 0 for key in WATCHED}
    data = os.path.join(folder, "data")
    scratch = os.path.join(folder, "check")
    for index in range(kills):
        if failures:
            return
        # A third of the kills during start-up and the first frames, the rest anywhere in play.
        delay = rng.uniform(0.0, 0.4) if rng.random() < 0.33 else rng.uniform(0.4, max(0.4, max_delay))
        session = Session(binary, folder, rng.randrange(1 << 30), index)
        timer = session.kill_after(delay)
        record = {}
        problem = None
        try:
            play(session, confirmed, record)
        except Killed:
            pass
        except AssertionError as e:
            problem = str(e)
        except RuntimeError as e:
            if not session.killed.is_set():
                problem = "while playing: %s" % e
        timer.cancel()
        if not session.killed.is_set():
            session.killed.set()
            session.proc.send_signal(signal.SIGKILL)
        code = session.finish()
        if problem is None and code != -signal.SIGKILL:
            problem = "the game ended with %s before the kill (see %s)" % (code, session.log.name)
        problems = [problem] if problem else []
        problems += check_files(data, scratch, confirmed)
        with lock:
            counter[0] += 1
            out.write("kill %4d  job %s  after %.2f s  cleared %s coins %s  levels %d%s\n" % (
                counter[0], os.path.basename(folder), delay, confirmed["ClearedLevel"], confirmed["TotalCoin"],
                record.get("levels", 0), ("  FAIL " + "; ".join(problems)) if problems else ""))
            out.flush()
            if problems:
                failures.append("%s: %s" % (folder, "; ".join(problems)))
                return
    # A last launch that is not killed: it must come up saving, with the values kept.
    session = Session(binary, folder, seed, kills)
    try:
        session.step(0.5)
        shown = session.prefs()
        log = [ln["text"] for ln in session.send("log").get("lines", []) if "save store" in ln["text"]]
        session.send("quit")
    except (RuntimeError, Killed) as e:
        shown, log = None, ["no answer: %s" % e]
    session.finish()
    with lock:
        if shown is None or any(shown[k] < confirmed[k] for k in WATCHED):
            failures.append("%s: the last launch shows %s, the saves confirmed %s" % (folder, shown, confirmed))
        elif any("nothing will be saved" in line or "moved" in line for line in log):
            failures.append("%s: the last launch does not save as usual: %s" % (folder, log))


def guarded_job(binary, kills, seed, folder, out, lock, failures, counter, max_delay):
    """run_job, with anything it did not expect (a game that cannot start, say) as a failure."""
    try:
        run_job(binary, kills, seed, folder, out, lock, failures, counter, max_delay)
    except Exception as e:  # noqa: BLE001 (every cause fails the run, with its name)
        with lock:
            failures.append("%s: %s: %s" % (folder, type(e).__name__, e))


def self_test():
    """The checker must pass a sound save and fail each kind of loss."""
    root = tempfile.mkdtemp(prefix="qb-crash-selftest-")
    ok = True
    try:
        def make(name, cleared, coins, extra=None):
            data = os.path.join(root, name, "data")
            os.makedirs(data)
            con = sqlite3.connect(os.path.join(data, "save.db"))
            con.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID")
            con.executemany("INSERT INTO preferences VALUES (?, ?)", [("ClearedLevel", cleared), ("TotalCoin", coins)])
            con.commit()
            con.close()
            if extra:
                extra(data)
            return data

        def damage(data):
            with open(os.path.join(data, "save.db"), "r+b") as f:
                f.seek(4096)
                f.write(b"\xff" * 4096)

        def set_aside(data):
            open(os.path.join(data, "save.db.corrupt-20260101-000000"), "w").close()

        cases = [
            ("sound", make("sound", 5, 300), {"ClearedLevel": 5, "TotalCoin": 300}, False),
            ("ahead", make("ahead", 6, 320), {"ClearedLevel": 5, "TotalCoin": 300}, False),
            ("level_back", make("level_back", 4, 300), {"ClearedLevel": 5, "TotalCoin": 300}, True),
            ("coins_back", make("coins_back", 5, 250), {"ClearedLevel": 5, "TotalCoin": 300}, True),
            ("damaged", make("damaged", 5, 300, damage), {"ClearedLevel": 5, "TotalCoin": 300}, True),
            ("set_aside", make("set_aside", 5, 300, set_aside), {"ClearedLevel": 5, "TotalCoin": 300}, True),
        ]
        missing = os.path.join(root, "missing", "data")
        os.makedirs(missing)
        cases.append(("missing_after_save", missing, {"ClearedLevel": 1, "TotalCoin": 0}, True))
        cases.append(("missing_before_any", missing, {"ClearedLevel": 0, "TotalCoin": 0}, False))
        for name, data, confirmed, should_fail in cases:
            problems = check_files(data, os.path.join(os.path.dirname(data), "check"), confirmed)
            verdict = "ok" if bool(problems) == should_fail else "WRONG"
            ok = ok and verdict == "ok"
            print("self-test %-20s %s %s" % (name, verdict, problems))
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 0 if ok else 1


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", default=None)
    ap.add_argument("--kills", type=int, default=100, help="kills in all, shared by the jobs")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=1, help="games killed side by side, each in its own folder")
    ap.add_argument("--max-delay", type=float, default=6.0,
                    help="latest kill, in seconds after a launch (a third of the kills come in the first 0.4 s)")
    ap.add_argument("--keep", action="store_true")
    ap.add_argument("--self-test", action="store_true")
    args = ap.parse_args(argv)
    if args.self_test:
        return self_test()
    binary = args.game or playlevels.find_game()
    if not binary or not os.access(binary, os.X_OK):
        print("crashtest: no game binary (build it, or pass --game)")
        return 2
    binary = os.path.abspath(binary)
    root = tempfile.mkdtemp(prefix="qb-crash-")
    jobs = max(1, args.jobs)
    lock = threading.Lock()
    failures = []
    counter = [0]
    started = time.monotonic()
    threads = []
    for j in range(jobs):
        folder = os.path.join(root, "job%d" % j)
        os.makedirs(folder)
        share = args.kills // jobs + (1 if j < args.kills % jobs else 0)
        t = threading.Thread(target=guarded_job, args=(binary, share, args.seed * 1000 + j, folder, sys.stdout, lock,
                                                       failures, counter, args.max_delay))
        t.start()
        threads.append(t)
    for t in threads:
        t.join()
    seconds = time.monotonic() - started
    print("%d kills in %.1f s, %s" % (counter[0], seconds, "%d failed" % len(failures) if failures else "every check held"))
    for f in failures:
        print("FAIL " + f)
    if args.keep or failures:
        print("game folders: " + root)
    else:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
