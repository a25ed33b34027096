#pragma once

#include <string>

namespace platform {
class Settings;
}

namespace qb {

// The merge ad service's unit ids, one per format and platform; the Android ones are used.
// They come from the settings, never from code.
class AdUnitSettings {
public:
    AdUnitSettings() = default;
    // The interstitial and banner units of the settings and their first rewarded unit.
    static AdUnitSettings FromSettings(const platform::Settings& settings);

    const std::string& INTER() const { return _interAnd; }
    const std::string& REWARDED() const { return _rewardedAnd; }
    const std::string& BANNER() const { return _bannerAnd; }

    std::string _interAnd;
    std::string _rewardedAnd;
    std::string _bannerAnd;
    std::string _interIOS;
    std::string _rewardedIOS;
    std::string _bannerIOS;
};

}  // namespace qb
