#!/usr/bin/env python3
"""Plays the merge mode's long game end to end through the driver, relaunching on the way.

    tools/mergerun.py [--game PATH] [--seed S] [--keep] [--verbose]
    tools/mergerun.py --self-test

Starts the game binary (default: the newest build/*/quillbrook) as `--headless --driver` on a
data folder inside a fresh temporary folder of its own, plays drawing levels 1 to 9 until the
merge mode's entry popup shows, opens the mode, finishes its tutorial and plays the world map's
stage 1, stage 2 and into stage 3 as a player does: boxes tapped, objects merged by tapping their
cells, lock spaces opened, the stage goal's panel, the reset popup and the world map pressed
through. Houses pay while the engine steps; the workers' debug speed is on (the remote value
IsDebugSpeed) so they work quickly, the offline bonus is switched on (MergeOfflineBonusEnable).
The game clock starts at a fixed time (`--now`, the same for every run), stands a minute on
between two sessions and never goes back; `clock` moves it on twice while the player is away
after a relaunch (the bonus then greets the player and is collected and checked) and a day on
to open the free expert draw again. On the way it hires the workers (their free trial, then a block for the stage's
free gift ticket), buys a city level, makes an expert draw, buys a boost and starts the coin
boost, watches the free cash ad and buys a coin pack in the store's offers tab, buys a water
tile as land and visits the journal, each through the buttons a player presses, and checks what
each did. A press something else lies over (a house's open card) is followed by a tap beside
it, as a player closes the card, and made again.

Between steps it quits the game (five times the driver's `quit`, three times a SIGKILL right
after a save pass; from the stage screen, straight from the merge screen, and while the world
map waits between two stages) and starts it again on the same data folder, and checks that what
it read before (stage, levels, wallet and spending, board, boxes, locks, city levels, experts,
boosts, worker and coin-boost time, world map, journal) reads the same after, and again after a
save pass on the stage screen. Popups are closed with their own buttons; one without a button,
or an exception in the game's log, fails the run. Prints one line per step and a summary line;
exits non-zero on the first mismatch or failed step. --keep leaves the temporary folder (the
game's log) in place; --verbose adds the progress of each stage every 250 moves. --self-test
checks the comparison of two snapshots on cases of its own, without the game.
"""
import argparse
import datetime
import json
import math
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import playlevels  # noqa: E402  (the drawing level player)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
PLACEABLE = (0, 3, 4, 6)  # ground tiles objects may stand on
MERGE_KINDS = ["Bag", "Shell", "Fishing", "Explore", "Object5", "Object6", "Object7", "Object8",
               "Object9"]  # the families that merge (the castle pieces and workers do not)
HOUSE_LV = 5
SHOP = "MergePopUps/MARGE_GAME_SHOP"


class RunFailed(Exception):
    pass


class Game(playlevels.Game):
    """One game process in driver mode on the run's data folder (the level player's client,
    started with the run's clock and remote values, failing as the run fails)."""

    def __init__(self, binary, folder, seed, remote, now):
        self.stderr = open(os.path.join(folder, "stderr.txt"), "a")
        self.proc = subprocess.Popen(
            [binary, "--headless", "--driver", "--data-dir", "data", "--seed", str(seed),
             "--remote-config", remote, "--now", now,
             "--ads", "init_delay=0,latency=0,show_seconds=0.5"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr, text=True,
            cwd=folder)
        self.log_next = 0

    def send(self, cmd, **fields):
        fields["cmd"] = cmd
        try:
            self.proc.stdin.write(json.dumps(fields) + "\n")
            self.proc.stdin.flush()
        except OSError as e:
            raise RunFailed("the game is gone (%s); see stderr.txt" % e)
        line = self.proc.stdout.readline()
        if not line:
            raise RunFailed("the game ended at %s (exit %s); see stderr.txt" % (cmd, self.proc.poll()))
        return json.loads(line)

    def ok(self, cmd, **fields):
        reply = self.send(cmd, **fields)
        if not reply.get("ok"):
            raise RunFailed("%s %s: %s" % (cmd, json.dumps(fields), reply.get("error")))
        return reply

    def step(self, seconds):
        self.ok("step", seconds=seconds)

    def path_in(self, popup, name):
        """The path of the active object `name` inside the popup `popup` (several popups name
        their buttons alike: closeButton), or None."""
        for o in self.objects(name):
            if o.get("active") and ("/%s/" % popup) in "/%s/" % o["path"]:
                return o["path"]
        return None

    def text(self, name):
        field = "path" if "/" in name else "name"
        return self.send("text", **{field: name}).get("text", "")

    def press(self, name):
        """Clicks an active object by name or path; false when it is not there to press."""
        field = "path" if "/" in name else "name"
        return self.send("click", **{field: name}).get("ok", False)

    def problems(self):
        """The log's error and exception lines since the last call."""
        reply = self.send("log", since=self.log_next)
        self.log_next = reply.get("next", self.log_next)
        return [(line["level"], line["text"]) for line in reply.get("lines", [])
                if line.get("level") in ("error", "exception")]

    def quit(self):
        self.send("quit")
        self.proc.stdin.close()
        code = self.proc.wait(timeout=30)
        self.stderr.close()
        return code

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait(timeout=30)
        self.stderr.close()


def play_drawing_level(game):
    """Solves the drawing level on screen and presses next; stops at the merge entry popup."""
    sid = playlevels.current_stage(game)
    points = playlevels.answer_line(game, sid) if sid is not None else None
    if not points:
        raise RunFailed("no answer line on %r" % game.text("dayText"))
    game.ok("stroke", points=playlevels.sampled(points))
    game.step(1.0 / 60)
    if not game.wait(lambda: game.active("btnNext"), 5):
        raise RunFailed("the answer line of stage %d was not accepted" % sid)
    for take in ("getBtn", "getWithAdBtn"):
        if game.active(take):
            game.press(take)
            game.wait(lambda: not game.active(take), 8)
    if game.active("ratingNotNowButton"):  # the store's rating dialog, once, from level 4
        game.press("ratingNotNowButton")
    day = game.text("dayText")
    game.press("btnNext")

    def next_level():
        if game.send("ads").get("showing"):
            game.send("ads", finish=True)
        for take in ("getBtn", "skipBtn"):
            if game.active(take):
                game.press(take)
        if game.active("ratingNotNowButton"):
            game.press("ratingNotNowButton")
            # The dialog may have come up mid-press and taken it: press next again.
            if any(o.get("active") and o.get("interactable") for o in game.objects("btnNext")):
                game.press("btnNext")
        return game.text("dayText") != day
    if not game.wait(next_level, 30, 0.25):
        raise RunFailed("the level after %r did not come" % day)
    game.wait(lambda: not game.active("PageTurn"), 5)
    game.step(0.3)


def cell_name(x, y):
    return "cell_%d_%d" % (x, y)


def merge_kinds(board):
    """The kinds that merge on this stage: its pop kinds (the castle pieces and workers do not)."""
    return set(board.get("pop_kinds", []))


def mergeable(cell, kinds):
    return (isinstance(cell, dict) and not cell.get("lock") and not cell.get("copy")
            and 1 <= cell.get("lv", -1) < HOUSE_LV and cell.get("kind") in kinds)


def is_source(cell, kinds):
    return (isinstance(cell, dict) and not cell.get("lock") and cell.get("lv") == 0
            and cell.get("kind") in kinds)


def pair_cell(board):
    """A cell whose tap merges: the second free object of a kind and level seen on the board."""
    kinds = merge_kinds(board)
    seen = set()
    for y, row in enumerate(board["rows"]):
        for x, cell in enumerate(row):
            if mergeable(cell, kinds):
                key = (cell["kind"], cell["lv"])
                if key in seen:
                    return cell_name(x, y)
                seen.add(key)
    return None


def free_cells(board):
    return sum(1 for row, ground in zip(board["rows"], board["ground"])
               for cell, tile in zip(row, ground) if cell is None and tile in PLACEABLE)


def houses(board):
    """The kinds standing at house level on the board."""
    return {c["kind"] for row in board["rows"] for c in row
            if isinstance(c, dict) and c.get("lv") == HOUSE_LV}


class MergePlayer:
    """Plays the merge screen as a player does, through its buttons and cells."""

    def __init__(self, game):
        self.game = game
        self.moves = 0
        self.covered = 0  # presses something else lay over
        self.bus_since = game.send("bus").get("count", 0)

    def board(self):
        return self.game.ok("merge")

    def sent(self, event):
        events = self.game.send("bus", since=self.bus_since).get("events", [])
        return any(e.get("name") == event for e in events)

    def press(self, name, wait, expect=None):
        """Clicks `name` (a name or a path); false when it is not there or something else lay
        over it. `expect`: the object the press must land in, when not `name` itself."""
        field = "path" if "/" in name else "name"
        reply = self.game.send("click", **{field: name})
        self.game.step(wait)
        self.moves += 1
        hit = "/" + (reply.get("hit") or "")
        target = "/" + (expect or name.split("/")[-1])
        if reply.get("ok") and target + "/" not in hit + "/":
            # Something lies over what was pressed (a house's open card, placed above or below
            # its house, may cover a cell or the top bar's buttons): a player taps beside it,
            # which closes it, and the press did not count.
            self.covered += 1
            self.tap_beside()
            return False
        return reply.get("ok", False)

    def tap_beside(self):
        """A tap on a free cell far from the top rows, where nothing happens but a close."""
        board = self.board()
        for y in reversed(range(len(board["rows"]))):
            for x, (cell, tile) in enumerate(zip(board["rows"][y], board["ground"][y])):
                if cell is None and tile in PLACEABLE:
                    self.game.send("click", name=cell_name(x, y))
                    self.game.step(0.3)
                    return

    def finish_tutorial(self):
        for _ in range(12):
            if self.sent("MERGE_GAME_BOX_FULL"):
                break
            self.press("mergeGamePopButton", 0.3)
        for _ in range(60):
            if self.sent("MERGE_GAME_SPACE_FULL"):
                break
            slots = [i for i, box in enumerate(self.board()["boxes"]) if box]
            if not slots:
                raise RunFailed("the tutorial's box row emptied before the board filled")
            self.press("box_%d" % slots[-1], 0.4)
        for _ in range(10):
            if self.game.active("tutorialScreenButton"):
                break
            cell = pair_cell(self.board())
            if not cell:
                raise RunFailed("the tutorial's board has no pair to merge")
            self.press(cell, 0.8)
        if not self.game.active("tutorialScreenButton"):
            raise RunFailed("the tutorial's last step did not show")
        self.press("tutorialScreenButton", 0.5)
        if not self.board()["tutorial_end"]:
            raise RunFailed("the tutorial did not end")

    def close_popups(self):
        """Closes what covers the board with the button a player presses; a popup without one
        blocks the player, and fails the run."""
        open_keys = self.game.send("popups").get("open", [])
        if not open_keys:
            return None
        key = self.topmost(open_keys)
        for button in POPUP_BUTTONS.get(key, ()):
            path = self.game.path_in(key, button)
            if path:
                self.press(path, 0.5)
                return "%s: %s" % (key, button)
        raise RunFailed("%s covers the merge screen with no button to close it (tried %s)"
                        % (key, ", ".join(POPUP_BUTTONS.get(key, ())) or "none"))

    def topmost(self, open_keys):
        """The open popup drawn on top. Popups are not stacked by opening: each draws in its
        place among the popup layer's children (a later one over an earlier one), which the
        tree lists in order."""
        reply = self.game.send("tree", path="MergePopUps")
        order = [o["path"].split("/")[1] for o in reply.get("objects", [])
                 if o["path"].count("/") == 1]
        drawn = [key for key in order if key in open_keys]
        return drawn[-1] if drawn else open_keys[-1]

    def close_all(self):
        closed = []
        for _ in range(10):
            what = self.close_popups()
            if not what:
                return
            closed.append(what)
        raise RunFailed("popups keep opening over the merge screen: %s" % ", ".join(closed))

    def move(self):
        """One move; returns what it did, or None when nothing is left to do."""
        closed = self.close_popups()
        if closed:
            return closed
        board = self.board()
        for lock in board["locks"]:
            if lock["locked"] and lock["need_lv"] <= board["level"]:
                # A player taps the open padlock the space shows once its level is reached.
                spaces = [o for o in self.game.objects("lock_%d" % lock["index"]) if o["active"]]
                if spaces:
                    self.press(spaces[0]["path"] + "/unlockObj", 0.7,
                               expect="lock_%d" % lock["index"])
                    return "lock_%d" % lock["index"]
        cell = pair_cell(board)
        if cell:
            self.press(cell, 0.8)
            return "merge " + cell
        kinds = merge_kinds(board)
        if free_cells(board) > 0:
            for i in reversed(range(len(board["boxes"]))):
                box = board["boxes"][i]
                if box and not box.get("ad"):
                    self.press("box_%d" % i, 0.4)
                    return "box_%d" % i
            for y, row in enumerate(board["rows"]):
                for x, cell in enumerate(row):
                    if is_source(cell, kinds):
                        self.press(cell_name(x, y), 0.4)
                        return "source " + cell_name(x, y)
        if any(box is None for box in board["boxes"]):
            self.press("mergeGamePopButton", 0.3)
            return "add box"
        return None


# The button that closes each popup as a player closes it, in the order they are tried.
POPUP_BUTTONS = {
    "MARGE_GAME_NEW_DISCOVERY": ("discoveryOkButton",),
    "GET_EXPERT": ("closeButton",),
    "MARGE_GAME_COMPLETE": ("completeOkButton",),
    "FREE_GIFT": ("freeGiftOkButton",),
    "MARGE_GAME_OFFLINE_BONUS": ("closeButton",),
    "MARGE_GAME_DELETE_MANUAL": ("deleteManualOkButton",),
    "MARGE_GAME_WORKERS": ("closeButton",),
    "MARGE_GAME_WATER_WOOD": ("waterTileOkButton",),
    "MARGE_GAME_BOOST_COIN": ("closeButton",),
    "MARGE_GAME_SHOP": ("closeButton",),
    "MARGE_GAME_JOURNAL": ("journalCloseButton",),
    "MARGE_GAME_EXPERT": ("closeButton",),
    "MARGE_GAME_CASH_CHEST": ("closeButton",),
    "MARGE_GAME_DELETE_OBJECT": ("keepButton",),
}


def snapshot(game):
    """What the player has, read through the driver; the same after any quit and relaunch."""
    board = game.ok("merge")
    for box in board["boxes"]:
        if box:
            box.pop("ad_timer", None)  # an ad box's countdown runs on the screen's frames
    workers = game.ok("workers")
    coin_boost = game.ok("boosts")["coin_boost"]
    world = game.ok("merge_world")
    expert = game.ok("expert")
    city = game.ok("city")
    shop = game.ok("shop")
    wallet = game.ok("wallet")
    prefs = game.ok("prefs")["values"]
    boost_time = game.ok("store", key="MERGE_GAME_BOOST_COIN_TIME")["value"]
    return {
        "stage": board["stage"],
        "level": [board["level"], board["current_level"], board["exp"]],
        "tutorial_end": board["tutorial_end"],
        "board": board["rows"],
        "ground": board["ground"],
        "boxes": board["boxes"],
        "locks": [lock["locked"] for lock in board["locks"]],
        "wallet": wallet["balances"],
        "spent": wallet["used_totals"],
        "city": {kind: b["level"] for kind, b in city["buildings"].items()},
        "experts": {"owned": sorted(expert["owned"]), "equip": expert["equip"],
                    "draws": expert["gacha_num"]},
        "boosts": sorted(item["id"] for item in game.ok("boosts")["items"] if item["bought"]),
        "worker": {"permanent": workers["permanent"], "trial": workers["trial_available"],
                   # seconds left: the running count once the board has given the saved time
                   # back this run, else the saved one
                   "time": round(workers["time"] if workers["built"] else workers["saved_time"], 1)},
        "coin_boost": round(coin_boost["time"] if coin_boost["built"] else float(boost_time or 0), 1),
        "world": {k: world[k] for k in ("world", "card", "progress", "goal", "journal", "water")},
        "store": {"ad_num": shop["ad_num"], "gift_tickets": shop["gift_tickets"]},
        "drawing": {k: prefs.get(k) for k in ("ClearedLevel", "TotalCoin")},
    }


def differences(before, after, path=""):
    """Every place where two snapshots disagree, as readable lines."""
    if isinstance(before, dict) and isinstance(after, dict):
        out = []
        for key in sorted(set(before) | set(after)):
            out += differences(before.get(key), after.get(key), "%s.%s" % (path, key) if path else key)
        return out
    if isinstance(before, list) and isinstance(after, list) and len(before) == len(after):
        out = []
        for i, (b, a) in enumerate(zip(before, after)):
            out += differences(b, a, "%s[%d]" % (path, i))
        return out
    if isinstance(before, float) or isinstance(after, float):
        if isinstance(before, (int, float)) and isinstance(after, (int, float)) \
                and math.isclose(before, after, rel_tol=1e-9, abs_tol=0.051):
            return []
    return [] if before == after else ["%s: %s before, %s after" % (path, json.dumps(before),
                                                                  json.dumps(after))]


class Run:
    def __init__(self, binary, folder, seed, verbose):
        self.binary = binary
        self.folder = folder
        self.seed = seed
        self.verbose = verbose
        self.launches = 0
        self.checks = 0
        # The game clock: fixed at each launch (a run does not depend on the day it runs), moved
        # on by `clock` within a session and by a minute between two sessions, never back.
        self.now = datetime.datetime(2026, 5, 1, 9, 30)
        self.logged = []  # error and exception lines of the game's log, by launch
        self.moves = 0
        self.covered = 0  # presses something else lay over
        self.game = None
        self.player = None
        self.started = time.monotonic()
        os.makedirs(os.path.join(folder, "data"))
        # The workers' debug speed, as the remote configuration switches it on.
        with open(os.path.join(folder, "remote.json"), "w") as f:
            json.dump({"IsDebugSpeed": True, "MergeOfflineBonusEnable": True}, f)

    def clock(self, minutes):
        """Moves the game clock on; the next launch starts from where it stands."""
        self.now = datetime.datetime.fromisoformat(
            self.game.ok("clock", advance_minutes=minutes)["now"])

    def say(self, what):
        print("mergerun %6.1fs  %s" % (time.monotonic() - self.started, what), flush=True)

    def launch(self):
        self.game = Game(self.binary, self.folder, self.seed + self.launches, "remote.json",
                         self.now.isoformat(timespec="seconds"))
        self.launches += 1
        playlevels.enter(self.game)
        if self.player:
            self.moves += self.player.moves
            self.covered += self.player.covered
        self.player = None

    def open_merge(self):
        """From the stage screen into the merge screen, by its button (or the entry popup's)."""
        g = self.game
        if g.active("startButton"):
            g.press("startButton")
        elif not g.press("MergeButton"):
            raise RunFailed("the stage screen shows no MergeButton")
        if not g.wait(lambda: g.active("backButton") and not g.active("mergeTranisition"), 10):
            raise RunFailed("the merge screen did not open")
        g.step(0.5)
        self.player = MergePlayer(g)

    def leave_merge(self):
        g = self.game
        self.player.close_all()
        if not g.press("backButton"):
            raise RunFailed("the merge screen's backButton could not be pressed")
        if not g.wait(lambda: not g.active("backButton") and g.active("dayText"), 10):
            raise RunFailed("the stage screen did not come back")
        g.step(0.5)

    def collect_log(self):
        """The game's logged errors are shown; an exception (a part that threw) fails the run."""
        for level, text in self.game.problems():
            self.logged.append("launch %d: %s: %s" % (self.launches, level, text))
            print("mergerun         log %s: %s" % (level, text), flush=True)
            if level == "exception":
                raise RunFailed("the game logged an exception: %s" % text)

    def relaunch(self, how, what, leave=True, away=0):
        """Quits (or kills after a save pass) and starts again; everything read must be the same.
        With leave the player goes back to the stage screen first, else quits from where it is."""
        if leave:
            self.leave_merge()
        self.collect_log()
        before = snapshot(self.game)
        if how == "kill":
            self.game.ok("app", event="pause")  # the save pass a phone makes on going away
            self.game.kill()
        else:
            code = self.game.quit()
            if code != 0:
                raise RunFailed("the game's quit exited with code %s" % code)
        left_at = self.now  # the clock stands still between commands: the mode closed then
        self.now += datetime.timedelta(minutes=1)
        self.launch()
        after = snapshot(self.game)
        diff = differences(before, after)
        if not diff:
            # A save pass on the stage screen, before the merge screen is opened again, must
            # write back what the save holds, not what a part not yet rebuilt starts from.
            self.game.ok("app", event="pause")
            self.game.ok("app", event="resume")
            diff = ["after a save pass on the stage screen: " + line
                    for line in differences(before, snapshot(self.game))]
        self.checks += 1
        if diff:
            raise RunFailed("after a %s (%s) the game did not keep:\n    %s"
                            % (how, what, "\n    ".join(diff)))
        self.say("%-4s and relaunch: all kept (stage %d, merge level %d, %d merge coins)"
                 % (how, after["stage"], after["level"][0],
                    after["wallet"]["ModelWalletDouble"]["MergeCoin"]))
        if away:
            # The player stays away before opening the mode again: the game clock moves on.
            self.clock(away)
        self.open_merge()
        running = self.game.ok("workers")
        # The worker and coin-boost time come back when the board is built: what was saved, less
        # the second or two the screen has run since.
        boost = self.game.ok("boosts")["coin_boost"]
        for name, left, was in (("workers", running["time"], before["worker"]["time"]),
                                ("coin boost", boost["time"], before["coin_boost"])):
            if not -0.05 <= was - left <= 3.0:
                raise RunFailed("after a %s the %s have %.1f s left, before %.1f s"
                                % (how, name, left, was))
        if away:
            self.collect_offline_bonus(after, (self.now - left_at) // datetime.timedelta(minutes=1))
        return after

    def collect_offline_bonus(self, before, away):
        """The offline bonus that greets a player back `away` whole minutes after leaving the
        mode (a minute between the sessions and the time spent away): per house 60 merge
        coins plus 2 a house level above 1 (60 in all without a house), times 100^(stage - 1)
        and the minutes away (30 at most), never above 20 × 100^stage; "Collect" pays it once."""
        key = "MARGE_GAME_OFFLINE_BONUS"
        if not self.game.wait(lambda: self.popup_open(key), 2):
            raise RunFailed("after %d minutes away no offline bonus showed" % away)
        minutes = min(away, 30)
        per_minute = sum(60 + (c["count"] - 1) * 2 for row in before["board"] for c in row
                         if isinstance(c, dict) and c.get("lv") == HOUSE_LV
                         and c["kind"] in MERGE_KINDS) or 60
        stage = before["stage"]
        expected = min(per_minute * 100 ** (stage - 1) * minutes, 20 * 100 ** stage)
        shown = self.game.text(self.game.path_in(key, "timeText") or "timeText")
        coins = self.coins()
        self.press_in(key, "closeButton", 0.1)
        got = self.coins() - coins
        if not math.isclose(got, expected, abs_tol=0.01) or self.popup_open(key):
            raise RunFailed("the offline bonus after %d minutes (%s) paid %s merge coins, not %s"
                            % (away, shown, got, expected))
        self.say("offline bonus after %d minutes away (%s): %s merge coins collected"
                 % (away, shown, got))

    # --- playing -------------------------------------------------------------------------

    def play_until(self, done, what, max_moves=4000):
        for n in range(max_moves):
            board = self.player.board()
            if done(board):
                return board
            if self.verbose and n % 250 == 0:
                self.say("  %d moves: merge level %d, exp %d, locks open %d, houses %s"
                         % (n, board["level"], board["exp"],
                            sum(not lock["locked"] for lock in board["locks"]),
                            sorted(houses(board))))
            if self.player.move() is None:
                # A full board: the houses pay while time runs, then the boxes go on.
                self.game.step(5)
        board = self.player.board()
        raise RunFailed("%s: not reached in %d moves (merge level %d, locks open %d, houses %s, "
                        "%d free cells, boxes %s)"
                        % (what, max_moves, board["level"],
                           sum(not lock["locked"] for lock in board["locks"]),
                           sorted(houses(board)), free_cells(board),
                           [box and box["kind"] for box in board["boxes"]]))

    def popup_open(self, key):
        return key in self.game.send("popups").get("open", [])

    def press_in(self, key, button, wait=0.5):
        """Presses a button of the popup `key`, which must be open."""
        if not self.popup_open(key):
            raise RunFailed("%s is not open to press %s" % (key, button))
        path = button if "/" in button else self.game.path_in(key, button)
        if not path or not self.game.press(path):
            raise RunFailed("%s: %s could not be pressed" % (key, button))
        self.game.step(wait)

    def open_popup(self, button, key):
        # A popup opening by itself or a house's card over the button: closed, pressed again.
        for _ in range(3):
            self.player.close_all()
            if self.player.press(button, 0.1) and \
                    self.game.wait(lambda: self.popup_open(key), 3):
                return
        raise RunFailed("%s did not open %s" % (button, key))

    def finish_ad(self):
        g = self.game
        if not g.wait(lambda: g.send("ads").get("showing"), 3):
            raise RunFailed("no rewarded ad showed")
        g.ok("ads", finish=True)
        g.step(0.5)

    def hire_workers(self):
        self.play_until(lambda b: b["level"] >= 5, "merge level 5 (the workers' button)")
        self.open_popup("workerButton", "MARGE_GAME_WORKERS")
        self.press_in("MARGE_GAME_WORKERS", "tryButton")
        workers = self.game.ok("workers")
        if not workers["active"] or workers["trial_available"]:
            raise RunFailed("the workers' free trial did not start them: %s" % workers)
        self.say("workers hired (free trial): %s left" % workers["time_text"])
        for _ in range(30):
            self.player.move()
        self.game.step(5)
        left = self.game.ok("workers")["time"]
        if not 0 < left < workers["time"]:
            raise RunFailed("the worker time did not run down: %.1f s, then %.1f s"
                            % (workers["time"], left))
        self.say("workers at work: %.1f s left" % left)

    def workers_for_a_gift_ticket(self):
        """The free gift ticket of the stage (from the second level-up at merge level 5), spent
        on a block of worker time in the workers popup."""
        self.play_until(lambda b: self.game.ok("shop")["gift_tickets"] > 0, "a free gift ticket")
        self.player.close_all()
        tickets = self.game.ok("shop")["gift_tickets"]
        self.open_popup("workerButton", "MARGE_GAME_WORKERS")
        before = self.game.ok("workers")
        self.press_in("MARGE_GAME_WORKERS", "giftTicketBoostButton", 0.1)
        after = self.game.ok("workers")
        gained = after["time"] - before["time"]
        if self.game.ok("shop")["gift_tickets"] != tickets - 1 or \
                not before["granted_block"] - 1 <= gained <= before["granted_block"]:
            raise RunFailed("a gift ticket gave %.1f s of worker time (a block is %.1f s), "
                            "tickets %d then %d" % (gained, before["granted_block"], tickets,
                                                   self.game.ok("shop")["gift_tickets"]))
        self.say("workers for a gift ticket: +%.0f s, %s left" % (gained, after["time_text"]))

    def shop_tab(self, index):
        self.game.ok("click", path=SHOP + "/Card/tabs/tabButton_%d" % index)
        self.game.step(0.3)

    def coins(self):
        return self.game.ok("wallet", key="MergeCoin")["value"]

    def earn_coins(self, amount, what):
        """Lets the houses pay (time on the merge screen) until the merge coins reach amount."""
        for _ in range(200):
            if self.coins() >= amount:
                return
            self.player.move()
            self.game.step(3)
        raise RunFailed("the houses did not pay %s merge coins for %s" % (amount, what))

    def buy_city_level(self):
        city = self.game.ok("city")
        kind, building = min(city["buildings"].items(), key=lambda kv: kv[1]["cost"])
        self.earn_coins(building["cost"], "a city level")
        self.open_popup("shopButton", "MARGE_GAME_SHOP")
        self.shop_tab(1)
        spent = self.spent()
        self.game.ok("click", path=SHOP + "/Card/pages/tab_city/MargeGameCityShop/city_%s/buyButton"
                     % kind)
        self.game.step(0.5)
        after = self.game.ok("city")["buildings"][kind]
        paid = self.spent() - spent
        if after["level"] != building["level"] + 1 or not math.isclose(paid, building["cost"]):
            raise RunFailed("the city's %s did not rise a level for %s merge coins: %s, paid %s"
                            % (kind, building["cost"], after, paid))
        self.say("city: %s bought to level %d for %s merge coins"
                 % (kind, after["level"], building["cost_shown"]))

    def spent(self):
        """Merge coins ever spent: what a purchase paid, whatever the houses paid meanwhile."""
        return self.game.ok("wallet")["used_totals"]["ModelWalletDouble"]["MergeCoin"]

    def buy_boost(self):
        items = [i for i in self.game.ok("boosts")["items"] if not i["bought"]]
        cheapest = min(items, key=lambda i: i["price"])
        self.earn_coins(cheapest["price"], "a boost")
        if not self.popup_open("MARGE_GAME_SHOP"):
            self.open_popup("shopButton", "MARGE_GAME_SHOP")
        self.shop_tab(0)
        rows = [o for o in self.game.objects("boostRow") if o["active"]]
        if not rows:
            raise RunFailed("the boost tab lists no row")
        before = {i["id"] for i in self.game.ok("boosts")["items"] if i["bought"]}
        self.game.ok("click", path=rows[0]["path"] + "/back/button")
        self.game.step(0.5)
        boosts = self.game.ok("boosts")
        bought = {i["id"] for i in boosts["items"] if i["bought"]} - before
        if len(bought) != 1:
            raise RunFailed("the boost row's button bought %s" % sorted(bought))
        row = next(i for i in boosts["items"] if i["id"] in bought)
        self.say("boost %d (%s, power %s) bought for %s merge coins"
                 % (row["id"], row["kind"], row["power"], row["price_text"]))
        self.press_in("MARGE_GAME_SHOP", "closeButton")

    def finish_stage(self, relaunch_on_map=None):
        """Plays the stage to its end and presses through to the next one, as a player does.
        With relaunch_on_map ("quit" or "kill") the game goes away while the world map waits
        for its tap, and the player presses through again after the relaunch."""
        stage = self.player.board()["stage"]
        self.play_until(lambda b: not any(lock["locked"] for lock in b["locks"])
                        and self.game.ok("merge_world")["goal"]["ok"], "stage %d's goal" % stage)
        self.player.close_all()
        self.say("stage %d: every lock space open, the goal's four houses stand" % stage)
        self.to_world_map()
        if relaunch_on_map:
            self.relaunch(relaunch_on_map, "with the world map waiting", leave=False)
            if self.player.board()["stage"] != stage:
                raise RunFailed("the relaunch on the world map moved the stage on by itself")
            self.to_world_map()
        g = self.game
        for _ in range(30):
            g.press("tapToPlayButton")
            g.step(0.5)
            if self.player.board()["stage"] == stage + 1:
                break
        else:
            raise RunFailed("tapToPlayButton did not start stage %d" % (stage + 1))
        g.wait(lambda: not g.active("mergeTranisition"), 10)
        g.step(1.0)
        self.player.close_all()
        board = self.player.board()
        self.say("stage %d begins: merge level %d, world %d card %d"
                 % (board["stage"], board["level"], *[self.game.ok("merge_world")[k]
                                                       for k in ("world", "card")]))

    def to_world_map(self):
        """The goal panel's next button, the reset popup's next stage, the map's reveal."""
        g = self.game
        # A popup may open by itself meanwhile (the workers' offer when their time runs out):
        # the player closes it and taps again.
        for _ in range(5):
            self.player.close_all()
            if not self.player.press("goalButton", 0.5):
                continue
            if self.player.press("nextButton", 0.1):
                break
        else:
            raise RunFailed("the goal panel's nextButton could not be pressed")
        if not g.wait(lambda: self.popup_open("MARGE_GAME_RESET"), 3):
            raise RunFailed("the goal panel's nextButton did not open MARGE_GAME_RESET")
        self.press_in("MARGE_GAME_RESET", "nextStageButton")
        if not g.wait(lambda: g.active("tapToPlayButton"), 15):
            raise RunFailed("the world map showed no tapToPlayButton")

    def buy_coin_pack(self):
        """The offers tab's free cash behind a rewarded ad, then its smallest coin pack."""
        self.open_popup("cashShopButton", "MARGE_GAME_SHOP")
        self.shop_tab(3)
        cash = self.game.ok("wallet", key="MergeCash")["value"]
        watched = self.game.ok("shop")["ad_num"]
        self.game.ok("click", path=SHOP + "/Card/pages/tab_offer/adCash/adCashButton")
        self.finish_ad()
        shop = self.game.ok("shop")
        if shop["merge_cash"] - cash != 30 or shop["ad_num"] != watched + 1:
            raise RunFailed("the free cash ad paid %d merge cash, watched %d of %d"
                            % (shop["merge_cash"] - cash, shop["ad_num"], shop["ad_max"]))
        self.say("store: free cash ad watched (%d of %d), +30 merge cash"
                 % (shop["ad_num"], shop["ad_max"]))
        cash = shop["merge_cash"]
        spent = self.spent()
        coins = self.coins()
        self.game.ok("click", path=SHOP + "/Card/pages/tab_offer/coinPack_0/button")
        self.game.step(0.3)
        paid = cash - self.game.ok("wallet", key="MergeCash")["value"]
        # The coins the pack pays; the houses do not pay while the store covers the board.
        got = self.coins() - coins + (self.spent() - spent)
        stage = self.player.board()["stage"]
        if paid != 10 or not math.isclose(got, 1000 * 100 ** (stage - 1), rel_tol=1e-9):
            raise RunFailed("the first coin pack took %s merge cash and paid %s merge coins"
                            % (paid, got))
        self.say("store: coin pack bought, %d merge cash for %s merge coins" % (paid, got))
        self.press_in("MARGE_GAME_SHOP", "closeButton")

    def buy_water_tile(self):
        """A water tile of the board bought as land through its panel (the cheapest one)."""
        water = self.game.ok("merge_world")["water"]
        if not water:
            raise RunFailed("stage %d has no water tile to buy" % self.player.board()["stage"])
        tile = min(water, key=lambda w: w["cost"])
        x, y = tile["cell"]
        self.earn_coins(tile["cost"], "a water tile")
        self.player.close_all()
        spent = self.spent()
        panel = "%s/otherParent/MergeWaterWood" % cell_name(x, y)
        found = [o for o in self.game.objects("MergeWaterWood")
                 if o["active"] and o["path"].endswith(panel)]
        if not found:
            raise RunFailed("the water tile at %s shows no panel" % tile["cell"])
        self.game.ok("click", path=found[0]["path"])
        self.game.step(0.5)
        buy = [o for o in self.game.objects("expanButton")
               if o["active"] and o["path"].startswith(found[0]["path"] + "/")]
        if not buy:
            raise RunFailed("the water tile's panel shows no expanButton")
        self.game.ok("click", path=buy[0]["path"])
        self.game.step(0.5)
        ground = self.player.board()["ground"][y][x]
        paid = self.spent() - spent
        if ground != 3 or not math.isclose(paid, tile["cost"]):
            raise RunFailed("the water tile at %s is ground %d after its purchase, paid %s of %s"
                            % (tile["cell"], ground, paid, tile["cost"]))
        self.say("water tile at %s bought as land for %s merge coins" % (tile["cell"], paid))

    def visit_journal(self):
        """The journal from its button: a family's page, then closed."""
        self.open_popup("journalButton", "MARGE_GAME_JOURNAL")
        families = [o for o in self.game.objects("JournalButton") if o["active"]]
        if not families:
            raise RunFailed("the journal lists no family")
        self.game.ok("click", path=families[-1]["path"])
        self.game.step(0.5)
        journal = self.game.ok("merge_world")["journal"]
        seen = {f["kind"]: f["seen"] for f in journal}
        if not any(seen.values()):
            raise RunFailed("the journal has seen nothing: %s" % seen)
        self.press_in("MARGE_GAME_JOURNAL", "journalCloseButton")
        self.say("journal: %d families, levels seen %s" % (len(journal), seen))

    def draw_expert(self):
        """The store's free daily expert draw, behind a rewarded ad."""
        before = self.game.ok("expert")
        if not before["ad_open"]:
            raise RunFailed("the free expert draw is not open: %s to wait" % before["ad_wait"])
        self.open_popup("cashShopButton", "MARGE_GAME_SHOP")
        self.shop_tab(2)
        self.game.ok("click",
                     path=SHOP + "/Card/pages/tab_expert/MargeGameExpertShop/adCashButton/button")
        self.finish_ad()
        if not self.game.wait(lambda: self.popup_open("GET_EXPERT"), 3):
            raise RunFailed("the free draw showed no GET_EXPERT")
        after = self.game.ok("expert")
        drawn = sorted(set(after["owned"]) - set(before["owned"]))
        if len(drawn) != 1 or after["ad_open"]:
            raise RunFailed("the free draw gave %s (free draw still open: %s)"
                            % (drawn, after["ad_open"]))
        self.say("expert draw: expert %d drawn, next free draw in %s" % (drawn[0], after["ad_wait"]))
        self.press_in("GET_EXPERT", "closeButton")
        self.player.close_all()
        # The next local midnight opens it again.
        self.clock(24 * 60)
        if not self.game.ok("expert")["ad_open"]:
            raise RunFailed("a day later the free expert draw is still closed")
        self.say("a day on (clock): the free expert draw is open again")

    def start_coin_boost(self):
        self.open_popup("coinBoostButton", "MARGE_GAME_BOOST_COIN")
        self.press_in("MARGE_GAME_BOOST_COIN", "boostButton", 0.1)
        self.finish_ad()
        boost = self.game.ok("boosts")["coin_boost"]
        if not boost.get("active") or boost["time"] <= 0:
            raise RunFailed("the coin boost did not start: %s" % boost)
        self.say("coin boost started: %s" % boost["text"])

    def play(self):
        self.launch()
        g = self.game
        while not g.active("startButton"):
            play_drawing_level(g)
        self.say("drawing levels 1-%d solved; the merge mode's entry popup shows"
                 % g.ok("prefs", key="ClearedLevel")["value"])
        self.open_merge()
        self.player.finish_tutorial()
        self.say("merge tutorial finished in %d presses" % self.player.moves)
        self.relaunch("quit", "after the tutorial")

        self.hire_workers()
        self.relaunch("kill", "on the merge screen, the workers at work", leave=False)

        self.workers_for_a_gift_ticket()
        self.buy_city_level()
        self.buy_boost()
        self.relaunch("quit", "after the city level and the boost", away=20)

        self.finish_stage(relaunch_on_map="kill")
        self.relaunch("quit", "at the start of stage 2", away=5)

        self.buy_coin_pack()
        self.buy_water_tile()
        self.visit_journal()
        self.draw_expert()
        self.start_coin_boost()
        self.relaunch("kill", "on the merge screen, the coin boost running", leave=False)

        self.finish_stage(relaunch_on_map="quit")
        after = self.relaunch("quit", "at the start of stage 3")
        if after["stage"] != 3:
            raise RunFailed("the run ended on stage %d, not 3" % after["stage"])
        self.moves += self.player.moves
        self.covered += self.player.covered
        self.collect_log()
        self.game.quit()
        self.game = None
        return after


def self_test():
    """The comparison itself, on snapshots that differ where a lost save would show."""
    base = {"stage": 2, "wallet": {"ModelWalletDouble": {"MergeCoin": 10435.5}},
            "board": [[None, {"kind": "Bag", "lv": 3}]], "worker": {"time": 94.8},
            "experts": {"owned": [5]}}
    cases = [
        ("the same", lambda s: None, []),
        ("a coin lost", lambda s: s["wallet"]["ModelWalletDouble"].update(MergeCoin=10435.0),
         ["wallet.ModelWalletDouble.MergeCoin"]),
        ("a cell emptied", lambda s: s["board"][0].__setitem__(1, None), ["board[0][1]"]),
        ("worker time gone", lambda s: s["worker"].update(time=0.0), ["worker.time"]),
        ("worker time rounded", lambda s: s["worker"].update(time=94.83), []),
        ("an expert lost", lambda s: s["experts"].update(owned=[]), ["experts.owned"]),
        ("a key missing", lambda s: s.pop("stage"), ["stage"]),
    ]
    failed = 0
    for name, change, expected in cases:
        after = json.loads(json.dumps(base))
        change(after)
        found = [line.split(":")[0] for line in differences(base, after)]
        if found != expected:
            failed += 1
            print("mergerun self-test: %s: found %s, expected %s" % (name, found, expected))
    print("mergerun self-test: %d of %d cases %s" % (len(cases) - failed, len(cases),
                                                     "pass" if not failed else "pass; FAIL"))
    return 1 if failed else 0


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--game", default=None)
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--keep", action="store_true")
    ap.add_argument("--verbose", action="store_true", help="print the progress of each stage")
    ap.add_argument("--self-test", action="store_true", help="check the comparison, without the game")
    args = ap.parse_args(argv)
    if args.self_test:
        return self_test()
    binary = args.game or playlevels.find_game()
    if not binary or not os.access(binary, os.X_OK):
        print("mergerun: no game binary (build it, or pass --game)")
        return 2
    folder = tempfile.mkdtemp(prefix="qb-mergerun-")
    run = Run(os.path.abspath(binary), folder, args.seed, args.verbose)
    failure = None
    try:
        final = run.play()
    except (RunFailed, OSError, ValueError, KeyError, subprocess.TimeoutExpired) as e:
        failure = "%s: %s" % (type(e).__name__, e) if not isinstance(e, RunFailed) else str(e)
    finally:
        if run.game:
            run.game.kill()
    seconds = time.monotonic() - run.started
    if failure:
        print("mergerun: FAIL %s" % failure)
        print("mergerun: game folder kept: %s" % folder)
        return 1
    print("mergerun: OK stage %d, merge level %d, %d launches, %d relaunch checks, "
          "%d merge presses (%d covered by a house's card), %d logged errors, %.1f s"
          % (final["stage"], final["level"][0], run.launches, run.checks, run.moves,
             run.covered, len(run.logged), seconds))
    if args.keep:
        print("mergerun: game folder kept: %s" % folder)
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
