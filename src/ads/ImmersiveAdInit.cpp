/*
 * Configures the in-scene display ad SDK when the component awakes, and switches chosen scene
 * objects on when an ad arrives. Awake settles which SDK to use, subscribes to its events and only
 * then hands over the request configuration; the handlers run from those subscriptions until
 * OnDestroy clears them.
 */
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
    // The loop variable is unsigned because std::isxdigit is undefined for negative values, which
    // a plain char can hold.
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
    // An SDK given to the constructor wins, so platform services are needed only without one.
    if (!sdk_.Get()) {
        if (!platform::PlatformServices::HasCurrent()) {
            ED::LogError("ImmersiveAdInit: no platform services; immersive ads stay off");
            return;
        }
        sdk_ = engine::HandleOf(&platform::PlatformServices::Current().Ads().Immersive());
    }
    platform::ImmersiveAdSdk* sdk = sdk_.Get();
    platform::ImmersiveRequestConfiguration configuration;
    if (IsValidTestDeviceId(testDeviceId_))
        configuration.TestDeviceIds.push_back(testDeviceId_);
    else if (!testDeviceId_.empty())
        ED::LogError(
            "ImmersiveAdInit: the test device id setting is not 32 hexadecimal "
            "characters; no test device is configured");
    // The listeners go in before SetRequestConfiguration, so an event raised from that call
    // onwards already finds them.
    sdkSubscriptions_ += sdk->OnDisplayAdLoaded.Subscribe(
        [this](const platform::ImmersiveDisplayAd& ad) { OnAdLoaded(ad); });
    sdkSubscriptions_ += sdk->OnDisplayAdFailedToLoad.Subscribe(
        [this](const std::string& e) { OnAdFailedToLoad(e); });
    sdkSubscriptions_ += sdk->OnAdImpression.Subscribe([this] { OnAdImpression(); });
    sdk->SetRequestConfiguration(std::move(configuration));
}

void ImmersiveAdInit::OnDestroy() {
    sdkSubscriptions_.Clear();
}

void ImmersiveAdInit::OnAdLoaded(const platform::ImmersiveDisplayAd&) {
    // Handles are resolved again at each load, and one that no longer gives an object is skipped.
    for (const engine::ObjectHandle& watch : _showOnAdImpression)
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
