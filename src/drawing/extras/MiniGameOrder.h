#pragma once

#include <vector>

#include "drawing/extras/MiniGameSet.h"

namespace qb {

// The ordered mini-game catalogue. The levels that offer a game come from the remote list
// "PaintMiniGameLevels": its n-th level offers the n-th game.
class MiniGameOrder {
public:
    MiniGameOrder() = default;
    explicit MiniGameOrder(std::vector<MiniGameSet> games) : _games(std::move(games)) {}

    // True when `level` is in the remote list at a position that has a game.
    bool IsGameLevel(int level) const;
    // The game offered at `level`, or nullptr.
    const MiniGameSet* Find(int level) const;
    const std::vector<MiniGameSet>& Games() const { return _games; }

private:
    // Position of `level` in the remote list, or -1.
    int PositionOf(int level) const;

    std::vector<MiniGameSet> _games;
};

}  // namespace qb
