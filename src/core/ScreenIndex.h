#pragma once

namespace qb {

// Indices of the screens a ScreenManager holds.
struct ScreenIndex {
    static constexpr int HOME = 0;
    static constexpr int MAIN_GAME = 1;
};

}  // namespace qb
