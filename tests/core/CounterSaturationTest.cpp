/*
 * Checks integer arithmetic that stops at the ends of its type, then the counters kept in the
 * preferences, which must stop there too. The counters are static functions that reach their
 * storage through GameStores, so the second test installs an in-memory store pair before it
 * touches them. One table drives the same steps through each counter, comparing both the returned
 * and the stored number.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/prefs/ClearedStageLevel.h"
#include "core/prefs/CountFromNotification.h"
#include "core/prefs/InterstitialShowTimes.h"
#include "core/prefs/PrefsCounter.h"
#include "core/prefs/RewardShowTimes.h"
#include "core/prefs/RoomLevel.h"
#include "core/prefs/TotalCoin.h"
#include "core/util/Saturating.h"

namespace qb {
namespace {

TEST(Saturating, SumsDifferencesAndProductsStopAtTheEnds) {
    struct Case {
        int a, b, sum, difference, product;
    };
    // Expected values are the exact result cut to the int range. INT_MIN * -1 is one more than
    // INT_MAX and gives INT_MAX; 0 - INT_MIN does the same; -2 - INT_MAX is one less than INT_MIN
    // and gives INT_MIN.
    const std::vector<Case> cases = {
        {2, 3, 5, -1, 6},
        {INT_MAX, 1, INT_MAX, INT_MAX - 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, 0, INT_MAX},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1, INT_MAX},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN, INT_MIN},
        {0, INT_MIN, INT_MIN, INT_MAX, 0},
        {-2, INT_MAX, INT_MAX - 2, INT_MIN, INT_MIN},
        {INT_MAX - 5, 5, INT_MAX, INT_MAX - 10, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Saturating::Add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(Saturating::Sub(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(Saturating::Mul(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
    EXPECT_EQ(Saturating::Add<long long>(LLONG_MAX, 1), LLONG_MAX);
    // Clamp takes a wider or unsigned source: 2^40 does not fit an int and stops at the end, while
    // 42ULL passes unchanged.
    EXPECT_EQ(Saturating::Clamp<int>(1LL << 40), INT_MAX);
    EXPECT_EQ(Saturating::Clamp<int>(-(1LL << 40)), INT_MIN);
    EXPECT_EQ(Saturating::Clamp<int>(42ULL), 42);
    // Evaluated by the compiler, so Add has to stay constexpr.
    static_assert(Saturating::Add(INT_MAX, 7) == INT_MAX);
}

// Every counter kept in the preferences: at the int's end, one more keeps it there and is saved
// so; it never turns negative.
TEST(PrefsCounters, EveryStoredCounterSaturatesAndStoresTheResult) {
    testing::ScopedGameStores stores;
    struct Counter {
        const char* key;
        std::function<int()> increment;
        std::function<int(int)> add;
    };
    const std::vector<Counter> counters = {
        {TotalCoin::kKey, TotalCoin::Increment, TotalCoin::Add},
        {ClearedStageLevel::kKey, ClearedStageLevel::Increment, ClearedStageLevel::Add},
        {RewardShowTimes::kKey, RewardShowTimes::Increment, RewardShowTimes::Add},
        {InterstitialShowTimes::kKey, InterstitialShowTimes::Increment, InterstitialShowTimes::Add},
        {CountFromNotification::kKey, CountFromNotification::Increment, CountFromNotification::Add},
        {RoomLevel::kKey, RoomLevel::Increment, RoomLevel::Add},
    };
    auto& prefs = GameStores::Prefs();
    for (const auto& c : counters) {
        SCOPED_TRACE(c.key);
        // Written straight to the preferences, so the 42 that follows shows that the counter
        // starts from the stored number and not from one of its own.
        prefs.SetInt(c.key, 41);
        EXPECT_EQ(c.increment(), 42);
        EXPECT_EQ(prefs.GetInt(c.key, 0), 42);
        // Starting one below the limit, the first increment reaches it and the second has to stay
        // there.
        prefs.SetInt(c.key, INT_MAX - 1);
        EXPECT_EQ(c.increment(), INT_MAX);
        EXPECT_EQ(c.increment(), INT_MAX);
        EXPECT_EQ(c.add(1000), INT_MAX);
        EXPECT_EQ(prefs.GetInt(c.key, 0), INT_MAX) << "saved at the limit, not wrapped";
        // The limit is not sticky: INT_MAX - INT_MAX comes back to 0.
        EXPECT_EQ(c.add(-INT_MAX), 0);
        EXPECT_EQ(c.add(INT_MIN), INT_MIN + 0) << "a fall stops at the other end";
        prefs.SetInt(c.key, 0);
    }
    // The exact sum would be 90 over the limit.
    EXPECT_EQ(PrefsCounter::Sum(INT_MAX - 10, 100), INT_MAX);
    EXPECT_EQ(PrefsCounter::Sum(5, 100), 105);
}

}  // namespace
}  // namespace qb
