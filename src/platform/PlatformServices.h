#pragma once

#include <filesystem>
#include <memory>

#include "platform/AdMediationSdk.h"
#include "platform/AnalyticsService.h"
#include "platform/PushMessagingService.h"
#include "platform/RemoteConfigService.h"

namespace engine {
class MainThreadDispatcher;
}

namespace platform {

// The outside services of the device, as one set. The application installs one set at start;
// tests install their own. The game reaches them through Current().
class PlatformServices {
public:
    // `dataDir` empty: analytics stay in memory.
    PlatformServices(engine::MainThreadDispatcher& mainThread, const std::filesystem::path& dataDir,
                     AdSdkOptions adOptions = {});
    ~PlatformServices();

    static PlatformServices& Current();
    static bool HasCurrent();

    RemoteConfigService& RemoteConfig() { return *remoteConfig_; }
    PushMessagingService& Push() { return *push_; }
    AnalyticsService& Analytics() { return *analytics_; }
    AdMediationSdk& Ads() { return *ads_; }

private:
    std::unique_ptr<RemoteConfigService> remoteConfig_;
    std::unique_ptr<PushMessagingService> push_;
    std::unique_ptr<AnalyticsService> analytics_;
    std::unique_ptr<AdMediationSdk> ads_;
};

}  // namespace platform
