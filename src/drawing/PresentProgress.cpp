/*
 * Turns a level number into a position and a cycle length for ProgressScale, which does the
 * drawing. The position and length are kept between the "before" and "complete" calls, so the
 * former must come first.
 */
#include "drawing/PresentProgress.h"

#include <algorithm>

#include "drawing/StageRemoteValues.h"

namespace qb {

int PresentProgress::CycleLength() {
    // The store refuses values below 1; a bad value reaching here must still not divide by 0.
    return std::max(1, StageRemoteValues::SkinProgressCount());
}

int PresentProgress::GetIndexFromLevel(int level, int progressCnt) {
    // With progressCnt 5, levels 1 to 3 give 0 to 2, levels 4 to 8 give 0 to 4, and level 9 starts
    // again at 0.
    level = std::max(level, 1);
    progressCnt = std::max(progressCnt, 1);
    return level <= firstPartCount ? (level - 1) % firstPartCount
                                   : (level - firstPartCount - 1) % progressCnt;
}

bool PresentProgress::IsPresentPhase(int level, int progressCnt) {
    level = std::max(level, 1);
    progressCnt = std::max(progressCnt, 1);
    if (level <= firstPartCount)
        return level == firstPartCount;
    return (level - firstPartCount - 1) % progressCnt == progressCnt - 1;
}

bool PresentProgress::IsPresentPhase(int level) const {
    return IsPresentPhase(level, CycleLength());
}

void PresentProgress::SetCurrentPhaseFromLevelBefore(int level) {
    const int cycle = CycleLength();
    currentIndex = GetIndexFromLevel(level, cycle);
    chosenCount_ = level > firstPartCount ? cycle : firstPartCount;
    ProgressScale::SetCurrentPhaseFromLevelBefore(currentIndex, chosenCount_);
}

void PresentProgress::SetCurrentPhaseComplete() {
    // Uses the stored length, so a remote value that changed during the stage cannot resize the
    // row here.
    ProgressScale::SetCurrentPhaseComplete(currentIndex, chosenCount_);
}

}  // namespace qb
