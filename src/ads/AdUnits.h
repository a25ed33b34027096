#pragma once

#include <string>
#include <vector>

namespace platform {
class Settings;
}

namespace qb {

// The ad unit ids of one platform: one interstitial, any number of rewarded units addressed by
// index, one banner. An empty id means the format is not used.
class AdUnits {
public:
    AdUnits() = default;
    AdUnits(std::string interstitial, std::vector<std::string> rewards, std::string banner);
    // The ids of the settings (they never live in code).
    static AdUnits FromSettings(const platform::Settings& settings);

    const std::string& Interstitial() const { return _interstitial; }
    const std::vector<std::string>& Rewards() const { return _rewards; }
    const std::string& Banner() const { return _banner; }

    bool HasInterstitial() const { return !_interstitial.empty(); }
    bool HasBanner() const { return !_banner.empty(); }
    bool HasRewared(int index) const;
    // The id at `index`, or empty when HasRewared(index) is false.
    std::string Rewarded(int index) const;
    // Position of `adUnitId` in Rewards(), or -1.
    int IndexOfRewarded(const std::string& adUnitId) const;

private:
    std::string _interstitial;
    std::vector<std::string> _rewards;
    std::string _banner;
};

}  // namespace qb
