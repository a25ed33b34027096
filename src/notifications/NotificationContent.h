#pragma once

#include <string>

namespace qb {

// The title and body of one reminder.
struct NotificationContent {
    std::string Title;
    std::string Body;
};

}  // namespace qb
