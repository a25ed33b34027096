/*
 * Checks the boost rules without an engine: matching and summing bought boosts, prices, row texts,
 * time labels and the countdown of the coin boost. Most tests walk a table of cases, and failures
 * print the input that caused them. The bought set holds item ids, so the same rows can be tried
 * with different purchases. BoostCoinTimer keeps the time left and the length of the whole run,
 * which together give the gauge's fill.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "merge/boosts/MergeBoostRules.h"

namespace {

using qb::BoostCoinTimer;
using qb::MergeBoostItem;
using qb::MergeBoostRules;
using Kind = qb::MergeBoostKind;
using Obj = qb::MergeBoostObjectKind;

// The order matters: a kind's position in this list decides which object kind it maps to.
const std::vector<std::string> kPopKinds = {"Bag", "Shell", "Fishing", "Explore"};

MergeBoostItem Item(int id, Kind kind, Obj obj, int level, int power, int cost = 50) {
    MergeBoostItem item;
    item.Id = id;
    item.mergeBoostKind = kind;
    item.mergeBoostObjectKind = obj;
    item.Level = level;
    item.Power = power;
    item.Cost = cost;
    return item;
}

// The match is exact, so bag in lower case falls to Other just like an unknown or empty name.
TEST(MergeBoostRules, KindStringsMapToThePopKindsByPositionAndEverythingElseToOther) {
    const struct {
        std::string kind;
        Obj expected;
    } cases[] = {
        {"Bag", Obj::Object1},     {"Shell", Obj::Object2}, {"Fishing", Obj::Object3},
        {"Explore", Obj::Object4}, {"Flowers", Obj::Other}, {"", Obj::Other},
        {"bag", Obj::Other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MergeBoostRules::GetKind(c.kind, kPopKinds), c.expected) << c.kind;
    // A stage with fewer kinds has fewer positions.
    EXPECT_EQ(MergeBoostRules::GetKind("Shell", {"Bag"}), Obj::Other);
}

// Two bought merge boosts at level 3, one for every kind and one for the first pop kind: the
// first kind sums both, another kind only the one for all, another level nothing.
TEST(MergeBoostRules, BoughtBoostsSumByKindLevelAndObjectKind) {
    const std::vector<MergeBoostItem> items = {
        Item(0, Kind::ObjectMergeMulti, Obj::ALL, 3, 10),
        Item(1, Kind::ObjectMergeMulti, Obj::Object1, 3, 15),
        Item(2, Kind::ObjectMergeMulti, Obj::Object1, 3, 40),  // not bought
        Item(3, Kind::BatchMulti, Obj::Object1, 3, 7),
        Item(4, Kind::ObjectMergeMulti, Obj::Other, 3, 5),
    };
    // Id 2 is missing, so its 40 must not show up in any sum.
    const std::set<int> bought = {0, 1, 3, 4};
    // For Object1 the sum is 10 + 15 = 25, for Object2 only the 10 for all kinds, and for Other 10
    // + 5 = 15. The level must match exactly: -1 is no wildcard for merge boosts.
    const struct {
        Kind kind;
        int level;
        Obj obj;
        int expected;
    } cases[] = {
        {Kind::ObjectMergeMulti, 3, Obj::Object1, 25},
        {Kind::ObjectMergeMulti, 3, Obj::Object2, 10},
        {Kind::ObjectMergeMulti, 3, Obj::Other, 15},
        {Kind::ObjectMergeMulti, 4, Obj::Object1, 0},
        {Kind::ObjectMergeMulti, -1, Obj::Object1, 0},
        {Kind::BatchMulti, 3, Obj::Object1, 7},
        {Kind::BatchMulti, 3, Obj::Object2, 0},
        {Kind::ObjectDuplicate, 3, Obj::Object1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MergeBoostRules::GetMergeBoostValue(items, bought, c.kind, c.level, c.obj),
                  c.expected)
            << static_cast<int>(c.kind) << " lv " << c.level << " obj " << static_cast<int>(c.obj);
}

// The payout asks for GoldUp at level -1 with no object kind: bought GoldUp rows answer it,
// whatever level and object kind they were authored with, so a bought one raises payouts.
TEST(MergeBoostRules, BoughtGoldUpAnswersThePayoutsAskWithoutLevelOrKind) {
    const std::vector<MergeBoostItem> items = {
        Item(0, Kind::GoldUp, Obj::None, 0, 10),
        Item(1, Kind::GoldUp, Obj::Object2, 4, 20),
        Item(2, Kind::GoldUp, Obj::None, 0, 30),  // not bought
        Item(3, Kind::ObjectMergeMulti, Obj::ALL, 0, 50),
    };
    EXPECT_EQ(MergeBoostRules::GetMergeBoostValue(items, {}, Kind::GoldUp, -1, Obj::Other), 0);
    // Row 0 alone gives 10. With row 1 it is 10 + 20 = 30 although that row has level 4 and
    // another object kind; row 3 is bought but is no GoldUp, so it adds nothing.
    EXPECT_EQ(MergeBoostRules::GetMergeBoostValue(items, {0}, Kind::GoldUp, -1, Obj::Other), 10);
    EXPECT_EQ(MergeBoostRules::GetMergeBoostValue(items, {0, 1, 3}, Kind::GoldUp, -1, Obj::Other),
              30);
    EXPECT_EQ(
        MergeBoostRules::GetMergeBoostValue(items, {0, 1, 2, 3}, Kind::GoldUp, -1, Obj::Other), 60);
}

TEST(MergeBoostRules, PricesGrowAHundredfoldPerStage) {
    // The price is the cost times 100 for each stage after the first: stage 3 gives 50 x 100 x 100
    // = 500,000. Stages below 1 are priced like stage 1, so the price never drops under the base
    // cost.
    const MergeBoostItem item = Item(0, Kind::BatchMulti, Obj::Object1, 1, 10, 50);
    const struct {
        int stage;
        double expected;
    } cases[] = {{1, 50.0}, {2, 5000.0}, {3, 500000.0}, {0, 50.0}, {-4, 50.0}, {10, 50e18}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(MergeBoostRules::Price(item, c.stage), c.expected) << c.stage;
    // The last stage level still gives a finite price; beyond it the price stays there.
    const double top = MergeBoostRules::Price(item, 150);
    // At stage 150 the price is about 5e299, still within the range of a double. Without the cap,
    // higher stages would soon overflow to infinity.
    EXPECT_TRUE(std::isfinite(top));
    EXPECT_EQ(MergeBoostRules::Price(item, 100000), top);
}

TEST(MergeBoostRules, TheBadgeAsksForAnAffordableBoostNotYetBought) {
    const std::vector<MergeBoostItem> items = {
        Item(0, Kind::BatchMulti, Obj::Object1, 1, 10, 50),
        Item(1, Kind::BatchMulti, Obj::Object2, 1, 10, 300),
    };
    // Money equal to the price is enough; 49.9 against 50 is not.
    EXPECT_TRUE(MergeBoostRules::AnyAffordable(items, {}, 1, 50));
    EXPECT_FALSE(MergeBoostRules::AnyAffordable(items, {}, 1, 49.9));
    // With item 0 bought, only the price of 300 counts, and 299 falls just short of it.
    EXPECT_FALSE(MergeBoostRules::AnyAffordable(items, {0}, 1, 299));
    EXPECT_TRUE(MergeBoostRules::AnyAffordable(items, {0}, 1, 300));
    EXPECT_FALSE(MergeBoostRules::AnyAffordable(items, {0}, 2, 300));  // 30,000 now
    // Once everything is bought, no amount of money brings the badge back.
    EXPECT_FALSE(MergeBoostRules::AnyAffordable(items, {0, 1}, 1, 1e9));
    const auto left = MergeBoostRules::Remaining(items, {0});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Id, 1);
}

TEST(MergeBoostRules, RowTextsFillPowerNameAndLevel) {
    // The placeholders stand for power, object name and level, in that order.
    const std::string format = "{0}% more {1} at Lv.{2}";
    EXPECT_EQ(MergeBoostRules::BodyText(Item(0, Kind::ObjectMergeMulti, Obj::Object2, 3, 15),
                                        format, "Shell"),
              "15% more Shell at Lv.3");
    // Only the stage's four pop kinds have a name to show.
    EXPECT_EQ(MergeBoostRules::BodyText(Item(0, Kind::ObjectMergeMulti, Obj::ALL, 3, 15), format,
                                        "Shell"),
              "");
    // An empty text means there is nothing to show, even though a name was passed in.
    EXPECT_EQ(MergeBoostRules::BodyText(Item(0, Kind::FieldObjectPopMulti, Obj::Other, 2, 5),
                                        format, "x"),
              "");
    // GoldUp needs no object name, so its text is filled although its object kind is None.
    EXPECT_EQ(MergeBoostRules::BodyText(Item(0, Kind::GoldUp, Obj::None, 0, 20), "+{0}% coins", ""),
              "+20% coins");
    // Placeholders may repeat and come in any order. One without an argument stays as written,
    // which makes a wrong format visible instead of failing.
    EXPECT_EQ(MergeBoostRules::Format("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(MergeBoostRules::Format("{0} {2}", {"a"}), "a {2}");
}

// The two labels differ at zero and below: TimeText becomes empty, while ClockText stays at 00:00.
// Seconds are cut, not rounded, so 59.99 reads 59, and minutes run past 60 without hours: 6000
// seconds are 100 minutes.
TEST(MergeBoostRules, TimeLabelsTruncateToWholeMinutesAndSeconds) {
    const struct {
        float seconds;
        std::string text;
        std::string clock;
    } cases[] = {
        {20 * 60 + 5.0f, "20m 05s", "20:05"},
        {630.0f, "10m 30s", "10:30"},
        {59.99f, "00m 59s", "00:59"},
        {0.5f, "00m 00s", "00:00"},
        {0.0f, "", "00:00"},
        {-3.0f, "", "00:00"},
        {6000.0f, "100m 00s", "100:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MergeBoostRules::TimeText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(MergeBoostRules::ClockText(c.seconds), c.clock) << c.seconds;
    }
    EXPECT_EQ(MergeBoostRules::TimeText(std::nanf("")), "");
}

TEST(MergeBoostRules, OneActivationLastsLongerWithMarketing) {
    EXPECT_FLOAT_EQ(MergeBoostRules::CoinBoostSeconds(0, 630), 630.0f);
    // The first number is a percentage on top of the base: 630 x 1.30 = 819.
    EXPECT_FLOAT_EQ(MergeBoostRules::CoinBoostSeconds(30, 630), 819.0f);
    EXPECT_FLOAT_EQ(MergeBoostRules::CoinBoostSeconds(1, 100), 101.0f);
}

// Two activations from idle stack into one run: the time and the gauge's length add up, and
// only the first starts a run. The run ends once, on the frame it reaches zero.
TEST(BoostCoinTimer, ActivationsStackAndTheRunEndsOnce) {
    BoostCoinTimer timer;
    EXPECT_FALSE(timer.IsActive());
    // Activate() returns true only when it starts a run from idle. Callers can use that to
    // announce the start once, since a stacked activation returns false.
    EXPECT_TRUE(timer.Activate(630));
    EXPECT_FALSE(timer.Activate(630));
    EXPECT_FLOAT_EQ(timer.activeTimeLimit, 1260);
    EXPECT_FLOAT_EQ(timer.activeTimeMax, 1260);
    EXPECT_FLOAT_EQ(timer.Fill(), 1.0f);
    EXPECT_EQ(MergeBoostRules::TimeText(timer.activeTimeLimit), "21m 00s");

    int finishes = 0;
    // 1260 seconds are 75,600 frames. The 120 extra ones absorb the rounding of many small
    // subtractions and would reveal a second finish.
    for (int frame = 0; frame < 1260 * 60 + 120; ++frame)
        finishes += timer.Tick(1.0f / 60.0f) ? 1 : 0;
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(timer.IsActive());
    // Exactly zero is expected, so the last frame's overshoot may not leave a negative time.
    EXPECT_EQ(timer.activeTimeLimit, 0.0f);
    EXPECT_EQ(timer.Fill(), 0.0f);

    // The next activation starts a run of its own length.
    EXPECT_TRUE(timer.Activate(100));
    // The length starts afresh at 100 instead of growing from the finished run's 1260, or the
    // gauge would begin nearly empty.
    EXPECT_FLOAT_EQ(timer.activeTimeMax, 100);
    timer.Tick(25);
    // 100 - 25 = 75 seconds are left of 100.
    EXPECT_FLOAT_EQ(timer.Fill(), 0.75f);
}

TEST(BoostCoinTimer, NoTimeStartsNothing) {
    BoostCoinTimer timer;
    // NaN has to be refused too: once added to the time left, it would stay there through every
    // later subtraction.
    for (float bad : {0.0f, -5.0f, std::nanf("")})
        EXPECT_FALSE(timer.Activate(bad)) << bad;
    EXPECT_FALSE(timer.IsActive());
    // An idle timer reports no finish, so ticking it every frame announces nothing.
    EXPECT_FALSE(timer.Tick(1.0f));
}

}  // namespace
