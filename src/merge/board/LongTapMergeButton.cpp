/*
 * Shortens the base repeat interval by the automation power: 0.5 at power 40 gives 0.3, and from
 * 100 up the floor holds.
 */
#include "merge/board/LongTapMergeButton.h"

#include <algorithm>

namespace qb {

float LongTapMergeButton::IntervalTime() const {
    const float power = automationPower ? automationPower() : 0.0f;
    const float base = LongTapButton::IntervalTime();
    return std::max(kShortestInterval, base * (100.0f - power) / 100.0f);
}

}  // namespace qb
