#pragma once

#include <map>
#include <memory>
#include <string>

#include "ads/AdListenerList.h"
#include "ads/IAdManager.h"
#include "engine/Handle.h"
#include "engine/RoutineScheduler.h"
#include "engine/observable/SubscriptionBag.h"
#include "platform/AdError.h"
#include "platform/AdInfo.h"
#include "platform/AdReward.h"

namespace platform {
class AdMediationSdk;
}

namespace qb {

// The facade over the ad mediation SDK (see IAdManager). When it starts it initialises the SDK
// with the key from the settings; once the SDK reports it is initialised it subscribes to the
// per-format events, loads the interstitial and every rewarded unit, creates the banner and
// reports each paid impression as "ad_impression" to the primary analytics service.
//
// Reloads: after a load failure 3.0 s later, without limit; after an ad was hidden or failed to
// display, at once (interstitial) or on the next frame (rewarded).
class MaxManager : public IAdManager {
public:
    static constexpr float kReloadDelaySeconds = 3.0f;

    void SetAndroidAdUnits(AdUnits units) { androidAdUnits = std::move(units); }
    void SetiOSAdUnits(AdUnits units) { iOSAdUnits = std::move(units); }
    // The SDK key is a setting; it goes to the SDK and nowhere else.
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }

    const AdUnits& AndroidAdUnits() const override { return androidAdUnits; }
    const AdUnits& IOSAdUnits() const override { return iOSAdUnits; }
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    bool IsInterstitialReady() const override;
    bool IsRewardedAdReady(int index) const override;

    engine::Subscription AddOnInterstitialLoadedEventListener(AdListener l) override;
    engine::Subscription AddOnInterstitialFailedEventListener(AdListener l) override;
    engine::Subscription AddOnInterstitialFailedToDisplayEventListener(AdListener l) override;
    engine::Subscription AddOnInterstitialDismissedEventListener(AdListener l) override;
    engine::Subscription AddOnRewardedAdLoadedEventListener(AdListener l, int index) override;
    engine::Subscription AddOnRewardedAdFailedEventListener(AdListener l, int index) override;
    engine::Subscription AddOnRewardedAdFailedToDisplayEventListener(AdListener l,
                                                                     int index) override;
    engine::Subscription AddOnRewardedAdDisplayedEventListener(AdListener l, int index) override;
    engine::Subscription AddOnRewardedAdClickedEventListener(AdListener l, int index) override;
    engine::Subscription AddOnRewardedAdDismissedEventListener(AdListener l, int index) override;
    engine::Subscription AddOnRewardedAdReceivedRewardEventListener(AdListener l,
                                                                    int index) override;
    engine::Subscription AddOnBannerAdLoadedEventListener(AdListener l) override;
    // Banner load failures, opens and closes are not followed: these register nothing.
    engine::Subscription AddOnBannerAdFailedToLoadEventListener(AdListener l) override;
    engine::Subscription AddOnBannerAdOpenedEventListener(AdListener l) override;
    engine::Subscription AddOnBannerAdClosedEventListener(AdListener l) override;

protected:
    void Start() override;
    void OnDestroy() override;

    void ShowInterstitial_() override;
    void ShowRewardedAd_(int index) override;
    void ShowBannerAd() override;
    void HideBannerAd() override;

    // SDK event handlers.
    void OnSdkInitialized();
    void InitializeInterstitialAds_();
    void LoadInterstitial_();
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const platform::AdInfo& info);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const platform::AdError& error);
    void OnInterstitialFailedToDisplayEvent(const std::string& adUnitId,
                                            const platform::AdError& error);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void InitializeRewardedAds_();
    void LoadRewardedAd_(int index);
    void LoadRewardedAd_(const std::string& adUnitId);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const platform::AdError& error);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                          const platform::AdError& error);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                         const platform::AdReward& reward);
    void InitializeBannerAds_();
    void OnBannerAdLoadedEvent(const std::string& adUnitId);
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const platform::AdInfo& info);

private:
    platform::AdMediationSdk* Sdk() const;
    bool IsOurRewarded(const std::string& adUnitId) const;

    engine::Handle<platform::AdMediationSdk> sdk_;

    AdUnits androidAdUnits;
    AdUnits iOSAdUnits;
    bool _isInitialized = false;
    std::string sdkKey_;

    AdListenerList interstitialLoaded_, interstitialFailed_, interstitialFailedToDisplay_,
        interstitialDismissed_;
    AdListenerList rewardedLoaded_, rewardedFailed_, rewardedFailedToDisplay_, rewardedDisplayed_,
        rewardedClicked_, rewardedDismissed_, rewardedReceivedReward_;
    AdListenerList bannerLoaded_;

    engine::SubscriptionBag sdkSubscriptions_;
    // At most one pending reload per unit: a burst of failures still means one retry 3 s on.
    engine::RoutineHandle interstitialRetry_;
    std::map<std::string, engine::RoutineHandle> rewardedRetries_;
};

}  // namespace qb
