/*
 * Runs the drawing mode's ads over the mediation SDK. Start leads to Initialize, which takes hold
 * of the SDK and starts it; OnSdkInitialized then sets up each format once, with handlers
 * subscribed before the first load. After that the SDK's events drive the cycle: the handlers that
 * end a show clear the showing flag, notify listeners and request the next ad. Failed loads are
 * retried after a delay through engine routines, and paid impressions go to analytics.
 */
#include "ads/MaxManager.h"

#include <nlohmann/json.hpp>

#include "core/ED.h"
#include "engine/Engine.h"
#include "platform/AdMediationSdk.h"
#include "platform/PlatformServices.h"

namespace qb {

platform::AdMediationSdk* MaxManager::Sdk() const {
    return sdk_.Get();
}

void MaxManager::Start() {
    // A component that is not the singleton instance stops here. If it went on, SDK events would
    // be handled, and units loaded, once per copy.
    if (!IsInstance())
        return;
    // Only a root object is marked to survive scene loads; one with a parent is left as it is.
    if (!Object().Parent())
        engine::Engine::Current().DontDestroyOnLoad(&Object());
    Initialize();
}

void MaxManager::OnDestroy() {
    // The subscriptions and the delayed retries capture a raw this, so both are ended here. A
    // callback arriving later would run on a destroyed component.
    sdkSubscriptions_.Clear();
    interstitialRetry_.Cancel();
    for (auto& [id, retry] : rewardedRetries_)
        retry.Cancel();
}

void MaxManager::Initialize() {
    // Holding an SDK means an earlier call got through, so calling again adds no second set of
    // subscriptions.
    if (Sdk())
        return;
    if (!platform::PlatformServices::HasCurrent()) {
        ED::LogError("MaxManager: no platform services; ads stay off");
        return;
    }
    sdk_ = engine::HandleOf(&platform::PlatformServices::Current().Ads());
    // Subscribed before Initialize, so an SDK that finishes inside that call is heard.
    // OnSdkInitialized ignores a repeat, which lets the direct check below follow in either case.
    sdkSubscriptions_ += Sdk()->OnSdkInitialized.Subscribe([this] { OnSdkInitialized(); });
    Sdk()->Initialize(sdkKey_);
    // The loading scene may have started the SDK long before this facade existed; its one
    // initialised event is then gone, so pick the state up directly.
    if (Sdk()->IsInitialized())
        OnSdkInitialized();
}

void MaxManager::OnSdkInitialized() {
    if (_isInitialized)
        return;
    // Has to be set before the formats are set up: InitializeBannerAds_ may call ShowBannerAd,
    // which returns early while this is false.
    _isInitialized = true;
    InitializeInterstitialAds_();
    InitializeRewardedAds_();
    InitializeBannerAds_();
    platform::AdMediationSdk& sdk = *Sdk();
    // One handler serves all four formats because the format travels in info.AdFormat. Nothing
    // filters by unit, so MRec revenue is logged too, although this class loads no MRec ad.
    auto revenue = [this](const std::string& id, const platform::AdInfo& info) {
        OnAdRevenuePaidEvent(id, info);
    };
    sdkSubscriptions_ += sdk.Interstitial.OnAdRevenuePaid.Subscribe(revenue);
    sdkSubscriptions_ += sdk.Rewarded.OnAdRevenuePaid.Subscribe(revenue);
    sdkSubscriptions_ += sdk.Banner.OnAdRevenuePaid.Subscribe(revenue);
    sdkSubscriptions_ += sdk.MRec.OnAdRevenuePaid.Subscribe(revenue);
}

// ---- interstitial ----

void MaxManager::InitializeInterstitialAds_() {
    // Without a unit nothing is subscribed, so interstitial listeners can still be added but are
    // not called.
    if (!HasInterstitial())
        return;
    platform::FullScreenAdEvents& ev = Sdk()->Interstitial;
    sdkSubscriptions_ +=
        ev.OnAdLoaded.Subscribe([this](const std::string& id, const platform::AdInfo& info) {
            OnInterstitialLoadedEvent(id, info);
        });
    sdkSubscriptions_ +=
        ev.OnAdLoadFailed.Subscribe([this](const std::string& id, const platform::AdError& e) {
            OnInterstitialFailedEvent(id, e);
        });
    sdkSubscriptions_ += ev.OnAdDisplayFailed.Subscribe(
        [this](const std::string& id, const platform::AdError& e, const platform::AdInfo&) {
            OnInterstitialFailedToDisplayEvent(id, e);
        });
    sdkSubscriptions_ +=
        ev.OnAdHidden.Subscribe([this](const std::string& id, const platform::AdInfo&) {
            OnInterstitialDismissedEvent(id);
        });
    // The first load comes after the handlers are in place, so even an immediate result is
    // reported and an immediate failure gets its retry.
    LoadInterstitial_();
}

void MaxManager::LoadInterstitial_() {
    if (auto* sdk = Sdk())
        sdk->LoadInterstitial(InterstitialAdUnitId());
}

bool MaxManager::IsInterstitialReady() const {
    auto* sdk = Sdk();
    return sdk && HasInterstitial() && sdk->IsInterstitialReady(InterstitialAdUnitId());
}

void MaxManager::ShowInterstitial_() {
    if (auto* sdk = Sdk())
        sdk->ShowInterstitial(InterstitialAdUnitId());
}

void MaxManager::OnInterstitialLoadedEvent(const std::string& adUnitId, const platform::AdInfo&) {
    // A loaded event has no extra data for listeners, so std::monostate fills the payload slot
    // that the failure events use for the error.
    interstitialLoaded_.Invoke(adUnitId, std::monostate{});
}

void MaxManager::OnInterstitialFailedEvent(const std::string& adUnitId,
                                           const platform::AdError& error) {
    interstitialFailed_.Invoke(adUnitId, error);
    // Listeners hear of each failure, but at most one retry is waiting: a second failure during
    // the delay leaves the running one alone. The id check keeps another unit's failure on the
    // shared SDK from starting a load of ours.
    if (adUnitId != InterstitialAdUnitId() || interstitialRetry_.IsRunning())
        return;
    interstitialRetry_ = engine::Engine::Current().Routines().After(
        kReloadDelaySeconds, [this] { LoadInterstitial_(); }, &Object());
}

void MaxManager::OnInterstitialFailedToDisplayEvent(const std::string& adUnitId,
                                                    const platform::AdError& error) {
    // Cleared before the listeners run, so one that asks IsShowingVideoAd already sees the show as
    // over.
    IsShowingVideoAd_ = false;
    interstitialFailedToDisplay_.Invoke(adUnitId, error);
    if (adUnitId == InterstitialAdUnitId())
        LoadInterstitial_();
}

void MaxManager::OnInterstitialDismissedEvent(const std::string& adUnitId) {
    IsShowingVideoAd_ = false;
    interstitialDismissed_.Invoke(adUnitId, std::monostate{});
    // The flag and the listeners react to whichever interstitial unit was closed; only our own
    // unit is loaded again, and only after the listeners ran.
    if (adUnitId == InterstitialAdUnitId())
        LoadInterstitial_();
}

// ---- rewarded ----

bool MaxManager::IsOurRewarded(const std::string& adUnitId) const {
    // A negative index means that the id is not among our rewarded units.
    return AndroidAdUnits().IndexOfRewarded(adUnitId) >= 0;
}

void MaxManager::InitializeRewardedAds_() {
    if (RewardedAdUnitIds().empty())
        return;
    platform::FullScreenAdEvents& ev = Sdk()->Rewarded;
    sdkSubscriptions_ += ev.OnAdLoaded.Subscribe(
        [this](const std::string& id, const platform::AdInfo&) { OnRewardedAdLoadedEvent(id); });
    sdkSubscriptions_ +=
        ev.OnAdLoadFailed.Subscribe([this](const std::string& id, const platform::AdError& e) {
            OnRewardedAdFailedEvent(id, e);
        });
    sdkSubscriptions_ += ev.OnAdDisplayFailed.Subscribe(
        [this](const std::string& id, const platform::AdError& e, const platform::AdInfo&) {
            OnRewardedAdFailedToDisplayEvent(id, e);
        });
    sdkSubscriptions_ += ev.OnAdDisplayed.Subscribe(
        [this](const std::string& id, const platform::AdInfo&) { OnRewardedAdDisplayedEvent(id); });
    sdkSubscriptions_ += ev.OnAdClicked.Subscribe(
        [this](const std::string& id, const platform::AdInfo&) { OnRewardedAdClickedEvent(id); });
    sdkSubscriptions_ += ev.OnAdHidden.Subscribe(
        [this](const std::string& id, const platform::AdInfo&) { OnRewardedAdDismissedEvent(id); });
    sdkSubscriptions_ += ev.OnAdReceivedReward.Subscribe(
        [this](const std::string& id, const platform::AdReward& reward, const platform::AdInfo&) {
            OnRewardedAdReceivedRewardEvent(id, reward);
        });
    // Positions stay as they are in the list: an index that HasRewared rejects is skipped, not
    // closed up, so index 2 still means the third unit when index 1 is rejected.
    for (int i = 0; i < static_cast<int>(RewardedAdUnitIds().size()); ++i)
        if (HasRewared(i))
            LoadRewardedAd_(i);
}

void MaxManager::LoadRewardedAd_(int index) {
    // Checks the index and turns it into an id. The overload below takes the id as given, which
    // suits the retries: they carry an id already matched by IsOurRewarded.
    if (HasRewared(index))
        LoadRewardedAd_(AndroidAdUnits().Rewarded(index));
}

void MaxManager::LoadRewardedAd_(const std::string& adUnitId) {
    if (auto* sdk = Sdk())
        sdk->LoadRewardedAd(adUnitId);
}

bool MaxManager::IsRewardedAdReady(int index) const {
    auto* sdk = Sdk();
    return sdk && HasRewared(index) && sdk->IsRewardedAdReady(AndroidAdUnits().Rewarded(index));
}

// The index must name an existing unit. IsRewardedAdReady checks that through HasRewared; this
// method does not.
void MaxManager::ShowRewardedAd_(int index) {
    if (auto* sdk = Sdk())
        sdk->ShowRewardedAd(AndroidAdUnits().Rewarded(index));
}

void MaxManager::OnRewardedAdLoadedEvent(const std::string& adUnitId) {
    const int index = AndroidAdUnits().IndexOfRewarded(adUnitId);
    // The index is passed twice: first as the payload the listener receives, then as the key that
    // selects listeners added for that index. With units A, B and C, an event for B gives 1 and
    // goes to the listeners added with 1.
    rewardedLoaded_.Invoke(adUnitId, index, index);
}

void MaxManager::OnRewardedAdFailedEvent(const std::string& adUnitId, const platform::AdError&) {
    const int index = AndroidAdUnits().IndexOfRewarded(adUnitId);
    rewardedFailed_.Invoke(adUnitId, index, index);
    // Each unit has its own retry, so one waiting unit does not hold up another. IsOurRewarded is
    // tested first because operator[] creates an entry for a new key; this way foreign ids do not
    // get into the map.
    if (!IsOurRewarded(adUnitId) || rewardedRetries_[adUnitId].IsRunning())
        return;
    // The id is captured by copy, since the reference belongs to the event and may be gone when
    // the delay ends. Storing the routine lets the check above see it and OnDestroy cancel it.
    rewardedRetries_[adUnitId] = engine::Engine::Current().Routines().After(
        kReloadDelaySeconds, [this, adUnitId] { LoadRewardedAd_(adUnitId); }, &Object());
}

void MaxManager::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId,
                                                  const platform::AdError&) {
    IsShowingVideoAd_ = false;
    const int index = AndroidAdUnits().IndexOfRewarded(adUnitId);
    rewardedFailedToDisplay_.Invoke(adUnitId, index, index);
    // The reload is put off to the next frame, so it is not issued from within the SDK's own
    // event, and the listeners have already been notified.
    if (IsOurRewarded(adUnitId))
        engine::Engine::Current().Routines().NextFrame(
            [this, adUnitId] { LoadRewardedAd_(adUnitId); }, &Object());
}

void MaxManager::OnRewardedAdDisplayedEvent(const std::string& adUnitId) {
    const int index = AndroidAdUnits().IndexOfRewarded(adUnitId);
    rewardedDisplayed_.Invoke(adUnitId, index, index);
}

void MaxManager::OnRewardedAdClickedEvent(const std::string& adUnitId) {
    const int index = AndroidAdUnits().IndexOfRewarded(adUnitId);
    rewardedClicked_.Invoke(adUnitId, index, index);
}

void MaxManager::OnRewardedAdDismissedEvent(const std::string& adUnitId) {
    IsShowingVideoAd_ = false;
    const int index = AndroidAdUnits().IndexOfRewarded(adUnitId);
    rewardedDismissed_.Invoke(adUnitId, index, index);
    // Same order as after a failed display: flag, listeners, then a load on the next frame for our
    // units only.
    if (IsOurRewarded(adUnitId))
        engine::Engine::Current().Routines().NextFrame(
            [this, adUnitId] { LoadRewardedAd_(adUnitId); }, &Object());
}

void MaxManager::OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                                 const platform::AdReward& reward) {
    IsShowingVideoAd_ = false;
    const int index = AndroidAdUnits().IndexOfRewarded(adUnitId);
    // Here the payload is the SDK's reward, and the index only selects the listeners. The next
    // load is left to OnRewardedAdDismissedEvent.
    rewardedReceivedReward_.Invoke(adUnitId, reward, index);
}

// ---- banner ----

void MaxManager::InitializeBannerAds_() {
    if (!HasBanner())
        return;
    // Creation comes first because the colour and show calls address the banner by its unit id.
    Sdk()->CreateBanner(BannerAdUnitId(), platform::BannerPosition::BottomCenter);
    Sdk()->SetBannerBackgroundColor(BannerAdUnitId(), engine::Color{0, 0, 0, 1});
    sdkSubscriptions_ += Sdk()->Banner.OnAdLoaded.Subscribe(
        [this](const std::string& id, const platform::AdInfo&) { OnBannerAdLoadedEvent(id); });
    // Makes up for a request that came before the SDK was ready, when ShowBannerAd returned
    // without showing. The switch is read again because it may have been turned off since.
    if (bannerWanted_ && IsBannerVisible())
        ShowBannerAd();
}

void MaxManager::OnBannerAdLoadedEvent(const std::string& adUnitId) {
    bannerLoaded_.Invoke(adUnitId, std::monostate{});
}

void MaxManager::ShowBannerAd() {
    auto* sdk = Sdk();
    // Before the SDK is up there is no banner yet; it is shown once created if still wanted.
    if (!HasBanner() || !sdk || !_isInitialized)
        return;
    sdk->ShowBanner(BannerAdUnitId());
    ED::Log("ShowBannerAd");
}

void MaxManager::HideBannerAd() {
    auto* sdk = Sdk();
    if (!HasBanner() || !sdk)
        return;
    sdk->HideBanner(BannerAdUnitId());
    ED::Log("HideBannerAd");
}

// ---- revenue ----

void MaxManager::OnAdRevenuePaidEvent(const std::string&, const platform::AdInfo& info) {
    // Analytics is reached through the platform services, so an impression paid while there are
    // none goes unlogged.
    if (!platform::PlatformServices::HasCurrent())
        return;
    // The analytics log keeps parameters as a JSON object, so their order is not kept.
    nlohmann::json params = nlohmann::json::object();
    params["ad_platform"] = "AppLovin";
    params["ad_source"] = info.NetworkName;
    params["ad_unit_name"] = info.AdUnitIdentifier;
    params["ad_placement"] = info.Placement;
    params["ad_format"] = info.AdFormat;
    params["value"] = info.Revenue;
    params["currency"] = "USD";
    platform::PlatformServices::Current().Analytics().LogEvent("ad_impression", std::move(params));
}

// ---- listeners ----

engine::Subscription MaxManager::AddOnInterstitialLoadedEventListener(AdListener l) {
    return interstitialLoaded_.Add(std::move(l));
}
engine::Subscription MaxManager::AddOnInterstitialFailedEventListener(AdListener l) {
    return interstitialFailed_.Add(std::move(l));
}
engine::Subscription MaxManager::AddOnInterstitialFailedToDisplayEventListener(AdListener l) {
    return interstitialFailedToDisplay_.Add(std::move(l));
}
engine::Subscription MaxManager::AddOnInterstitialDismissedEventListener(AdListener l) {
    return interstitialDismissed_.Add(std::move(l));
}
engine::Subscription MaxManager::AddOnRewardedAdLoadedEventListener(AdListener l, int index) {
    // This index is what the rewarded handlers' Invoke calls are matched against, so the listener
    // hears one unit only. The other rewarded adders work the same way.
    return rewardedLoaded_.Add(std::move(l), index);
}
engine::Subscription MaxManager::AddOnRewardedAdFailedEventListener(AdListener l, int index) {
    return rewardedFailed_.Add(std::move(l), index);
}
engine::Subscription MaxManager::AddOnRewardedAdFailedToDisplayEventListener(AdListener l,
                                                                             int index) {
    return rewardedFailedToDisplay_.Add(std::move(l), index);
}
engine::Subscription MaxManager::AddOnRewardedAdDisplayedEventListener(AdListener l, int index) {
    return rewardedDisplayed_.Add(std::move(l), index);
}
engine::Subscription MaxManager::AddOnRewardedAdClickedEventListener(AdListener l, int index) {
    return rewardedClicked_.Add(std::move(l), index);
}
engine::Subscription MaxManager::AddOnRewardedAdDismissedEventListener(AdListener l, int index) {
    return rewardedDismissed_.Add(std::move(l), index);
}
engine::Subscription MaxManager::AddOnRewardedAdReceivedRewardEventListener(AdListener l,
                                                                            int index) {
    return rewardedReceivedReward_.Add(std::move(l), index);
}
engine::Subscription MaxManager::AddOnBannerAdLoadedEventListener(AdListener l) {
    // Takes no index, as there is one banner unit. The list is fed by the subscription made in
    // InitializeBannerAds_, so it stays silent until the SDK is up and when no banner unit is set.
    return bannerLoaded_.Add(std::move(l));
}
engine::Subscription MaxManager::AddOnBannerAdFailedToLoadEventListener(AdListener) {
    return {};
}
engine::Subscription MaxManager::AddOnBannerAdOpenedEventListener(AdListener) {
    return {};
}
engine::Subscription MaxManager::AddOnBannerAdClosedEventListener(AdListener) {
    return {};
}

}  // namespace qb
