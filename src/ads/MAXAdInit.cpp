/*
 * Bridges the mediation SDK to the static callback hub for the merge ads. Initialize_ takes hold
 * of the platform's SDK, subscribes the forwarders and marks the service initialised, either from
 * the SDK's event or at once. From then on SDK events are emitted again on the hub, and the
 * failure, display and close events of the full-screen formats also request a new load. The show
 * methods pass the configured unit ids to the SDK; a rewarded show first stores the name and count
 * that later callbacks report.
 */
#include "ads/MAXAdInit.h"

#include "ads/AdCallBacks.h"
#include "ads/AdHubEventSource.h"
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
    // The callback holds a handle instead of a raw pointer because the locator shares ownership of
    // the view and may keep it longer than this service lives. When the handle gives nothing, the
    // callback answers false.
    Locator::Register<AdEventSource>(
        std::make_shared<AdHubEventSource>([self = engine::Handle<AdInitBase>(this)] {
            const AdInitBase* service = self.Get();
            return service && service->IsInitialized();
        }));
}

platform::AdMediationSdk* MAXAdInit::Sdk() const {
    return sdk_.Get();
}

bool MAXAdInit::IsInterstitialReady() const {
    auto* sdk = Sdk();
    // An unconfigured (empty) unit id counts as not ready, and the SDK is not asked about it.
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
    // The handle must be set before the lines below, because they and the Forward methods use
    // Sdk() without a null check.
    sdk_ = engine::HandleOf(&platform::PlatformServices::Current().Ads());
    // Subscribing before the IsInitialized check at the end covers both orders: an SDK that
    // finishes later arrives through this event, one that finished earlier through the check.
    // MarkInitialized ignores the second call if both happen.
    sdkSubscriptions_ += Sdk()->OnSdkInitialized.Subscribe([this] { MarkInitialized(); });
    ForwardInterstitial();
    ForwardRewarded();
    ForwardBanner();
    ForwardRevenue();
    // The loading scene waits for the SDK before this service exists, so its one initialised
    // event is usually over: without this the service would never count as initialised.
    if (Sdk()->IsInitialized())
        MarkInitialized();
}

void MAXAdInit::MarkInitialized() {
    if (_isInitialized)
        return;
    // Set before the emit, so a hub listener that asks IsInitialized from its callback gets true.
    _isInitialized = true;
    AdCallBacks::OnSdkInitialized().Emit();
}

void MAXAdInit::ReloadInterstitial() {
    // Does nothing without an SDK or a configured unit, so the event handlers can call it without
    // checks of their own.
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
    auto& ev = Sdk()->Interstitial;
    // The handlers ignore the unit id they receive: an event of any interstitial unit reaches the
    // hub, while a reload names the configured unit.
    sdkSubscriptions_ += ev.OnAdLoaded.Subscribe(
        [](const std::string&, const AdInfo&) { AdCallBacks::Interstitial::OnLoaded().Emit(); });
    sdkSubscriptions_ += ev.OnAdLoadFailed.Subscribe([this](const std::string&, const AdError&) {
        AdCallBacks::Interstitial::OnLoadFailed().Emit();
        ReloadInterstitial();
    });
    sdkSubscriptions_ += ev.OnAdDisplayed.Subscribe([this](const std::string&, const AdInfo&) {
        AdCallBacks::Interstitial::OnOpen().Emit();
        // Requesting the next ad while this one is on screen gives it the viewing time to load;
        // the hidden handler requests again.
        ReloadInterstitial();
    });
    sdkSubscriptions_ +=
        ev.OnAdDisplayFailed.Subscribe([this](const std::string&, const AdError&, const AdInfo&) {
            AdCallBacks::Interstitial::OnOpenFailed().Emit();
            ReloadInterstitial();
        });
    sdkSubscriptions_ += ev.OnAdHidden.Subscribe([this](const std::string&, const AdInfo&) {
        AdCallBacks::Interstitial::OnClosed().Emit();
        ReloadInterstitial();
    });
}

void MAXAdInit::ForwardRewarded() {
    using platform::AdError;
    using platform::AdInfo;
    using platform::AdReward;
    auto& ev = Sdk()->Rewarded;
    sdkSubscriptions_ += ev.OnAdLoaded.Subscribe(
        [](const std::string&, const AdInfo&) { AdCallBacks::Rewarded::OnLoaded().Emit(); });
    sdkSubscriptions_ += ev.OnAdLoadFailed.Subscribe([this](const std::string&, const AdError&) {
        AdCallBacks::Rewarded::OnLoadFailed().Emit();
        ReloadRewarded();
    });
    sdkSubscriptions_ += ev.OnAdDisplayed.Subscribe([this](const std::string&, const AdInfo&) {
        // The name is read when the event fires, not when the handler is subscribed, so the hub
        // gets the one from the latest ShowRewarded_ call.
        AdCallBacks::Rewarded::OnOpen().Emit(_rewardName);
        ReloadRewarded();
    });
    sdkSubscriptions_ +=
        ev.OnAdDisplayFailed.Subscribe([this](const std::string&, const AdError&, const AdInfo&) {
            AdCallBacks::Rewarded::OnOpenFailed().Emit(_rewardName);
            ReloadRewarded();
        });
    sdkSubscriptions_ +=
        ev.OnAdReceivedReward.Subscribe([this](const std::string&, const AdReward&, const AdInfo&) {
            // Requests no load of its own; the display and hidden handlers do that.
            AdCallBacks::Rewarded::OnReceivedReward().Emit(_rewardName, _rewardCount);
        });
    sdkSubscriptions_ += ev.OnAdHidden.Subscribe([this](const std::string&, const AdInfo&) {
        AdCallBacks::Rewarded::OnClosed().Emit(_rewardName);
        ReloadRewarded();
    });
}

void MAXAdInit::ForwardBanner() {
    auto& ev = Sdk()->Banner;
    sdkSubscriptions_ += ev.OnAdLoaded.Subscribe([](const std::string&, const platform::AdInfo&) {
        AdCallBacks::Banner::OnLoaded().Emit();
    });
    sdkSubscriptions_ +=
        ev.OnAdLoadFailed.Subscribe([](const std::string&, const platform::AdError&) {
            AdCallBacks::Banner::OnLoadFailed().Emit();
        });
}

void MAXAdInit::ForwardRevenue() {
    // Builds one handler per format. The type has to be captured by value, since this lambda's
    // parameter is gone by the time an event arrives.
    auto revenue = [this](AdType type) {
        return [this, type](const std::string&, const platform::AdInfo& info) {
            RaiseRevenue(type, info);
        };
    };
    sdkSubscriptions_ +=
        Sdk()->Interstitial.OnAdRevenuePaid.Subscribe(revenue(AdType::Interstitial));
    sdkSubscriptions_ += Sdk()->Rewarded.OnAdRevenuePaid.Subscribe(revenue(AdType::Rewarded));
    sdkSubscriptions_ += Sdk()->Banner.OnAdRevenuePaid.Subscribe(revenue(AdType::Banner));
    sdkSubscriptions_ += Sdk()->MRec.OnAdRevenuePaid.Subscribe(revenue(AdType::MRec));
}

void MAXAdInit::RaiseRevenue(AdType type, const platform::AdInfo& info) {
    // With nobody listening, the record and its string copies are not made.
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
    // Stored before the SDK call because the display, reward and close handlers read them, and an
    // event could arrive while that call is still running. They change even when there is no SDK
    // to show anything.
    _rewardName = rewardName;
    _rewardCount = rewardCount;
    if (auto* sdk = Sdk())
        sdk->ShowRewardedAd(_adUnitSettngs.REWARDED());
}

void MAXAdInit::ShowBanner_() {
    // Only shows: this class does not create a banner. MaxManager creates one, for its own unit
    // id, in InitializeBannerAds_.
    if (auto* sdk = Sdk(); sdk && !_adUnitSettngs.BANNER().empty())
        sdk->ShowBanner(_adUnitSettngs.BANNER());
}

void MAXAdInit::HideBanner() {
    if (auto* sdk = Sdk(); sdk && !_adUnitSettngs.BANNER().empty())
        sdk->HideBanner(_adUnitSettngs.BANNER());
}

}  // namespace qb
