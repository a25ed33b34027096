/*
 * Holds a plain value rectangle whose far edges are computed from corner and size, with y growing
 * downwards.
 */
#pragma once

#include "engine/Vec2.h"

namespace engine {

// An axis-aligned rectangle: top-left corner plus size, in reference-canvas pixels.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + w, y + h}; }
    // Strict comparisons: {0, 0, 10, 10} and {10, 0, 10, 10} only touch, so they do not overlap,
    // though Contains accepts (10, 5) for both.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
