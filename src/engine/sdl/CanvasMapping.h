#pragma once

#include <SDL2/SDL_rect.h>

#include <cmath>

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

// Reference-canvas pixels -> output pixels: a uniform scale plus the letterbox offset.
// Headless output is the reference canvas itself (scale 1, no offset).
struct CanvasMapping {
    float scale = 1.0f;
    Vec2 offset{0, 0};

    Vec2 ToPixels(Vec2 p) const { return offset + p * scale; }
    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - offset) / scale; }
    Rect ToPixels(const Rect& r) const {
        Vec2 p = ToPixels(r.Min());
        return {p.x, p.y, r.w * scale, r.h * scale};
    }
    // Pixel rectangle snapped outwards to whole pixels.
    static SDL_Rect Snap(const Rect& r) {
        int x0 = static_cast<int>(std::floor(r.x));
        int y0 = static_cast<int>(std::floor(r.y));
        int x1 = static_cast<int>(std::ceil(r.x + r.w));
        int y1 = static_cast<int>(std::ceil(r.y + r.h));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // Letterboxed fit of a canvas of `canvas` size into an output of `output` pixels.
    static CanvasMapping Fit(Vec2 canvas, Vec2 output) {
        CanvasMapping m;
        m.scale = std::fmin(output.x / canvas.x, output.y / canvas.y);
        if (!(m.scale > 0.0f))
            m.scale = 1.0f;
        m.offset = {std::floor((output.x - canvas.x * m.scale) * 0.5f),
                    std::floor((output.y - canvas.y * m.scale) * 0.5f)};
        return m;
    }
};

}  // namespace engine
