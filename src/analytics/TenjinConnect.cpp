/*
 * Decides when the attribution link connects, depending on the ad service. Start and each resume
 * go through ConnectWhenAdsReady, which connects at once or leaves one wait in `pending_`.
 */
#include "analytics/TenjinConnect.h"

#include "analytics/AttributionLink.h"
#include "analytics/Listen.h"
#include "core/Locator.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace qb {

void TenjinConnect::SendCustomEvent(const std::string& name) {
    AttributionLink::SendCustomEvent(name);
}

void TenjinConnect::SendCustomEvent(const std::string& name, const std::string& value) {
    AttributionLink::SendCustomEvent(name, value);
}

void TenjinConnect::Start() {
    if (!IsInstance())
        return;
    engine::Engine::Current().DontDestroyOnLoad(&Object());
    if (_isFirstConnect)
        ConnectWhenAdsReady();
}

void TenjinConnect::OnApplicationPause(bool paused) {
    if (!paused && _isFirstConnect && IsInstance())
        ConnectWhenAdsReady();
}

// The waiting handler captures `this`, so the wait must end with the component.
void TenjinConnect::OnDestroy() {
    pending_.Dispose();
}

void TenjinConnect::ConnectWhenAdsReady() {
    // The lookup is repeated until it finds a source, so one registered late is still picked up at
    // a later resume.
    if (!adEvents_)
        adEvents_ = Locator::Resolve<AdEventSource>();
    if (!adEvents_) {
        engine::Log::Info("TenjinConnect: no ad event source; connecting now");
        AttributionLink::Connect();
        return;
    }
    if (adEvents_->IsInitialized()) {
        AttributionLink::Connect();
        return;
    }
    pending_ = Listen(adEvents_->OnSdkInitialized, [this] {
        AttributionLink::Connect();
        pending_.Dispose();
    });
}

}  // namespace qb
