/*
 * Works out when the daily ad draw opens again, keeps that time in the save and formats it as a
 * countdown, with a colour formatter beside it. The functions hold no state: callers pass in the
 * current time and the opening time.
 */
#include "merge/experts/MergeExpertAdDraw.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>

#include "core/GameStores.h"
#include "engine/Log.h"

namespace qb {

MergeExpertAdDraw::TimePoint MergeExpertAdDraw::NextOpenTime(TimePoint drawnAt) {
    const std::time_t t = std::chrono::system_clock::to_time_t(drawnAt);
    std::tm local{};
    localtime_r(&t, &local);
    // Today's date plus one day at 00:00; mktime normalises the day and finds the daylight
    // saving rule of that night.
    local.tm_mday += 1;
    // A draw on 31 January at 18:30 gives day 32 at 00:00:00, which becomes 1 February.
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string MergeExpertAdDraw::RemainingText(TimePoint openTime, TimePoint now) {
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(openTime - now).count();
    // A time already past counts as 0. With 3725 seconds left the parts are 1, 62 % 60 = 2 and 5,
    // printed as "01:02:05".
    const long long s = std::max<long long>(0, left);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

MergeExpertAdDraw::TimePoint MergeExpertAdDraw::LoadOpenTime(TimePoint now) {
    try {
        return GameStores::Save().Load<TimePoint>(SAVE_KEY_TIME, now);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MergeExpertAdDraw: ") + SAVE_KEY_TIME + " does not read (" +
                           e.what() + "); the ad draw is open");
        return now;
    }
}

void MergeExpertAdDraw::SaveOpenTime(TimePoint openTime) {
    GameStores::Save().Save(SAVE_KEY_TIME, openTime);
}

std::string MergeExpertAdDraw::HexColor(engine::Color color) {
    // Clamping keeps each channel within two hex digits, so six digits and the terminator fit the
    // buffer; 0.5 becomes 127, "7F".
    auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", channel(color.r), channel(color.g),
                  channel(color.b));
    return text;
}

}  // namespace qb
