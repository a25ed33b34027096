/*
 * Fixes the texts of the analytics event names at compile time, with no state behind them. A
 * constant and its text can differ, as with GAME_OVER and OVER_COUNT, so refer to the constant
 * instead of retyping the text.
 */
#pragma once

namespace qb {

// Names of the user-property events.
struct UserPropertyEventKind {
    static constexpr const char* START = "START_COUNT";
    static constexpr const char* GAME_OVER = "OVER_COUNT";
    static constexpr const char* COMPLETE = "COMPLETE_COUNT";
    static constexpr const char* RETRY = "RETRY_COUNT";
    static constexpr const char* REVIVE = "REVIVE_COUNT";
    static constexpr const char* INTERSTITIAL = "INTER_COUNT";
    static constexpr const char* REWARD = "REWARD_COUNT";
    static constexpr const char* USED_ITEM = "USED_ITEM_COUNT";
    static constexpr const char* USED_CURRENCY_IN_GAME = "USED_CURRENCY_IN_GAME_COUNT";
    static constexpr const char* SESSION_START = "SESSION_START";
    static constexpr const char* DAY_START = "DAY_START";
};

}  // namespace qb
