/*
 * Judges a measured stroke against a stage's limits and puts the verdict into words.
 */
#include "drawing/AcceptanceRule.h"

namespace qb {

// Stops at the first failed test, so a stroke with several faults reports just the earliest: 7 of
// 10 samples against a border of 0.8 is CorrectRate, whatever its size. The negated comparison
// also turns down a NaN border.
AcceptanceRule::Verdict AcceptanceRule::Check(const DrawResult& result, float correctRateBorder,
                                              const RangeFloat& distance, const RangeFloat& width,
                                              const RangeFloat& height) {
    // A result without samples cannot come from the drawer; treat it as off the answer area
    // rather than dividing by zero.
    if (result.TotalCount <= 0 || !(result.CorrectRate() >= correctRateBorder))
        return Verdict::CorrectRate;
    if (!distance.IsInner(result.Distance))
        return Verdict::Distance;
    if (!width.IsInner(result.RectWidth))
        return Verdict::Width;
    if (!height.IsInner(result.RectHeight))
        return Verdict::Height;
    return Verdict::Accepted;
}

const char* AcceptanceRule::Name(Verdict verdict) {
    switch (verdict) {
        case Verdict::Accepted:
            return "accepted";
        case Verdict::CorrectRate:
            return "too little over the answer area";
        case Verdict::Distance:
            return "length out of range";
        case Verdict::Width:
            return "width out of range";
        case Verdict::Height:
            return "height out of range";
    }
    // Reached only by a value that matches no enumerator, since each case above returns.
    return "?";
}

}  // namespace qb
