#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// A merge player over the driver's commands, as the autoplay demo and the end-to-end tests
// play: it reads the board through `merge` and presses objects by name (cells, boxes, the box
// button, lock spaces), the way a player would press them.
class MergeAutoplay {
public:
    struct Io {
        // A driver command and its reply.
        std::function<nlohmann::json(const nlohmann::json&)> send;
        // A tap on the named object (default: the driver's click).
        std::function<bool(const std::string& name)> press;
        // Lets the game run (default: the driver's step).
        std::function<void(double seconds)> wait;
    };

    explicit MergeAutoplay(Io io);

    // The tutorial's lesson: the box button until the box row is full, boxes until the board
    // is, one merge, the closing tap. False when a step did not come within its tries.
    bool FinishTutorial();
    // One move: close the popup on top, else open an openable lock space, else merge a pair,
    // else (with room on the board) open a box or tap a source, else add a box. The move made
    // ("" when none was left).
    std::string Move();
    // Moves until lock space `index` is open; false after `maxMoves`.
    bool PlayUntilLockOpen(int index, int maxMoves);

    int Moves() const { return moves_; }
    nlohmann::json Board();
    // Whether the game bus carried `event` since the player started.
    bool Sent(const std::string& event);
    bool Active(const std::string& name);

    // A cell of the board that can merge: the first of a pair of equal objects (same kind and
    // level, neither a copy nor under a lock, a level that still rises), scanning rows from the
    // top; empty when there is none. `board` is the `merge` reply.
    static std::string PairCell(const nlohmann::json& board);
    // Free cells whose ground takes objects.
    static int FreeCells(const nlohmann::json& board);

private:
    bool Press(const std::string& name);
    void Wait(double seconds);

    Io io_;
    int moves_ = 0;
    std::size_t busSince_ = 0;
};

}  // namespace app
