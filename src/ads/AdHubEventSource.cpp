/*
 * Passes five signals of the callback hub on to this object's own signals. The constructor makes
 * the subscriptions and each handler does nothing but re-emit, with revenue the one event that
 * carries data. The handlers capture `this`, so their subscriptions live in a member bag.
 */
#include "ads/AdHubEventSource.h"

#include "ads/AdCallBacks.h"
#include "analytics/Listen.h"

namespace qb {

AdHubEventSource::AdHubEventSource(std::function<bool()> isInitialized)
    : isInitialized_(std::move(isInitialized)) {
    subscriptions_ += Listen(AdCallBacks::OnSdkInitialized(), [this] { OnSdkInitialized.Emit(); });
    subscriptions_ += Listen(AdCallBacks::OnAdRevenuePaid(),
                             [this](const AdRevenuePaid& ad) { OnAdRevenuePaid.Emit(ad); });
    subscriptions_ +=
        Listen(AdCallBacks::Interstitial::OnLoaded(), [this] { OnInterstitialLoaded.Emit(); });
    subscriptions_ += Listen(AdCallBacks::Interstitial::OnLoadFailed(),
                             [this] { OnInterstitialLoadFailed.Emit(); });
    subscriptions_ += Listen(AdCallBacks::Interstitial::OnOpenFailed(),
                             [this] { OnInterstitialOpenFailed.Emit(); });
}

}  // namespace qb
