#pragma once

#include <string>

#include "core/SingletonComponent.h"

namespace qb {

// The drawing mode's direct events to the second analytics service. Lives for the whole run.
class GameAnalyticsEventSender : public SingletonComponent<GameAnalyticsEventSender> {
public:
    // The interstitial length reported with each shown interstitial, in seconds.
    static constexpr long kInterstitialDurationSeconds = 30;

    // Progression complete for the level and for the stage id.
    void PostLevelEnd(int level, const std::string& stageName, int stageId);
    void PostEventOnINSTShownIfNeed(int times);
    void PostEventOnRating(int star, int level);

protected:
    void SingletonAwake() override;
};

}  // namespace qb
