#pragma once

namespace platform {
class Settings;
}

namespace qb {

// Registers the ad layer's start-up objects as templates by name, so the authored start-up
// list can create them: "MaxManager", "NoAdState", "RewardIntegrator", "InterstitialTimer",
// "AdWatchCounter", "NoAdSafeAreaController", "GoogleMobileAdsConcent", "ImmersiveAdInit" and
// "GDPRManager". Unit ids, the SDK key, the test device, the no-ads right and the notice's
// links come from `settings` (copied).
void RegisterAdPrefabs(const platform::Settings& settings);

}  // namespace qb
