#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// ISO 8601 readings and writings of wall-clock instants, as the command line and the driver use
// them: "2024-05-01", "2024-05-01T09:30", "2024-05-01T09:30:15.250", each optionally followed by
// "Z" or an offset ("+02:00", "-0500"). Without an offset the time is local.
class IsoTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static std::optional<TimePoint> Parse(std::string_view text);
    // Local time, to the second: "2024-05-01T09:30:15".
    static std::string FormatLocal(TimePoint t);
};

}  // namespace app
