#pragma once

#include "engine/RectTransform.h"
#include "engine/Vec2.h"

namespace qb {

// The view the UI is seen through. Our UI has no separate camera: every canvas is drawn onto the
// reference canvas (1080 x 1920, origin top-left, y down), which the renderer letterboxes into
// the window. So the camera's pixels are reference-canvas pixels, and a viewport point is a
// canvas point divided by that size: (0, 0) the top-left corner, (1, 1) the bottom-right.
struct UiCamera {
    float pixelWidth = engine::RectTransform::kReferenceWidth;
    float pixelHeight = engine::RectTransform::kReferenceHeight;

    engine::Vec2 WorldToViewportPoint(engine::Vec2 canvasPoint) const {
        return {canvasPoint.x / pixelWidth, canvasPoint.y / pixelHeight};
    }
};

}  // namespace qb
