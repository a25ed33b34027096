#include "DrawingTestSupport.h"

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
        const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
        for (int k = 1; k <= n; ++k)
            out.push_back(engine::Vec2::Lerp(a, b, static_cast<float>(k) / n));
    }
    return out;
}

}  // namespace drawingtest
