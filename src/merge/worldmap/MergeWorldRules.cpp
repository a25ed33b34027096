/*
 * Holds the stateless calculations behind the world map, prices and stage goal: each result
 * depends only on the arguments and constants, and nothing is stored between calls. Stage numbers
 * and card positions count from 1, while table and vector indexes count from 0, so most functions
 * convert between the two. Out-of-range input is mostly clamped rather than rejected. The
 * completion reward and the water price share one stage factor and therefore grow at the same
 * rate.
 */
#include "merge/worldmap/MergeWorldRules.h"

#include <algorithm>
#include <cmath>

#include "merge/model/ModelMergeGame.h"

namespace qb::MergeWorldRules {

MapPlace Place(int stageLv, int stageCount, bool isComplete) {
    const int n = std::max(1, stageCount);
    // Zero-based number of the stage to show; a completed stage skips the minus one and so points
    // at its successor. With 5 settings, stage 5 gives 4, world 1 card 5, and once complete gives
    // 5, world 2 card 1.
    const int a = std::max(0, isComplete ? stageLv : stageLv - 1);
    return {a / n + 1, a % n + 1};
}

CardState StateOf(int k, int pos) {
    if (k < pos)
        return CardState::Finished;
    if (k > pos)
        return CardState::Later;
    return CardState::Current;
}

float Progress(int lv, int stageLv) {
    const int per = ModelMergeGame::LvPerStage;
    // With nine levels per stage, level 15 in stage 2 gives (15 - 9 - 2) / 9, about 0.44. The
    // casts avoid an integer division, which would drop the fraction.
    const float x = static_cast<float>(lv - per * (stageLv - 1) - 2) / static_cast<float>(per);
    return std::clamp(x, 0.0f, 1.0f);
}

std::string ProgressText(float progress) {
    // The float product of 4/9 and 100 is 44.44…; a tiny bias keeps exact hundredths whole.
    const int percent = static_cast<int>(std::floor(progress * 100.0f + 1e-4f));
    return std::to_string(percent) + "%";
}

float CenterOffset(int index, int stageCount, float viewportHeight, float cardHeight) {
    const int n = std::max(1, stageCount);
    // C++ keeps the sign in `%`, so n is added and the remainder taken again: index 0 wraps to the
    // last card instead of going negative. With a 1200 viewport and 300 cards, card 3 of 5 gives
    // 600 - 600 - 150 = -150.
    const int i = ((index - 1) % n + n) % n;
    return viewportHeight / 2 - cardHeight * static_cast<float>(i) - cardHeight / 2;
}

float WholeCardViewport(float room, float cardHeight) {
    if (!(cardHeight > 0))
        return room;
    const int fit = static_cast<int>(std::floor(room / cardHeight));
    // An even fit drops by one: room 1300 with 300 cards fits 4, so 3 are shown and the result is
    // 900. If not even one card fits, the result is one card height and exceeds the room.
    const int odd = std::max(1, fit % 2 == 1 ? fit : fit - 1);
    return cardHeight * static_cast<float>(odd);
}

double StageFactor(int stageLv) {
    // The clamp keeps the exponent from going negative, so the factor is at least 1; stage 3 gives
    // 10000.
    const int lv = std::clamp(stageLv, 1, ModelMergeGame::MaxStageLv);
    return std::pow(100.0, lv - 1);
}

double CompletionReward(int stageLv) {
    return StageFactor(stageLv) * 10000.0;
}

double WaterCost(int mapRows, int row, int stageLv) {
    const int last = static_cast<int>(kWaterCosts.size()) - 1;
    // Tiles more than 16 rows above the last one all pay the last table value, and a row past the
    // map's end pays the first.
    const int i = std::clamp(mapRows - 1 - row, 0, last);
    return StageFactor(stageLv) * kWaterCosts[static_cast<std::size_t>(i)] * 10.0;
}

// Scans the board as it stands, so a kind counts only while a matching piece is present. No pop
// kinds means a total of 0, and the goal is then not met.
GoalState Goal(const MergeBoard& board, const std::vector<std::string>& popKinds, int stageHeight) {
    GoalState goal;
    goal.total = std::min<int>(kGoalKinds, static_cast<int>(popKinds.size()));
    goal.found.assign(static_cast<std::size_t>(goal.total), false);
    const int rows = std::min<int>(stageHeight, static_cast<int>(board.size()));
    for (int y = 0; y < rows; ++y) {
        const auto& row = board[static_cast<std::size_t>(y)];
        for (std::size_t x = 0; x < row.size() && x < MergeBoardData::kWidth; ++x) {
            const MergeCell& cell = row[x];
            // The level must match exactly; a piece merged beyond the goal level does not count.
            if (!cell || !cell->IsMergeObject() || cell->Lv != kGoalLv)
                continue;
            // There is no early exit, so a kind listed twice is marked in both places by one
            // piece.
            for (int k = 0; k < goal.total; ++k)
                if (popKinds[static_cast<std::size_t>(k)] == cell->Kind)
                    goal.found[static_cast<std::size_t>(k)] = true;
        }
    }
    goal.count = static_cast<int>(std::count(goal.found.begin(), goal.found.end(), true));
    goal.ok = goal.total > 0 && goal.count == goal.total;
    return goal;
}

std::string GoalText(const GoalState& goal) {
    return std::to_string(goal.count) + "/" + std::to_string(goal.total);
}

}  // namespace qb::MergeWorldRules
