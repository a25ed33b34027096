#pragma once

#include <string>

#include "engine/RoutineScheduler.h"
#include "engine/Signal.h"
#include "platform/AdSdkOptions.h"

namespace platform {

// Stand-in for the ad mediation SDK. Initialisation completes after a short delay of engine
// time and is announced on the main thread.
class AdMediationSdk {
public:
    explicit AdMediationSdk(AdSdkOptions options = {});

    const AdSdkOptions& Options() const { return options_; }
    AdSdkOptions& MutableOptions() { return options_; }

    // Starts initialisation with the SDK key (a setting; never logged). A second call does
    // nothing. An empty key still initialises: the stand-in serves placeholder ads.
    void Initialize(const std::string& sdkKey);
    bool IsInitialized() const { return initialized_; }
    bool InitializationStarted() const { return started_; }
    // Raised once, when initialisation completes.
    engine::Signal<> OnSdkInitialized;

private:
    AdSdkOptions options_;
    bool started_ = false;
    bool initialized_ = false;
    engine::RoutineHandle pending_;
};

}  // namespace platform
