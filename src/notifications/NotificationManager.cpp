/*
 * Keeps a series of local reminders pending while the player is away. Prepare fills _contents with
 * the texts of the chosen language and registers the channel, once, from Start or from the first
 * pause, whichever comes first. OnApplicationPause then clears what is there and, on leaving, has
 * ScheduleSeries pair the hours in _timeList with text numbers and hand them to service_, followed
 * by the extras in dataList. The remote config, when there is one, replaces the hours, the text
 * order and the minutes taken off. The channel id set on each notification is also how a launch
 * from a reminder is recognised later.
 */
#include "notifications/NotificationManager.h"

#include "config/RemoteConfigDataStore.h"
#include "core/prefs/CountFromNotification.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace qb {

const std::vector<int>& NotificationManager::DefaultHours() {
    // Hours after the pause: half a day, then one a day up to day seven (168 / 24). _timeList
    // starts as a copy of this list and keeps it until a remote config supplies another.
    static const std::vector<int> hours = {12, 24, 48, 72, 96, 120, 144, 168};
    return hours;
}

void NotificationManager::SetService(std::unique_ptr<platform::LocalNotificationService> service) {
    service_ = std::move(service);
}

void NotificationManager::SingletonAwake() {
    // Without a service from the wiring (a bare test scene) the reminders stay in memory.
    if (!service_)
        service_ = std::make_unique<platform::LocalNotificationService>("", "");
}

void NotificationManager::Start() {
    if (!IsInstance())
        return;
    Prepare();
    engine::Engine::Current().DontDestroyOnLoad(&Object());
    SendEventOnOpenFromNotificationIfNeed();
}

// The game can be sent to the background on the very frame the scheduler is made, before its
// start; the texts and the channel are then made ready by the pause itself.
void NotificationManager::Prepare() {
    if (prepared_)
        return;
    prepared_ = true;
    // The language is read here once. A SetLanguage after this point leaves the eight texts
    // already copied as they are.
    const auto& texts = NotificationTexts::Of(NotificationTexts::LanguageOf(language_));
    _contents.assign(texts.begin(), texts.end());
    RegisterChannel();
}

void NotificationManager::RegisterChannel() {
    service_->RegisterChannel({.id = kChannelId,
                               .name = "regularly push",
                               .description = "Notification is pushed regularly",
                               .importance = 4});
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (!IsInstance() || IsAd)
        return;
    // Must come before scheduling: ScheduleSeries indexes _contents and posts to the channel, and
    // both are set up here.
    Prepare();
    // Runs on leaving and on return. On leaving it stops the old series from doubling with the new
    // one; on return it removes reminders the player no longer needs, displayed ones included.
    CancelAllNotification();
    if (paused)
        ScheduleSeries();
}

void NotificationManager::ScheduleSeries() {
    const auto& texts = NotificationTexts::Of(NotificationTexts::LanguageOf(language_));
    auto* remote = RemoteConfigDataStore::Instance();
    if (remote)
        _timeList = remote->PushHourList.Value;
    // Text numbers count from 1. A list shorter than the hours is repeated: with {3, 5} the hours
    // take texts 3, 5, 3, 5 and so on. An empty list is replaced below, since the modulo in the
    // loop would otherwise divide by zero.
    std::vector<int> order = remote ? remote->PushTextNumberList.Value : std::vector<int>{};
    if (order.empty())
        order = {1, 2, 3, 4, 5, 6, 7, 8};
    const int decrease = remote ? remote->PushTimeDecreasing.Value : 0;
    // Extended with whole copies of the eight texts, so every hour finds its text.
    while (_contents.size() < _timeList.size())
        _contents.insert(_contents.end(), texts.begin(), texts.end());
    // A phone keeps no more than this pending; a longer list would only be cut there.
    if (_timeList.size() > platform::LocalNotificationService::kMaxPending)
        _timeList.resize(platform::LocalNotificationService::kMaxPending);
    for (std::size_t i = 0; i < _timeList.size(); ++i) {
        int number = order[i % order.size()];
        if (number < 1 || number > NotificationTexts::kCount) {
            engine::Log::Error("notifications: text number " + std::to_string(number) +
                               " is not between 1 and 8; text 1 is used");
            number = 1;
        }
        const NotificationContent& content = _contents[static_cast<std::size_t>(number - 1)];
        // One hour is given up and returned as 60 minutes, so the decrease can be taken from the
        // minutes. Hour 12 with a decrease of 5 becomes 11 h 55 min; with 0 it is 11 h 60 min,
        // exactly 12 hours.
        DoNotification(_timeList[i] - 1, 60 - decrease, content.Title, content.Body);
    }
    for (const auto& data : dataList)
        DoNotification(data);
}

void NotificationManager::CancelAllNotification() {
    service_->CancelAllDisplayed();
    service_->CancelAllScheduled();
}

std::chrono::system_clock::time_point NotificationManager::Now() const {
    return engine::Engine::Current().Clock().Now();
}

void NotificationManager::DoNotification(int afterHour, int afterMinute, const std::string& title,
                                         const std::string& body) {
    // In debug the hours become seconds and the 60 minutes cancel out: hour 24 with no decrease
    // arrives as 23 and 60 and fires after 23 seconds, so the whole series can be watched in a few
    // minutes.
    auto fire = forDebug
                    ? Now() + std::chrono::seconds(afterHour + afterMinute - 60)
                    : Now() + std::chrono::hours(afterHour) + std::chrono::minutes(afterMinute);
    auto* remote = RemoteConfigDataStore::Instance();
    service_->Schedule({.title = title,
                        .body = body,
                        .smallIcon = remote ? remote->PushIcon.Value : "icon_s",
                        .largeIcon = kLargeIcon,
                        .fireTime = fire,
                        .channel = kChannelId});
}

void NotificationManager::DoNotification(const NotificationData& data) {
    // Calling an empty std::function throws, so an entry without a fire time is logged and passed
    // over, and the rest are still scheduled.
    if (!data.FireTime) {
        engine::Log::Error("notifications: '" + data.Title + "' has no fire time; skipped");
        return;
    }
    auto fire = data.FireTime();
    // A moment already past is dropped without a log entry; extras stay in dataList and are asked
    // for their time again at the next pause.
    if (fire < Now())
        return;
    service_->Schedule({.title = data.Title,
                        .body = data.Body,
                        .smallIcon = data.Icon,
                        .largeIcon = kLargeIcon,
                        .fireTime = fire,
                        .channel = kChannelId});
}

bool NotificationManager::SendEventOnOpenFromNotificationIfNeed() {
    // The answer stays true for repeated calls, but the stored count goes up and the reporter runs
    // on the first one alone. Without a reporter the launch is still counted.
    if (service_->LaunchChannel() != kChannelId)
        return false;
    // One launch is one return, however often the game asks.
    if (launchCounted_)
        return true;
    launchCounted_ = true;
    const int count = CountFromNotification::Increment();
    if (reportReturn_)
        reportReturn_(count);
    return true;
}

}  // namespace qb
