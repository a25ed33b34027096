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

    // The instants the game's clock may show: 1970-01-01T00:00:00Z to 2200-12-31T23:59:59Z.
    // Far enough either way for any player, and well inside what the clock's nanosecond count
    // holds (1678 to 2262), so adding hours and days to a time in range never overflows.
    static constexpr int kFirstYear = 1970;
    static constexpr int kLastYear = 2200;
    static TimePoint Earliest();
    static TimePoint Latest();
    static bool InRange(TimePoint t) { return t >= Earliest() && t <= Latest(); }

    // nullopt for text that is not such a time, and for a time outside [Earliest, Latest].
    static std::optional<TimePoint> Parse(std::string_view text);
    // Local time, to the second: "2024-05-01T09:30:15".
    static std::string FormatLocal(TimePoint t);

private:
    static std::optional<TimePoint> ParseUnbounded(std::string_view text);
};

}  // namespace app
