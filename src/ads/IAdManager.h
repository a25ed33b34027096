#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/AdListenerArg.h"
#include "ads/AdUnits.h"
#include "core/SingletonComponent.h"
#include "engine/observable/Subscription.h"

namespace qb {

// The drawing mode's ad facade: one long-lived component over the mediation SDK that keeps an
// interstitial and every rewarded unit loaded, shows them (or runs the caller's fallback at once
// when nothing is ready), shows the bottom banner, and holds the two persisted switches through
// which the no-ads right turns interstitials and the banner off. MaxManager is the one concrete
// facade.
//
// Listener adders return the handle that removes the listener; keep it as long as the listener
// may run (a component keeps it as a member).
class IAdManager : public SingletonComponent<IAdManager> {
public:
    static constexpr const char* BANNER_VISIBLE = "BANNER_VISIBLE";
    static constexpr const char* INTER_VISIBLE = "INTER_VISIBLE";

    using Action = std::function<void()>;

    virtual const AdUnits& AndroidAdUnits() const = 0;
    virtual const AdUnits& IOSAdUnits() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedAdReady(int index) const = 0;

    // Shows the interstitial when one is set, ready and allowed by the switch; otherwise calls
    // `actionIfAdNotInited` at once. `actionForDebug` is not used.
    void ShowInterstitial(const Action& actionIfAdNotInited, const Action& actionForDebug = {});
    // Shows rewarded unit `index` when it is ready (the interstitial switch does not apply);
    // otherwise calls `actionIfAdNotInited` at once.
    void ShowReward(const Action& actionIfAdNotInited, const Action& actionForDebug = {},
                    int index = 0);
    // Shows the banner when a unit is set and the switch is on; from then on every banner load
    // shows it again while the switch stays on.
    void ShowBanner();
    // Stores the banner switch, then shows or hides the banner.
    void ChangeBannerVisible(bool isVisible);
    void ChangeInterstitialVisible(bool isVisible) { SetIsInterVisible(isVisible); }

    // The persisted switches, read from the preferences store the first time (default on).
    bool IsBannerVisible();
    void SetIsBannerVisible(bool visible);
    bool IsInterVisible();
    void SetIsInterVisible(bool visible);

    bool IsShowingVideoAd() const { return IsShowingVideoAd_; }

    [[nodiscard]] virtual engine::Subscription AddOnInterstitialLoadedEventListener(
        AdListener l) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnInterstitialFailedEventListener(
        AdListener l) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnInterstitialFailedToDisplayEventListener(
        AdListener l) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnInterstitialDismissedEventListener(
        AdListener l) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnRewardedAdLoadedEventListener(AdListener l,
                                                                                  int index) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnRewardedAdFailedEventListener(AdListener l,
                                                                                  int index) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnRewardedAdFailedToDisplayEventListener(
        AdListener l, int index) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnRewardedAdDisplayedEventListener(AdListener l,
                                                                                     int index) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnRewardedAdClickedEventListener(AdListener l,
                                                                                   int index) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnRewardedAdDismissedEventListener(AdListener l,
                                                                                     int index) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnRewardedAdReceivedRewardEventListener(
        AdListener l, int index) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnBannerAdLoadedEventListener(AdListener l) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnBannerAdFailedToLoadEventListener(
        AdListener l) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnBannerAdOpenedEventListener(AdListener l) = 0;
    [[nodiscard]] virtual engine::Subscription AddOnBannerAdClosedEventListener(AdListener l) = 0;

    // Unit lookups, on the Android record (the one in use).
    const std::string& InterstitialAdUnitId() const { return AndroidAdUnits().Interstitial(); }
    const std::vector<std::string>& RewardedAdUnitIds() const { return AndroidAdUnits().Rewards(); }
    const std::string& BannerAdUnitId() const { return AndroidAdUnits().Banner(); }
    bool HasInterstitial() const { return AndroidAdUnits().HasInterstitial(); }
    bool HasRewared(int index) const { return AndroidAdUnits().HasRewared(index); }
    bool HasBanner() const { return AndroidAdUnits().HasBanner(); }

protected:
    virtual void ShowInterstitial_() = 0;
    virtual void ShowRewardedAd_(int index) = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;

    // Spelled with a trailing underscore where the authored name had a leading one followed
    // by a capital (a form C++ reserves).
    bool IsShowingVideoAd_ = false;
    // Someone asked for the banner and did not hide it since: a facade whose SDK was not ready
    // at that moment shows it once the banner exists.
    bool bannerWanted_ = false;

private:
    bool isAlreadyInitedBannerVisible_ = false;
    bool isBannerVisible_ = true;
    bool isAlreadyInitedInterVisible_ = false;
    bool isInterVisible_ = true;
    bool bannerListenerAdded_ = false;
    engine::Subscription bannerLoadedListener_;
};

}  // namespace qb
