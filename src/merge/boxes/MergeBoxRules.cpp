/*
 * Decides what the box row does, without touching the screen or the saved model: callers pass in
 * records and a random generator and get back a new box, a plan or a text. CreateBox makes a box,
 * either an ad box or one of the stage's pop kinds picked by weight. PlanOpen then says what a tap
 * on it yields, and AfterPop gives the box that remains. The order of the draws is part of the
 * behaviour, since adding, dropping or moving one changes everything a given seed produces
 * afterwards.
 */
#include "merge/boxes/MergeBoxRules.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameObjctKind.h"
#include "merge/model/MergePopLevel.h"
#include "merge/model/MergePowers.h"
#include "merge/model/ModelMergeLvSetting.h"
#include "merge/model/ModelMergeObjectDatas.h"

namespace qb {

// Slots are searched in slot order, which is the list read backwards. With six entries and only
// entry 5 filled, slot 0 reads entry 5 and is taken, slot 1 reads entry 4 and is empty, so the
// result is 1.
std::optional<int> MergeBoxRules::FirstEmptySlot(const MergeBoxList& boxes) {
    const int slots = static_cast<int>(boxes.size());
    for (int slot = 0; slot < slots; ++slot)
        if (!boxes[ListIndexOfSlot(slot, slots)])
            return slot;
    return std::nullopt;
}

bool MergeBoxRules::HasAdBox(const MergeBoxList& boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [](const std::optional<MergeGameBoxData>& b) { return b && b->IsAd; });
}

// With the current limits this means draws 0 to 3, from level 4 of the stage on, and only one ad
// box in the row at a time.
bool MergeBoxRules::IsAdBox(int currentLv, bool adBoxPresent, int draw) {
    return !adBoxPresent && currentLv > kAdBoxAboveLv && draw < kAdBoxPercent;
}

// The sum is kept in a wider type so that large weights cannot overflow it, and is capped at a
// value that fits an int before the cast.
int MergeBoxRules::TotalWeight(const std::vector<int>& weights) {
    long long total = 0;
    for (int w : weights)
        total += std::max(w, 0);
    return static_cast<int>(std::min<long long>(total, 1'000'000'000));
}

// Walks the running sum until it passes the draw. For weights 50, 0, 30 the sums are 50, 50, 80:
// draw 49 gives index 0 and draw 50 gives index 2. A weight of 0 does not raise the sum, so its
// index cannot be picked. A draw at or beyond the sum finds nothing.
std::optional<int> MergeBoxRules::PickWeighted(const std::vector<int>& weights, int draw) {
    if (TotalWeight(weights) <= 0 || draw < 0)
        return std::nullopt;
    long long upTo = 0;
    for (std::size_t k = 0; k < weights.size(); ++k) {
        upTo += std::max(weights[k], 0);
        if (draw < upTo)
            return static_cast<int>(k);
    }
    return std::nullopt;
}

MergeGameBoxData MergeBoxRules::MakeAdBox() {
    MergeGameBoxData box;
    box.IsAd = true;
    box.IsRewarded = false;
    box.Kind = MergeGameBoxData::AdKind;
    box.Count = std::max(1, MergeGameConstant::AdBoxObjectCount());
    box.AdTimer = MergeGameConstant::AdBoxTime();
    return box;
}

MergeGameBoxData MergeBoxRules::MakeKindBox(const ModelMergeLvSetting& setting, int index) {
    MergeGameBoxData box;
    box.IsAd = false;
    const int kinds = static_cast<int>(setting.popKinds.size());
    if (index < 0 || index >= kinds) {
        engine::Log::Error("MergeGameBoxManager: the box pattern names pop kind " +
                           std::to_string(index) + " but stage " + setting.Lv + " has " +
                           std::to_string(kinds) + "; the box holds the main kind");
        // The index itself is reset, so the object count below is also taken from the main kind.
        index = 0;
    }
    if (kinds > 0)
        box.Kind = setting.popKinds[index];
    // A stage with no count listed for this kind quietly gets 1; only a count that is listed and
    // below 1 is logged.
    const int count =
        index < static_cast<int>(setting.boxPopCount.size()) ? setting.boxPopCount[index] : 1;
    if (count < 1)
        engine::Log::Error("MergeGameBoxManager: stage " + setting.Lv + " gives boxes of " +
                           box.Kind + " " + std::to_string(count) + " objects; they hold 1");
    box.Count = std::max(1, count);
    return box;
}

MergeGameBoxData MergeBoxRules::CreateBox(int currentLv, bool adBoxPresent,
                                          const ModelMergeLvSetting& setting, engine::Random& rng) {
    const int adDraw = rng.Range(0, 100);
    if (IsAdBox(currentLv, adBoxPresent, adDraw))
        return MakeAdBox();
    const std::vector<int> weights = MergeGameConstant::GetMergeBoxPattern(currentLv);
    const int total = TotalWeight(weights);
    std::optional<int> pick;
    // The second draw is made only when there is a weight to hit, which avoids drawing from an
    // empty range.
    if (total > 0)
        pick = PickWeighted(weights, rng.Range(0, total));
    if (!pick)
        engine::Log::Error("MergeGameBoxManager: the box pattern for level " +
                           std::to_string(currentLv) +
                           " has no positive weight; the box holds the stage's main kind");
    return MakeKindBox(setting, pick.value_or(0));
}

// Collected objects are looked up by kind and level joined with an underscore. For pop kinds a, b,
// c and a collected set holding only "c_2", the result is a, c; the first kind needs no entry.
std::vector<std::string> MergeBoxRules::RewardedKinds(const std::vector<std::string>& popKinds,
                                                      const std::set<std::string>& collected) {
    std::vector<std::string> kinds;
    if (popKinds.empty())
        return kinds;
    kinds.push_back(popKinds[0]);
    for (std::size_t k = 1; k < popKinds.size(); ++k)
        if (collected.count(popKinds[k] + "_" + std::to_string(kRewardedLv)))
            kinds.push_back(popKinds[k]);
    return kinds;
}

bool MergeBoxRules::IsCashChest(int draw, int playerLv, bool boardHasCashChest) {
    return draw <= kCashChestMaxDraw && playerLv > kCashChestAboveLv && !boardHasCashChest;
}

bool MergeBoxRules::BoardHasCashChest(const MergeBoard& board) {
    for (const auto& row : board)
        for (const MergeCell& cell : row)
            if (cell && cell->IsCashChest())
                return true;
    return false;
}

int MergeBoxRules::PopLevel(const std::string& kind, const MergePowers& powers,
                            const ModelObjectData* setting, engine::Random& rng) {
    int boosted = 1;
    // The loop does not stop at a level that fails, because each level is tried on its own and the
    // highest success wins: if 2 and 4 hold but 3 fails, `boosted` ends at 4.
    for (int lv = 2; lv <= MergePopLevel::Max; ++lv)
        if (powers.IsMergeBoost(MergeBoostKind::FieldObjectPopMulti, lv, kind, rng))
            boosted = lv;
    const bool expert = powers.IsExpertBoost(MergeGameExpertPowerKind::FieldObjectLvup, rng);
    int level = MergePopLevel::Resolve(boosted, expert, setting);
    // The warehouse is a last chance for objects still at level 1, and the short-circuit means no
    // draw is used up for higher ones. A power of 30 wins on draws below 30, and a power of 0
    // never wins. The cap still applies, so a kind's settings can limit the result.
    if (level == 1 && powers.GetPower(MergeCityKind::Warehouse) > rng.Range(0.0f, 100.0f))
        level = MergePopLevel::Cap(kRewardedLv, setting);
    return level;
}

MergeBoxRules::OpenPlan MergeBoxRules::PlanOpen(const std::optional<MergeGameBoxData>& box,
                                                const OpenContext& ctx, const MergePowers& powers,
                                                engine::Random& rng) {
    OpenPlan plan;
    if (!box)
        return plan;
    plan.record = MergeGameStageObjectData{};
    plan.record.Kind = box->Kind;
    plan.record.Lv = 1;
    plan.record.Count = 1;
    // An unwatched ad box returns before any draw, so tapping it again does not advance the
    // generator.
    if (box->IsAd && !box->IsRewarded) {
        plan.kind = OpenKind::RequestAd;
        return plan;
    }
    plan.kind = OpenKind::Pop;
    if (box->IsAd) {
        const std::set<std::string> none;
        const std::vector<std::string> kinds =
            RewardedKinds(ctx.setting ? ctx.setting->popKinds : std::vector<std::string>{},
                          ctx.collected ? *ctx.collected : none);
        // The check for an empty list keeps the draw from running over an empty range and the
        // index from reading past the end.
        if (!kinds.empty())
            plan.record.Kind = kinds[rng.Range(0, static_cast<int>(kinds.size()))];
        plan.record.Lv = kRewardedLv;
        return plan;
    }
    // Drawn before the level and board conditions are looked at, so an ordinary tap uses this draw
    // even where no chest is possible.
    const int chestDraw = rng.Range(0, 1000);
    if (IsCashChest(chestDraw, ctx.playerLv, ctx.board && BoardHasCashChest(*ctx.board))) {
        plan.record.Kind = MergeGameObjctKind::CashChest;
        plan.record.Lv = 0;
        plan.record.Count = 0;
        return plan;
    }
    plan.record.Lv = PopLevel(box->Kind, powers, ctx.kindSetting, rng);
    return plan;
}

// Works on a copy, so the caller has to store the result: a count of 3 comes back as 2, and a
// count of 1 comes back as no box.
std::optional<MergeGameBoxData> MergeBoxRules::AfterPop(const MergeGameBoxData& box) {
    MergeGameBoxData next = box;
    next.Count -= 1;
    if (next.Count <= 0)
        return std::nullopt;
    return next;
}

bool MergeBoxRules::CountsDown(const MergeGameBoxData& box, bool fullScreenAdRunning) {
    return box.IsAd && !box.IsRewarded && !fullScreenAdRunning;
}

bool MergeBoxRules::Tick(MergeGameBoxData& box, float deltaTime) {
    // A negative frame time counts as 0, so the countdown can stand still but not gain time.
    box.AdTimer -= std::max(deltaTime, 0.0f);
    return box.AdTimer <= 0.0f;
}

std::string MergeBoxRules::TimerText(float adTimer) {
    // The clamp keeps the cast to int within range, and a timer that is not finite shows as 0.
    // Fractions are cut off, so 19.8 reads "19s" and the last second reads "0s".
    const float left = std::isfinite(adTimer) ? std::clamp(adTimer, 0.0f, 1e6f) : 0.0f;
    return std::to_string(static_cast<int>(left)) + "s";
}

float MergeBoxRules::TimerFill(float adTimer, float adBoxTime) {
    // Written as a negated comparison so that a NaN whole time is caught along with 0 and negative
    // ones, before the division. 5 seconds left of 20 gives 0.25.
    if (!(adBoxTime > 0.0f) || !std::isfinite(adTimer))
        return 0.0f;
    return std::clamp(adTimer / adBoxTime, 0.0f, 1.0f);
}

}  // namespace qb
