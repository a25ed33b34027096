#pragma once

#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine::tween_detail {

// Linear blend with the end points pinned: progress 1 gives `b` bit for bit, so a finished
// tween sits exactly on its end value (a + (b - a) * 1 can be off by one ulp).
inline float Interpolate(float a, float b, float k) {
    if (k == 0.0f)
        return a;
    if (k == 1.0f)
        return b;
    return a + (b - a) * k;
}

inline Vec2 Interpolate(Vec2 a, Vec2 b, float k) {
    return {Interpolate(a.x, b.x, k), Interpolate(a.y, b.y, k)};
}

inline Color Interpolate(Color a, Color b, float k) {
    return {Interpolate(a.r, b.r, k), Interpolate(a.g, b.g, k), Interpolate(a.b, b.b, k),
            Interpolate(a.a, b.a, k)};
}

}  // namespace engine::tween_detail
