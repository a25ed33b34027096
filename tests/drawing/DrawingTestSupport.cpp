/*
 * Geometry helpers that turn a stage's answer line into strokes for the tests. Sampled gives a
 * polyline the density of a finger's movement, and AnswerLineMovedOffArea uses it together with
 * InAnswerArea to find a stroke of the right shape in the wrong place. All points are local to the
 * picture.
 */
#include "DrawingTestSupport.h"

#include <algorithm>
#include <cmath>

namespace drawingtest {

std::vector<engine::Vec2> Sampled(const std::vector<engine::Vec2>& line, float step) {
    std::vector<engine::Vec2> out;
    if (line.empty())
        return out;
    out.push_back(line.front());
    for (std::size_t i = 1; i < line.size(); ++i) {
        const engine::Vec2 a = line[i - 1], b = line[i];
        const float length = engine::Vec2::Distance(a, b);
        // Rounding up keeps the gaps no longer than step: 20 px at step 8 gives 3 pieces of 6.67
        // px. At least one piece avoids a division by zero for repeated points.
        const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
        for (int k = 1; k <= n; ++k)
            out.push_back(engine::Vec2::Lerp(a, b, static_cast<float>(k) / n));
    }
    return out;
}

bool InAnswerArea(const qb::ImageSetModel& stage, engine::Vec2 local) {
    return std::any_of(stage.answerRects.begin(), stage.answerRects.end(),
                       [local](const engine::Rect& r) { return r.Contains(local); });
}

std::vector<engine::Vec2> AnswerLineMovedOffArea(const qb::ImageSetModel& stage) {
    for (engine::Vec2 shift : {engine::Vec2{0, 300},
                               {0, -300},
                               {300, 0},
                               {-300, 0},
                               {300, 300},
                               {-300, -300},
                               {300, -300},
                               {-300, 300}}) {
        std::vector<engine::Vec2> moved;
        bool inside = true;
        for (engine::Vec2 p : Sampled(stage.answerLinePoints, 8)) {
            const engine::Vec2 q = p + shift;
            // Keeps 5 px clear of the edges of the 960 px picture.
            inside = inside && q.x >= 5 && q.y >= 5 && q.x <= 955 && q.y <= 955 &&
                     !InAnswerArea(stage, q);
            moved.push_back(q);
        }
        if (inside)
            return moved;
    }
    // Callers must check for this before taking the first point.
    return {};
}

}  // namespace drawingtest
