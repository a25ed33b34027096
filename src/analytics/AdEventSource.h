#pragma once

#include "analytics/AdRevenuePaid.h"
#include "engine/Signal.h"

namespace qb {

// What analytics needs to hear from the merge-mode ad service: whether the mediation SDK has
// initialised, and the ad callbacks it forwards. The ad layer registers one implementation with
// the locator (Locator::Register<AdEventSource>) and raises these signals from its callback hub;
// analytics sits below the ad layer and cannot reach the hub itself.
class AdEventSource {
public:
    virtual ~AdEventSource() = default;
    virtual bool IsInitialized() const = 0;

    engine::Signal<> OnSdkInitialized;
    engine::Signal<const AdRevenuePaid&> OnAdRevenuePaid;
    engine::Signal<> OnInterstitialLoaded;
    engine::Signal<> OnInterstitialLoadFailed;
    engine::Signal<> OnInterstitialOpenFailed;
};

}  // namespace qb
