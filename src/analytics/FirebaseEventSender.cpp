/*
 * Composes event names from counts, levels and stars and logs them with the primary service at
 * once. Most methods go through the small send helpers, which look up the services for each event
 * and log an error when there are none. A level end also consults the remote configuration and may
 * reach the attribution service.
 */
#include "analytics/FirebaseEventSender.h"

#include <algorithm>

#include "config/RemoteConfigDataStore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AnalyticsServices.h"

namespace qb {
namespace {

platform::AnalyticsServices* Services(const std::string& eventName) {
    if (platform::AnalyticsServices::HasCurrent())
        return &platform::AnalyticsServices::Current();
    engine::Log::Error("FirebaseEventSender: no analytics services installed; '" + eventName +
                       "' was not sent");
    return nullptr;
}

void Send(const std::string& eventName) {
    if (auto* services = Services(eventName))
        services->Primary().LogEvent(eventName);
}

// A numbered milestone followed by its plain event: "<prefix>_<n>", then "<plain>".
void SendNumbered(const std::string& prefix, int times, const std::string& plain) {
    Send(prefix + "_" + std::to_string(times));
    Send(plain);
}

}  // namespace

// Keeps the object across scene loads.
void FirebaseEventSender::SingletonAwake() {
    engine::Engine::Current().DontDestroyOnLoad(&Object());
}

// Without a store no level counts as a conversion level, so the level end itself is still sent.
bool FirebaseEventSender::IsConversionLevel(int level) {
    const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    if (!store) {
        engine::Log::Error(
            "FirebaseEventSender: no remote-config store; conversion levels unknown");
        return false;
    }
    const std::vector<int>& levels = store->ConversionPlayTimes.Value;
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

void FirebaseEventSender::PostLevelEnd(int level, const std::string& stageName, int stageId) {
    auto* services = Services("level_end");
    if (!services)
        return;
    services->Primary().LogEvent("level_end", {{"level", std::to_string(level)},
                                               {"stage_id", std::to_string(stageId)},
                                               {"stage_name", stageName}});
    if (IsConversionLevel(level))
        services->Primary().LogEvent("level_" + std::to_string(level));
    // Only an exact match counts: with the default of 200, level 200 sends "Reach_200" and level
    // 201 sends nothing. Nothing is remembered, so ending that level again sends it again.
    if (level == _tenjinSendLevel)
        services->Attribution().SendCustomEvent("Reach_" + std::to_string(level));
}

void FirebaseEventSender::PostEventOnINSTShownIfNeed(int times) {
    SendNumbered("inst_times", times, "inst_shown");
}

void FirebaseEventSender::PostEventOnRWDShownIfNeed(int times) {
    SendNumbered("rwd_times", times, "rwd_shown");
}

void FirebaseEventSender::PostEventOnReturnFromPush(int times) {
    // Counts below 1 are logged as errors, while counts above the maximum are dropped silently. A
    // count of 10 still sends "from_push_10" and then "from_push"; 11 sends neither.
    if (times < 1) {
        engine::Log::Error("FirebaseEventSender: a return from a notification counted " +
                           std::to_string(times) + " is not a count; nothing sent");
        return;
    }
    if (times <= kMaxReportedPushReturns)
        SendNumbered("from_push", times, "from_push");
}

void FirebaseEventSender::PostEventOnBuyRoomItem(int level) {
    Send("buy_room_item_" + std::to_string(level));
}

void FirebaseEventSender::PostEventOnPenSkinRWD() {
    Send("pen_skin_rwd_shown");
}

// Four stars send "rating_4" without parameters, then "rating" with "star" set to the text "4".
void FirebaseEventSender::PostEventOnRating(int star) {
    Send("rating_" + std::to_string(star));
    if (auto* services = Services("rating"))
        services->Primary().LogEvent("rating", "star", std::to_string(star));
}

}  // namespace qb
