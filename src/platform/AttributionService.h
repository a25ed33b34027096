#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsService.h"

namespace platform {

// Stand-in for the attribution service: connection, ad-impression revenue and custom events,
// each one JSON line in <dir>/tenjin.jsonl with its kind in "kind".
//
// The API key is checked (32 upper-case letters and digits) and never written or logged. A
// missing or malformed key leaves the service unconnected, with a logged error; events are
// still recorded, as the service keeps them until it connects.
class AttributionService {
public:
    static constexpr const char* kServiceName = "tenjin";

    // An empty folder keeps events in memory only.
    explicit AttributionService(const std::filesystem::path& folder);

    // True when connected with a well-formed key.
    bool Connect(const std::string& apiKey);
    bool IsConnected() const { return connected_; }
    int ConnectCount() const { return connectCount_; }

    // The game forwards paid impressions once per service: the first call answers true, later
    // ones false, so repeated connects never report one impression twice.
    bool TrySubscribeImpressions();
    void ReportAdImpression(const nlohmann::json& impression);

    void SendCustomEvent(const std::string& name);
    void SendCustomEvent(const std::string& name, const std::string& value);

    AnalyticsService& Log() { return log_; }

    static bool IsWellFormedKey(const std::string& apiKey);

private:
    AnalyticsService log_;
    bool connected_ = false;
    bool toldNoKey_ = false;
    bool impressionsSubscribed_ = false;
    int connectCount_ = 0;
};

}  // namespace platform
