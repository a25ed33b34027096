/*
 * Runs full-screen ad requests over the shared callback hub. A request with callbacks sets a
 * running flag, announces the pre-show, hooks its outcome handlers to the hub and only then asks
 * the concrete service to show. The first outcome ends the request, which clears the flag and
 * drops all its handlers, and then calls the caller back. When no ad is ready, the failure is
 * emitted on the hub, so the caller and other hub listeners hear it the same way.
 */
#include "ads/AdInitBase.h"

#include "ads/AdCallBacks.h"
#include "ads/AdStates.h"
#include "analytics/Listen.h"

namespace qb {
namespace {

// Subscribes `handler` to fire once: it removes itself before it runs.
template <typename... Args, typename Handler>
void Once(engine::Signal<Args...>& signal, Handler handler) {
    // The id is known only once Connect returns, yet the handler needs it, so both share it
    // through a pointer that is filled in afterwards.
    auto id = std::make_shared<typename engine::Signal<Args...>::Id>();
    *id = signal.Connect([&signal, id, handler = std::move(handler)](Args... args) {
        // Disconnecting first means that a handler which emits the same signal again is not called
        // a second time.
        signal.Disconnect(*id);
        handler(args...);
    });
}

}  // namespace

void AdInitBase::Initialize() {
    if (AdStates::IsAlreadyInitStarted())
        return;
    // The started mark is set last, so if Initialize_ throws, a later call tries again.
    Initialize_();
    IsInterAdRunning = false;
    IsRewardAdRunning = false;
    AdStates::SetAlreadyInitStarted(true);
}

void AdInitBase::EndRewardRequest() {
    // Moved out first: the handler that ends the request is one of those being dropped.
    std::unique_ptr<engine::SubscriptionBag> ending = std::move(rewardRequest_);
    // Cleared while `ending` still holds the handlers; they are dropped when this function
    // returns.
    IsRewardAdRunning = false;
}

void AdInitBase::EndInterstitialRequest() {
    std::unique_ptr<engine::SubscriptionBag> ending = std::move(interRequest_);
    IsInterAdRunning = false;
}

void AdInitBase::ShowRewarded(const std::string& rewardName, int rewardCount,
                              RewardCallback onRewardReceived, NameCallback onClose,
                              NameCallback onFailed, NameCallback onPreOpen) {
    if (IsFullScreenAdRunning())
        return;
    // The running flag is not yet set here, so a failed attempt does not block the next request.
    if (!IsRewardedReady()) {
        Once(AdCallBacks::Rewarded::OnOpenFailed(), [onFailed](const std::string& name) {
            if (onFailed)
                onFailed(name);
        });
        AdCallBacks::Rewarded::OnOpenFailed().Emit(rewardName);
        return;
    }
    // Set before the pre-show is announced, so a request with callbacks made from a pre-show
    // handler is dropped.
    IsRewardAdRunning = true;
    Once(AdCallBacks::Rewarded::OnPreShow(), [onPreOpen, rewardName] {
        if (onPreOpen)
            onPreOpen(rewardName);
    });
    AdCallBacks::Rewarded::OnPreShow().Emit();

    rewardRequest_ = std::make_unique<engine::SubscriptionBag>();
    *rewardRequest_ += Listen(AdCallBacks::Rewarded::OnReceivedReward(),
                              [this, onRewardReceived](const std::string& name, int count) {
                                  // Ending comes before the caller's callback, so that callback
                                  // may request another ad and be accepted.
                                  EndRewardRequest();
                                  if (onRewardReceived)
                                      onRewardReceived(name, count);
                              });
    *rewardRequest_ +=
        Listen(AdCallBacks::Rewarded::OnClosed(), [this, onClose](const std::string& name) {
            EndRewardRequest();
            if (onClose)
                onClose(name);
        });
    *rewardRequest_ +=
        Listen(AdCallBacks::Rewarded::OnOpenFailed(), [this, onFailed](const std::string& name) {
            EndRewardRequest();
            if (onFailed)
                onFailed(name);
        });
    // Comes last because the service may report its outcome during this very call, and the
    // handlers must already be listening.
    ShowRewarded_(rewardName, rewardCount);
}

void AdInitBase::ShowRewarded(const std::string& rewardName, int rewardCount) {
    if (!IsRewardedReady()) {
        AdCallBacks::Rewarded::OnOpenFailed().Emit(rewardName);
        return;
    }
    // No request bag is made in this overload; the outcome is left to whoever listens on the hub.
    AdCallBacks::Rewarded::OnPreShow().Emit();
    ShowRewarded_(rewardName, rewardCount);
}

void AdInitBase::ShowInterstitial(Callback onClose, Callback onFailed, Callback onPreOpen) {
    if (IsFullScreenAdRunning())
        return;
    if (!IsInterstitialReady()) {
        Once(AdCallBacks::Interstitial::OnOpenFailed(), [onFailed] {
            if (onFailed)
                onFailed();
        });
        AdCallBacks::Interstitial::OnOpenFailed().Emit();
        return;
    }
    IsInterAdRunning = true;
    Once(AdCallBacks::Interstitial::OnPreShow(), [onPreOpen] {
        if (onPreOpen)
            onPreOpen();
    });
    AdCallBacks::Interstitial::OnPreShow().Emit();

    // Made after the pre-show and before the show, in the same order as for a rewarded ad.
    interRequest_ = std::make_unique<engine::SubscriptionBag>();
    *interRequest_ += Listen(AdCallBacks::Interstitial::OnClosed(), [this, onClose] {
        EndInterstitialRequest();
        if (onClose)
            onClose();
    });
    *interRequest_ += Listen(AdCallBacks::Interstitial::OnOpenFailed(), [this, onFailed] {
        EndInterstitialRequest();
        if (onFailed)
            onFailed();
    });
    ShowInterstitial_();
}

}  // namespace qb
