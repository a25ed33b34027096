#pragma once

namespace qb {

// What a level's cell in the level list shows: a cleared level its finished picture and a tick,
// the level to play now an invitation to draw, a level further on a lock.
enum class LevelCellState { Cleared, Current, Ahead };

// The state of the cell of 0-based level `index` when `clearedLevel` levels are cleared (the
// first unsolved level, index `clearedLevel`, is the current one).
constexpr LevelCellState LevelCellStateFor(int index, int clearedLevel) {
    if (index < clearedLevel)
        return LevelCellState::Cleared;
    return index == clearedLevel ? LevelCellState::Current : LevelCellState::Ahead;
}

}  // namespace qb
