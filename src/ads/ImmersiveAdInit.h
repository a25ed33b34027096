#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/ui/ObjectWatch.h"
#include "platform/ImmersiveDisplayAd.h"

namespace platform {
class ImmersiveAdSdk;
}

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
    std::vector<engine::ObjectWatch> _showOnAdImpression;
    platform::ImmersiveAdSdk* sdk_ = nullptr;
    std::weak_ptr<void> sdkAlive_;
    bool sdkFromPlatform_ = false;
    engine::Signal<const platform::ImmersiveDisplayAd&>::Id loadedId_ = 0;
    engine::Signal<const std::string&>::Id failedId_ = 0;
    engine::Signal<>::Id impressionId_ = 0;
};

}  // namespace qb
