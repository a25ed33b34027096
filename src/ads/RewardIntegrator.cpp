/*
 * Runs rewarded and interstitial requests from the press to the caller's callback. A request
 * raises the mask, clears its flag, asks the facade for the ad and starts a per-frame routine that
 * waits for the flag. Facade events, or the not-ready handler, set the flag, and the routine then
 * calls the caller back. Rewarded and interstitial requests have separate flags and routines but
 * share the mask and the notification state.
 */
#include "ads/RewardIntegrator.h"

#include <memory>

#include "ads/IAdManager.h"
#include "ads/InterstitialTimer.h"
#include "analytics/FirebaseEventSender.h"
#include "analytics/GameAnalyticsEventSender.h"
#include "core/ED.h"
#include "core/prefs/InterstitialShowTimes.h"
#include "core/prefs/RewardShowTimes.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace qb {

void RewardIntegrator::SingletonAwake() {
    // A mask that was already assigned is kept.
    if (!AdMask_)
        BuildMask();
}

void RewardIntegrator::BuildMask() {
    // A canvas of its own, above every screen: a full-screen raycast target that swallows
    // every press while an ad request runs.
    engine::GameObject* mask = Object().CreateChild("AdMask");
    mask->SetLayer(engine::Layers::UI);
    mask->Transform().Stretch();
    auto* canvas = mask->AddComponent<engine::Canvas>();
    canvas->sortOrder = kMaskSortOrder;
    canvas->overrideSorting = true;
    auto* image = mask->AddComponent<engine::Image>();
    image->color = engine::Color{0, 0, 0, 0.35f};
    image->raycastTarget = true;
    AdMask_ = mask;
}

void RewardIntegrator::Start() {
    // A duplicate stops here and registers no listeners, so an ad is not counted twice.
    if (!IsInstance())
        return;
    ShowMask(false);
    ListenToFacade();
}

void RewardIntegrator::OnDestroy() {
    // The listeners and both waiting routines capture this, so they are ended with the component.
    facadeListeners_.Clear();
    _subscriber.Cancel();
    _subscriberINST.Cancel();
}

void RewardIntegrator::ShowMask(bool show) {
    if (AdMask_ && !AdMask_->IsDestroyed())
        AdMask_->SetActive(show);
}

void RewardIntegrator::SetNotificationAdState(bool state) {
    notificationAdState_ = state;
    OnNotificationAdState.Emit(state);
}

void RewardIntegrator::ListenToFacade() {
    IAdManager* ads = IAdManager::Instance();
    if (!ads) {
        ED::LogError("RewardIntegrator: no ad facade; every request falls back at once");
        return;
    }
    // The ad on screen keeps the reminders off until it is gone, not only until it shows: a
    // pause while it plays is the player leaving mid-ad, not the game going to the background.
    auto adShown = [this](const std::string&, const AdListenerArg&) { ShowMask(false); };
    auto adOver = [this](const std::string&, const AdListenerArg&) {
        SetNotificationAdState(false);
        ShowMask(false);
    };
    // Index 0 matches the unit that ShowReward requests.
    facadeListeners_ += ads->AddOnRewardedAdReceivedRewardEventListener(
        [this](const std::string&, const AdListenerArg&) { OnRewardReceived(); }, 0);
    facadeListeners_ += ads->AddOnRewardedAdDisplayedEventListener(adShown, 0);
    facadeListeners_ += ads->AddOnRewardedAdDismissedEventListener(adOver, 0);
    // The reward wait goes on after a display failure until a new request replaces it.
    facadeListeners_ += ads->AddOnRewardedAdFailedToDisplayEventListener(adOver, 0);
    facadeListeners_ += ads->AddOnInterstitialDismissedEventListener(
        [this](const std::string&, const AdListenerArg&) { OnInterstitialDismissed(); });
    facadeListeners_ += ads->AddOnInterstitialFailedEventListener(
        [this](const std::string&, const AdListenerArg&) { OnInterstitialOver(); });
    facadeListeners_ += ads->AddOnInterstitialFailedToDisplayEventListener(
        [this](const std::string&, const AdListenerArg&) { OnInterstitialOver(); });
}

// Counts the reward and ends the wait. The notification state stays on, since the ad can still be
// on screen; the dismissed event turns it off.
void RewardIntegrator::OnRewardReceived() {
    const int times = RewardShowTimes::Increment();
    if (FirebaseEventSender* sender = FirebaseEventSender::Instance())
        sender->PostEventOnRWDShownIfNeed(times);
    _received = true;
    ShowMask(false);
}

void RewardIntegrator::OnInterstitialDismissed() {
    const int times = InterstitialShowTimes::Increment();
    if (FirebaseEventSender* sender = FirebaseEventSender::Instance())
        sender->PostEventOnINSTShownIfNeed(times);
    if (GameAnalyticsEventSender* sender = GameAnalyticsEventSender::Instance())
        sender->PostEventOnINSTShownIfNeed(times);
    _receivedINT = true;
    SetNotificationAdState(false);
    ShowMask(false);
}

// Ends the wait after either failure event without raising the shown count, which only a dismissal
// does. The caller's callback runs in both cases and is not told which happened.
void RewardIntegrator::OnInterstitialOver() {
    SetNotificationAdState(false);
    ShowMask(false);
    _receivedINT = true;
}

void RewardIntegrator::ShowReward(std::function<void(bool success)> onReceivedReward) {
    SetNotificationAdState(true);
    ShowMask(true);
    // A new request replaces a pending one, whose callback is then dropped.
    _subscriber.Cancel();

    // Must be cleared before the facade is asked: notReady may run inside that call, and clearing
    // afterwards would lose its answer and leave the routine waiting.
    _received = false;
    // Shared by notReady and the routine, which both outlive this call. It starts as true and only
    // notReady makes it false, so a reward event reports success.
    auto success = std::make_shared<bool>(true);
    auto notReady = [this, success] {
        *success = false;
        _received = true;
        ShowMask(false);
        SetNotificationAdState(false);
    };
    if (IAdManager* ads = IAdManager::Instance())
        ads->ShowReward(notReady, {}, 0);
    else
        notReady();
    _subscriber = engine::Engine::Current().Routines().EveryFrameUntil(
        [this, success, callback = std::move(onReceivedReward)] {
            // Dismissal does not set the flag, so the wait ends only through a reward, notReady or
            // a cancel.
            if (!_received)
                return false;
            if (callback)
                callback(*success);
            return true;
        },
        &Object());
}

void RewardIntegrator::ShowInterstitial(std::function<void()> onReceived, int level) {
    _subscriberINST.Cancel();
    InterstitialTimer* timer = InterstitialTimer::Instance();
    // When the timer is absent or refuses this level, the callback runs directly inside this call,
    // with no mask and no routine.
    if (!timer || !timer->CanShow_(level)) {
        if (onReceived)
            onReceived();
        return;
    }
    ShowMask(true);
    SetNotificationAdState(true);
    // Called before the outcome is known, so a request that ends in notReady has started the timer
    // too.
    timer->StartTimer();

    // As in ShowReward, cleared before the facade call so that an immediate notReady is kept.
    _receivedINT = false;
    auto notReady = [this] {
        _receivedINT = true;
        ShowMask(false);
        SetNotificationAdState(false);
    };
    if (IAdManager* ads = IAdManager::Instance())
        ads->ShowInterstitial(notReady);
    else
        notReady();
    _subscriberINST = engine::Engine::Current().Routines().EveryFrameUntil(
        [this, callback = std::move(onReceived)] {
            if (!_receivedINT)
                return false;
            if (callback)
                callback();
            return true;
        },
        &Object());
}

}  // namespace qb
