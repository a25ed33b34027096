#pragma once

#include <string>

namespace platform {

// A channel the game's local notifications are posted on, as the device registers it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 4: high
};

}  // namespace platform
