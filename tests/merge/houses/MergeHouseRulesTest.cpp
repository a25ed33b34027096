/*
 * Checks the arithmetic of the merge houses and of the level gauge through plain function calls,
 * with no scene, board or events. The tests share nothing, and the one value carried between calls
 * is the timer that Tick takes by reference and moves on. Most expected results are written-out
 * numbers, so a changed rate, rounding mode or order of multiplying shows up as a failure here
 * before it reaches the panels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "merge/houses/MergeGaugeRules.h"
#include "merge/houses/MergeHouseRules.h"

namespace qb {
namespace {

using Rules = MergeHouseRules;

TEST(MergeHouseRulesTest, TheCycleShortensEveryTenHouseLevels) {
    struct Case {
        int lv;
        int seconds;
    };
    // Each pair straddles a change of cycle, such as 9 and 10. The steps are uneven (5, 5, 10, 5
    // and 5 seconds), so one fixed cut per ten levels would fail at 30.
    for (const Case& c :
         {Case{1, 60}, Case{9, 60}, Case{10, 55}, Case{19, 55}, Case{20, 50}, Case{29, 50},
          Case{30, 40}, Case{39, 40}, Case{40, 35}, Case{49, 35}, Case{50, 30}}) {
        EXPECT_EQ(Rules::PayoutSeconds(c.lv), c.seconds) << "house level " << c.lv;
    }
}

// Level 1 pays 66 on stage 1, level 10 pays 1.0353^9 × 66 ≈ 90.2 → 90; on stage 2 the same
// houses pay 6600 and 9019, the rounding coming after the stage factor.
TEST(MergeHouseRulesTest, PayoutsGrowWithTheHouseLevelAndAHundredfoldPerStage) {
    struct Case {
        int lv;
        int stage;
        double coins;
    };
    // Level 2 gives 1.0353 × 66 ≈ 68.3, so 68. Level 10 on stage 2 tells the orders apart:
    // rounding before the stage factor would give 9000, not 9019.
    for (const Case& c : {Case{1, 1, 66}, Case{10, 1, 90}, Case{1, 2, 6600}, Case{10, 2, 9019},
                          Case{2, 1, 68}, Case{1, 3, 660000}}) {
        EXPECT_DOUBLE_EQ(Rules::Payout(c.lv, c.stage, 0, 0), c.coins)
            << "house level " << c.lv << " on stage " << c.stage;
    }
}

TEST(MergeHouseRulesTest, ThePriceOfTheNextHouseLevelGrowsByAFifthAndAHundredfoldPerStage) {
    EXPECT_DOUBLE_EQ(Rules::LevelUpPrice(1, 1), 5);    // level 1 -> 2
    EXPECT_DOUBLE_EQ(Rules::LevelUpPrice(10, 1), 26);  // 1.199^9 × 5 ≈ 25.6
    EXPECT_DOUBLE_EQ(Rules::LevelUpPrice(1, 2), 500);
    EXPECT_DOUBLE_EQ(Rules::LevelUpPrice(10, 2), 2561);  // 2560.6…
    // The exponent is the level being left minus one, so the last purchase, 49 to 50, uses 48.
    EXPECT_DOUBLE_EQ(Rules::LevelUpPrice(49, 1), Rules::RoundHalfEven(std::pow(1.199, 48) * 5));
}

// A 20 % coin expert: 66 × 1.2 with the factor in single precision, about 79.2, not rounded.
TEST(MergeHouseRulesTest, TheExpertAndBoostFactorsAreSinglePrecisionAndTheProductIsNotRounded) {
    const double coins = Rules::Payout(1, 1, 0, 20);
    EXPECT_DOUBLE_EQ(coins, 66.0 * static_cast<double>(1.2f));
    // 1.2f widened to double is slightly above 1.2, which moves the product by about 3e-6. This
    // line fails if the factor is computed in double, while the next one still allows the
    // difference.
    EXPECT_NE(coins, 66.0 * 1.2);
    EXPECT_NEAR(coins, 79.2, 1e-5);
    // The two percentages multiply as separate factors: 66 × 1.5 × 1.2 ≈ 118.8, where adding them
    // first would give 66 × 1.7 = 112.2.
    EXPECT_DOUBLE_EQ(Rules::Payout(1, 1, 50, 20),
                     66.0 * static_cast<double>(1.5f) * static_cast<double>(1.2f));
}

TEST(MergeHouseRulesTest, RoundingTakesHalvesToTheEvenNeighbour) {
    struct Case {
        double in;
        double out;
    };
    // 6600.5 goes down and 9019.5 goes up, since both land on the even neighbour. 1e20 must come
    // back unchanged, although it is too large for a 64-bit integer.
    for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{2.4999, 2},
                          Case{2.5001, 3}, Case{-2.5, -2}, Case{-3.5, -4}, Case{6600.5, 6600},
                          Case{9019.5, 9020}, Case{1e20, 1e20}}) {
        EXPECT_DOUBLE_EQ(Rules::RoundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(MergeHouseRulesTest, TheStageExponentStopsAtTheCap) {
    EXPECT_DOUBLE_EQ(Rules::StageFactor(1), 1);
    EXPECT_DOUBLE_EQ(Rules::StageFactor(3), 10000);
    // The second argument caps the exponent, not the factor: stage 3 would use 100², but a cap of
    // 1 leaves 100.
    EXPECT_DOUBLE_EQ(Rules::StageFactor(3, 1), 100);
    EXPECT_DOUBLE_EQ(Rules::Payout(1, 5, 0, 0, 1), 6600);
    // Stage 0 would mean an exponent of -1 and a factor of 0.01; it counts as 0 instead, so
    // payouts never shrink below those of stage 1.
    EXPECT_DOUBLE_EQ(Rules::StageFactor(0), 1);
}

// Buying level 20 adds a merge cash, level 21 does not; at 50 there is no next level.
TEST(MergeHouseRulesTest, EveryTenthHouseLevelPaysOneMergeCash) {
    struct Case {
        int newLv;
        int cash;
    };
    // The argument is the level just reached, not the one left, so 10 pays and 11 does not.
    for (const Case& c : {Case{2, 0}, Case{9, 0}, Case{10, 1}, Case{11, 0}, Case{19, 0},
                          Case{20, 1}, Case{21, 0}, Case{50, 1}}) {
        EXPECT_EQ(Rules::LevelUpCash(c.newLv), c.cash) << "level " << c.newLv;
    }
    EXPECT_TRUE(Rules::CanLevelUp(49));
    EXPECT_FALSE(Rules::CanLevelUp(50));
}

TEST(MergeHouseRulesTest, StarsCountTheTensAndTheGaugeTheLevelsSinceTheLastStar) {
    EXPECT_EQ(Rules::StarsShown(9), 0);
    EXPECT_EQ(Rules::StarsShown(10), 1);
    EXPECT_EQ(Rules::StarsShown(35), 3);
    EXPECT_EQ(Rules::StarsShown(50), 5);
    EXPECT_FLOAT_EQ(Rules::LevelGaugeFill(1), 0.1f);
    EXPECT_FLOAT_EQ(Rules::LevelGaugeFill(10), 0.0f);
    EXPECT_FLOAT_EQ(Rules::LevelGaugeFill(47), 0.7f);
    // 50 is a multiple of ten like 10, yet the bar is full here, as no further star can follow.
    EXPECT_FLOAT_EQ(Rules::LevelGaugeFill(50), 1.0f);
}

// A boost starting 40 s into a 60 s cycle: 20 of a 30 s cycle, 10 s left of 30 as 20 were of 60.
TEST(MergeHouseRulesTest, TheBoostHalvesTheCycleAndKeepsThePartStillToRun) {
    EXPECT_EQ(Rules::BoostedCycle(60, 2), 30);
    // 55 / 2 is 27.5; the cycle is in whole seconds and drops the half.
    EXPECT_EQ(Rules::BoostedCycle(55, 2), 27);
    EXPECT_EQ(Rules::BoostedCycle(60, 1), 60);
    EXPECT_FLOAT_EQ(Rules::BoostStartTimer(60, 40.0f), 20.0f);
    EXPECT_FLOAT_EQ(Rules::BoostStartTimer(60, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(Rules::BoostStartTimer(30, 15.0f), 7.5f);
}

TEST(MergeHouseRulesTest, ACyclePaysOnceWhenTheTimerReachesItAndStartsAgain) {
    float timer = 0.0f;
    int paid = 0;
    // 7500 frames of a sixtieth make 125 s: two full cycles and 5 s over. The tolerance of 0.05 is
    // three frames wide and absorbs float drift.
    for (int frame = 0; frame < 60 * 125; ++frame)
        if (Rules::Tick(timer, 1.0f / 60.0f, 60))
            ++paid;
    EXPECT_EQ(paid, 2);
    EXPECT_NEAR(timer, 5.0f, 0.05f);
    // NaN compares false with everything, so a timer left at NaN would never reach its cycle. Tick
    // counts on from 0 instead.
    float broken = NAN;
    EXPECT_FALSE(Rules::Tick(broken, 0.5f, 60));
    EXPECT_FLOAT_EQ(broken, 0.5f);
}

TEST(MergeHouseRulesTest, TheCycleLabelShowsTheWholeSecondsLeft) {
    EXPECT_EQ(Rules::TimeLeftText(60, 0.0f), "60s");
    EXPECT_EQ(Rules::TimeLeftText(60, 0.5f), "59s");
    EXPECT_EQ(Rules::TimeLeftText(30, 29.9f), "0s");
    EXPECT_FLOAT_EQ(Rules::TimerFill(60, 15.0f), 0.25f);
}

TEST(MergeGaugeRulesTest, TheGaugeShowsExperienceOverTheNeedOfTheLevel) {
    const std::vector<int> table{1, 3, 5, 8};
    // The level itself is the index into the table: level 2 reads entry 2, which is 5.
    const auto view = MergeGaugeRules::Compute(2, 4, table);
    EXPECT_FALSE(view.isMax);
    EXPECT_EQ(view.need, 5);
    EXPECT_EQ(view.text, "4/5");
    EXPECT_FLOAT_EQ(view.fill, 0.8f);
}

// At the top of the stage (no entry for the level) the gauge shows "max" and a full bar.
TEST(MergeGaugeRulesTest, TheTopOfTheStageIsMaxWithAFullBar) {
    const std::vector<int> table{1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
    const auto top = MergeGaugeRules::Compute(11, 57, table);
    EXPECT_TRUE(top.isMax);
    EXPECT_FLOAT_EQ(top.fill, 1.0f);
    // The rules give no word for the top; whoever draws the label supplies it after checking
    // isMax.
    EXPECT_TRUE(top.text.empty());
    const auto below = MergeGaugeRules::Compute(10, 0, table);
    EXPECT_FALSE(below.isMax);
    EXPECT_EQ(below.text, "0/42");
    EXPECT_TRUE(MergeGaugeRules::Compute(1, 0, {}).isMax);
    // A need of 0 gives a full bar instead of a division by zero.
    EXPECT_FLOAT_EQ(MergeGaugeRules::Compute(1, 3, {1, 0}).fill, 1.0f);
}

}  // namespace
}  // namespace qb
