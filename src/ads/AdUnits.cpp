/*
 * Holds the unit ids and maps rewarded ones between index and id. For rewards {"a", "", "c"},
 * Rewarded(1) and Rewarded(3) are both empty and IndexOfRewarded("c") is 2.
 */
#include "ads/AdUnits.h"

#include "platform/Settings.h"

namespace qb {

AdUnits::AdUnits(std::string interstitial, std::vector<std::string> rewards, std::string banner)
    : _interstitial(std::move(interstitial)),
      _rewards(std::move(rewards)),
      _banner(std::move(banner)) {}

AdUnits AdUnits::FromSettings(const platform::Settings& settings) {
    return AdUnits(settings.InterstitialAdUnitId(), settings.RewardedAdUnitIds(),
                   settings.BannerAdUnitId());
}

bool AdUnits::HasRewared(int index) const {
    // The range is tested before the element is read; a negative index must be rejected before the
    // unsigned cast.
    return index >= 0 && static_cast<std::size_t>(index) < _rewards.size() &&
           !_rewards[static_cast<std::size_t>(index)].empty();
}

std::string AdUnits::Rewarded(int index) const {
    return HasRewared(index) ? _rewards[static_cast<std::size_t>(index)] : std::string();
}

int AdUnits::IndexOfRewarded(const std::string& adUnitId) const {
    // Without this an empty id would match an unused, empty slot.
    if (adUnitId.empty())
        return -1;
    for (std::size_t i = 0; i < _rewards.size(); ++i)
        if (_rewards[i] == adUnitId)
            return static_cast<int>(i);
    return -1;
}

}  // namespace qb
