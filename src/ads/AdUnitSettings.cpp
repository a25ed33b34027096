/*
 * Fills the Android unit ids from the platform settings and leaves the iOS ones empty.
 */
#include "ads/AdUnitSettings.h"

#include "platform/Settings.h"

namespace qb {

AdUnitSettings AdUnitSettings::FromSettings(const platform::Settings& settings) {
    AdUnitSettings out;
    out._interAnd = settings.InterstitialAdUnitId();
    out._bannerAnd = settings.BannerAdUnitId();
    // Calling front() on an empty list is undefined; without rewarded units the id stays empty.
    if (!settings.RewardedAdUnitIds().empty())
        out._rewardedAnd = settings.RewardedAdUnitIds().front();
    return out;
}

}  // namespace qb
