/*
 * Works out the economy and timing of a house as plain functions without stored state. Payout and
 * LevelUpPrice share one shape: the level is clamped, a growth power is scaled by a base and the
 * stage factor, and the result is rounded. The cycle functions work on a timer owned by the
 * caller, which Tick advances and resets and the label and fill functions only read.
 */
#include "merge/houses/MergeHouseRules.h"

#include <algorithm>
#include <cmath>

namespace qb {

int MergeHouseRules::HouseLv(int count) {
    return std::clamp(count, kMinLv, kMaxLv);
}

int MergeHouseRules::PayoutSeconds(int houseLv) {
    if (houseLv < 10)
        return 60;
    if (houseLv < 20)
        return 55;
    if (houseLv < 30)
        return 50;
    if (houseLv < 40)
        return 40;
    if (houseLv < 50)
        return 35;
    return 30;
}

double MergeHouseRules::StageFactor(int stageLv, int maxCostLv) {
    // Stage 3 gives 100^2 = 10000; stage 1 and anything below it give 100^0 = 1, so the factor
    // never drops under 1.
    const int exponent = std::max(0, std::min(stageLv - 1, maxCostLv));
    return std::pow(100.0, exponent);
}

double MergeHouseRules::RoundHalfEven(double value) {
    if (!std::isfinite(value))
        return value;
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5)
        return down + 1.0;
    if (rest < 0.5)
        return down;
    // Only an exact half gets here: 2.5 has the even floor 2 and stays, 3.5 has the odd floor 3
    // and goes up to 4.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

double MergeHouseRules::Payout(int houseLv, int stageLv, int goldUpPercent, int coinMultiPercent,
                               int maxCostLv) {
    const int c = HouseLv(houseLv);
    // Rounding comes before the bonuses, so a payout may be fractional. Level 1 at stage 1 gives
    // 66, and a 50 percent gold bonus makes it 99.
    const double base = RoundHalfEven(std::pow(kPayoutGrowth, c - 1) * kPayoutBase *
                                      StageFactor(stageLv, maxCostLv));
    const float gold = static_cast<float>(goldUpPercent + 100) / 100.0f;
    const float expert = static_cast<float>(coinMultiPercent + 100) / 100.0f;
    return base * static_cast<double>(gold) * static_cast<double>(expert);
}

double MergeHouseRules::LevelUpPrice(int houseLv, int stageLv, int maxCostLv) {
    const int c = HouseLv(houseLv);
    return RoundHalfEven(std::pow(kPriceGrowth, c - 1) * kPriceBase *
                         StageFactor(stageLv, maxCostLv));
}

int MergeHouseRules::LevelUpCash(int newLv) {
    return newLv > 0 && newLv % kLvPerStar == 0 ? 1 : 0;
}

int MergeHouseRules::StarsShown(int houseLv) {
    return std::clamp(houseLv, 0, kMaxLv) / kLvPerStar;
}

float MergeHouseRules::LevelGaugeFill(int houseLv) {
    if (houseLv >= kMaxLv)
        return 1.0f;
    // Level 37 gives 0.7 and level 40 starts again at 0; the top level returned early, as 50 would
    // also come out empty.
    return static_cast<float>(std::max(houseLv, 0) % kLvPerStar) / kLvPerStar;
}

int MergeHouseRules::BoostedCycle(int maxTimer, int boostMulti) {
    return std::max(1, maxTimer / std::max(1, boostMulti));
}

float MergeHouseRules::BoostStartTimer(int maxTimer, float timer) {
    // The halved cycle is a whole number: 35 gives 17, so a timer of 0 yields 17 - 17.5 = -0.5,
    // which the clamp lifts to 0.
    const float started = static_cast<float>(maxTimer / 2) - 0.5f * (maxTimer - timer);
    return std::max(0.0f, started);
}

bool MergeHouseRules::Tick(float& timer, float deltaTime, int cycle) {
    if (!std::isfinite(timer) || timer < 0.0f)
        timer = 0.0f;
    timer += std::max(deltaTime, 0.0f);
    if (timer < static_cast<float>(cycle))
        return false;
    // Time beyond the cycle is dropped, so one long frame pays at most once.
    timer = 0.0f;
    return true;
}

std::string MergeHouseRules::TimeLeftText(int cycle, float timer) {
    const float left = std::clamp(static_cast<float>(cycle) - timer, 0.0f, 1e6f);
    // The cast cuts the fraction: 59.9 s left reads "59s", and the last second reads "0s".
    return std::to_string(static_cast<int>(left)) + "s";
}

float MergeHouseRules::TimerFill(int cycle, float timer) {
    if (cycle <= 0 || !std::isfinite(timer))
        return 0.0f;
    return std::clamp(timer / static_cast<float>(cycle), 0.0f, 1.0f);
}

}  // namespace qb
