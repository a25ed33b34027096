#pragma once

#include "config/InterstitialTimeDataList.h"
#include "core/SingletonComponent.h"

namespace qb {

// Paces drawing-mode interstitials by engine time since the interval started, with a minimum
// that depends on the level ("InterstitialIntervalList").
class InterstitialTimer : public SingletonComponent<InterstitialTimer> {
public:
    // Restarts the interval now (a stage scene starting, an interstitial attempt).
    void StartTimer();
    // Whether more seconds than the level's minimum passed: the last entry of the list whose
    // level is at or below `level` gives the minimum (0 when none).
    bool CanShow_(int level) const;
    // Whether more than "InterstitialInterval" seconds passed.
    bool CanShow() const;
    // The minimum the list gives for `level`.
    static int DurationFor(const InterstitialTimeDataList& list, int level);

    float startedTime = 0.0f;

private:
    static float Now();
};

}  // namespace qb
