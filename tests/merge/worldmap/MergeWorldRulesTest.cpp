#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "merge/model/ModelMergeGame.h"
#include "merge/worldmap/MergeWorldRules.h"

namespace qb {
namespace {

namespace R = MergeWorldRules;

TEST(MergeWorldRulesTest, TheWorldAndCardComeFromTheStageLevelOverTheSettings) {
    struct Case {
        int stageLv;
        int count;
        bool complete;
        int world;
        int pos;
    };
    for (const Case& c : {
             Case{1, 10, false, 1, 1}, Case{1, 10, true, 1, 2}, Case{9, 10, true, 1, 10},
             Case{10, 10, false, 1, 10},
             Case{10, 10, true, 2, 1},  // finishing the last card opens the next world
             Case{11, 10, false, 2, 1}, Case{20, 10, false, 2, 10}, Case{21, 10, false, 3, 1},
             Case{25, 10, true, 3, 6}, Case{3, 1, false, 3, 1},  // one setting: a world per stage
             Case{4, 0, false, 4, 1},                            // no settings read as one
         }) {
        const R::MapPlace place = R::Place(c.stageLv, c.count, c.complete);
        EXPECT_EQ(place.world, c.world) << "stage " << c.stageLv << " complete " << c.complete;
        EXPECT_EQ(place.pos, c.pos) << "stage " << c.stageLv << " complete " << c.complete;
    }
}

TEST(MergeWorldRulesTest, CardsBeforeTheCurrentAreFinishedAndAfterItLater) {
    EXPECT_EQ(R::StateOf(1, 3), R::CardState::Finished);
    EXPECT_EQ(R::StateOf(2, 3), R::CardState::Finished);
    EXPECT_EQ(R::StateOf(3, 3), R::CardState::Current);
    EXPECT_EQ(R::StateOf(4, 3), R::CardState::Later);
    EXPECT_EQ(R::StateOf(10, 1), R::CardState::Later);
}

// A stage spans nine merge levels from level 2 of its first: stage 1 at level 2 is 0 %, at
// level 6 44 %, at 11 (its last lock) 100 %; stage 3 starts at merge level 20.
TEST(MergeWorldRulesTest, TheCurrentCardsProgressCountsNineLevelsFromTheStagesSecond) {
    struct Case {
        int lv;
        int stageLv;
        const char* text;
    };
    for (const Case& c :
         {Case{2, 1, "0%"}, Case{6, 1, "44%"}, Case{3, 1, "11%"}, Case{11, 1, "100%"},
          Case{20, 3, "0%"}, Case{21, 3, "11%"}, Case{11, 2, "0%"}, Case{15, 2, "44%"},
          Case{1, 1, "0%"}, Case{30, 1, "100%"}}) {
        EXPECT_EQ(R::ProgressText(R::Progress(c.lv, c.stageLv)), c.text)
            << "level " << c.lv << " on stage " << c.stageLv;
    }
    EXPECT_FLOAT_EQ(R::Progress(6, 1), 4.0f / 9.0f);
    EXPECT_FLOAT_EQ(R::Progress(1, 1), 0.0f);  // below the span: no negative fill
}

TEST(MergeWorldRulesTest, CenteringPutsTheCardsMiddleAtHalfTheViewport) {
    // Card 1 of 10 in a 1200 high window of 300 high cards: its middle at 600.
    EXPECT_FLOAT_EQ(R::CenterOffset(1, 10, 1200, 300), 450);
    EXPECT_FLOAT_EQ(R::CenterOffset(4, 10, 1200, 300), 600 - 900 - 150);
    EXPECT_FLOAT_EQ(R::CenterOffset(10, 10, 1200, 300), 600 - 2700 - 150);
    // Index 11 wraps to the first card.
    EXPECT_FLOAT_EQ(R::CenterOffset(11, 10, 1200, 300), R::CenterOffset(1, 10, 1200, 300));
}

TEST(MergeWorldRulesTest, TheViewportShowsOnlyWholeCardsWhicheverCardIsCentred) {
    constexpr float kCard = 300;
    struct Case {
        float room;
        float viewport;
    };
    for (const Case c : {Case{1080, 900}, Case{1200, 900}, Case{1500, 1500}, Case{1499, 900},
                         Case{900, 900}, Case{600, 300}, Case{250, 300}}) {
        const float vh = R::WholeCardViewport(c.room, kCard);
        EXPECT_FLOAT_EQ(vh, c.viewport) << "room " << c.room;
        for (int centred = 1; centred <= 10; ++centred) {
            const float top = R::CenterOffset(centred, 10, vh, kCard);
            for (int k = 1; k <= 10; ++k) {
                const float from = top + kCard * static_cast<float>(k - 1);
                const float to = from + kCard;
                const bool inside = from >= -0.01f && to <= vh + 0.01f;
                const bool outside = to <= 0.01f || from >= vh - 0.01f;
                EXPECT_TRUE(inside || outside) << "room " << c.room << ", card " << centred
                                               << " centred: card " << k << " is cut";
            }
        }
    }
    // No card height: the room as it is.
    EXPECT_FLOAT_EQ(R::WholeCardViewport(1080, 0), 1080);
}

TEST(MergeWorldRulesTest, TheCompletionRewardGrowsAHundredfoldPerStage) {
    EXPECT_DOUBLE_EQ(R::CompletionReward(1), 10000);
    EXPECT_DOUBLE_EQ(R::CompletionReward(2), 1000000);
    EXPECT_DOUBLE_EQ(R::CompletionReward(3), 100000000);
    // Stage levels out of range read as the nearest sound one.
    EXPECT_DOUBLE_EQ(R::CompletionReward(0), 10000);
    EXPECT_DOUBLE_EQ(R::CompletionReward(ModelMergeGame::MaxStageLv + 50),
                     R::CompletionReward(ModelMergeGame::MaxStageLv));
    EXPECT_TRUE(std::isfinite(R::CompletionReward(ModelMergeGame::MaxStageLv)));
}

TEST(MergeWorldRulesTest, WaterPricesRiseWithTheRowsAboveTheLastAndPerStage) {
    struct Case {
        int rows;
        int row;
        int stageLv;
        double cost;
    };
    for (const Case& c : {
             Case{8, 7, 1, 10},                         // the last row
             Case{8, 6, 1, 10},                         // one above: costs[1] is 1 too
             Case{8, 5, 1, 20}, Case{8, 0, 1, 60},      // seven above
             Case{20, 3, 1, 150},                       // sixteen above
             Case{20, 0, 1, 150},                       // nineteen above: capped at the table's end
             Case{8, 7, 2, 1000},                       // a hundredfold on stage 2
             Case{8, 5, 3, 200000}, Case{8, 9, 1, 10},  // a row below the map reads as the last
         }) {
        EXPECT_DOUBLE_EQ(R::WaterCost(c.rows, c.row, c.stageLv), c.cost)
            << "row " << c.row << " of " << c.rows << " on stage " << c.stageLv;
    }
}

MergeGameStageObjectData Object(const std::string& kind, int lv, bool locked = false) {
    MergeGameStageObjectData d;
    d.Kind = kind;
    d.Lv = lv;
    d.Count = 1;
    d.IsLock = locked;
    return d;
}

MergeBoard EmptyBoard(int rows) {
    return MergeBoard(static_cast<std::size_t>(rows), std::vector<MergeCell>(6));
}

TEST(MergeWorldRulesTest, TheGoalCountsFamiliesAtLevelFiveAndIsMetWithAllFour) {
    const std::vector<std::string> kinds = {"Bag", "Shell", "Fishing", "Explore"};
    MergeBoard board = EmptyBoard(8);
    board[0][0] = Object("Bag", 5);
    board[3][2] = Object("Shell", 5);
    board[7][5] = Object("Fishing", 5);
    board[5][1] = Object("Explore", 4);  // one short
    board[6][0] = Object("Object5", 5);  // not a kind of the stage
    R::GoalState goal = R::Goal(board, kinds, 8);
    EXPECT_EQ(goal.count, 3);
    EXPECT_EQ(R::GoalText(goal), "3/4");
    EXPECT_FALSE(goal.ok);
    EXPECT_EQ(goal.found, (std::vector<bool>{true, true, true, false}));

    board[5][1] = Object("Explore", 5);
    goal = R::Goal(board, kinds, 8);
    EXPECT_EQ(R::GoalText(goal), "4/4");
    EXPECT_TRUE(goal.ok);

    // Rows past the stage's height are not part of the board.
    goal = R::Goal(board, kinds, 7);
    EXPECT_FALSE(goal.found[2]);
    EXPECT_FALSE(goal.ok);
}

TEST(MergeWorldRulesTest, AGoalOfNoKindsIsNeverMetAndTwoOfAKindCountOnce) {
    MergeBoard board = EmptyBoard(3);
    board[0][0] = Object("Bag", 5);
    board[0][1] = Object("Bag", 5);
    R::GoalState goal = R::Goal(board, {"Bag", "Shell", "Fishing", "Explore"}, 3);
    EXPECT_EQ(goal.count, 1);
    goal = R::Goal(board, {}, 3);
    EXPECT_EQ(goal.total, 0);
    EXPECT_FALSE(goal.ok);
    // A short board (fewer rows than the stage says) is read as far as it goes.
    goal = R::Goal(EmptyBoard(2), {"Bag"}, 8);
    EXPECT_EQ(goal.count, 0);
}

}  // namespace
}  // namespace qb
