#!/usr/bin/env python3
"""Contact sheets of every screen and popup of the game, one per language, from the headless game.

    tools/contactsheet.py OUT [--langs en,zh,ja,de] [--only NAME,...] [--game PATH] [--cols N] [--check] [--keep]

For each language it starts the game binary (default: the newest build/*/quillbrook) as
`--headless --driver --lang CODE` on a fresh data folder inside its own temporary folder, walks a
new player's way through both modes with the driver (loading, title, consent notice, a level
before and after, a wrong stroke, the hint, coins, the page turn, the ad stand-ins, the level list,
the album, settings, the room, the save notice, the merge screen and each of its popups...) and
screenshots each screen. It writes OUT/<lang>/<NN>_<name>.png for every screen and OUT/contactsheet_<lang>.png,
the screens as labelled thumbnails in a grid, with OUT/contactsheet_<lang>.json listing the
cells. Pictures are read, scaled and labelled with SDL, SDL_image and SDL_ttf, as the stage sheets
are (tools/stagesheet.py), so the tool needs nothing the game does not. --only takes the named
screens alone (the walk stops after the last of them); --check then reads each sheet back and
fails unless it has one filled cell per screen asked for. OUT must be a path without `..`.
Exits non-zero when a screen could not be reached (its cell then says why) or a check fails.
"""
import argparse
import ctypes
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, ".."))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import playlevels  # noqa: E402  (stage and answer-line helpers)
import stagesheet  # noqa: E402  (the picture canvas, its PNG writer and SDL_ttf labels)
import gifanim  # noqa: E402  (SDL and SDL_image through ctypes)

# The sheet's language name -> the device language the game is started with.
LANGS = {"en": "en", "zh": "zh-Hans", "ja": "ja", "de": "de", "es": "es", "fr": "fr", "ru": "ru"}
PAPER = (0xFB, 0xF4, 0xE6)
INK = (0x4A, 0x34, 0x26)
MISSING = (0xE8, 0x75, 0x6A)
THUMB_W, THUMB_H = 216, 384  # a fifth of the 1080 x 1920 canvas
LABEL_H = 30
GAP = 14
HEAD_H = 56

# Remote values for the walk: the room and the merge mode come early so a short walk reaches them.
REMOTE = {"RoomBtnFirstShow": 2, "MergeShowLv": 6, "MergeShowPopLv": 6}

MERGE_BUTTON = "StageManager/mergeBtnSlot/MergeButton/button"
RATING_LEVEL = 4  # the stage screen asks for a rating once this level is cleared

# Every screen of the walk, in the order of the sheet (about the order the walk meets them).
SCREENS = [
    "loading", "title", "consent", "stage_before", "wrong_stroke", "hint", "stage_after", "coin_reward",
    "page_turn", "banner", "no_network", "level_list", "pen_album", "settings", "room", "more_games",
    "save_notice", "rewarded_ad", "ten_times_reward", "rating_prompt", "interstitial", "skin_reveal", "merge_entry",
    "merge_open", "merge_tutorial", "merge_screen", "merge_goal", "merge_shop_boosts", "merge_shop_city",
    "merge_shop_experts", "merge_shop_offers", "merge_workers", "merge_experts", "merge_get_expert",
    "merge_journal", "merge_world_map", "merge_coin_boost", "merge_offline_bonus", "merge_free_gift",
    "merge_cash_chest", "merge_new_discovery", "merge_delete_manual", "merge_delete_object", "merge_water_tile",
    "merge_complete", "merge_reset",
]

# Merge popups opened through the popup manager by key, after the tutorial, one at a time.
MERGE_POPUPS = [
    ("merge_workers", "MARGE_GAME_WORKERS"),
    ("merge_experts", "MARGE_GAME_EXPERT"),
    ("merge_journal", "MARGE_GAME_JOURNAL"),
    ("merge_world_map", "WORLD_MAP"),
    ("merge_coin_boost", "MARGE_GAME_BOOST_COIN"),
    ("merge_offline_bonus", "MARGE_GAME_OFFLINE_BONUS"),
    ("merge_free_gift", "FREE_GIFT"),
    ("merge_cash_chest", "MARGE_GAME_CASH_CHEST"),
    ("merge_new_discovery", "MARGE_GAME_NEW_DISCOVERY"),
    ("merge_delete_manual", "MARGE_GAME_DELETE_MANUAL"),
    ("merge_delete_object", "MARGE_GAME_DELETE_OBJECT"),
    ("merge_water_tile", "MARGE_GAME_WATER_WOOD"),
    ("merge_complete", "MARGE_GAME_COMPLETE"),
    ("merge_reset", "MARGE_GAME_RESET"),
]


class Unreached(Exception):
    """A screen the walk could not bring up; the message says why."""


class WalkDone(Exception):
    """Every screen asked for has been taken."""


class Game(playlevels.Game):
    """The game binary in driver mode on a data folder inside `folder`, in one language."""

    def __init__(self, binary, folder, lang, log_name="stderr.txt"):  # pylint: disable=super-init-not-called
        self.binary, self.folder, self.lang = binary, folder, lang
        remote = os.path.join(folder, "remote.json")
        with open(remote, "w", encoding="utf-8") as fh:
            json.dump(REMOTE, fh)
        self.log = open(os.path.join(folder, log_name), "w")
        # Relative paths only, resolved inside the temporary folder the game runs in.
        self.proc = subprocess.Popen([binary, "--headless", "--driver", "--data-dir", "data", "--seed", "7",
                                      "--lang", lang, "--remote-config", "remote.json",
                                      "--now", "2026-05-01T09:30:00",
                                      "--ads", "init_delay=0.5,latency=0,show_seconds=2"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True,
                                     cwd=folder)

    def second(self):
        """Another game on the same data folder, while this one holds it."""
        return Game(self.binary, self.folder, self.lang, "stderr_second.txt")

    def ok(self, cmd, **fields):
        reply = self.send(cmd, **fields)
        if not reply.get("ok"):
            raise Unreached(reply.get("error", "%s failed" % cmd))
        return reply

    def click(self, name=None, path=None):
        return self.ok("click", **({"path": path} if path else {"name": name}))

    def path_active(self, path):
        return any(o.get("active") for o in self.send("find", path=path).get("objects", []))

    def wait_active(self, name, seconds):
        if not self.wait(lambda: self.active(name), seconds):
            raise Unreached("%s did not show within %g s" % (name, seconds))

    def open_popups(self):
        return self.send("popups").get("open", [])

    def close_popups(self):
        for key in reversed(self.open_popups()):
            self.send("popups", close=key)
        self.step(0.6)


class Walk:
    """Walks the game through its screens, taking the ones asked for."""

    def __init__(self, game, shots_dir, wanted):
        self.game = game
        self.shots_dir = shots_dir  # relative to the game's folder
        self.wanted = list(wanted)
        self.taken = {}   # name -> file name inside shots_dir
        self.missed = {}  # name -> why

    def shoot(self, name):
        if name not in self.wanted:
            return
        file_name = self.file_name(name)
        self.game.ok("screenshot", file=os.path.join(self.shots_dir, file_name))
        self.taken[name] = file_name
        self.finish_if_done()

    @staticmethod
    def file_name(name):
        return "%02d_%s.png" % (SCREENS.index(name) + 1, name)

    def miss(self, name, why):
        if name in self.wanted and name not in self.taken:
            self.missed[name] = why
            self.finish_if_done()

    def finish_if_done(self):
        if all(n in self.taken or n in self.missed for n in self.wanted):
            raise WalkDone()

    def attempt(self, names, action):
        """Runs one part of the walk; when it fails, its screens not yet taken are marked missed."""
        if not any(n in self.wanted and n not in self.taken for n in names):
            return
        try:
            action()
        except Unreached as e:
            for n in names:
                self.miss(n, str(e))

    # ---------------------------------------------------------------- the drawing mode

    def boot(self):
        g = self.game
        g.step(1.0)
        self.shoot("loading")
        g.wait_active("buttonStart", 20)
        g.step(0.3)
        self.shoot("title")
        g.click("buttonStart")
        g.wait_active("dayText", 10)
        g.step(0.8)
        if g.active("okButton"):
            self.shoot("consent")
            g.click("okButton")
            g.step(0.5)
        else:
            self.miss("consent", "the consent notice did not show on the first start")

    def solve(self):
        g = self.game
        sid = playlevels.current_stage(g)
        points = playlevels.answer_line(g, sid) if sid else None
        if not points:
            raise Unreached("no stage with an answer line on screen")
        g.ok("stroke", points=playlevels.sampled(points))
        g.step(1.0 / 60)
        g.wait_active("btnNext", 5)
        g.step(0.4)

    def first_level(self):
        g = self.game
        g.step(0.5)
        self.shoot("stage_before")
        # A stroke far from the gap: the line shakes off in red.
        g.ok("stroke", points=[[140 + 12 * i, 1300 - 4 * i] for i in range(20)])
        g.step(0.12)
        self.shoot("wrong_stroke")
        g.step(1.5)
        g.click("btnHint")
        g.step(1.2)
        self.shoot("hint")
        self.solve()
        self.shoot("stage_after")
        g.click("btnNext")
        g.step(0.35)
        self.shoot("coin_reward")
        self.to_next_level(shoot_turn=True)

    def to_next_level(self, shoot_turn=False):
        """From a pressed next button to the next level, through any ad, present or page turn."""
        g = self.game
        day = g.text("dayText")
        for _ in range(200):
            if g.active("PageTurn"):
                if shoot_turn:
                    g.step(0.45)
                    self.shoot("page_turn")
                    shoot_turn = False
                break
            if g.send("ads").get("showing"):
                if g.active("adCloseButton"):
                    self.shoot("interstitial")
                g.send("ads", finish=True)
            for take in ("getBtn", "skipBtn", "ratingNotNowButton"):
                if g.active(take):
                    g.send("click", name=take)
            if g.text("dayText") != day and not g.active("PageTurn"):
                break
            g.step(0.1)
        g.wait(lambda: not g.active("PageTurn"), 5)
        g.step(0.3)

    def stage_popups(self):
        g = self.game
        g.step(2.0)
        self.attempt(["banner"], self.banner)
        self.attempt(["no_network"], self.no_network)
        for name, opener, closer in (("level_list", "stageListOpenBtn", "stageListCloseBtn"),
                                     ("pen_album", "openBtn", "closeBtn"),
                                     ("settings", "btnSettings", "SettingsClose"),
                                     ("room", "roomOpenBtn", "roomCloseBtn")):
            self.attempt([name], lambda n=name, o=opener, c=closer: self.popup(n, o, c))
        self.attempt(["more_games"], self.more_games)
        self.attempt(["save_notice"], self.save_notice)

    def banner(self):
        g = self.game
        g.wait_active("adBanner", 10)
        g.step(0.5)
        self.shoot("banner")

    def no_network(self):
        g = self.game
        g.ok("network", reachable=False)
        g.step(0.1)
        try:
            g.wait_active("worningPanel", 2)
            self.shoot("no_network")
        finally:
            g.ok("network", reachable=True)
            g.step(0.1)

    def popup(self, name, opener, closer):
        g = self.game
        g.wait_active(opener, 3)
        g.click(opener)
        g.step(1.0)
        self.shoot(name)
        if g.active(closer):
            g.click(closer)
        else:
            g.close_popups()
        g.step(0.8)

    def more_games(self):
        g = self.game
        g.ok("promo", open=True)
        g.step(1.0)
        self.shoot("more_games")
        g.ok("promo", open=False)
        g.step(0.8)

    def save_notice(self):
        """A second game on the folder this one holds plays on a copy and says it will not save."""
        other = self.game.second()
        try:
            other.wait_active("buttonStart", 20)
            other.click("buttonStart")
            other.wait_active("dayText", 10)
            other.step(0.8)
            if other.active("okButton"):
                other.click("okButton")
                other.step(0.5)
            other.wait_active("noticePanel", 3)
            other.step(0.3)
            other.ok("screenshot", file=os.path.join(self.shots_dir, self.file_name("save_notice")))
            self.taken["save_notice"] = self.file_name("save_notice")
        finally:
            other.close()
        self.finish_if_done()

    def later_levels(self):
        """Plays on until the merge mode offers itself, taking the ad stand-ins and prompts met."""
        g = self.game
        for _ in range(12):
            if g.active("startButton") or g.path_active(MERGE_BUTTON):
                return
            self.solve()
            cleared = g.send("prefs", key="ClearedLevel").get("value")
            if cleared == RATING_LEVEL:
                g.wait_active("ratingDialog", 3)
                g.step(0.4)
                self.shoot("rating_prompt")
                g.click("ratingNotNowButton")
                g.wait(lambda: not g.active("ratingDialog"), 3)
                g.step(0.3)
            self.take_skin()
            if g.active("btnNextAds") and "ten_times_reward" not in self.taken:
                g.click("btnNextAds")
                g.step(0.5)
                if not g.send("ads").get("showing"):
                    raise Unreached("the ten-times button played no rewarded ad")
                self.shoot("rewarded_ad")
                g.step(2.5)
                if g.send("ads").get("showing"):
                    g.send("ads", finish=True)
                g.step(0.4)
                self.shoot("ten_times_reward")
            else:
                g.click("btnNext")
            self.to_next_level()
        raise Unreached("the merge mode did not offer itself within 12 levels")

    def take_skin(self):
        """A solved level may offer a new pen a moment later: take it."""
        g = self.game
        if g.wait(lambda: g.active("getBtn"), 1.5):
            g.step(0.6)
            self.shoot("skin_reveal")
            g.click("getBtn")
            g.wait(lambda: not g.active("getBtn"), 8)
            g.step(0.3)

    # ---------------------------------------------------------------- the merge mode

    def merge_mode(self):
        g = self.game
        g.wait_active("startButton", 5)
        g.step(0.6)
        self.shoot("merge_entry")
        g.click("startButton")
        g.step(0.6)
        self.shoot("merge_open")
        g.wait_active("backButton", 10)
        g.step(1.5)
        self.shoot("merge_tutorial")
        g.ok("merge", end_tutorial=True)
        g.ok("wallet", key="MergeCoin", add=5e12)
        g.ok("wallet", key="MergeCash", add=500)
        g.ok("wallet", key="MergeGiftTicket", add=2)
        self.fill_board()
        self.shoot("merge_screen")
        self.attempt(["merge_goal"], self.goal_panel)
        for tab, name in enumerate(("merge_shop_boosts", "merge_shop_city", "merge_shop_experts",
                                    "merge_shop_offers")):
            self.attempt([name], lambda t=tab, n=name: self.shop(t, n))
        g.close_popups()
        self.attempt(["merge_get_expert"], self.get_expert)
        for name, key in MERGE_POPUPS:
            self.attempt([name], lambda n=name, k=key: self.keyed_popup(n, k))

    def fill_board(self):
        """A few boxes and the objects they pop, so the board looks played."""
        g = self.game
        for _ in range(3):
            g.click("mergeGamePopButton")
            g.step(0.3)
        for slot in range(5, 2, -1):
            for _ in range(3):
                if g.active("box_%d" % slot):
                    g.click("box_%d" % slot)
                    g.step(0.3)
                self.take_discovery()
        g.step(1.0)
        self.take_discovery()

    def take_discovery(self):
        """The first object of a kind is greeted by its discovery card: take it (the real one)."""
        g = self.game
        if g.active("discoveryOkButton"):
            g.step(0.5)
            self.shoot("merge_new_discovery")
            g.click("discoveryOkButton")
            g.step(0.6)

    def goal_panel(self):
        g = self.game
        g.click("goalButton")
        g.step(0.8)
        if not g.active("goalPanel"):
            raise Unreached("goalButton opened no goal panel")
        self.shoot("merge_goal")
        g.wait(lambda: not g.active("goalPanel"), 6)  # it closes by itself after 5 s
        g.step(0.3)

    def shop(self, tab, name):
        g = self.game
        g.ok("shop", tab=tab)
        g.step(0.8)
        self.shoot(name)

    def get_expert(self):
        g = self.game
        g.ok("expert", action="draw", rarity="common")
        g.step(1.2)
        if "GET_EXPERT" not in g.open_popups():
            raise Unreached("a draw did not open GET_EXPERT")
        self.shoot("merge_get_expert")
        g.close_popups()

    def keyed_popup(self, name, key):
        g = self.game
        g.ok("popups", open=key)
        g.step(1.0)
        if key not in g.open_popups():
            raise Unreached("%s did not stay open" % key)
        self.shoot(name)
        g.close_popups()

    def run(self):
        try:
            self.boot()
            self.first_level()
            self.stage_popups()
            self.attempt(["rewarded_ad", "ten_times_reward", "rating_prompt", "interstitial", "skin_reveal",
                          "merge_entry"] + SCREENS[SCREENS.index("merge_entry"):], self.later_levels)
            self.attempt(SCREENS[SCREENS.index("merge_entry"):], self.merge_mode)
            for name in self.wanted:
                self.miss(name, "the walk never came to it")
        except WalkDone:
            pass
        except Unreached as e:
            for name in self.wanted:
                self.miss(name, str(e))


def walk_language(binary, lang, wanted, out_dir, keep):
    """Screenshots of one language; returns (taken {name: path in out_dir}, missed {name: why})."""
    folder = tempfile.mkdtemp(prefix="qb-sheet-%s-" % lang)
    game = Game(binary, folder, LANGS.get(lang, lang))
    walk = Walk(game, "shots", wanted)
    try:
        try:
            walk.run()
        except WalkDone:
            pass
    except (RuntimeError, OSError, ValueError) as e:
        for name in wanted:
            if name not in walk.taken:
                walk.missed.setdefault(name, "the game stopped: %s" % e)
    finally:
        game.close()
    lang_dir = os.path.join(out_dir, lang)
    os.makedirs(lang_dir, exist_ok=True)
    taken = {}
    for name, file_name in walk.taken.items():
        target = os.path.join(lang_dir, file_name)
        shutil.copyfile(os.path.join(folder, "shots", file_name), target)
        taken[name] = target
    if keep:
        print("contactsheet: %s game folder kept: %s" % (lang, folder))
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return taken, walk.missed


def cell_box(index, cols):
    col, row = index % cols, index // cols
    x = GAP + col * (THUMB_W + GAP)
    y = HEAD_H + row * (THUMB_H + LABEL_H + GAP)
    return x, y, THUMB_W, THUMB_H


def sheet_size(count, cols):
    rows = max(1, (count + cols - 1) // cols)
    return GAP + cols * (THUMB_W + GAP), HEAD_H + rows * (THUMB_H + LABEL_H + GAP)


class Pictures:
    """PNG files in and out through SDL_image: a screenshot scaled to a thumbnail, a sheet read back."""

    def __init__(self):
        self.raster = gifanim.Rasteriser()
        sdl, img = self.raster.sdl, self.raster.img
        img.IMG_Load.restype = ctypes.c_void_p
        img.IMG_Load.argtypes = [ctypes.c_char_p]
        sdl.SDL_CreateRGBSurfaceWithFormat.restype = ctypes.c_void_p
        sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                       ctypes.c_uint32]
        sdl.SDL_SoftStretchLinear.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
        sdl.SDL_GetError.restype = ctypes.c_char_p

    def load(self, path):
        """(w, h, RGBA bytes) of a PNG file."""
        surface = self.raster.img.IMG_Load(path.encode())
        if not surface:
            raise gifanim.GifError("cannot read %s: %s" % (path, self.raster.sdl.SDL_GetError().decode()))
        return self.raster._pixels(surface)  # pylint: disable=protected-access

    def thumbnail(self, path, w, h):
        """RGBA bytes of a PNG file scaled to w x h (halved first while it is over twice the size)."""
        sdl = self.raster.sdl
        surface = self.raster.img.IMG_Load(path.encode())
        if not surface:
            raise gifanim.GifError("cannot read %s: %s" % (path, sdl.SDL_GetError().decode()))
        current = sdl.SDL_ConvertSurfaceFormat(surface, gifanim.RGBA32, 0)
        sdl.SDL_FreeSurface(surface)
        cw, ch = self._size(current)
        while True:
            nw, nh = (max(w, cw // 2), max(h, ch // 2)) if cw > 2 * w else (w, h)
            smaller = sdl.SDL_CreateRGBSurfaceWithFormat(0, nw, nh, 32, gifanim.RGBA32)
            if sdl.SDL_SoftStretchLinear(current, None, smaller, None) != 0:
                sdl.SDL_FreeSurface(smaller)
                sdl.SDL_FreeSurface(current)
                raise gifanim.GifError("cannot scale %s: %s" % (path, sdl.SDL_GetError().decode()))
            sdl.SDL_FreeSurface(current)
            current, cw, ch = smaller, nw, nh
            if (cw, ch) == (w, h):
                return self.raster._pixels(current)[2]  # pylint: disable=protected-access

    @staticmethod
    def _size(surface):
        s = ctypes.cast(surface, ctypes.POINTER(gifanim._Surface)).contents  # pylint: disable=protected-access
        return s.w, s.h


def write_sheet(pictures, lang, names, taken, missed, cols, path):
    w, h = sheet_size(len(names), cols)
    canvas = stagesheet.Canvas(w, h, PAPER)
    writer = stagesheet.Writer(pictures.raster)
    title = "Quillbrook screens - %s (device language %s)" % (lang, LANGS.get(lang, lang))
    writer.text(canvas, GAP, 14, title, 26, INK)
    cells = []
    for i, name in enumerate(names):
        x, y, cw, ch = cell_box(i, cols)
        canvas.frame(x - 1, y - 1, cw + 2, ch + 2, INK)
        if name in taken:
            canvas.paste_rgba(x, y, cw, ch, pictures.thumbnail(taken[name], cw, ch))
        else:
            canvas.fill(x, y, cw, ch, MISSING)
            for k, text in enumerate(wrap("not reached: " + missed.get(name, "?"), 24).split("\n")[:16]):
                writer.text(canvas, x + 8, y + 8 + 20 * k, text, 14, INK, bold=False, max_w=cw - 16)
        writer.text(canvas, x, y + ch + 6, "%02d %s" % (SCREENS.index(name) + 1, name), 15, INK, max_w=cw)
        cells.append({"name": name, "box": [x, y, cw, ch],
                      "file": os.path.basename(taken[name]) if name in taken else None, "missed": missed.get(name)})
    canvas.png(path)
    with open(os.path.splitext(path)[0] + ".json", "w", encoding="utf-8") as fh:
        json.dump({"lang": lang, "cols": cols, "cells": cells}, fh, indent=1)


def wrap(text, width):
    lines, line = [], ""
    for word in text.split():
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = (line + " " + word).strip()
    return "\n".join(lines + [line])


def check_sheet(pictures, path, names, cols):
    """Problems with a written sheet: its size, its cell list, and a screenshot in every cell."""
    listing = os.path.splitext(path)[0] + ".json"
    try:
        with open(listing, encoding="utf-8") as fh:
            cells = json.load(fh)["cells"]
    except (OSError, ValueError, KeyError, TypeError) as e:
        return ["%s: unreadable cell list (%s)" % (listing, e)]
    problems = []
    if [c.get("name") for c in cells] != list(names):
        problems.append("%s: %d cells, %d screens asked for" % (listing, len(cells), len(names)))
    try:
        w, h, rgba = pictures.load(path)
    except gifanim.GifError as e:
        return problems + [str(e)]
    if (w, h) != sheet_size(len(names), cols):
        return problems + ["%s: %dx%d, not the %dx%d of %d cells" % ((path, w, h) + sheet_size(len(names), cols)
                                                                     + (len(names),))]
    for i, name in enumerate(names):
        x, y, cw, ch = cell_box(i, cols)
        # A screenshot has many colours; an empty, flat or placeholder cell a handful.
        colours = {rgba[((y + yy) * w + x + xx) * 4:((y + yy) * w + x + xx) * 4 + 3]
                   for yy in range(0, ch, 4) for xx in range(0, cw, 4)}
        if len(colours) < 24:
            problems.append("%s: cell %d (%s) holds no screenshot" % (path, i + 1, name))
    return problems


def safe_out(path):
    """An output folder is taken only without a `..` step anywhere in it."""
    return bool(path) and "\0" not in path and ".." not in path.replace("\\", "/").split("/")


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("out")
    ap.add_argument("--langs", default="en,zh,ja,de")
    ap.add_argument("--only", default="")
    ap.add_argument("--game", default=None)
    ap.add_argument("--cols", type=int, default=8)
    ap.add_argument("--check", action="store_true")
    ap.add_argument("--keep", action="store_true")
    args = ap.parse_args(argv)
    if not safe_out(args.out):
        print("contactsheet: refusing output folder %r: it must not contain '..'" % args.out)
        return 2
    try:
        pictures = Pictures()
    except gifanim.GifError as e:
        print("contactsheet: %s" % e)
        return 2
    names = [n.strip() for n in args.only.split(",") if n.strip()] or list(SCREENS)
    unknown = [n for n in names if n not in SCREENS]
    if unknown:
        print("contactsheet: unknown screens %s (known: %s)" % (", ".join(unknown), ", ".join(SCREENS)))
        return 2
    names = [n for n in SCREENS if n in names]
    langs = [lang.strip() for lang in args.langs.split(",") if lang.strip()]
    bad = [lang for lang in langs if lang not in LANGS]
    if bad or not langs:
        print("contactsheet: languages must be some of %s" % ", ".join(LANGS))
        return 2
    binary = args.game or playlevels.find_game()
    if not binary or not os.access(binary, os.X_OK):
        print("contactsheet: no game binary (build it, or pass --game)")
        return 2
    cols = max(1, min(args.cols, len(names)))
    os.makedirs(args.out, exist_ok=True)
    failed = []
    for lang in langs:
        taken, missed = walk_language(os.path.abspath(binary), lang, names, args.out, args.keep)
        path = os.path.join(args.out, "contactsheet_%s.png" % lang)
        write_sheet(pictures, lang, names, taken, missed, cols, path)
        print("wrote %s (%d of %d screens)" % (path, len(taken), len(names)))
        failed += ["%s %s: %s" % (lang, n, why) for n, why in missed.items()]
        if args.check:
            failed += check_sheet(pictures, path, names, cols)
    for f in failed:
        print("FAIL " + f)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
