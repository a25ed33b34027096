#include "platform/PlatformServices.h"

#include <stdexcept>

namespace platform {
namespace {
PlatformServices* g_current = nullptr;
}

PlatformServices::PlatformServices(engine::MainThreadDispatcher& mainThread,
                                   const std::filesystem::path& dataDir, AdSdkOptions adOptions)
    : remoteConfig_(std::make_unique<RemoteConfigService>(mainThread)),
      push_(std::make_unique<PushMessagingService>()),
      analytics_(std::make_unique<AnalyticsService>(
          "firebase", dataDir.empty() ? std::filesystem::path() : dataDir / "analytics")),
      ads_(std::make_unique<AdMediationSdk>(adOptions)) {
    if (g_current)
        throw std::logic_error("only one PlatformServices may be installed");
    g_current = this;
}

PlatformServices::~PlatformServices() {
    remoteConfig_->WaitForWorkers();
    g_current = nullptr;
}

PlatformServices& PlatformServices::Current() {
    if (!g_current)
        throw std::logic_error("no PlatformServices installed");
    return *g_current;
}

bool PlatformServices::HasCurrent() {
    return g_current != nullptr;
}

}  // namespace platform
