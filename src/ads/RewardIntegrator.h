#pragma once

#include <functional>

#include "core/SingletonComponent.h"
#include "engine/RoutineScheduler.h"
#include "engine/Signal.h"
#include "engine/observable/SubscriptionBag.h"

namespace engine {
class GameObject;
}

namespace qb {

// What the drawing-mode screens call to show a rewarded ad or a due interstitial and be called
// back once it is over. While a request runs a full-screen mask blocks input; rewards and
// closed interstitials are counted ("RewardShowTimes", "InterstitialShowTimes") and reported
// to the analytics senders.
//
// A new request of the same kind replaces a waiting one without calling its callback.
class RewardIntegrator : public SingletonComponent<RewardIntegrator> {
public:
    static constexpr int kMaskSortOrder = 28000;  // above screens and popups, below the ads

    // `onReceivedReward(success)`: false when no ad was ready, true once the reward arrived.
    // A rewarded ad that fails to display or closes without its reward leaves the wait running
    // without a call (the mask goes away).
    void ShowReward(std::function<void(bool success)> onReceivedReward);
    // `onReceived()` runs exactly once: at once when no interstitial is due at `level`, else
    // when the interstitial is over or failed to show.
    void ShowInterstitial(std::function<void()> onReceived, int level);
    // Tells the reminder scheduler that an ad is in progress (it ignores that pause).
    void SetNotificationAdState(bool state);

    // The input blocker; built with the component unless one was set before it awoke.
    void SetAdMask(engine::GameObject* mask) { AdMask_ = mask; }
    engine::GameObject* AdMask() const { return AdMask_; }
    bool IsNotificationAdState() const { return notificationAdState_; }

    // The reminder scheduler's "an ad is in progress" flag lives in the notifications
    // subsystem, which the ads cannot see; it follows this signal.
    engine::Signal<bool> OnNotificationAdState;

protected:
    void SingletonAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildMask();
    void ShowMask(bool show);
    void ListenToFacade();
    void OnRewardReceived();
    void OnInterstitialDismissed();
    void OnInterstitialOver();

    bool _received = false;
    bool _receivedINT = false;
    engine::RoutineHandle _subscriber;
    engine::RoutineHandle _subscriberINST;
    // Spelled with a trailing underscore: the authored leading-underscore-capital form is
    // reserved in C++. The mask object is named "AdMask".
    engine::GameObject* AdMask_ = nullptr;
    bool notificationAdState_ = false;
    engine::SubscriptionBag facadeListeners_;
};

}  // namespace qb
