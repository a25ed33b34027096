#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace qb {

// How a reward's coins look on their way: the ten-times reward bursts wider, bends its arcs
// more, pops the counter harder and sounds richer than the plain one.
struct CoinFlightStyle {
    float burstRadiusMin = 0;  // how far a coin springs out of the source
    float burstRadiusMax = 0;
    float bendJitter = 0;  // per-coin spread of the arcs' control points
    float popScale = 1;    // the counter's peak scale as a coin lands
    const char* burstSound = "";
    const char* landSound = "";

    static CoinFlightStyle Plain();
    static CoinFlightStyle TenTimes();
};

// One coin's way: a burst from the source to `burst`, then a cubic Bézier arc from `burst` by
// way of `control1` and `control2` into `target`, starting `launchDelay` seconds after the burst
// ends.
struct CoinPath {
    engine::Vec2 start;
    engine::Vec2 burst;
    engine::Vec2 control1;
    engine::Vec2 control2;
    engine::Vec2 target;
    float launchDelay = 0;

    // The point of the arc at parameter t in [0, 1]: `burst` at 0, `target` at 1.
    engine::Vec2 ArcAt(float t) const;
};

// Plans the coins of one reward flight: plain data and functions, so the shape of the flight can
// be checked without a scene. The same seed gives the same flight.
class CoinFlightPlan {
public:
    static constexpr float kBurstSeconds = 0.4f;
    static constexpr float kFlightSeconds = 0.7f;
    static constexpr float kCoinRadius = 28;

    struct Request {
        engine::Vec2 start;
        engine::Vec2 target;
        int count = 0;
        int moveNum = 1;
        CoinFlightStyle style;
        std::uint64_t seed = 0;
        // What the coins should not fly over, in screen points: the stage caption's letters as
        // laid out, or its whole box when they could not be measured.
        std::optional<engine::Rect> avoid;
        // Where coins may go: the canvas.
        engine::Rect bounds{0, 0, 1080, 1920};
    };

    static std::vector<CoinPath> Plan(const Request& request);

    // Seconds after the burst before coin i leaves: groups of moveNum leave together, 0.04 s
    // apart.
    static float LaunchDelay(int i, int moveNum);
    // The share of the arc's flight time a coin spends over `rect` (grown by the coin's radius),
    // sampled on the flight's eased clock.
    static float ShareOver(const CoinPath& path, const engine::Rect& rect);
    // The arc's progress after `share` of its flight time (the flight eases out).
    static float EasedProgress(float share);
};

}  // namespace qb
