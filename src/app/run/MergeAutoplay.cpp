/*
 * Plays the merge game from outside, by sending JSON commands and choosing the next press from the
 * JSON replies. FinishTutorial drives the opening sequence, Move performs one action chosen by a
 * fixed priority, and PlayUntilLockOpen repeats Move until a given lock is open. Both playing
 * paths read the board again before choosing, and wait after a press so that the game has time to
 * act on it.
 */
#include "app/run/MergeAutoplay.h"

#include <map>
#include <utility>

#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace app {
namespace {

using json = nlohmann::json;
using qb::MergeGameEventKind;

// Ground tiles objects may stand on (plain, land, sand, path), as the `merge` reply lists them.
bool Placeable(int tile) {
    return tile == 0 || tile == 3 || tile == 4 || tile == 6;
}

std::string CellName(int x, int y) {
    return "cell_" + std::to_string(x) + "_" + std::to_string(y);
}

// A cell that can be tapped to merge: a merge object at a level that still rises, free.
bool Mergeable(const json& c) {
    if (!c.is_object() || c.value("lock", false) || c.value("copy", false))
        return false;
    const int lv = c.value("lv", 0);
    return lv >= 1 && lv < qb::MergeGameStageObjectData::HouseLv &&
           qb::MergeGameStageObjectData::IsMergeKind(c.value("kind", ""));
}

// A merge kind at level 0, which Move taps as a source instead of pairing. The level defaults to
// -1 so that a cell without one is not taken for a source.
bool IsSource(const json& c) {
    return c.is_object() && !c.value("lock", false) && c.value("lv", -1) == 0 &&
           qb::MergeGameStageObjectData::IsMergeKind(c.value("kind", ""));
}

}  // namespace

// `io.send` must be set, as the constructor already calls it; `press` and `wait` fall back to the
// "click" and "step" commands. Those fallbacks capture `this`, so the object has to stay at its
// address while they are in use.
MergeAutoplay::MergeAutoplay(Io io) : io_(std::move(io)) {
    if (!io_.press)
        io_.press = [this](const std::string& name) {
            return io_.send({{"cmd", "click"}, {"name", name}}).value("ok", false);
        };
    if (!io_.wait)
        io_.wait = [this](double seconds) { io_.send({{"cmd", "step"}, {"seconds", seconds}}); };
    // Marks where the event bus stands now; Sent passes it as `since`. Construct the object before
    // the tutorial events that FinishTutorial waits for.
    busSince_ = io_.send({{"cmd", "bus"}}).value("count", std::size_t{0});
}

bool MergeAutoplay::Press(const std::string& name) {
    return io_.press(name);
}

void MergeAutoplay::Wait(double seconds) {
    io_.wait(seconds);
}

json MergeAutoplay::Board() {
    return io_.send({{"cmd", "merge"}});
}

bool MergeAutoplay::Active(const std::string& name) {
    // A reply without "objects" yields a null value, which iterates as an empty list.
    for (const json& o : io_.send({{"cmd", "find"}, {"name", name}}).value("objects", json()))
        if (o.value("active", false))
            return true;
    return false;
}

// The starting mark is never moved forward, so asking about an event does not use it up and the
// same question can be repeated.
bool MergeAutoplay::Sent(const std::string& event) {
    const json reply = io_.send({{"cmd", "bus"}, {"since", busSince_}});
    for (const json& e : reply.value("events", json::array()))
        if (e.value("name", "") == event)
            return true;
    return false;
}

// Scans row by row and names the second cell of the first matching pair, or returns an empty
// string. With the same kind and level at x = 0 and x = 3 of row 0, the result is "cell_3_0". The
// two need not be neighbours.
std::string MergeAutoplay::PairCell(const json& board) {
    std::map<std::pair<std::string, int>, bool> seen;
    const json& rows = board.value("rows", json::array());
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const json& c = rows[y][x];
            if (!Mergeable(c))
                continue;
            auto key = std::make_pair(c["kind"].get<std::string>(), c["lv"].get<int>());
            if (seen[key])
                return CellName(static_cast<int>(x), static_cast<int>(y));
            seen[key] = true;
        }
    return {};
}

// Counts only where both grids have a cell, so rows and ground of different sizes are not read out
// of bounds.
int MergeAutoplay::FreeCells(const json& board) {
    int free = 0;
    const json& rows = board.value("rows", json::array());
    const json& ground = board.value("ground", json::array());
    for (std::size_t y = 0; y < rows.size() && y < ground.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size() && x < ground[y].size(); ++x)
            if (rows[y][x].is_null() && Placeable(ground[y][x].get<int>()))
                ++free;
    return free;
}

// Works in stages: add boxes until BOX_FULL, open them until SPACE_FULL, merge pairs until the
// tutorial's button is active, then press it. Each loop has a cap, so a game that stops responding
// gives false instead of an endless run, and the condition is tested again afterwards because the
// cap may have ended the loop.
bool MergeAutoplay::FinishTutorial() {
    for (int i = 0; i < 12 && !Sent(MergeGameEventKind::BOX_FULL); ++i) {
        Press("mergeGamePopButton");
        Wait(0.3);
    }
    if (!Sent(MergeGameEventKind::BOX_FULL))
        return false;
    for (int i = 0; i < 60 && !Sent(MergeGameEventKind::SPACE_FULL); ++i) {
        const json board = Board();
        const json& boxes = board.value("boxes", json::array());
        int slot = -1;
        // Finds the highest filled slot: two boxes followed by an empty slot give 1.
        for (int k = static_cast<int>(boxes.size()) - 1; k >= 0 && slot < 0; --k)
            if (boxes[k].is_object())
                slot = k;
        if (slot < 0)
            return false;
        Press("box_" + std::to_string(slot));
        Wait(0.4);
    }
    if (!Sent(MergeGameEventKind::SPACE_FULL))
        return false;
    for (int i = 0; i < 10 && !Active("tutorialScreenButton"); ++i) {
        const std::string cell = PairCell(Board());
        if (cell.empty())
            return false;
        Press(cell);
        Wait(0.8);
    }
    if (!Active("tutorialScreenButton"))
        return false;
    Press("tutorialScreenButton");
    Wait(0.5);
    return Board().value("tutorial_end", false);
}

// Makes at most one action and returns a label for it, or an empty string when there is nothing to
// do. It returns right after the press because `board` no longer describes the game from then on.
std::string MergeAutoplay::Move() {
    // A popup over the board (a discovery, the stage's completion) is closed first, as a
    // player would before playing on.
    const json open = io_.send({{"cmd", "popups"}}).value("open", json::array());
    if (!open.empty() && open.back().is_string()) {
        const std::string key = open.back().get<std::string>();
        io_.send({{"cmd", "popups"}, {"close", key}});
        Wait(0.3);
        // Closing a popup is not added to `moves_`, yet its label is non-empty, so
        // PlayUntilLockOpen carries on and spends one of its rounds.
        return "close " + key;
    }
    const json board = Board();
    const int level = board.value("level", 0);
    // A lock without "need_lv" counts as needing 1 << 30, so it is passed over at any lower level.
    for (const json& lock : board.value("locks", json::array()))
        if (lock.value("locked", false) && lock.value("need_lv", 1 << 30) <= level) {
            const std::string name = "lock_" + std::to_string(lock.value("index", 0));
            Press(name);
            Wait(0.7);
            ++moves_;
            return name;
        }
    if (std::string cell = PairCell(board); !cell.empty()) {
        Press(cell);
        Wait(0.8);
        ++moves_;
        return "merge " + cell;
    }
    // Boxes and sources are tried only while a free cell remains; on a full board control drops to
    // adding a box. Boxes marked "ad" are passed over here, whereas FinishTutorial opens whatever
    // is in the slot.
    if (FreeCells(board) > 0) {
        const json& boxes = board.value("boxes", json::array());
        for (int k = static_cast<int>(boxes.size()) - 1; k >= 0; --k)
            if (boxes[k].is_object() && !boxes[k].value("ad", false)) {
                const std::string name = "box_" + std::to_string(k);
                Press(name);
                Wait(0.4);
                ++moves_;
                return name;
            }
        const json& rows = board.value("rows", json::array());
        for (std::size_t y = 0; y < rows.size(); ++y)
            for (std::size_t x = 0; x < rows[y].size(); ++x)
                if (IsSource(rows[y][x])) {
                    const std::string name = CellName(static_cast<int>(x), static_cast<int>(y));
                    Press(name);
                    Wait(0.4);
                    ++moves_;
                    return "source " + name;
                }
    }
    // A null entry is an empty slot. With no such entry either, the move comes back empty.
    for (const json& box : board.value("boxes", json::array()))
        if (box.is_null()) {
            Press("mergeGamePopButton");
            Wait(0.3);
            ++moves_;
            return "add box";
        }
    return {};
}

bool MergeAutoplay::PlayUntilLockOpen(int index, int maxMoves) {
    for (int i = 0; i < maxMoves; ++i) {
        const json locks = Board().value("locks", json::array());
        if (index < 0 || index >= static_cast<int>(locks.size()))
            return false;
        // A missing flag counts as locked, so an incomplete reply is not reported as success.
        if (!locks[index].value("locked", true))
            return true;
        // An empty move means no action was found, so the remaining rounds are given up.
        if (Move().empty())
            return false;
    }
    return false;
}

}  // namespace app
