#include "platform/AdMediationSdk.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace platform {

AdMediationSdk::AdMediationSdk(AdSdkOptions options) : options_(options) {}

void AdMediationSdk::Initialize(const std::string& sdkKey) {
    if (started_)
        return;
    started_ = true;
    engine::Log::Info(std::string("ad mediation: initialising (") +
                      (sdkKey.empty() ? "no SDK key set" : "SDK key set") + ")");
    if (options_.initNever) {
        engine::Log::Info("ad mediation: configured never to finish initialising");
        return;
    }
    pending_ = engine::Engine::Current().Routines().After(options_.initDelaySeconds, [this] {
        initialized_ = true;
        engine::Log::Info("ad mediation: initialised");
        OnSdkInitialized.Emit();
    });
}

}  // namespace platform
