#include "ads/ImmersiveAdInit.h"

#include <cctype>

#include "core/ED.h"
#include "engine/GameObject.h"
#include "platform/AdMediationSdk.h"
#include "platform/PlatformServices.h"

namespace qb {

bool ImmersiveAdInit::IsValidTestDeviceId(const std::string& id) {
    if (id.size() != 32)
        return false;
    for (unsigned char c : id)
        if (!std::isxdigit(c))
            return false;
    return true;
}

void ImmersiveAdInit::AddShowOnAdImpression(engine::GameObject* object) {
    if (object)
        _showOnAdImpression.emplace_back(object);
}

void ImmersiveAdInit::Awake() {
    if (!sdk_) {
        if (!platform::PlatformServices::HasCurrent()) {
            ED::LogError("ImmersiveAdInit: no platform services; immersive ads stay off");
            return;
        }
        platform::AdMediationSdk& ads = platform::PlatformServices::Current().Ads();
        sdk_ = &ads.Immersive();
        sdkAlive_ = ads.Alive();
        sdkFromPlatform_ = true;
    }
    platform::ImmersiveRequestConfiguration configuration;
    if (IsValidTestDeviceId(testDeviceId_))
        configuration.TestDeviceIds.push_back(testDeviceId_);
    else if (!testDeviceId_.empty())
        ED::LogError(
            "ImmersiveAdInit: the test device id setting is not 32 hexadecimal "
            "characters; no test device is configured");
    loadedId_ = sdk_->OnDisplayAdLoaded.Connect(
        [this](const platform::ImmersiveDisplayAd& ad) { OnAdLoaded(ad); });
    failedId_ = sdk_->OnDisplayAdFailedToLoad.Connect(
        [this](const std::string& e) { OnAdFailedToLoad(e); });
    impressionId_ = sdk_->OnAdImpression.Connect([this] { OnAdImpression(); });
    sdk_->SetRequestConfiguration(std::move(configuration));
}

void ImmersiveAdInit::OnDestroy() {
    const bool sdkLive = sdk_ && (!sdkFromPlatform_ || !sdkAlive_.expired());
    if (!sdkLive)
        return;
    sdk_->OnDisplayAdLoaded.Disconnect(loadedId_);
    sdk_->OnDisplayAdFailedToLoad.Disconnect(failedId_);
    sdk_->OnAdImpression.Disconnect(impressionId_);
}

void ImmersiveAdInit::OnAdLoaded(const platform::ImmersiveDisplayAd&) {
    for (const engine::ObjectWatch& watch : _showOnAdImpression)
        if (engine::GameObject* object = watch.Get())
            object->SetActive(true);
    ED::Log("Immersive in-game display ad loaded.");
}

void ImmersiveAdInit::OnAdFailedToLoad(const std::string& error) {
    ED::Log("Immersive in-game display ad failed to load: " + error);
}

void ImmersiveAdInit::OnAdImpression() {
    ED::Log("Immersive in-game display ad impression.");
}

}  // namespace qb
