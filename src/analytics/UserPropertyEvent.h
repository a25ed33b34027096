#pragma once

#include <string>

#include "analytics/EventParams.h"

namespace qb {

// A change of one user-property counter, for the event sender.
struct UserPropertyEvent {
    std::string Name;
    std::string SegmentID;
    int LevelMax = 0;
    // The counter after the change: in total, this session, today.
    int Total = 0;
    int CurrentSession = 0;
    int CurrentDay = 0;
    int SessionNumber = 0;
    int DayNumber = 0;
    std::string CurrentScreen;
    EventParams SpecificKeyValues = EventParams::object();
};

}  // namespace qb
