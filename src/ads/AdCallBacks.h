#pragma once

#include <string>

#include "analytics/AdRevenuePaid.h"
#include "engine/Signal.h"

namespace qb {

// The game's hub of ad callbacks: the merge ad service forwards every SDK event of a format
// here, so these fire for every interstitial and rewarded ad of the game, whichever facade
// asked for it. Each callback takes any number of subscribers.
//
// Rewarded callbacks carry the reward name (and count) of the latest merge-mode request, not
// the SDK's reward; before any request the name is empty and the count 0.
class AdCallBacks {
public:
    static engine::Signal<>& OnSdkInitialized();
    static engine::Signal<const AdRevenuePaid&>& OnAdRevenuePaid();

    class Interstitial {
    public:
        static engine::Signal<>& OnLoaded();
        static engine::Signal<>& OnLoadFailed();
        static engine::Signal<>& OnOpen();
        // Also raised at once for a request while no interstitial is ready.
        static engine::Signal<>& OnOpenFailed();
        static engine::Signal<>& OnClosed();
        static engine::Signal<>& OnPreShow();
    };

    class Rewarded {
    public:
        static engine::Signal<>& OnLoaded();
        static engine::Signal<>& OnLoadFailed();
        static engine::Signal<const std::string&>& OnOpen();
        // Also raised at once for a request while no rewarded ad is ready.
        static engine::Signal<const std::string&>& OnOpenFailed();
        static engine::Signal<const std::string&>& OnClosed();
        static engine::Signal<const std::string&, int>& OnReceivedReward();
        static engine::Signal<>& OnPreShow();
    };

    // OnShown, OnShowFailed and OnHidden are not raised by the ad service; they exist for
    // whoever draws or hides a banner of their own.
    class Banner {
    public:
        static engine::Signal<>& OnLoaded();
        static engine::Signal<>& OnLoadFailed();
        static engine::Signal<>& OnShown();
        static engine::Signal<>& OnShowFailed();
        static engine::Signal<>& OnHidden();
    };
};

}  // namespace qb
