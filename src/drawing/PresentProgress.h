#pragma once

#include "drawing/ProgressScale.h"

namespace qb {

// The present bar of the stage screen: one segment per stage, a present (a new pen skin) at
// the end of each cycle. The first cycle has 3 stages, every later one SkinProgressCount.
class PresentProgress : public ProgressScale {
public:
    static constexpr int firstPartCount = 3;

    int currentIndex = 0;

    // Position of `level` (1-based) within its cycle.
    static int GetIndexFromLevel(int level, int progressCnt);
    // Whether solving `level` completes a cycle and earns a present.
    static bool IsPresentPhase(int level, int progressCnt);
    bool IsPresentPhase(int level) const;

    void SetCurrentPhaseFromLevelBefore(int level);
    void SetCurrentPhaseComplete();

private:
    static int CycleLength();
    int chosenCount_ = firstPartCount;
};

}  // namespace qb
