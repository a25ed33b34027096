/*
 * Lays out one paid impression's seven fields in two forms, an ordered dictionary and a typed
 * parameter list. Both use the same names in the same order, so a renamed or added field has to
 * change in both methods.
 */
#include "analytics/AdRevenuePaid.h"

namespace qb {

EventParams AdRevenuePaid::ToDictionary() const {
    EventParams out = EventParams::object();
    out["ad_platform"] = AdPlatform;
    out["ad_source"] = AdSource;
    out["ad_unit_name"] = AdUnitName;
    out["ad_placement"] = AdPlacement;
    out["ad_format"] = AdFormat;
    out["value"] = Value;
    out["currency"] = Currency;
    return out;
}

std::vector<platform::AnalyticsParameter> AdRevenuePaid::ToFirebaseParameters() const {
    return {
        {"ad_platform", AdPlatform},   {"ad_source", AdSource}, {"ad_unit_name", AdUnitName},
        {"ad_placement", AdPlacement}, {"ad_format", AdFormat}, {"value", Value},
        {"currency", Currency},
    };
}

}  // namespace qb
