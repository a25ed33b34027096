#pragma once

#include <string>

#include "engine/Signal.h"
#include "platform/AdError.h"
#include "platform/AdInfo.h"
#include "platform/AdReward.h"

namespace platform {

// The events of one full-screen format (interstitial or rewarded). Every event names the ad
// unit it is about and arrives on the main thread. Rewards are raised for rewarded ads only.
struct FullScreenAdEvents {
    engine::Signal<const std::string&, const AdInfo&> OnAdLoaded;
    engine::Signal<const std::string&, const AdError&> OnAdLoadFailed;
    engine::Signal<const std::string&, const AdInfo&> OnAdDisplayed;
    engine::Signal<const std::string&, const AdError&, const AdInfo&> OnAdDisplayFailed;
    engine::Signal<const std::string&, const AdInfo&> OnAdClicked;
    engine::Signal<const std::string&, const AdInfo&> OnAdHidden;
    engine::Signal<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedReward;
    engine::Signal<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

}  // namespace platform
