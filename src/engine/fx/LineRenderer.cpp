/*
 * Draws the component's points as one polyline, mapping them through the object's transform on
 * each render and skipping lines that would not show.
 */
#include "engine/fx/LineRenderer.h"

#include <cmath>

#include "engine/RectTransform.h"
#include "engine/render/RenderContext.h"

namespace engine {

std::vector<Vec2> LineRenderer::ScreenPoints() const {
    const RectTransform::Affine mapping = Transform().WorldMapping();
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.push_back(mapping.Apply(p));
    return out;
}

float LineRenderer::ScreenWidth() const {
    const Vec2 scale = Transform().LossyScale();
    // Absolute values keep a mirrored object's line from thinning: width 12 at scale (2, -1) gives
    // 18.
    return width * (std::abs(scale.x) + std::abs(scale.y)) * 0.5f;
}

void LineRenderer::OnRender(RenderContext& ctx) {
    if (points.empty() || width <= 0.0f || color.a <= 0.0f)
        return;
    const std::vector<Vec2> screen = ScreenPoints();
    ctx.DrawPolyline(screen, ScreenWidth(), color);
}

}  // namespace engine
