/*
 * Records connects, ad impressions and custom events in its own event log, with a kind field
 * telling them apart. Connect checks the key before it counts a connection; the reporting methods
 * do not look at that state, so events are logged with or without a connection.
 */
#include "platform/AttributionService.h"

#include <algorithm>

#include "engine/Log.h"

namespace platform {
namespace {
constexpr std::size_t kKeyLength = 32;
}

AttributionService::AttributionService(const std::filesystem::path& folder)
    : log_(kServiceName, folder) {}

bool AttributionService::IsWellFormedKey(const std::string& apiKey) {
    return apiKey.size() == kKeyLength && std::all_of(apiKey.begin(), apiKey.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

bool AttributionService::Connect(const std::string& apiKey) {
    if (apiKey.empty()) {
        // An optional setting: said once, as information, however often the game reconnects.
        if (!toldNoKey_)
            engine::Log::Info(
                "attribution: no API key is set (attribution_api_key); not connected");
        toldNoKey_ = true;
        return false;
    }
    if (!IsWellFormedKey(apiKey)) {
        // The key itself stays out of the log.
        engine::Log::Error(
            "attribution: the API key is malformed (expected 32 upper-case letters and digits); "
            "not connected");
        return false;
    }
    // Reached on every call with a well-formed key, so a second one logs count 2. A refused key
    // returns earlier and leaves an existing connection as it was.
    connected_ = true;
    ++connectCount_;
    log_.LogEvent("connect", nlohmann::json{{"kind", "connect"}, {"count", connectCount_}});
    return true;
}

// True for the first call only: a caller that subscribes on true hooks up once, and impressions
// are not reported twice.
bool AttributionService::TrySubscribeImpressions() {
    if (impressionsSubscribed_)
        return false;
    impressionsSubscribed_ = true;
    return true;
}

void AttributionService::ReportAdImpression(const nlohmann::json& impression) {
    log_.LogEvent("ad_impression",
                  nlohmann::json{{"kind", "ad_revenue"}, {"impression", impression}});
}

void AttributionService::SendCustomEvent(const std::string& name) {
    log_.LogEvent(name, nlohmann::json{{"kind", "custom"}});
}

void AttributionService::SendCustomEvent(const std::string& name, const std::string& value) {
    log_.LogEvent(name, nlohmann::json{{"kind", "custom"}, {"value", value}});
}

}  // namespace platform
