#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/AnalyticsService.h"
#include "platform/AttributionService.h"
#include "platform/PrimaryAnalyticsService.h"
#include "platform/SecondAnalyticsService.h"
#include "platform/Settings.h"

namespace platform {

// The analytics side of the device: the primary service (over the platform's primary
// analytics log, shared with the ad facade), the second analytics service and the attribution
// service. One set is installed at a time; the game reaches it through Current().
class AnalyticsServices {
public:
    // `primaryLog` must outlive this set. `dataDir` empty: events stay in memory. The settings
    // give the attribution API key.
    AnalyticsServices(AnalyticsService& primaryLog, const std::filesystem::path& dataDir,
                      Settings settings);
    ~AnalyticsServices();
    AnalyticsServices(const AnalyticsServices&) = delete;
    AnalyticsServices& operator=(const AnalyticsServices&) = delete;

    static AnalyticsServices& Current();
    static bool HasCurrent();

    PrimaryAnalyticsService& Primary() { return *primary_; }
    SecondAnalyticsService& Second() { return *second_; }
    AttributionService& Attribution() { return *attribution_; }
    // A secret: pass it to the attribution service, never to a log.
    const std::string& AttributionApiKey() const { return settings_.AttributionApiKey(); }

    // The three event logs, for tools (the driver's `events`).
    std::vector<AnalyticsService*> Logs();

private:
    Settings settings_;
    std::unique_ptr<PrimaryAnalyticsService> primary_;
    std::unique_ptr<SecondAnalyticsService> second_;
    std::unique_ptr<AttributionService> attribution_;
};

}  // namespace platform
