/*
 * Connects the attribution link for the registered instance. Start waits for the ad SDK if it is
 * not ready yet, while a resume connects directly.
 */
#include "analytics/TenjinManager.h"

#include "analytics/AttributionLink.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "platform/PlatformServices.h"

namespace qb {

void TenjinManager::SendCustomEvent(const std::string& name) {
    AttributionLink::SendCustomEvent(name);
}

void TenjinManager::Start() {
    // A second component that is not the registered instance stops here, so it neither outlives
    // its scene nor connects again.
    if (!IsInstance())
        return;
    engine::Engine::Current().DontDestroyOnLoad(&Object());
    ConnectWhenSdkReady();
}

void TenjinManager::OnApplicationPause(bool paused) {
    if (!paused && IsInstance())
        AttributionLink::Connect();
}

void TenjinManager::ConnectWhenSdkReady() {
    // Without platform services there is no SDK signal to wait for, so attribution connects now
    // instead of staying off until a resume.
    if (!platform::PlatformServices::HasCurrent()) {
        engine::Log::Error("TenjinManager: no platform services; connecting without the ad SDK");
        AttributionLink::Connect();
        return;
    }
    auto& sdk = platform::PlatformServices::Current().Ads();
    if (sdk.IsInitialized()) {
        AttributionLink::Connect();
        return;
    }
    // The SDK announces its initialisation once; the handler stays with the SDK and checks
    // that this component is still there.
    sdk.OnSdkInitialized.Connect(
        engine::WhileAlive(this, [](TenjinManager&) { AttributionLink::Connect(); }));
}

}  // namespace qb
