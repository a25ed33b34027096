#pragma once

#include <string>

namespace platform {

// How the ad SDK stand-ins behave, from `--ads key=value,...`:
//   init_delay=SECONDS     time until the SDK reports it is initialised (default 0.5)
//   init=never|normal      never: the SDK never reports (to exercise the loading-scene timeout)
//   fill=0|1               whether loads succeed (default 1)
//   latency=SECONDS        load time of an ad (default 0.5)
//   show_seconds=SECONDS   how long a placeholder ad stays up before it closes itself (default 3)
//   fail_loads=N           the next N load requests fail, whatever the fill (default 0)
//   fail_shows=N           the next N ready ads fail to display (default 0)
//   skip_reward=N          the next N rewarded ads close before their reward (default 0)
//   banner_refresh=SECONDS time between banner reloads while a banner exists (default 30)
//   network=NAME           network name in the ad info of every served ad (default Placeholder)
//   immersive_fill=0|1     whether the immersive display-ad SDK serves an ad (default 1)
//   consent=not_required|required|fail
//                          what the consent SDK answers to an information update (default
//                          not_required)
// Unknown keys and bad values are logged and ignored: the default stays.
struct AdSdkOptions {
    enum class Consent { NotRequired, Required, Fail };

    float initDelaySeconds = 0.5f;
    bool initNever = false;
    bool fill = true;
    float latencySeconds = 0.5f;
    float showSeconds = 3.0f;
    int failLoads = 0;
    int failShows = 0;
    int skipRewards = 0;
    float bannerRefreshSeconds = 30.0f;
    std::string networkName = "Placeholder";
    bool immersiveFill = true;
    Consent consent = Consent::NotRequired;

    static AdSdkOptions Parse(const std::string& text);
};

}  // namespace platform
