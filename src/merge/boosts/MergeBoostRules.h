#pragma once

#include <set>
#include <string>
#include <vector>

#include "merge/boosts/MergeBoostData.h"

namespace qb {

// The boosts' rules over plain records: which boosts answer an ask, what they cost at a stage,
// the rows' texts, and the coin boost's timer.
struct MergeBoostRules {
    // Object1 to Object4 for the stage's pop kinds 0 to 3, Other for any other kind.
    static MergeBoostObjectKind GetKind(const std::string& kind,
                                        const std::vector<std::string>& popKinds);

    // The summed Power of the bought items answering the ask. GoldUp items answer every GoldUp
    // ask, whatever its level and object kind (the payout asks without either); the others
    // answer when their Level equals `level` (never -1) and their object kind is the asked one
    // or ALL.
    static int GetMergeBoostValue(const std::vector<MergeBoostItem>& items,
                                  const std::set<int>& bought, MergeBoostKind kind, int level,
                                  MergeBoostObjectKind objectKind);
    static bool Answers(const MergeBoostItem& item, MergeBoostKind kind, int level,
                        MergeBoostObjectKind objectKind);

    // 100^(stage level - 1), the stage level read within 1 and the last stage level.
    static double StageScale(int stageLv);
    // A boost's price in merge coins: Cost x 100^(stage level - 1).
    static double Price(const MergeBoostItem& item, int stageLv);
    // Some item not yet bought costs at most `coins`.
    static bool AnyAffordable(const std::vector<MergeBoostItem>& items, const std::set<int>& bought,
                              int stageLv, double coins);
    // The items not yet bought, in list order.
    static std::vector<MergeBoostItem> Remaining(const std::vector<MergeBoostItem>& items,
                                                 const std::set<int>& bought);

    // Fills {0}, {1}, … of `format` with `args` (a place without an argument stays as it is).
    static std::string Format(std::string format, const std::vector<std::string>& args);
    // A row's text: object boosts name the stage's pop kind (`objectName`, already localised)
    // and are empty for any object kind other than Object1 to Object4; GoldUp fills its power.
    static std::string BodyText(const MergeBoostItem& item, const std::string& format,
                                const std::string& objectName);
    // Index 0 to 3 of the pop kind an item names, or -1.
    static int PopKindIndex(MergeBoostObjectKind objectKind);

    // "20m 05s": whole minutes and seconds, truncated; empty when nothing is left.
    static std::string TimeText(float secondsLeft);
    // "13:30": whole minutes and seconds of one activation.
    static std::string ClockText(float seconds);
    // One activation of the coin boost: the base seconds lengthened by the marketing percent.
    static float CoinBoostSeconds(float marketingPower, int baseSeconds);
};

// The coin boost's time: idle at 0, running while time is left. Activations add up.
struct BoostCoinTimer {
    float activeTimeLimit = 0.0f;  // seconds left
    float activeTimeMax = 0.0f;    // seconds of the current run, for the gauge

    bool IsActive() const { return activeTimeLimit > 0.0f; }
    // Adds `seconds` (ignored unless above 0); true when this started a run.
    bool Activate(float seconds);
    // Counts `dt` down while running; true on the frame the run ends (time left set to 0).
    bool Tick(float dt);
    // Time left over the run's length, 0 to 1.
    float Fill() const;
};

}  // namespace qb
