#pragma once

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

// Date-times in the save store.
//
// Encoding: a JSON integer, the number of nanoseconds since the Unix epoch (1970-01-01T00:00:00
// UTC), e.g. 1717243200000000000 for 2024-06-01T12:00:00Z. An integer is exact for the system
// clock's own resolution (so a saved time loads back equal, not rounded) and independent of the
// player's time zone; its range covers the years 1678 to 2262. Coarser time points (seconds,
// milliseconds) use the same encoding. Anything but an integer is rejected on load, so a damaged
// value reads as absent instead of as some arbitrary date.
namespace nlohmann {

template <class Duration>
struct adl_serializer<std::chrono::time_point<std::chrono::system_clock, Duration>> {
    using TimePoint = std::chrono::time_point<std::chrono::system_clock, Duration>;

    static void to_json(json& j, const TimePoint& t) {
        j = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
    }

    static void from_json(const json& j, TimePoint& t) {
        if (!j.is_number_integer())
            throw std::invalid_argument(
                "a date-time must be an integer count of nanoseconds, got " +
                std::string(j.type_name()));
        const std::chrono::nanoseconds sinceEpoch(j.get<std::int64_t>());
        t = TimePoint(std::chrono::duration_cast<Duration>(sinceEpoch));
    }
};

}  // namespace nlohmann
