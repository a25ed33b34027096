#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsService.h"

namespace platform {

// Stand-in for the second analytics service: design events (with custom fields or a number),
// progression events and ad events, each one JSON line in <dir>/gameanalytics.jsonl with its
// kind in "kind". Events are recorded whether or not Initialize() ran; the count of
// initialisations is kept so tests can see the start-up.
class SecondAnalyticsService {
public:
    enum class ProgressionStatus { Start, Complete, Fail };
    enum class AdAction { Show, Clicked, FailedShow };
    enum class AdType { Undefined, Interstitial, RewardedVideo, Banner };

    static constexpr const char* kServiceName = "gameanalytics";

    // An empty folder keeps events in memory only.
    explicit SecondAnalyticsService(const std::filesystem::path& folder);

    // A second call does nothing.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    void NewDesignEvent(const std::string& eventId, const nlohmann::json& customFields);
    void NewDesignEvent(const std::string& eventId, double value);
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02);
    void NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                    const std::string& placement, std::optional<long> durationSeconds = {});

    AnalyticsService& Log() { return log_; }

    static const char* Text(ProgressionStatus status);
    static const char* Text(AdAction action);
    static const char* Text(AdType type);

private:
    AnalyticsService log_;
    bool initialized_ = false;
};

}  // namespace platform
