#pragma once

#include <string>

namespace qb {

// The one way the game connects the attribution service: with the API key from the settings,
// forwarding paid impressions from the ad event source once per service however often it
// reconnects. Used by both attribution connectors.
struct AttributionLink {
    // True when the service is connected afterwards.
    static bool Connect();
    static void SendCustomEvent(const std::string& name);
    static void SendCustomEvent(const std::string& name, const std::string& value);
};

}  // namespace qb
