#pragma once

#include <string>
#include "core/ScriptableModelBase.h"

#include "engine/WallClock.h"

namespace qb {

// The drawing mode's configuration model for the game clock. DebugNowTime is the time every
// part of the game reads: the engine's wall clock, which `--now` and the driver's `clock`
// command set. The debug date fields serve authoring and do not change the running game.
class DebugStageSetting : public ScriptableModelBase {
public:
    bool isDebug = false;
    bool isNonRCOrder = false;
    bool isNonRC = false;
    bool isDebugTime = false;
    int year = 2024;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minus = 0;
    std::string dateTimeDebug;

    static engine::WallClock::TimePoint DebugNowTime();
    // 1 January of `year`, plus month - 1 months, day - 1 days, hour hours and minus minutes,
    // local time.
    engine::WallClock::TimePoint DebugNowTimeP() const;
};

}  // namespace qb
