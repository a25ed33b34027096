/*
 * Supplies the current time from the engine's clock, or from the system clock when no engine
 * exists, and turns the authored date fields into a time point.
 */
#include "drawing/DebugStageSetting.h"

#include <ctime>

#include "engine/Engine.h"

namespace qb {

engine::WallClock::TimePoint DebugStageSetting::DebugNowTime() {
    if (engine::Engine::HasCurrent())
        return engine::Engine::Current().Clock().Now();
    return std::chrono::system_clock::now();
}

engine::WallClock::TimePoint DebugStageSetting::DebugNowTimeP() const {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;  // mktime normalises out-of-range months and days
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minus;
    // A negative value lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1))
        return DebugNowTime();
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace qb
