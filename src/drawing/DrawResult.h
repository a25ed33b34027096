#pragma once

#include <string>

namespace qb {

// The measurement of one finished stroke, in reference-canvas pixels.
struct DrawResult {
    int TotalCount = 0;    // samples recorded (at least 1)
    int CorrectCount = 0;  // input events over the answer area (may exceed TotalCount)
    float Distance = 0.0f;
    float RectWidth = 0.0f;
    float RectHeight = 0.0f;

    float CorrectRate() const {
        return TotalCount == 0 ? 0.0f
                               : static_cast<float>(CorrectCount) / static_cast<float>(TotalCount);
    }
    bool operator==(const DrawResult&) const = default;
};

// "DrawResult instance: { TotalCount: 2, CorrectCount: 1, Distance: 0, … }", numbers in their
// shortest round-trip form.
std::string DrawResultToString(const DrawResult& result);

}  // namespace qb
