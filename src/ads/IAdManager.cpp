/*
 * Decides whether an ad may be shown and leaves the showing to the concrete facade. The banner and
 * interstitial switches are stored in the preferences and cached on first use.
 */
#include "ads/IAdManager.h"

#include "core/GameStores.h"

namespace qb {

void IAdManager::ShowInterstitial(const Action& actionIfAdNotInited, const Action&) {
    // The fallback action runs if any of the three tests fails, so also when interstitials are
    // switched off.
    if (HasInterstitial() && IsInterstitialReady() && IsInterVisible()) {
        // Set before the show call, so code that runs inside it already sees an ad as showing.
        IsShowingVideoAd_ = true;
        ShowInterstitial_();
        return;
    }
    if (actionIfAdNotInited)
        actionIfAdNotInited();
}

void IAdManager::ShowReward(const Action& actionIfAdNotInited, const Action&, int index) {
    if (IsRewardedAdReady(index)) {
        IsShowingVideoAd_ = true;
        ShowRewardedAd_(index);
        return;
    }
    if (actionIfAdNotInited)
        actionIfAdNotInited();
}

void IAdManager::ShowBanner() {
    if (!HasBanner() || !IsBannerVisible())
        return;
    bannerWanted_ = true;
    // Shows at once, while the listener below shows the banner again on later loads.
    ShowBannerAd();
    // One listener for the facade's life: a stage start that asks again must not pile up
    // listeners that each show the banner on every load.
    if (bannerListenerAdded_)
        return;
    bannerListenerAdded_ = true;
    bannerLoadedListener_ =
        AddOnBannerAdLoadedEventListener([this](const std::string&, const AdListenerArg&) {
            // Asked again at each load, because the banner may have been switched off since the
            // listener was added.
            if (IsBannerVisible())
                ShowBannerAd();
        });
}

void IAdManager::ChangeBannerVisible(bool isVisible) {
    SetIsBannerVisible(isVisible);
    bannerWanted_ = isVisible;
    if (isVisible)
        ShowBannerAd();
    else
        HideBannerAd();
}

bool IAdManager::IsBannerVisible() {
    if (!isAlreadyInitedBannerVisible_) {
        // A missing key reads as 1, so the banner starts visible; a stored value other than 1
        // hides it.
        isBannerVisible_ = GameStores::Prefs().GetInt(BANNER_VISIBLE, 1) == 1;
        isAlreadyInitedBannerVisible_ = true;
    }
    return isBannerVisible_;
}

void IAdManager::SetIsBannerVisible(bool visible) {
    GameStores::Prefs().SetInt(BANNER_VISIBLE, visible ? 1 : 0);
    isBannerVisible_ = visible;
    // Marks the cache as filled, so the next read does not go back to the preferences.
    isAlreadyInitedBannerVisible_ = true;
}

bool IAdManager::IsInterVisible() {
    if (!isAlreadyInitedInterVisible_) {
        // Same rule as for the banner: visible unless something other than 1 was stored.
        isInterVisible_ = GameStores::Prefs().GetInt(INTER_VISIBLE, 1) == 1;
        isAlreadyInitedInterVisible_ = true;
    }
    return isInterVisible_;
}

void IAdManager::SetIsInterVisible(bool visible) {
    GameStores::Prefs().SetInt(INTER_VISIBLE, visible ? 1 : 0);
    isInterVisible_ = visible;
    isAlreadyInitedInterVisible_ = true;
}

}  // namespace qb
