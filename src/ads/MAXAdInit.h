#pragma once

#include <memory>
#include <string>

#include "ads/AdInitBase.h"
#include "ads/AdUnitSettings.h"
#include "analytics/AdType.h"
#include "engine/Handle.h"
#include "engine/observable/SubscriptionBag.h"

namespace platform {
class AdMediationSdk;
class Settings;
struct AdInfo;
}  // namespace platform

namespace qb {

// The merge ad service over the mediation SDK. It forwards every SDK event of a format to the
// callback hub (AdCallBacks) and loads its units again after them; the first loads are the
// drawing-mode facade's. Each paid impression becomes an AdRevenuePaid record on the hub.
//
// Creating it (Create) registers the hub's analytics view (AdEventSource) with the locator, so
// listeners that start before the service is initialised still hear every ad; a service made
// otherwise registers the view when it initialises.
class MAXAdInit : public AdInitBase {
public:
    explicit MAXAdInit(AdUnitSettings settings = {});
    static std::shared_ptr<MAXAdInit> Create(const platform::Settings& settings);
    // Once per service; later calls do nothing, so listeners keep the view they bound to.
    void RegisterEventSource();

    bool IsInitialized() const override { return _isInitialized; }
    bool IsInterstitialReady() const override;
    bool IsRewardedReady() const override;
    void HideBanner() override;

    // The latest rewarded request, as the hub's rewarded callbacks report it.
    const std::string& RewardName() const { return _rewardName; }
    int RewardCount() const { return _rewardCount; }

protected:
    void Initialize_() override;
    void ShowInterstitial_() override;
    void ShowRewarded_(const std::string& rewardName, int rewardCount) override;
    void ShowBanner_() override;

private:
    platform::AdMediationSdk* Sdk() const;
    void MarkInitialized();
    void ForwardInterstitial();
    void ForwardRewarded();
    void ForwardBanner();
    void ForwardRevenue();
    void ReloadInterstitial();
    void ReloadRewarded();
    void RaiseRevenue(AdType type, const platform::AdInfo& info);

    AdUnitSettings _adUnitSettngs;
    bool _isInitialized = false;
    bool eventSourceRegistered_ = false;
    std::string _rewardName;
    int _rewardCount = 0;
    engine::Handle<platform::AdMediationSdk> sdk_;
    engine::SubscriptionBag sdkSubscriptions_;
};

}  // namespace qb
