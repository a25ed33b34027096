#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/LocalNotification.h"
#include "platform/NotificationChannel.h"

namespace platform {

// Stand-in for the device's local notifications: channels, scheduling, cancelling and the
// intent that launched the app. The pending notifications are mirrored into
// `<dataDir>/notifications.json` after every change so a test or a person can read what the
// device would show; an empty data directory keeps them in memory only.
class LocalNotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";
    // What a phone keeps pending at most; past it, the ones that would fire last are dropped.
    static constexpr std::size_t kMaxPending = 64;

    // `launchChannel`: the channel of the notification that opened the app; empty when the
    // app was launched normally.
    LocalNotificationService(std::filesystem::path dataDir, std::string launchChannel);

    void RegisterChannel(NotificationChannel channel);
    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }

    // Refused (logged) on a channel nobody registered, as the device drops it. With kMaxPending
    // already pending, the one that fires last of them and the new one is dropped (logged).
    bool Schedule(LocalNotification notification);
    void CancelAllScheduled();
    void CancelAllDisplayed();
    const std::vector<LocalNotification>& Pending() const { return pending_; }

    // The channel of the launch intent; empty for a plain launch.
    const std::string& LaunchChannel() const { return launchChannel_; }

    // "2024-05-01T09:30:15", local time.
    static std::string FormatLocal(std::chrono::system_clock::time_point t);

private:
    void Persist() const;

    std::filesystem::path file_;
    std::string launchChannel_;
    std::map<std::string, NotificationChannel> channels_;
    std::vector<LocalNotification> pending_;
};

}  // namespace platform
