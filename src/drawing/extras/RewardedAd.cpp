/*
 * Hands a rewarded-ad request to the caller's own function or else to the RewardIntegrator, moving
 * the result callback along.
 */
#include "drawing/extras/RewardedAd.h"

#include "ads/RewardIntegrator.h"
#include "engine/Log.h"

namespace qb {

void RewardedAd::ShowThroughIntegrator(Callback onResult) {
    RewardIntegrator* integrator = RewardIntegrator::Instance();
    if (!integrator) {
        engine::Log::Error("rewarded ad: no RewardIntegrator in the scene; nothing is unlocked");
        // Calling an empty std::function throws, so a missing callback is skipped.
        if (onResult)
            onResult(false);
        return;
    }
    integrator->ShowReward(std::move(onResult));
}

void RewardedAd::Show(const Request& request, Callback onResult) {
    if (request)
        request(std::move(onResult));
    else
        ShowThroughIntegrator(std::move(onResult));
}

}  // namespace qb
