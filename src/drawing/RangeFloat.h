#pragma once

namespace qb {

// An inclusive range of an accepted stroke measurement (length, width or height).
struct RangeFloat {
    float Max = 0.0f;
    float Min = 0.0f;

    bool IsInner(float value) const { return value >= Min && value <= Max; }
};

}  // namespace qb
