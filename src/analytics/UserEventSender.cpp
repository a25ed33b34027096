/*
 * Gathers events from the game bus, the user-property signals and the ad source, and passes them
 * to both analytics services. Start makes the subscriptions, and their handles stay in
 * `subscriptions_` until OnDestroy. Most rows go through Forward, which sends the same parameters
 * twice and gives the labels to the first service alone; ad revenue goes to TrackAd instead.
 * Handlers given to the constructor get the same bus events directly and do their own sending.
 */
#include "analytics/UserEventSender.h"

#include <set>

#include "analytics/EventTracking.h"
#include "analytics/Listen.h"
#include "analytics/TriggerCount.h"
#include "analytics/UserProperty.h"
#include "analytics/UserPropertyEventKind.h"
#include "core/EventKind.h"
#include "core/GameEvents.h"
#include "core/Locator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AnalyticsServices.h"

namespace qb {
namespace {

// Events sent with HAS_FIREBASE_LEVEL_LABEL, so their rows are expected to carry "mode" and
// "level".
const std::set<std::string>& LevelLabelledEvents() {
    static const std::set<std::string> names = {EventKind::READY, EventKind::RETRY,
                                                EventKind::REVIVE, EventKind::SKIP_ON_READY,
                                                EventKind::SKIP_ON_REWARD};
    return names;
}

const std::set<std::string>& PlainEvents() {
    static const std::set<std::string> names = {
        EventKind::DAILY_RACE_ACCEPT,   EventKind::DAILY_RACE_DENY,
        EventKind::DAILY_RACE_END,      EventKind::SKIN_GET,
        EventKind::SKIN_SHOP_OPEN,      EventKind::DAILY_MISSION_COMPLETE,
        EventKind::DAILY_MISSION_REWARD};
    return names;
}

// Looks the services up when it runs, not when it is subscribed, because the SDK may announce
// itself much later. Without services it only logs.
void InitializeSecondService() {
    if (platform::AnalyticsServices::HasCurrent())
        platform::AnalyticsServices::Current().Second().Initialize();
    else
        engine::Log::Error("UserEventSender: no analytics services; second service not started");
}

}  // namespace

const LabelList UserEventSender::HAS_FIREBASE_LEVEL_LABEL = {{{"mode", ""}, {"level", ""}}};
const LabelList UserEventSender::HAS_FIREBASE_TRIGGER_COUNT = {{{"trigger_count", ""}}};
// The parameter name must equal `countKey`, under which OnCountStart files the number.
const LabelList UserEventSender::HAS_COUNT = {{{"count", ""}}};
// Four separate dictionaries, so each yields its own names. The prefixes keep a session count of 3
// apart from a day count of 3, while the total has none. The last one combines the reward's name
// with that reward's own count, in this order.
const LabelList UserEventSender::HAS_USER_PROPERTY_COUNTS = {
    {{"totalCount", ""}},
    {{"sessionCount", "session"}},
    {{"dayCount", "day"}},
    {{"reward_name", ""}, {"specific_reward_count", ""}},
};

// Nothing is subscribed yet; empty pointers are kept here and skipped in Start.
UserEventSender::UserEventSender(std::vector<std::shared_ptr<GameEventHandler>> eventHandlers)
    : _eventHandlers(std::move(eventHandlers)) {}

void UserEventSender::Start() {
    // A duplicate component must not subscribe, or each event would be sent twice.
    if (!IsInstance())
        return;
    engine::Engine::Current().DontDestroyOnLoad(&Object());
    // Must come before the next call and before ListenToAds, as both read `adEvents_`. It may stay
    // empty, and both allow for that.
    adEvents_ = Locator::Resolve<AdEventSource>();
    InitializeSecondServiceWhenAdsReady();

    subscriptions_.push_back(
        Listen(GameEvents::OnEvent(), [this](const GameEvent& e) { OnEvent(e); }));
    for (const auto& handler : _eventHandlers) {
        if (!handler) {
            engine::Log::Error("UserEventSender: an empty event handler was skipped");
            continue;
        }
        // The sender shares ownership, so a handler lives as long as its subscription.
        subscriptions_.push_back(
            Listen(GameEvents::OnEvent(), [handler](const GameEvent& e) { handler->OnEvent(e); }));
    }

    subscriptions_.push_back(Listen(UserProperty::OnSessionStart(), [this](int n) {
        OnCountStart(UserPropertyEventKind::SESSION_START, n);
    }));
    subscriptions_.push_back(Listen(UserProperty::OnDayStart(), [this](int n) {
        OnCountStart(UserPropertyEventKind::DAY_START, n);
    }));
    subscriptions_.push_back(Listen(
        UserProperty::OnEvent(), [this](const UserPropertyEvent& e) { OnUserPropertyEvent(e); }));
    ListenToAds();
}

// Several of the lambdas capture `this`, so their subscriptions must not outlast the component.
void UserEventSender::OnDestroy() {
    subscriptions_.clear();
}

void UserEventSender::InitializeSecondServiceWhenAdsReady() {
    if (!adEvents_) {
        // Nothing would ever announce the SDK, so waiting would leave the service off for good.
        engine::Log::Info("UserEventSender: no ad event source; starting the second service now");
        InitializeSecondService();
        return;
    }
    if (adEvents_->IsInitialized()) {
        InitializeSecondService();
        return;
    }
    subscriptions_.push_back(
        Listen(adEvents_->OnSdkInitialized, [] { InitializeSecondService(); }));
}

void UserEventSender::ListenToAds() {
    if (!adEvents_)
        return;
    subscriptions_.push_back(Listen(adEvents_->OnAdRevenuePaid,
                                    [](const AdRevenuePaid& ad) { EventTracking::TrackAd(ad); }));
    // An empty object, not a JSON null, as these events have no parameters. The lambdas hold
    // copies, because this local is gone by the time an ad callback runs.
    const EventParams none = EventParams::object();
    subscriptions_.push_back(Listen(adEvents_->OnInterstitialLoaded,
                                    [none] { Forward("INTER_LOADED", none, nullptr); }));
    subscriptions_.push_back(Listen(adEvents_->OnInterstitialLoadFailed,
                                    [none] { Forward("INTER_LOAD_FAILED", none, nullptr); }));
    subscriptions_.push_back(Listen(adEvents_->OnInterstitialOpenFailed,
                                    [none] { Forward("INTER_DISPLAY_FAILED", none, nullptr); }));
}

void UserEventSender::Forward(const std::string& eventName, const EventParams& dic,
                              const LabelList* labels) {
    EventTracking::TrackFirebase(eventName, dic, labels);
    EventTracking::TrackCustom(eventName, dic);
}

// The third session, for example, sends SESSION_START with "count" 3.
void UserEventSender::OnCountStart(const char* eventName, int number) {
    EventParams dic = EventParams::object();
    dic[countKey] = number;
    Forward(eventName, dic, &HAS_COUNT);
}

void UserEventSender::OnUserPropertyEvent(const UserPropertyEvent& event) {
    Forward(event.Name, EventTracking::UserPropertyEventDic(event), &HAS_USER_PROPERTY_COUNTS);
}

// A name takes at most one branch, and other names are dropped here, though the extra handlers
// still hear them. The parameter row is built inside the branches, so ignored events cost only the
// name lookups.
void UserEventSender::OnEvent(const GameEvent& gameEvent) {
    const std::string& name = gameEvent.Name;
    if (LevelLabelledEvents().count(name)) {
        Forward(name, EventTracking::GameEventDic(gameEvent), &HAS_FIREBASE_LEVEL_LABEL);
    } else if (name == EventKind::DAILY_MISSION_OPEN) {
        EventParams dic = EventTracking::GameEventDic(gameEvent);
        // Next stores a new count with every call, so the number is taken once and shared by both
        // services through Forward.
        dic["trigger_count"] = TriggerCount::Next(name);
        Forward(name, dic, &HAS_FIREBASE_TRIGGER_COUNT);
    } else if (PlainEvents().count(name)) {
        Forward(name, EventTracking::GameEventDic(gameEvent), nullptr);
    }
}

}  // namespace qb
