/*
 * Wraps each kind of event in a JSON object with a "kind" tag and passes it to log_, the sink
 * shared by the event methods. The Text overloads turn the enums into the strings that go into
 * those objects and into the progression id. Control runs straight through, with the one piece of
 * state, initialized_, guarding the start-up event.
 */
#include "platform/SecondAnalyticsService.h"

#include "engine/Log.h"

namespace platform {

SecondAnalyticsService::SecondAnalyticsService(const std::filesystem::path& folder)
    : log_(kServiceName, folder) {}

void SecondAnalyticsService::Initialize() {
    if (initialized_)
        return;
    // Set before logging, so repeated calls leave a single "initialize" event in the log.
    initialized_ = true;
    log_.LogEvent("initialize", nlohmann::json{{"kind", "initialize"}});
    engine::Log::Info("second analytics service initialised");
}

void SecondAnalyticsService::NewDesignEvent(const std::string& eventId,
                                            const nlohmann::json& customFields) {
    log_.LogEvent(eventId, nlohmann::json{{"kind", "design"}, {"fields", customFields}});
}

void SecondAnalyticsService::NewDesignEvent(const std::string& eventId, double value) {
    log_.LogEvent(eventId, nlohmann::json{{"kind", "design"}, {"value", value}});
}

void SecondAnalyticsService::NewProgressionEvent(ProgressionStatus status,
                                                 const std::string& progression01,
                                                 const std::string& progression02) {
    // Named as the service composes progression ids: status:first:second.
    const std::string id = std::string(Text(status)) + ":" + progression01 + ":" + progression02;
    // Start with "world1" and "level3" gets the id "Start:world1:level3"; an empty second part
    // leaves a trailing colon, "Start:world1:". The parts are also stored on their own, because an
    // id whose parts contain colons could not be split back.
    log_.LogEvent(id, nlohmann::json{{"kind", "progression"},
                                     {"status", Text(status)},
                                     {"progression01", progression01},
                                     {"progression02", progression02}});
}

void SecondAnalyticsService::NewAdEvent(AdAction action, AdType adType,
                                        const std::string& adSdkName, const std::string& placement,
                                        std::optional<long> durationSeconds) {
    nlohmann::json params{{"kind", "ad"},
                          {"action", Text(action)},
                          {"ad_type", Text(adType)},
                          {"ad_sdk_name", adSdkName},
                          {"placement", placement}};
    // Without a duration the key is left out, so a reader can tell "not measured" from a measured
    // 0.
    if (durationSeconds)
        params["duration"] = *durationSeconds;
    log_.LogEvent("ad", std::move(params));
}

const char* SecondAnalyticsService::Text(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached just by a value outside the enumerators, such as a cast integer. With no default
    // label, a compiler can warn when a new enumerator has no case.
    return "Undefined";
}

const char* SecondAnalyticsService::Text(AdAction action) {
    switch (action) {
        case AdAction::Show:
            return "show";
        case AdAction::Clicked:
            return "clicked";
        case AdAction::FailedShow:
            return "failed_show";
    }
    return "undefined";
}

const char* SecondAnalyticsService::Text(AdType type) {
    switch (type) {
        case AdType::Interstitial:
            return "interstitial";
        case AdType::RewardedVideo:
            return "rewarded_video";
        case AdType::Banner:
            return "banner";
        // Leaves the switch to share the final return with out-of-range values.
        case AdType::Undefined:
            break;
    }
    return "undefined";
}

}  // namespace platform
