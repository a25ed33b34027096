#pragma once

#include <string>

namespace qb {

// The rules of a house (a level-5 object) over its record: how often it pays, how much, what
// its next level costs, what a level-up gives, and how the coin boost shortens the cycle. The
// house level is the record's Count (1 to 50); payout progress is its coinTimer.
struct MergeHouseRules {
    static constexpr int kMinLv = 1;
    static constexpr int kMaxLv = 50;
    // One star per ten house levels; every tenth level pays one merge cash.
    static constexpr int kLvPerStar = 10;
    static constexpr int kStarCount = kMaxLv / kLvPerStar;
    static constexpr double kPayoutBase = 66.0;
    static constexpr double kPayoutGrowth = 1.0353;
    static constexpr double kPriceBase = 5.0;
    static constexpr double kPriceGrowth = 1.199;
    // The default cap on the stage exponent of prices and payouts (no cap in practice).
    static constexpr int kDefaultMaxCostLv = 999;

    // The house level read from a record's count, brought into 1 .. 50.
    static int HouseLv(int count);
    // Seconds per payout: 60 below level 10, 55 below 20, 50 below 30, 40 below 40, 35 below
    // 50, and 30 at 50.
    static int PayoutSeconds(int houseLv);
    // 100 to the power of min(stage − 1, maxCostLv).
    static double StageFactor(int stageLv, int maxCostLv = kDefaultMaxCostLv);
    // To the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static double RoundHalfEven(double value);
    // Coins of one payout: 1.0353^(c − 1) × 66 × the stage factor, rounded (halves to even),
    // then × (100 + goldUp) / 100 and × (100 + coinMulti) / 100, each factor in single
    // precision and the product in double precision, not rounded again.
    static double Payout(int houseLv, int stageLv, int goldUpPercent, int coinMultiPercent,
                         int maxCostLv = kDefaultMaxCostLv);
    // Price of the next house level: 1.199^(c − 1) × 5 × the stage factor, rounded (halves to
    // even).
    static double LevelUpPrice(int houseLv, int stageLv, int maxCostLv = kDefaultMaxCostLv);
    static bool CanLevelUp(int houseLv) { return houseLv < kMaxLv; }
    // Merge cash paid for reaching `newLv`: 1 at every tenth level, else 0.
    static int LevelUpCash(int newLv);
    // Stars earned at this level (full size), and the gauge toward the next one.
    static int StarsShown(int houseLv);
    static float LevelGaugeFill(int houseLv);

    // The cycle as the coin boost shortens it: maxTimer ÷ boostMulti, whole seconds.
    static int BoostedCycle(int maxTimer, int boostMulti);
    // The timer when the boost starts: (maxTimer ÷ 2) − 0.5 × (maxTimer − timer), so the part
    // of the cycle still to run stays the same (40 s into 60 gives 20 of 30).
    static float BoostStartTimer(int maxTimer, float timer);
    // One frame of the payout cycle: true when the timer reached the cycle (it starts again
    // from 0 and the house pays).
    static bool Tick(float& timer, float deltaTime, int cycle);
    // The label of the time left in the cycle: whole seconds and "s".
    static std::string TimeLeftText(int cycle, float timer);
    static float TimerFill(int cycle, float timer);
};

}  // namespace qb
