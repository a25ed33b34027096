#pragma once

#include <string>

namespace platform {

// How the ad mediation stand-in behaves, from `--ads key=value,...`:
//   init_delay=SECONDS   time until the SDK reports it is initialised (default 0.5)
//   init=never           the SDK never reports (to exercise the loading-scene timeout)
//   fill=0|1             whether loads succeed (default 1)
//   latency=SECONDS      load time of an ad (default 0.5)
//   show_seconds=SECONDS how long a placeholder ad stays up before it closes itself (default 3)
// Unknown keys and bad values are logged and ignored.
struct AdSdkOptions {
    float initDelaySeconds = 0.5f;
    bool initNever = false;
    bool fill = true;
    float latencySeconds = 0.5f;
    float showSeconds = 3.0f;

    static AdSdkOptions Parse(const std::string& text);
};

}  // namespace platform
