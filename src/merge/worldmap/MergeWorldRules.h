#pragma once

#include <array>
#include <string>
#include <vector>

#include "merge/model/MergeBoardData.h"

namespace qb {

// The arithmetic of the world map, the stage goal, the completion reward and the water tiles,
// as plain functions over the merge records. The views in this folder only show what these say.
namespace MergeWorldRules {

// Where a stage stands on the map: its world (from 1) and its card within the world (1 to the
// number of stage settings).
struct MapPlace {
    int world = 1;
    int pos = 1;
};

// The card on show for `stageLv` over `stageCount` settings; once a stage is complete the map
// shows the one after it. A count below 1 reads as one setting.
MapPlace Place(int stageLv, int stageCount, bool isComplete);

enum class CardState { Finished, Current, Later };
// Card `k` (from 1) of a world whose current card is `pos`.
CardState StateOf(int k, int pos);

// The current stage's progress, 0 to 1: a stage spans nine merge levels, from level 2 of its
// first. Levels below the span read 0 and above it 1.
float Progress(int lv, int stageLv);
// The progress as shown: whole percent, truncated, with "%".
std::string ProgressText(float progress);

// The container offset that puts card `index` (from 1, wrapping over `stageCount`) in the
// middle of a viewport `viewportHeight` high, cards `cardHeight` high, counted from the top.
float CenterOffset(int index, int stageCount, float viewportHeight, float cardHeight);
// The tallest viewport within `room` that, with a card centred, shows only whole cards: an odd
// number of cards (the centred one and as many above as below), at least one.
float WholeCardViewport(float room, float cardHeight);

// 100^(stageLv - 1), the growth of every stage price; stage levels are read within
// 1..ModelMergeGame::MaxStageLv.
double StageFactor(int stageLv);

// Merge coins paid when the stage's last lock space opens.
double CompletionReward(int stageLv);

// The land price of a water tile, by how many rows it stands above the last map row.
inline constexpr std::array<int, 17> kWaterCosts = {1, 1, 2,  3,  3,  4,  5,  6, 7,
                                                    8, 9, 10, 11, 12, 13, 14, 15};
// The price of the water tile in `row` of a map `mapRows` rows high.
double WaterCost(int mapRows, int row, int stageLv);

// The stage goal: which of the stage's pop kinds (the first four) stand at level 5 somewhere
// on the first `stageHeight` rows of the board.
struct GoalState {
    std::vector<bool> found;  // parallel to the goal kinds
    int count = 0;
    int total = 0;
    bool ok = false;
};
inline constexpr int kGoalKinds = 4;
inline constexpr int kGoalLv = 5;
GoalState Goal(const MergeBoard& board, const std::vector<std::string>& popKinds, int stageHeight);
// "found/total".
std::string GoalText(const GoalState& goal);

}  // namespace MergeWorldRules
}  // namespace qb
