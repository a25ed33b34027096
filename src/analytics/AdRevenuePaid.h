#pragma once

#include <string>
#include <vector>

#include "analytics/AdType.h"
#include "analytics/EventParams.h"
#include "platform/AnalyticsParameter.h"

namespace qb {

// One paid ad impression, as the ad callback hub reports it to analytics.
struct AdRevenuePaid {
    AdType Type = AdType::Undefined;
    std::string AdPlatform;
    std::string AdSource;
    std::string AdUnitName;
    std::string AdPlacement;
    std::string AdFormat;
    double Value = 0.0;
    std::string Currency;

    // "ad_platform", "ad_source", "ad_unit_name", "ad_placement", "ad_format", "value",
    // "currency", in that order (the ad type is not part of it).
    EventParams ToDictionary() const;
    // The same seven as typed parameters of the primary service.
    std::vector<platform::AnalyticsParameter> ToFirebaseParameters() const;
};

}  // namespace qb
