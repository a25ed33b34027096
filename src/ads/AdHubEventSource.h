#pragma once

#include <functional>

#include "analytics/AdEventSource.h"
#include "engine/observable/SubscriptionBag.h"

namespace qb {

// What analytics hears of the ads: the callback hub's SDK-initialised, revenue and interstitial
// load / open-failure callbacks, re-raised on the analytics side's own signals (analytics sits
// below the ad layer and cannot reach the hub itself).
class AdHubEventSource : public AdEventSource {
public:
    explicit AdHubEventSource(std::function<bool()> isInitialized);

    bool IsInitialized() const override { return isInitialized_ && isInitialized_(); }

private:
    std::function<bool()> isInitialized_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace qb
