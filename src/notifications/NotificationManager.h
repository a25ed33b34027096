#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonComponent.h"
#include "notifications/NotificationContent.h"
#include "notifications/NotificationData.h"
#include "notifications/NotificationTexts.h"
#include "platform/LocalNotificationService.h"

namespace qb {

// Schedules the reminder series while the game is in the background: every pause rebuilds it,
// every resume cancels it. While an ad is on screen the game is paused too, but the player has
// not left; `IsAd` makes both pause and resume leave the pending series alone.
class NotificationManager : public SingletonComponent<NotificationManager> {
public:
    static constexpr const char* kChannelId = "regularly";
    static constexpr const char* kLargeIcon = "icon_l";
    static const std::vector<int>& DefaultHours();

    bool forDebug = false;
    bool IsAd = false;

    // Set before the component starts: the device service, the device language code and the
    // report of a launch from a reminder (given the new count).
    void SetService(std::unique_ptr<platform::LocalNotificationService> service);
    void SetLanguage(std::string code) { language_ = std::move(code); }
    void SetReturnReporter(std::function<void(int)> report) { reportReturn_ = std::move(report); }

    void AddData(NotificationData data) { dataList.push_back(std::move(data)); }
    void CancelAllNotification();
    void DoNotification(int afterHour, int afterMinute, const std::string& title,
                        const std::string& body);
    void DoNotification(const NotificationData& data);
    // True when a reminder of the game opened it; counts it and reports it.
    bool SendEventOnOpenFromNotificationIfNeed();

    platform::LocalNotificationService& Service() { return *service_; }
    const std::vector<NotificationContent>& Contents() const { return _contents; }

    std::vector<NotificationData> dataList;

protected:
    void SingletonAwake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Prepare();
    void RegisterChannel();
    void ScheduleSeries();
    std::chrono::system_clock::time_point Now() const;

    std::unique_ptr<platform::LocalNotificationService> service_;
    std::string language_ = "en";
    std::function<void(int)> reportReturn_;
    std::vector<NotificationContent> _contents;
    std::vector<int> _timeList = DefaultHours();
    bool launchCounted_ = false;
    bool prepared_ = false;
};

}  // namespace qb
