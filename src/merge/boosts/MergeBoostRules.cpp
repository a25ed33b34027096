/*
 * Turns boost rows, the set of bought ids and a stage level into sums, prices and texts, and keeps
 * the countdown of the coin boost. The rule functions hold no state: a row counts as bought when
 * its Id is in the set passed in, so the ids have to come from the same list as the rows. Prices
 * and affordability go through one stage scale, so they cannot disagree. The timer is two floats,
 * seconds left and length of the run, changed by activating and ticking; the caller acts on the
 * returned start and end flags.
 */
#include "merge/boosts/MergeBoostRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "merge/model/ModelMergeGame.h"

namespace qb {

MergeBoostObjectKind MergeBoostRules::GetKind(const std::string& kind,
                                              const std::vector<std::string>& popKinds) {
    constexpr MergeBoostObjectKind kByIndex[] = {
        MergeBoostObjectKind::Object1, MergeBoostObjectKind::Object2, MergeBoostObjectKind::Object3,
        MergeBoostObjectKind::Object4};
    // Position decides the kind, so reordering the stage's pop kinds moves boosts to other
    // objects. A fifth or later kind falls through to Other.
    for (std::size_t i = 0; i < popKinds.size() && i < 4; ++i)
        if (popKinds[i] == kind)
            return kByIndex[i];
    return MergeBoostObjectKind::Other;
}

bool MergeBoostRules::Answers(const MergeBoostItem& item, MergeBoostKind kind, int level,
                              MergeBoostObjectKind objectKind) {
    if (item.mergeBoostKind != kind)
        return false;
    // Has to come before the level test, which would turn away a GoldUp ask made with level -1.
    if (kind == MergeBoostKind::GoldUp)
        return true;
    if (level == -1 || item.Level != level)
        return false;
    return item.mergeBoostObjectKind == objectKind ||
           item.mergeBoostObjectKind == MergeBoostObjectKind::ALL;
}

int MergeBoostRules::GetMergeBoostValue(const std::vector<MergeBoostItem>& items,
                                        const std::set<int>& bought, MergeBoostKind kind, int level,
                                        MergeBoostObjectKind objectKind) {
    int sum = 0;
    for (const MergeBoostItem& item : items)
        if (bought.count(item.Id) && Answers(item, kind, level, objectKind))
            sum += item.Power;
    return sum;
}

double MergeBoostRules::StageScale(int stageLv) {
    // Stage 3 gives 100^2 = 10000; a level of 0 or less is read as 1 and gives 1, so a price never
    // shrinks below its Cost.
    const int stage = std::clamp(stageLv, 1, ModelMergeGame::MaxStageLv);
    return std::pow(100.0, stage - 1);
}

double MergeBoostRules::Price(const MergeBoostItem& item, int stageLv) {
    return item.Cost * StageScale(stageLv);
}

bool MergeBoostRules::AnyAffordable(const std::vector<MergeBoostItem>& items,
                                    const std::set<int>& bought, int stageLv, double coins) {
    for (const MergeBoostItem& item : items)
        if (!bought.count(item.Id) && Price(item, stageLv) <= coins)
            return true;
    return false;
}

std::vector<MergeBoostItem> MergeBoostRules::Remaining(const std::vector<MergeBoostItem>& items,
                                                       const std::set<int>& bought) {
    std::vector<MergeBoostItem> out;
    for (const MergeBoostItem& item : items)
        if (!bought.count(item.Id))
            out.push_back(item);
    return out;
}

std::string MergeBoostRules::Format(std::string format, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string place = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own place,
        // such as "{0}" for place 0, cannot loop forever.
        for (std::size_t at = format.find(place); at != std::string::npos;
             at = format.find(place, at + args[i].size()))
            format.replace(at, place.size(), args[i]);
    }
    return format;
}

int MergeBoostRules::PopKindIndex(MergeBoostObjectKind objectKind) {
    // Relies on Object1 to Object4 having consecutive values: Object3 is 12, and 12 - 10 gives
    // index 2. ALL and Other lie below 10 and give -1.
    const int v = static_cast<int>(objectKind);
    const int first = static_cast<int>(MergeBoostObjectKind::Object1);
    return v >= first && v < first + 4 ? v - first : -1;
}

std::string MergeBoostRules::BodyText(const MergeBoostItem& item, const std::string& format,
                                      const std::string& objectName) {
    const std::string power = std::to_string(item.Power);
    if (item.mergeBoostKind == MergeBoostKind::GoldUp)
        return Format(format, {power});
    if (PopKindIndex(item.mergeBoostObjectKind) < 0)
        return {};
    return Format(format, {power, objectName, std::to_string(item.Level)});
}

std::string MergeBoostRules::TimeText(float secondsLeft) {
    // Written as a negated comparison so that NaN also gives the empty text. 1205.9 seconds become
    // 1205, shown as "20m 05s".
    if (!(secondsLeft > 0.0f))
        return {};
    const long whole = static_cast<long>(secondsLeft);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ldm %02lds", whole / 60, whole % 60);
    return buffer;
}

std::string MergeBoostRules::ClockText(float seconds) {
    const long whole = seconds > 0.0f ? static_cast<long>(seconds) : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", whole / 60, whole % 60);
    return buffer;
}

float MergeBoostRules::CoinBoostSeconds(float marketingPower, int baseSeconds) {
    // A power of 50 on 600 base seconds gives 150 / 100 * 600 = 900 seconds.
    return (marketingPower + 100.0f) / 100.0f * static_cast<float>(baseSeconds);
}

bool BoostCoinTimer::Activate(float seconds) {
    if (!(seconds > 0.0f))
        return false;
    // Both fields grow by the same amount: 100 seconds left of 300, plus 200, becomes 300 of 500,
    // and the gauge moves from a third to 0.6. From idle the old length is replaced instead, so a
    // finished run does not dilute the new gauge.
    if (IsActive()) {
        activeTimeLimit += seconds;
        activeTimeMax += seconds;
        return false;
    }
    activeTimeLimit += seconds;
    activeTimeMax = seconds;
    return true;
}

bool BoostCoinTimer::Tick(float dt) {
    if (!IsActive())
        return false;
    activeTimeLimit -= dt;
    if (activeTimeLimit > 0.0f)
        return false;
    // Drops the overshoot of the last frame, so the next activation starts from exactly 0 and the
    // end is reported once.
    activeTimeLimit = 0.0f;
    return true;
}

float BoostCoinTimer::Fill() const {
    if (!(activeTimeMax > 0.0f))
        return 0.0f;
    return std::clamp(activeTimeLimit / activeTimeMax, 0.0f, 1.0f);
}

}  // namespace qb
