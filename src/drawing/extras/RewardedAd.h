#pragma once

#include <functional>

namespace qb {

// How the extras ask for a rewarded ad: `request(onResult)` shows one and later calls
// onResult(true) once the reward was granted, or onResult(false) when none could be shown.
// The default goes through the drawing mode's RewardIntegrator; tests and tools may pass their
// own.
struct RewardedAd {
    using Callback = std::function<void(bool success)>;
    using Request = std::function<void(Callback)>;

    // Through RewardIntegrator; without one, a logged failure at once.
    static void ShowThroughIntegrator(Callback onResult);
    // `request` when set, else the integrator.
    static void Show(const Request& request, Callback onResult);
};

}  // namespace qb
