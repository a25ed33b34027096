#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "merge/model/GridPos.h"
#include "merge/model/MergeBoardData.h"
#include "merge/model/MergeGameBoxData.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace engine {
class Random;
}

namespace qb {

class MergePowers;
struct ModelMergeLvSetting;
struct ModelObjectData;

// The rules of the box row over plain records: which box a press of the box button makes, what
// a tap on a box pops, the ad box's countdown and the slot layout. Random choices take their
// draws from the generator passed in, in a fixed order, so a seed replays them.
struct MergeBoxRules {
    // Above this level within the stage a new box may be an ad box.
    static constexpr int kAdBoxAboveLv = 3;
    // A new box is an ad box when a draw from 0 to 99 is below this.
    static constexpr int kAdBoxPercent = 4;
    // A tap turns into a cash chest when a draw from 0 to 999 is at most this (17 in 1000) …
    static constexpr int kCashChestMaxDraw = 16;
    // … for players above this merge level.
    static constexpr int kCashChestAboveLv = 4;
    // The reward the ad of an ad box pays.
    static constexpr const char* kAdRewardName = "merge_adbox";
    static constexpr int kRewardedLv = 2;

    // --- The slot layout ---

    // Slot i of the row reads entry (slots - 1 - i) of the saved box list: the row runs from
    // the rightmost column to the leftmost, and an entry's index is the column it pops into.
    static int ListIndexOfSlot(int slot, int slotCount) { return slotCount - 1 - slot; }
    // The bottom cell of a column, where a box's objects start looking for room.
    static GridPos PopPos(int popPosX, int stageHeight) { return {popPosX, stageHeight - 1}; }
    // The first slot, in slot order, with no box; nothing when every slot holds one.
    static std::optional<int> FirstEmptySlot(const MergeBoxList& boxes);
    static bool HasAdBox(const MergeBoxList& boxes);

    // --- Making a box ---

    // Whether a new box is an ad box, given the draw from 0 to 99.
    static bool IsAdBox(int currentLv, bool adBoxPresent, int draw);
    // Index k of `weights` where a draw in [0, total) lands when every k is listed weights[k]
    // times in index order. Negative weights count as 0; nothing when no weight is positive.
    static std::optional<int> PickWeighted(const std::vector<int>& weights, int draw);
    static int TotalWeight(const std::vector<int>& weights);
    // The ad box: "Ad", AdBoxObjectCount objects, AdBoxTime seconds to unlock it.
    static MergeGameBoxData MakeAdBox();
    // An ordinary box of pop kind `index` of the stage. An index the stage does not have (an
    // authoring error, logged) falls back to its main kind; a count below 1 counts as 1.
    static MergeGameBoxData MakeKindBox(const ModelMergeLvSetting& setting, int index);
    // The whole choice: first the ad draw (always made), then the pick among the weights of
    // the box pattern for `currentLv` (an empty or all-zero pattern is logged and picks the
    // main kind).
    static MergeGameBoxData CreateBox(int currentLv, bool adBoxPresent,
                                      const ModelMergeLvSetting& setting, engine::Random& rng);

    // --- Opening a box ---

    // The kinds a watched ad box pops at level 2: the stage's main kind, then each further pop
    // kind whose level-2 object has been collected, in order.
    static std::vector<std::string> RewardedKinds(const std::vector<std::string>& popKinds,
                                                  const std::set<std::string>& collected);
    // Whether this tap yields a cash chest: a draw from 0 to 999 (always made) at most 16, a
    // player above level 4, and no chest on the board yet.
    static bool IsCashChest(int draw, int playerLv, bool boardHasCashChest);
    static bool BoardHasCashChest(const MergeBoard& board);
    // The level of an ordinary box's object: the highest level 2 to 5 whose pop boost holds,
    // one more when the experts' extra level holds, capped (MergePopLevel); then, still at 1,
    // level 2 when the warehouse power beats a draw from 0 to 100.
    static int PopLevel(const std::string& kind, const MergePowers& powers,
                        const ModelObjectData* setting, engine::Random& rng);

    // What a tap on a box does.
    enum class OpenKind {
        Nothing,    // the slot is empty
        RequestAd,  // an ad box whose ad was not watched: ask for the ad, pop nothing
        Pop,        // pop `record`
    };
    struct OpenPlan {
        OpenKind kind = OpenKind::Nothing;
        MergeGameStageObjectData record;
    };
    struct OpenContext {
        const ModelMergeLvSetting* setting = nullptr;
        const std::set<std::string>* collected = nullptr;
        const MergeBoard* board = nullptr;
        const ModelObjectData* kindSetting = nullptr;  // the settings of the box's kind
        int playerLv = 1;
    };
    // The record one tap pops from `box` (draws in the order: the rewarded kind; else the
    // cash-chest draw, then the pop boosts, the experts, the warehouse).
    static OpenPlan PlanOpen(const std::optional<MergeGameBoxData>& box, const OpenContext& ctx,
                             const MergePowers& powers, engine::Random& rng);
    // After a pop that found room: one object less, and nothing left once it reaches 0.
    static std::optional<MergeGameBoxData> AfterPop(const MergeGameBoxData& box);

    // --- The ad box's countdown ---

    // Whether the box counts down now: an ad box whose ad was not watched, while no
    // full-screen ad runs.
    static bool CountsDown(const MergeGameBoxData& box, bool fullScreenAdRunning);
    // One frame of the countdown; true when the time ran out (the box goes).
    static bool Tick(MergeGameBoxData& box, float deltaTime);
    // The label of the time left: whole seconds and "s" ("19s").
    static std::string TimerText(float adTimer);
    // The ring's fill: the time left over the whole time, within 0 .. 1.
    static float TimerFill(float adTimer, float adBoxTime);
};

}  // namespace qb
