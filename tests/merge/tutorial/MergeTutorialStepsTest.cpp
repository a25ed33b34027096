#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "merge/model/MergeGameEventKind.h"
#include "merge/tutorial/MergeTutorialSteps.h"

namespace qb {
namespace {

using Change = MergeTutorialSteps::Change;
using K = MergeGameEventKind;

TEST(MergeTutorialSteps, RunsFromTheBoxButtonToTheClosingTap) {
    MergeTutorialSteps steps;
    EXPECT_EQ(steps.Step(), -1);
    EXPECT_FALSE(steps.Running());
    EXPECT_EQ(steps.Start(), (Change{-1, 0, false, false}));
    EXPECT_EQ(steps.Step(), 0);

    // Step 0 waits for the full box row; pops and merges of other steps change nothing.
    for (const char* other : {K::POP, K::SPACE_FULL, K::OBJECT_LVUP, K::OBJECT_MERGE})
        EXPECT_EQ(steps.OnEvent(other), Change{}) << other;
    EXPECT_EQ(steps.Step(), 0);
    EXPECT_EQ(steps.OnEvent(K::BOX_FULL), (Change{0, 1, false, false}));
    EXPECT_EQ(steps.Step(), 1);

    // Step 1: three pops, counted down; the board filling early does not skip the count.
    EXPECT_EQ(steps.OnEvent(K::POP), Change{});
    EXPECT_EQ(steps.PopCount(), 2);
    EXPECT_EQ(steps.OnEvent(K::SPACE_FULL), Change{});
    EXPECT_EQ(steps.OnEvent(K::POP), Change{});
    EXPECT_EQ(steps.Step(), 1);
    EXPECT_EQ(steps.OnEvent(K::POP), Change{});  // same overlay: only the step moves on
    EXPECT_EQ(steps.Step(), 2);

    // Step 2 waits for the full board.
    EXPECT_EQ(steps.OnEvent(K::POP), Change{});
    EXPECT_EQ(steps.OnEvent(K::BOX_FULL), Change{});
    EXPECT_EQ(steps.Step(), 2);
    EXPECT_EQ(steps.OnEvent(K::SPACE_FULL), (Change{1, 2, false, false}));
    EXPECT_EQ(steps.Step(), 3);

    // Step 3: a merge without a level-up is not enough; the level-up brings scrolling back.
    EXPECT_EQ(steps.OnEvent(K::OBJECT_MERGE), Change{});
    EXPECT_EQ(steps.OnEvent(K::OBJECT_LVUP), (Change{2, 3, true, false}));
    EXPECT_EQ(steps.Step(), 4);

    // Step 4 ends on the closing tap only.
    EXPECT_EQ(steps.OnEvent(K::OBJECT_LVUP), Change{});
    EXPECT_EQ(steps.OnScreenButton(), (Change{3, -1, false, true}));
    EXPECT_TRUE(steps.Ended());
    EXPECT_FALSE(steps.Running());
    EXPECT_EQ(steps.OnScreenButton(), Change{});
    EXPECT_EQ(steps.OnEvent(K::BOX_FULL), Change{});
}

TEST(MergeTutorialSteps, TheClosingTapDoesNothingBeforeTheLastStep) {
    MergeTutorialSteps steps;
    EXPECT_EQ(steps.OnScreenButton(), Change{});
    steps.Start();
    for (const char* event : {K::BOX_FULL, K::POP, K::POP, K::POP, K::SPACE_FULL}) {
        EXPECT_EQ(steps.OnScreenButton(), Change{}) << "at step " << steps.Step();
        steps.OnEvent(event);
    }
    EXPECT_EQ(steps.Step(), 3);
    EXPECT_FALSE(steps.Ended());
}

TEST(MergeTutorialSteps, TheBoxHandGoesToTheFirstSlotHoldingABox) {
    // Slot i pops into column 5 - i, the index of its box in the list.
    const MergeGameBoxData box;
    struct Case {
        std::vector<int> filledColumns;
        std::optional<int> slot;
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt}, {{5}, 0}, {{0}, 5}, {{0, 3}, 2}, {{0, 1, 2, 3, 4, 5}, 0}, {{2, 1}, 3},
    };
    for (const Case& c : cases) {
        MergeBoxList boxes(6);
        for (int column : c.filledColumns)
            boxes[column] = box;
        EXPECT_EQ(MergeTutorialSteps::BoxHandSlot(boxes), c.slot)
            << "boxes in " << c.filledColumns.size() << " columns";
    }
}

MergeGameStageObjectData Object(const std::string& kind, int lv) {
    MergeGameStageObjectData d;
    d.Kind = kind;
    d.Lv = lv;
    return d;
}

TEST(MergeTutorialSteps, TheBoardHandGoesToThePartnerOfTheLastLevelOnePair) {
    MergeBoard board(3, std::vector<MergeCell>(6));
    // Row 0: two level-1 bags; row 2: two level-1 shells; row 1: two level-2 bags.
    board[0][1] = Object("Bag", 1);
    board[0][4] = Object("Bag", 1);
    board[1][0] = Object("Bag", 2);
    board[1][5] = Object("Bag", 2);
    board[2][2] = Object("Shell", 1);
    board[2][3] = Object("Shell", 1);
    // Partners as a board search would answer: the other object of the pair.
    std::map<GridPos, GridPos> pairs = {{{1, 0}, {4, 0}}, {{4, 0}, {1, 0}}, {{0, 1}, {5, 1}},
                                        {{5, 1}, {0, 1}}, {{2, 2}, {3, 2}}, {{3, 2}, {2, 2}}};
    auto partner = [&](GridPos p) -> std::optional<GridPos> {
        auto it = pairs.find(p);
        return it == pairs.end() ? std::nullopt : std::optional<GridPos>(it->second);
    };
    // Rows top to bottom, columns right to left: the last is (2, 2), whose partner is (3, 2).
    EXPECT_EQ(MergeTutorialSteps::GridHandCell(board, partner), (GridPos{3, 2}));

    // Without the shells (the level-2 pair never counts), row 0 is scanned right to left:
    // (4, 0) first, (1, 0) last, so the hand goes to the partner of (1, 0).
    board[2][2].reset();
    board[2][3].reset();
    pairs.erase({2, 2});
    pairs.erase({3, 2});
    EXPECT_EQ(MergeTutorialSteps::GridHandCell(board, partner), (GridPos{4, 0}));

    // No pair of level 1: no hand; no partner search: no hand.
    board[0][4].reset();
    pairs.erase({1, 0});
    pairs.erase({4, 0});
    EXPECT_EQ(MergeTutorialSteps::GridHandCell(board, partner), std::nullopt);
    EXPECT_EQ(MergeTutorialSteps::GridHandCell(board, {}), std::nullopt);
}

}  // namespace
}  // namespace qb
