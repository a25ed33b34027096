#pragma once

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/RoutineScheduler.h"
#include "engine/Signal.h"
#include "platform/ImmersiveDisplayAd.h"
#include "platform/ImmersiveRequestConfiguration.h"

namespace platform {

// Stand-in for the second ad SDK, which places display ads inside the game's scene. It serves
// once it has a request configuration: after the load latency a display ad loads (or fails
// when there is no fill), and an impression follows a moment later. Events arrive on the main
// thread (engine routines).
class ImmersiveAdSdk : public engine::Trackable {
public:
    static constexpr float kImpressionDelaySeconds = 1.0f;

    ImmersiveAdSdk(bool fill, float latencySeconds);
    ~ImmersiveAdSdk();
    ImmersiveAdSdk(const ImmersiveAdSdk&) = delete;
    ImmersiveAdSdk& operator=(const ImmersiveAdSdk&) = delete;

    // The first configuration starts serving; later ones only replace it.
    void SetRequestConfiguration(ImmersiveRequestConfiguration configuration);
    const ImmersiveRequestConfiguration& RequestConfiguration() const { return configuration_; }
    bool IsConfigured() const { return configured_; }

    // Requests one more display ad (the driver, tests). Ignored before a configuration.
    void LoadDisplayAd();

    void SetFill(bool fill) { fill_ = fill; }
    bool Fill() const { return fill_; }
    int LoadedCount() const { return loaded_; }

    engine::Signal<const ImmersiveDisplayAd&> OnDisplayAdLoaded;
    engine::Signal<const std::string&> OnDisplayAdFailedToLoad;
    engine::Signal<> OnAdImpression;

private:
    void FinishLoad();

    bool fill_;
    float latencySeconds_;
    bool configured_ = false;
    int loaded_ = 0;
    ImmersiveRequestConfiguration configuration_;
    engine::RoutineHandle pending_;
    engine::RoutineHandle impression_;
};

}  // namespace platform
