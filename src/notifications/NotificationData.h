#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace qb {

// An extra one-off notification. The fire time is asked for at scheduling, so a caller can
// express "tomorrow at nine" relative to the moment the game leaves.
struct NotificationData {
    std::string Title;
    std::string Body;
    std::string Icon;
    std::function<std::chrono::system_clock::time_point()> FireTime;
};

}  // namespace qb
