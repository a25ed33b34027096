#pragma once

#include <cstddef>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vec2.h"

namespace engine {

// A polyline drawn in its object's rectangle. Points live in the object's local rect frame
// (origin at its top-left, y down, before scale), so the line moves and scales with the object;
// ScreenPoints gives them on the reference canvas, which is what tools report.
class LineRenderer : public Component {
public:
    std::vector<Vec2> points;
    float width = 12.0f;  // local units; scaled with the object when drawn
    Color color = Color::Black();

    void AddPoint(Vec2 localPoint) { points.push_back(localPoint); }
    void Clear() { points.clear(); }
    void SetPoints(std::vector<Vec2> localPoints) { points = std::move(localPoints); }
    std::size_t PointCount() const { return points.size(); }

    // The points in reference-canvas pixels.
    std::vector<Vec2> ScreenPoints() const;
    // The width on the reference canvas: a non-uniform scale uses the mean of its two axes.
    float ScreenWidth() const;

    void OnRender(RenderContext& ctx) override;
};

}  // namespace engine
