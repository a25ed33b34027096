/*
 * Tests the planner that turns a coin reward into one path per coin. Flight builds a request from
 * one shared screen geometry; the tests vary the style, count, seed, target or the area to avoid,
 * then judge the returned paths by their points and by sampling them with ArcAt and ShareOver. No
 * engine or frame is involved, so the results depend on the request alone. The kRewards table puts
 * the small and the large reward through the same checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/CoinFlightPlan.h"

namespace {

using engine::Rect;
using engine::Vec2;
using qb::CoinFlightPlan;
using qb::CoinFlightStyle;
using qb::CoinPath;

// The stage screen's geometry: coins leave the next button and land on the counter's coin, under
// the present bar and above the caption line.
constexpr Vec2 kButtonCoin{610, 1615};
// The counter lies above the caption box (y 100 against a top edge of 253), so a coin rising from
// y 1615 has to pass the caption's height on its way.
constexpr Vec2 kCounterCoin{800, 100};
// Given as x, y, width and height: the box covers x 60 to 1020 and y 253 to 383.
constexpr Rect kCaptionBox{60, 253, 960, 130};

// The seed has a fixed default so that a failure repeats on the next run; tests about the scatter
// pass their own.
CoinFlightPlan::Request Flight(const CoinFlightStyle& style, int count, int moveNum,
                               std::uint64_t seed = 7) {
    CoinFlightPlan::Request request;
    request.start = kButtonCoin;
    request.target = kCounterCoin;
    request.count = count;
    request.moveNum = moveNum;
    request.style = style;
    request.seed = seed;
    // The whole caption box is the default obstacle. Tests that know where the letters are replace
    // it with a tighter rectangle before planning.
    request.avoid = kCaptionBox;
    return request;
}

// Perpendicular distance of p from the endless line through a and b: the cross product of the
// line's direction and p - a, divided by the direction's length. For a (0, 0), b (0, 10) and p (3,
// 5) that is |0 * 5 - 10 * 3| / 10 = 3. a and b must differ, or the division is by zero.
float DistanceFromLine(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    return std::abs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / d.Length();
}

// Average distance the coins travel from the source to their burst points. The list must not be
// empty, since the sum is divided by its size.
float MeanBurst(const std::vector<CoinPath>& paths) {
    float sum = 0;
    for (const CoinPath& p : paths)
        sum += Vec2::Distance(p.start, p.burst);
    return sum / static_cast<float>(paths.size());
}

// One payout as the planner sees it: count coins, leaving in groups of moveNum.
struct Reward {
    const char* name;
    CoinFlightStyle style;
    int count;
    int moveNum;
};
// Both rewards make ten groups (10 / 1 and 100 / 10), so the last coins of either leave at 0.05 +
// 9 * 0.04 = 0.41 s and the bigger reward takes no longer to launch.
const Reward kRewards[] = {{"plain", CoinFlightStyle::Plain(), 10, 1},
                           {"ten times", CoinFlightStyle::TenTimes(), 100, 10}};

TEST(CoinFlightPlan, EveryCoinLeavesTheSourceAndEndsExactlyOnTheCounterOnTheOldClock) {
    EXPECT_FLOAT_EQ(CoinFlightPlan::kBurstSeconds, 0.4f);
    EXPECT_FLOAT_EQ(CoinFlightPlan::kFlightSeconds, 0.7f);
    for (const Reward& r : kRewards) {
        SCOPED_TRACE(r.name);
        const auto paths = CoinFlightPlan::Plan(Flight(r.style, r.count, r.moveNum));
        ASSERT_EQ(paths.size(), static_cast<std::size_t>(r.count)) << "one coin per coin paid";
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const CoinPath& p = paths[i];
            EXPECT_EQ(p.start, kButtonCoin);
            // The path has two legs, start to burst and then the arc. The arc has to begin where
            // the first leg ends, or the coin would jump between them.
            EXPECT_EQ(p.ArcAt(0), p.burst);
            EXPECT_EQ(p.ArcAt(1), kCounterCoin);
            // The integer division gives the group number: in groups of ten, coin 37 belongs to
            // group 3 and leaves at 0.05 + 3 * 0.04 = 0.17 s.
            EXPECT_FLOAT_EQ(p.launchDelay,
                            0.05f + static_cast<float>(static_cast<int>(i) / r.moveNum) * 0.04f);
        }
    }
    // Groups of moveNum leave together, 0.04 s after the group before.
    struct Delay {
        int i, moveNum;
        float seconds;
    };
    // The last entry has a group size of 0, which must not be divided by. It is expected to act
    // like groups of one: coin 3 leaves at 0.05 + 3 * 0.04 = 0.17 s.
    for (const Delay d : {Delay{0, 1, 0.05f}, Delay{9, 1, 0.41f}, Delay{9, 10, 0.05f},
                          Delay{10, 10, 0.09f}, Delay{99, 10, 0.41f}, Delay{3, 0, 0.17f}})
        EXPECT_NEAR(CoinFlightPlan::LaunchDelay(d.i, d.moveNum), d.seconds, 1e-6f)
            << d.i << " of groups of " << d.moveNum;
}

TEST(CoinFlightPlan, CoinsBurstInASpreadAndArcOffTheStraightLineStayingOnScreen) {
    // The whole coin stays on screen, with a little air at the edge.
    constexpr float kRoom = CoinFlightPlan::kCoinRadius + 8;
    // ArcAt gives the coin's centre, so the 1080 x 1920 screen is shrunk by kRoom on each side to
    // keep the coin's edge in view as well.
    const Rect screen{kRoom, kRoom, 1080 - 2 * kRoom, 1920 - 2 * kRoom};
    for (const Reward& r : kRewards) {
        SCOPED_TRACE(r.name);
        const auto paths = CoinFlightPlan::Plan(Flight(r.style, r.count, r.moveNum));
        float left = 1e9f, right = -1e9f;
        for (const CoinPath& p : paths) {
            left = std::min(left, p.burst.x);
            right = std::max(right, p.burst.x);
            // y grows downwards, so a burst above the button has the smaller y.
            EXPECT_LE(p.burst.y, kButtonCoin.y) << "the burst opens upwards";
            float bend = 0;
            // Samples the arc at 33 points, both ends included, and keeps the greatest distance
            // from the straight line between burst and target. A straight flight would give a bend
            // of about 0.
            for (int k = 0; k <= 32; ++k) {
                const Vec2 at = p.ArcAt(static_cast<float>(k) / 32);
                bend = std::max(bend, DistanceFromLine(at, p.burst, p.target));
                EXPECT_TRUE(screen.Contains(at)) << at.x << ", " << at.y;
            }
            EXPECT_GT(bend, 100.0f) << "an arc, not a straight column";
        }
        EXPECT_GT(right - left, r.style.burstRadiusMin) << "a spread, not a single file";
    }
}

TEST(CoinFlightPlan, TheArcsPassACentredCaptionByAndCrossItsBoxFasterThanAStraightFlight) {
    const auto paths = CoinFlightPlan::Plan(Flight(CoinFlightStyle::TenTimes(), 100, 10));
    // A line of caption text is centred in its box; these letters reach 120 px from each side.
    const Rect letters{180, 270, 720, 96};
    for (const CoinPath& p : paths) {
        EXPECT_EQ(CoinFlightPlan::ShareOver(p, letters), 0.0f);
        // With its control points at one third and two thirds of the way, a cubic Bezier curve
        // runs straight from end to end. This copy is the flight the real arc is compared with.
        CoinPath straight = p;
        straight.control1 = Vec2::Lerp(p.burst, p.target, 1.0f / 3);
        straight.control2 = Vec2::Lerp(p.burst, p.target, 2.0f / 3);
        // Guards the check above: if even a straight flight missed the letters, a share of 0 for
        // the arc would prove nothing.
        EXPECT_GT(CoinFlightPlan::ShareOver(straight, letters), 0.05f) << "the fixture bites";
        EXPECT_LT(CoinFlightPlan::ShareOver(p, kCaptionBox),
                  CoinFlightPlan::ShareOver(straight, kCaptionBox));
    }
}

// The caption's letters as the renderer measured them: the coins keep off every one of them,
// whatever the seed, however long the line runs, and on whichever side of the counter.
TEST(CoinFlightPlan, NoCoinCrossesTheMeasuredLettersOfACaption) {
    struct Caption {
        const char* name;
        Rect letters;
    };
    // The third caption is the widest: it runs from x 110 to 960 and leaves only 120 px to the
    // right edge of the screen for the coins to pass through.
    const Caption kCaptions[] = {
        {"short line", {400, 290, 280, 56}},
        {"long line ending near the right", {158, 287, 765, 62}},
        {"long line off centre", {110, 287, 850, 62}},
        {"two wrapped lines", {130, 258, 820, 120}},
    };
    for (const Caption& c : kCaptions) {
        for (const Reward& r : kRewards) {
            // Several seeds, so that the result does not hang on one lucky scatter.
            for (const std::uint64_t seed : {1u, 7u, 99u}) {
                SCOPED_TRACE(std::string(c.name) + ", " + r.name + ", seed " +
                             std::to_string(seed));
                CoinFlightPlan::Request request = Flight(r.style, r.count, r.moveNum, seed);
                request.avoid = c.letters;
                for (const CoinPath& p : CoinFlightPlan::Plan(request)) {
                    EXPECT_EQ(CoinFlightPlan::ShareOver(p, c.letters), 0.0f);
                    // Going round the letters may bend the arc but must not move its end.
                    EXPECT_EQ(p.ArcAt(1), kCounterCoin);
                }
            }
        }
    }
    // A counter on the left: the arcs pass the caption on the left instead.
    CoinFlightPlan::Request left = Flight(CoinFlightStyle::TenTimes(), 100, 10);
    // The target now lies left of the screen's middle, x 540, so the shorter way round the letters
    // changes sides.
    left.target = {280, 100};
    left.avoid = Rect{158, 287, 765, 62};
    for (const CoinPath& p : CoinFlightPlan::Plan(left)) {
        EXPECT_EQ(CoinFlightPlan::ShareOver(p, *left.avoid), 0.0f);
        // The second control point shapes the end of the arc, so its side of x 540 shows which way
        // round was chosen.
        EXPECT_LT(p.control2.x, 540.0f) << "round the left end";
    }
}

TEST(CoinFlightPlan, TheTenTimesRewardIsBiggerThanThePlainOneInCountSpreadPopAndSound) {
    const auto plain = CoinFlightPlan::Plan(Flight(CoinFlightStyle::Plain(), 10, 1));
    const auto big = CoinFlightPlan::Plan(Flight(CoinFlightStyle::TenTimes(), 100, 10));
    EXPECT_GT(big.size(), plain.size());
    // The burst points are scattered, so the means must differ by a clear factor and not just by
    // chance.
    EXPECT_GT(MeanBurst(big), 1.5f * MeanBurst(plain));
    EXPECT_GT(CoinFlightStyle::TenTimes().popScale, CoinFlightStyle::Plain().popScale);
    EXPECT_GT(CoinFlightStyle::Plain().popScale, 1.0f);
    // The std::string makes this a comparison of text; two plain character pointers would be
    // compared by address.
    EXPECT_NE(std::string(CoinFlightStyle::TenTimes().burstSound),
              CoinFlightStyle::Plain().burstSound);
}

TEST(CoinFlightPlan, TheSameSeedFliesTheSameCoinsAndNothingIsPlannedForNoCoins) {
    const auto a = CoinFlightPlan::Plan(Flight(CoinFlightStyle::Plain(), 10, 1, 42));
    const auto b = CoinFlightPlan::Plan(Flight(CoinFlightStyle::Plain(), 10, 1, 42));
    const auto c = CoinFlightPlan::Plan(Flight(CoinFlightStyle::Plain(), 10, 1, 43));
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].burst, b[i].burst);
        EXPECT_EQ(a[i].control1, b[i].control1);
        EXPECT_EQ(a[i].control2, b[i].control2);
    }
    // A planner that ignored the seed would pass the loop above; the neighbouring seed must move
    // the very first coin.
    EXPECT_NE(a[0].burst, c[0].burst);
    EXPECT_TRUE(CoinFlightPlan::Plan(Flight(CoinFlightStyle::Plain(), 0, 1)).empty());
    // A negative count has to be caught before it is used as a size, where it would turn into a
    // huge unsigned number.
    EXPECT_TRUE(CoinFlightPlan::Plan(Flight(CoinFlightStyle::Plain(), -5, 1)).empty());
}

}  // namespace
