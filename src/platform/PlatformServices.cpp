/*
 * Builds the four services as one set and publishes it through a pointer in the current
 * engine::RunContext. The constructor fills that slot and the destructor empties it, so Current
 * works only between the two and throws otherwise.
 */
#include "platform/PlatformServices.h"

#include "engine/RunContext.h"

#include <stdexcept>

namespace platform {
namespace {
PlatformServices*& CurrentServices() {
    struct Slot {
        PlatformServices* value = nullptr;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}
}  // namespace

PlatformServices::PlatformServices(engine::MainThreadDispatcher& mainThread,
                                   const std::filesystem::path& dataDir, AdSdkOptions adOptions)
    : remoteConfig_(std::make_unique<RemoteConfigService>(mainThread)),
      push_(std::make_unique<PushMessagingService>()),
      analytics_(std::make_unique<AnalyticsService>(
          "firebase", dataDir.empty() ? std::filesystem::path() : dataDir / "analytics")),
      ads_(std::make_unique<AdMediationSdk>(adOptions)) {
    // On this throw the destructor does not run, so the set installed earlier stays current; only
    // the members just built are released.
    if (CurrentServices())
        throw std::logic_error("only one PlatformServices may be installed");
    CurrentServices() = this;
}

PlatformServices::~PlatformServices() {
    // Comes first, while the services still exist and Current still finds them; members are
    // destroyed only after this body ends.
    remoteConfig_->WaitForWorkers();
    CurrentServices() = nullptr;
}

PlatformServices& PlatformServices::Current() {
    if (!CurrentServices())
        throw std::logic_error("no PlatformServices installed");
    return *CurrentServices();
}

bool PlatformServices::HasCurrent() {
    return CurrentServices() != nullptr;
}

}  // namespace platform
