#pragma once

#include <chrono>
#include <string>

#include "engine/Color.h"

namespace qb {

// The free daily draw behind a rewarded ad, as plain rules over the wall clock.
struct MergeExpertAdDraw {
    using TimePoint = std::chrono::system_clock::time_point;

    static constexpr const char* SAVE_KEY_TIME = "MARGE_GAME_EXPERT_GACHA_AD_TIME";
    static constexpr const char* kRewardName = "merge_game_cash";

    // When the next ad draw opens after one at `drawnAt`: the next local midnight.
    static TimePoint NextOpenTime(TimePoint drawnAt);
    static bool IsActive(TimePoint openTime, TimePoint now) { return openTime <= now; }
    // "hh:mm:ss" of the time left until `openTime` ("00:00:00" once it has come).
    static std::string RemainingText(TimePoint openTime, TimePoint now);

    // The stored opening time (now when absent or unreadable).
    static TimePoint LoadOpenTime(TimePoint now);
    static void SaveOpenTime(TimePoint openTime);

    // "RRGGBB" of a colour, each channel times 255, truncated.
    static std::string HexColor(engine::Color color);
};

}  // namespace qb
