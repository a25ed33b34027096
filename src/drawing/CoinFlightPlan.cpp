#include "drawing/CoinFlightPlan.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/tween/Ease.h"

namespace qb {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr int kSamples = 64;
// Room kept between a coin and the screen edge.
constexpr float kEdgeAir = 10;
// The burst opens upwards, away from the bottom edge and the banner under the buttons.
constexpr float kFanFrom = -165.0f;
constexpr float kFanTo = -15.0f;
// The arcs swing out past the screen edge on the target's side (the curve itself stays a coin
// inside) and come down into the counter from above, so they pass the caption's letters between
// their far end and the screen edge.
constexpr float kBeyondEdge = 40;
constexpr float kAboveTarget = 200;
constexpr float kRiseShare = 0.4f;

Rect Grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

Vec2 Inside(Vec2 p, const Rect& bounds) {
    const Rect room = Grown(bounds, -(CoinFlightPlan::kCoinRadius + kEdgeAir));
    return {std::clamp(p.x, room.x, room.x + room.w), std::clamp(p.y, room.y, room.y + room.h)};
}

bool StaysInside(const CoinPath& path, const Rect& bounds) {
    const Rect room = Grown(bounds, -(CoinFlightPlan::kCoinRadius + kEdgeAir));
    for (int k = 0; k <= kSamples; ++k)
        if (!room.Contains(path.ArcAt(static_cast<float>(k) / kSamples)))
            return false;
    return true;
}

}  // namespace

CoinFlightStyle CoinFlightStyle::Plain() {
    return {.burstRadiusMin = 50,
            .burstRadiusMax = 120,
            .bendJitter = 70,
            .popScale = 1.15f,
            .burstSound = "icon_burst",
            .landSound = "coin"};
}

CoinFlightStyle CoinFlightStyle::TenTimes() {
    return {.burstRadiusMin = 110,
            .burstRadiusMax = 250,
            .bendJitter = 160,
            .popScale = 1.32f,
            .burstSound = "coin_shower",
            .landSound = "coin"};
}

Vec2 CoinPath::ArcAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1.0f)
        return target;  // exactly, whatever the rounding of the sum below
    const float u = 1.0f - t;
    return burst * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
           target * (t * t * t);
}

float CoinFlightPlan::LaunchDelay(int i, int moveNum) {
    return 0.05f + static_cast<float>(i / std::max(1, moveNum)) * 0.04f;
}

float CoinFlightPlan::EasedProgress(float share) {
    return engine::Evaluate(engine::Ease::OutCubic, share);
}

float CoinFlightPlan::ShareOver(const CoinPath& path, const Rect& rect) {
    const Rect grown = Grown(rect, kCoinRadius);
    int over = 0;
    for (int k = 0; k < kSamples; ++k) {
        const float share = (static_cast<float>(k) + 0.5f) / kSamples;
        if (grown.Contains(path.ArcAt(EasedProgress(share))))
            ++over;
    }
    return static_cast<float>(over) / kSamples;
}

std::vector<CoinPath> CoinFlightPlan::Plan(const Request& request) {
    std::vector<CoinPath> paths;
    if (request.count <= 0)
        return paths;
    paths.reserve(static_cast<std::size_t>(request.count));
    std::mt19937_64 rng(request.seed);
    auto uniform = [&rng](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    const Rect& bounds = request.bounds;
    const float side = request.target.x >= bounds.Center().x ? 1.0f : -1.0f;
    const float edgeX = (side > 0 ? bounds.x + bounds.w : bounds.x) + side * kBeyondEdge;
    float topY = request.target.y - kAboveTarget;
    if (request.avoid)
        topY = std::min(topY, request.avoid->y - kAboveTarget);
    const CoinFlightStyle& style = request.style;
    const std::optional<Rect>& letters = request.avoid;
    for (int i = 0; i < request.count; ++i) {
        const float angle = uniform(kFanFrom, kFanTo) * std::numbers::pi_v<float> / 180.0f;
        const float radius =
            uniform(style.burstRadiusMin, std::max(style.burstRadiusMin, style.burstRadiusMax));
        CoinPath path;
        path.start = request.start;
        path.burst =
            Inside(request.start + Vec2{std::cos(angle), std::sin(angle)} * radius, bounds);
        path.target = request.target;
        path.launchDelay = LaunchDelay(i, request.moveNum);
        path.control1 = {edgeX, path.burst.y + (topY - path.burst.y) * kRiseShare};
        path.control2 = {edgeX, topY};
        // As wide as the screen allows this coin, wherever its burst left it.
        for (int k = 0; k < 20 && !StaysInside(path, bounds); ++k) {
            path.control1.x -= side * 10;
            path.control2.x -= side * 10;
        }
        // Each coin takes its own arc around the common one, as long as it stays on screen and
        // out of the caption's letters.
        const Vec2 pull1{-side * uniform(-0.5f, 1) * style.bendJitter,
                         uniform(-1, 1) * style.bendJitter};
        const Vec2 pull2{-side * uniform(-0.3f, 0.3f) * style.bendJitter,
                         uniform(-1, 1) * style.bendJitter * 0.3f};
        for (const float scale : {1.0f, 0.5f, 0.0f}) {
            CoinPath spread = path;
            spread.control1 = path.control1 + pull1 * scale;
            spread.control2 = path.control2 + pull2 * scale;
            const bool clear = !letters || CoinFlightPlan::ShareOver(spread, *letters) == 0.0f;
            if (scale == 0.0f || (clear && StaysInside(spread, bounds))) {
                path = spread;
                break;
            }
        }
        paths.push_back(path);
    }
    return paths;
}

}  // namespace qb
