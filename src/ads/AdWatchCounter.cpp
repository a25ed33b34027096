/*
 * Listens on the callback hub from Start until OnDestroy and adds one to the watch model for each
 * event. The model is looked up anew at each event, not kept.
 */
#include "ads/AdWatchCounter.h"

#include "ads/AdCallBacks.h"
#include "ads/ModelAdWatchData.h"
#include "analytics/Listen.h"
#include "core/ED.h"
#include "core/Models.h"

namespace qb {

void AdWatchCounter::Start() {
    // A lookup failure inside an ad callback would cut off every callback after it.
    if (!Models::HasModel<ModelAdWatchData>()) {
        ED::LogError("AdWatchCounter: ModelAdWatchData is not registered; ads are not counted");
        return;
    }
    subscriptions_ += Listen(AdCallBacks::Interstitial::OnClosed(),
                             [] { Models::GetModel<ModelAdWatchData>().AddInterstitialCount(1); });
    // Counted when the reward is granted, not when the ad closes. The granted amount is ignored: a
    // reward of 50 still adds 1 under its name.
    subscriptions_ +=
        Listen(AdCallBacks::Rewarded::OnReceivedReward(), [](const std::string& name, int) {
            Models::GetModel<ModelAdWatchData>().AddRewardCount(name, 1);
        });
}

void AdWatchCounter::OnDestroy() {
    subscriptions_.Clear();
}

}  // namespace qb
