/*
 * Plays an ad load as two delayed steps: LoadDisplayAd waits out the latency, then FinishLoad
 * emits a failure, or an ad and later its impression. Both waits are engine routines bound to this
 * object's lifetime and cancelled on destruction.
 */
#include "platform/ImmersiveAdSdk.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

ImmersiveAdSdk::ImmersiveAdSdk(bool fill, float latencySeconds)
    : fill_(fill), latencySeconds_(latencySeconds) {}

ImmersiveAdSdk::~ImmersiveAdSdk() {
    pending_.Cancel();
    impression_.Cancel();
}

void ImmersiveAdSdk::SetRequestConfiguration(ImmersiveRequestConfiguration configuration) {
    configuration_ = std::move(configuration);
    engine::Log::Info("immersive ads: request configuration set (" +
                      std::to_string(configuration_.TestDeviceIds.size()) + " test device(s))");
    if (configured_)
        return;
    // Set before the load, which refuses to start while this is false.
    configured_ = true;
    LoadDisplayAd();
}

void ImmersiveAdSdk::LoadDisplayAd() {
    if (!configured_) {
        engine::Log::Error("immersive ads: a display ad was requested before configuration");
        return;
    }
    // A request made while a load is waiting is dropped, not queued.
    if (pending_.IsRunning())
        return;
    pending_ = engine::Engine::Current().Routines().After(
        latencySeconds_, engine::WhileAlive(this, [](ImmersiveAdSdk& sdk) { sdk.FinishLoad(); }));
}

void ImmersiveAdSdk::FinishLoad() {
    // Read when the wait ends, so SetFill still affects a load already under way.
    if (!fill_) {
        OnDisplayAdFailedToLoad.Emit("No Fill");
        return;
    }
    ++loaded_;
    OnDisplayAdLoaded.Emit(ImmersiveDisplayAd{loaded_, "Placeholder"});
    impression_ = engine::Engine::Current().Routines().After(
        kImpressionDelaySeconds,
        engine::WhileAlive(this, [](ImmersiveAdSdk& sdk) { sdk.OnAdImpression.Emit(); }));
}

}  // namespace platform
