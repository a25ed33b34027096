#pragma once

namespace qb {

// The lock spaces of a stage as plain rules: the level each one opens at and what it shows.
namespace MergeLockRules {

enum class State {
    Waiting,   // covers its cells; the player's level is below the one it needs
    Openable,  // covers its cells; a tap opens it
    Open,      // gone; its cells are part of the board
};

// The level lock space `index` (0 to 8) needs on stage `stageLv`: 9 × stage − 6 + index, so
// stage 1 needs levels 3 to 11 and the last lock of a stage the level the next stage begins at.
int NeedLv(int stageLv, int index);
// What lock space `index` shows: covered while it is still locked (`locked`) or the player is
// below its level, and openable once the level is reached.
State StateOf(bool locked, int needLv, int playerLv);

}  // namespace MergeLockRules
}  // namespace qb
