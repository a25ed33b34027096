#include "ads/MAXAdInit.h"

#include "ads/AdCallBacks.h"
#include "ads/AdHubEventSource.h"
#include "ads/ListenWhileAlive.h"
#include "core/ED.h"
#include "core/Locator.h"
#include "platform/AdMediationSdk.h"
#include "platform/PlatformServices.h"
#include "platform/Settings.h"

namespace qb {

MAXAdInit::MAXAdInit(AdUnitSettings settings) : _adUnitSettngs(std::move(settings)) {}

std::shared_ptr<MAXAdInit> MAXAdInit::Create(const platform::Settings& settings) {
    auto service = std::make_shared<MAXAdInit>(AdUnitSettings::FromSettings(settings));
    // Made at boot, before the start-up objects whose analytics senders listen to the hub: they
    // find its view in the locator however early they start.
    service->RegisterEventSource();
    return service;
}

void MAXAdInit::RegisterEventSource() {
    if (eventSourceRegistered_)
        return;
    eventSourceRegistered_ = true;
    std::weak_ptr<AdInitBase> self = weak_from_this();
    Locator::Register<AdEventSource>(std::make_shared<AdHubEventSource>([self] {
        auto service = self.lock();
        return service && service->IsInitialized();
    }));
}

platform::AdMediationSdk* MAXAdInit::Sdk() const {
    return sdkAlive_.lock() ? sdk_ : nullptr;
}

bool MAXAdInit::IsInterstitialReady() const {
    auto* sdk = Sdk();
    return sdk && !_adUnitSettngs.INTER().empty() &&
           sdk->IsInterstitialReady(_adUnitSettngs.INTER());
}

bool MAXAdInit::IsRewardedReady() const {
    auto* sdk = Sdk();
    return sdk && !_adUnitSettngs.REWARDED().empty() &&
           sdk->IsRewardedAdReady(_adUnitSettngs.REWARDED());
}

void MAXAdInit::Initialize_() {
    // Analytics finds the hub through the locator, whether or not the SDK is there.
    RegisterEventSource();
    if (!platform::PlatformServices::HasCurrent()) {
        ED::LogError("MAXAdInit: no platform services; the merge ad service stays off");
        return;
    }
    sdk_ = &platform::PlatformServices::Current().Ads();
    sdkAlive_ = sdk_->Alive();
    sdkSubscriptions_ +=
        ListenWhileAlive(sdk_->OnSdkInitialized, sdkAlive_, [this] { MarkInitialized(); });
    ForwardInterstitial();
    ForwardRewarded();
    ForwardBanner();
    ForwardRevenue();
    // The loading scene waits for the SDK before this service exists, so its one initialised
    // event is usually over: without this the service would never count as initialised.
    if (sdk_->IsInitialized())
        MarkInitialized();
}

void MAXAdInit::MarkInitialized() {
    if (_isInitialized)
        return;
    _isInitialized = true;
    AdCallBacks::OnSdkInitialized().Emit();
}

void MAXAdInit::ReloadInterstitial() {
    if (auto* sdk = Sdk(); sdk && !_adUnitSettngs.INTER().empty())
        sdk->LoadInterstitial(_adUnitSettngs.INTER());
}

void MAXAdInit::ReloadRewarded() {
    if (auto* sdk = Sdk(); sdk && !_adUnitSettngs.REWARDED().empty())
        sdk->LoadRewardedAd(_adUnitSettngs.REWARDED());
}

void MAXAdInit::ForwardInterstitial() {
    using platform::AdError;
    using platform::AdInfo;
    auto& ev = sdk_->Interstitial;
    sdkSubscriptions_ += ListenWhileAlive(
        ev.OnAdLoaded, sdkAlive_,
        [](const std::string&, const AdInfo&) { AdCallBacks::Interstitial::OnLoaded().Emit(); });
    sdkSubscriptions_ +=
        ListenWhileAlive(ev.OnAdLoadFailed, sdkAlive_, [this](const std::string&, const AdError&) {
            AdCallBacks::Interstitial::OnLoadFailed().Emit();
            ReloadInterstitial();
        });
    sdkSubscriptions_ +=
        ListenWhileAlive(ev.OnAdDisplayed, sdkAlive_, [this](const std::string&, const AdInfo&) {
            AdCallBacks::Interstitial::OnOpen().Emit();
            ReloadInterstitial();
        });
    sdkSubscriptions_ += ListenWhileAlive(
        ev.OnAdDisplayFailed, sdkAlive_, [this](const std::string&, const AdError&, const AdInfo&) {
            AdCallBacks::Interstitial::OnOpenFailed().Emit();
            ReloadInterstitial();
        });
    sdkSubscriptions_ +=
        ListenWhileAlive(ev.OnAdHidden, sdkAlive_, [this](const std::string&, const AdInfo&) {
            AdCallBacks::Interstitial::OnClosed().Emit();
            ReloadInterstitial();
        });
}

void MAXAdInit::ForwardRewarded() {
    using platform::AdError;
    using platform::AdInfo;
    using platform::AdReward;
    auto& ev = sdk_->Rewarded;
    sdkSubscriptions_ += ListenWhileAlive(
        ev.OnAdLoaded, sdkAlive_,
        [](const std::string&, const AdInfo&) { AdCallBacks::Rewarded::OnLoaded().Emit(); });
    sdkSubscriptions_ +=
        ListenWhileAlive(ev.OnAdLoadFailed, sdkAlive_, [this](const std::string&, const AdError&) {
            AdCallBacks::Rewarded::OnLoadFailed().Emit();
            ReloadRewarded();
        });
    sdkSubscriptions_ +=
        ListenWhileAlive(ev.OnAdDisplayed, sdkAlive_, [this](const std::string&, const AdInfo&) {
            AdCallBacks::Rewarded::OnOpen().Emit(_rewardName);
            ReloadRewarded();
        });
    sdkSubscriptions_ += ListenWhileAlive(
        ev.OnAdDisplayFailed, sdkAlive_, [this](const std::string&, const AdError&, const AdInfo&) {
            AdCallBacks::Rewarded::OnOpenFailed().Emit(_rewardName);
            ReloadRewarded();
        });
    sdkSubscriptions_ += ListenWhileAlive(
        ev.OnAdReceivedReward, sdkAlive_,
        [this](const std::string&, const AdReward&, const AdInfo&) {
            AdCallBacks::Rewarded::OnReceivedReward().Emit(_rewardName, _rewardCount);
        });
    sdkSubscriptions_ +=
        ListenWhileAlive(ev.OnAdHidden, sdkAlive_, [this](const std::string&, const AdInfo&) {
            AdCallBacks::Rewarded::OnClosed().Emit(_rewardName);
            ReloadRewarded();
        });
}

void MAXAdInit::ForwardBanner() {
    auto& ev = sdk_->Banner;
    sdkSubscriptions_ +=
        ListenWhileAlive(ev.OnAdLoaded, sdkAlive_, [](const std::string&, const platform::AdInfo&) {
            AdCallBacks::Banner::OnLoaded().Emit();
        });
    sdkSubscriptions_ += ListenWhileAlive(ev.OnAdLoadFailed, sdkAlive_,
                                          [](const std::string&, const platform::AdError&) {
                                              AdCallBacks::Banner::OnLoadFailed().Emit();
                                          });
}

void MAXAdInit::ForwardRevenue() {
    auto revenue = [this](AdType type) {
        return [this, type](const std::string&, const platform::AdInfo& info) {
            RaiseRevenue(type, info);
        };
    };
    sdkSubscriptions_ += ListenWhileAlive(sdk_->Interstitial.OnAdRevenuePaid, sdkAlive_,
                                          revenue(AdType::Interstitial));
    sdkSubscriptions_ +=
        ListenWhileAlive(sdk_->Rewarded.OnAdRevenuePaid, sdkAlive_, revenue(AdType::Rewarded));
    sdkSubscriptions_ +=
        ListenWhileAlive(sdk_->Banner.OnAdRevenuePaid, sdkAlive_, revenue(AdType::Banner));
    sdkSubscriptions_ +=
        ListenWhileAlive(sdk_->MRec.OnAdRevenuePaid, sdkAlive_, revenue(AdType::MRec));
}

void MAXAdInit::RaiseRevenue(AdType type, const platform::AdInfo& info) {
    if (AdCallBacks::OnAdRevenuePaid().Empty())
        return;
    AdRevenuePaid paid;
    paid.Type = type;
    paid.AdPlatform = "AppLovin";
    paid.AdSource = info.NetworkName;
    paid.AdUnitName = info.AdUnitIdentifier;
    paid.AdPlacement = info.Placement;
    paid.AdFormat = info.AdFormat;
    paid.Currency = "USD";
    paid.Value = info.Revenue;
    AdCallBacks::OnAdRevenuePaid().Emit(paid);
}

void MAXAdInit::ShowInterstitial_() {
    if (auto* sdk = Sdk())
        sdk->ShowInterstitial(_adUnitSettngs.INTER());
}

void MAXAdInit::ShowRewarded_(const std::string& rewardName, int rewardCount) {
    _rewardName = rewardName;
    _rewardCount = rewardCount;
    if (auto* sdk = Sdk())
        sdk->ShowRewardedAd(_adUnitSettngs.REWARDED());
}

void MAXAdInit::ShowBanner_() {
    if (auto* sdk = Sdk(); sdk && !_adUnitSettngs.BANNER().empty())
        sdk->ShowBanner(_adUnitSettngs.BANNER());
}

void MAXAdInit::HideBanner() {
    if (auto* sdk = Sdk(); sdk && !_adUnitSettngs.BANNER().empty())
        sdk->HideBanner(_adUnitSettngs.BANNER());
}

}  // namespace qb
