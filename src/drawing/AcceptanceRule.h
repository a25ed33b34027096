#pragma once

#include "drawing/DrawResult.h"
#include "drawing/RangeFloat.h"

namespace qb {

// Whether a stroke solves a stage: enough of it over the answer area, and its length, width and
// height inside the stage's inclusive ranges, tested in that order.
class AcceptanceRule {
public:
    static constexpr float kDefaultCorrectRateBorder = 0.8f;

    enum class Verdict { Accepted, CorrectRate, Distance, Width, Height };

    static Verdict Check(const DrawResult& result, float correctRateBorder,
                         const RangeFloat& distance, const RangeFloat& width,
                         const RangeFloat& height);
    static bool IsSuccess(const DrawResult& result, float correctRateBorder,
                          const RangeFloat& distance, const RangeFloat& width,
                          const RangeFloat& height) {
        return Check(result, correctRateBorder, distance, width, height) == Verdict::Accepted;
    }
    static const char* Name(Verdict verdict);
};

}  // namespace qb
