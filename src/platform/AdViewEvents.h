#pragma once

#include <string>

#include "engine/Signal.h"
#include "platform/AdError.h"
#include "platform/AdInfo.h"

namespace platform {

// The events of an ad drawn inside the game's screen (banner, medium rectangle). Banners load
// by themselves once created and refresh on a cycle; each load raises OnAdLoaded again.
struct AdViewEvents {
    engine::Signal<const std::string&, const AdInfo&> OnAdLoaded;
    engine::Signal<const std::string&, const AdError&> OnAdLoadFailed;
    engine::Signal<const std::string&, const AdInfo&> OnAdClicked;
    engine::Signal<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

}  // namespace platform
