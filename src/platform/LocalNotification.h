/*
 * A plain record of one notification, passed to LocalNotificationService::Schedule.
 */
#pragma once

#include <chrono>
#include <string>

namespace platform {

// One scheduled local notification.
struct LocalNotification {
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::system_clock::time_point fireTime;
    // Must equal the id of a registered NotificationChannel, or Schedule refuses the notification.
    std::string channel;
};

}  // namespace platform
