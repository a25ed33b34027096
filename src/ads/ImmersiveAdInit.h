#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/observable/SubscriptionBag.h"
#include "platform/ImmersiveAdSdk.h"
#include "platform/ImmersiveDisplayAd.h"

namespace qb {

// Sets up the second ad SDK (immersive display ads inside the scene): hands it the test device
// from the settings and shows the objects of `_showOnAdImpression` once a display ad loaded.
class ImmersiveAdInit : public engine::Component {
public:
    // A test device id is 32 hexadecimal characters; anything else is refused (logged, never
    // echoed) and no test device is configured.
    static bool IsValidTestDeviceId(const std::string& id);

    // `sdk`: the SDK to configure; the platform's one when null (a given one must outlive this
    // component). Both are needed when it is created, which is when it configures the SDK.
    explicit ImmersiveAdInit(std::string testDeviceId = {}, platform::ImmersiveAdSdk* sdk = nullptr)
        : testDeviceId_(std::move(testDeviceId)), sdk_(sdk) {}

    void AddShowOnAdImpression(engine::GameObject* object);

    void OnAdLoaded(const platform::ImmersiveDisplayAd& displayAd);
    void OnAdFailedToLoad(const std::string& error);
    void OnAdImpression();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string testDeviceId_;
    std::vector<engine::ObjectHandle> _showOnAdImpression;
    engine::Handle<platform::ImmersiveAdSdk> sdk_;
    engine::SubscriptionBag sdkSubscriptions_;
};

}  // namespace qb
