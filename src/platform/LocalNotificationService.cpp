#include "platform/LocalNotificationService.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {

LocalNotificationService::LocalNotificationService(std::filesystem::path dataDir,
                                                   std::string launchChannel)
    : launchChannel_(std::move(launchChannel)) {
    if (!dataDir.empty())
        file_ = dataDir / kFileName;
    // A file left by an earlier run describes notifications that run's process scheduled; the
    // stand-in has no device behind it that kept them, so the mirror starts from what is real.
    Persist();
}

void LocalNotificationService::RegisterChannel(NotificationChannel channel) {
    std::string id = channel.id;
    channels_[id] = std::move(channel);
}

bool LocalNotificationService::Schedule(LocalNotification notification) {
    if (!channels_.count(notification.channel)) {
        engine::Log::Error("notifications: channel '" + notification.channel +
                           "' is not registered; '" + notification.title + "' is dropped");
        return false;
    }
    if (pending_.size() >= kMaxPending) {
        auto last = std::max_element(pending_.begin(), pending_.end(),
                                     [](const LocalNotification& a, const LocalNotification& b) {
                                         return a.fireTime < b.fireTime;
                                     });
        const bool newIsLast = notification.fireTime >= last->fireTime;
        engine::Log::Error("notifications: " + std::to_string(kMaxPending) +
                           " are pending already; '" +
                           (newIsLast ? notification.title : last->title) +
                           "', the one that fires last, is dropped");
        if (newIsLast)
            return false;
        pending_.erase(last);
    }
    pending_.push_back(std::move(notification));
    Persist();
    return true;
}

void LocalNotificationService::CancelAllScheduled() {
    pending_.clear();
    Persist();
}

void LocalNotificationService::CancelAllDisplayed() {
    // Nothing is ever displayed by the stand-in: a notification fires only while the game is
    // in the background, and the desktop build is never there long enough to matter.
}

std::string LocalNotificationService::FormatLocal(std::chrono::system_clock::time_point t) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

void LocalNotificationService::Persist() const {
    if (file_.empty())
        return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : pending_)
        list.push_back({{"title", n.title},
                        {"body", n.body},
                        {"fire_time", FormatLocal(n.fireTime)},
                        {"channel", n.channel},
                        {"small_icon", n.smallIcon},
                        {"large_icon", n.largeIcon}});
    // Written aside and renamed, so a reader never sees half a file.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << list.dump(2) << '\n';
        if (!out) {
            engine::Log::Error("notifications: cannot write " + temp.string());
            return;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, file_, error);
    if (error)
        engine::Log::Error("notifications: cannot replace " + file_.string() + ": " +
                           error.message());
}

}  // namespace platform
