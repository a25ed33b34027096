// Stored merge data that the game did not write as it is read: each loads as the nearest sound
// state with a logged error, and the rest of the save loads as usual.
#include <gtest/gtest.h>

#include <cmath>

#include "MergeModelFixture.h"
#include "merge/model/MergeBoardData.h"

using namespace qb;
using nlohmann::json;

namespace {

// Goes through the record's own JSON conversion, so the cell carries every saved field and a test
// damages only what it means to.
json Object(const std::string& kind, int lv, int count = 1) {
    return MergeGameStageObjectData{.Kind = kind, .Lv = lv, .Count = count};
}

// A stage-1 board as saved, all empty, `rows` high.
json EmptyBoard(int rows, int width = 6) {
    // The parentheses pick the vector's constructor that takes a count and a value, giving equal
    // rows of nulls; braces would make a list of just those two elements. A null is an empty cell.
    return json(json::array_t(rows, json(json::array_t(width, nullptr))));
}

// Counts the filled cells over the whole board, so a test notices an object that was lost or
// doubled wherever it ended up.
int Objects(const MergeBoard& board) {
    int n = 0;
    for (const auto& row : board)
        for (const auto& cell : row)
            n += cell.has_value();
    return n;
}

}  // namespace

// Each test writes raw values under the model's own save keys and then calls Loaded(), which reads
// them into a fresh model. The store has to be filled first, because the repair happens during
// that load.
class MergeSaveRepair : public MergeModelTest {
protected:
    // A save after the tutorial on stage 1 at level 6 with one box, then `board` as the board.
    void SaveWithBoard(const json& board) {
        Store().Save(ModelMergeGame::SAVE_KEY_TUTORIAL, true);
        Store().Save(ModelMergeGame::SAVE_KEY_LV, 6);
        Store().Save(ModelMergeGame::SAVE_KEY_EXP, 4);
        // The box sits in slot 1 behind an empty slot 0, so a load that closes the gap between
        // boxes would be noticed.
        Store().Save(ModelMergeGame::SAVE_KEY_BOX,
                     json::array({nullptr, MergeGameBoxData{.Kind = "Shell", .Count = 2}}));
        Store().Save(ModelMergeGame::SAVE_KEY_STAGE, board);
    }
    // Level 6 and experience 4 are the values SaveWithBoard wrote, so this check fits only saves
    // made by it.
    void ExpectRestOfSaveLoaded(const ModelMergeGame& model) {
        EXPECT_EQ(model.Lv, 6);
        EXPECT_EQ(model.Exp, 4);
        EXPECT_TRUE(model.TutorialEnd);
    }
};

TEST_F(MergeSaveRepair, RowsWiderThanTheBoardMoveTheirObjectsToFreeCells) {
    json board = EmptyBoard(8);
    // Eight cells for a width of six: Bag_2 at column 5 still fits, while Shell_3 and Fishing_1 at
    // columns 6 and 7 have to move.
    board[7] = json::array({nullptr, nullptr, nullptr, nullptr, nullptr, Object("Bag", 2),
                            Object("Shell", 3), Object("Fishing", 1)});
    board[3] = json::array({Object("Bag", 4)});  // short: the rest is empty
    SaveWithBoard(board);
    auto model = Loaded();
    ExpectRestOfSaveLoaded(*model);
    const MergeBoard& b = model->GetStageObjectData();
    ASSERT_EQ(b.size(), 8u);
    for (const auto& row : b)
        EXPECT_EQ(row.size(), 6u);
    // Three objects from row 7 and Bag_4 from row 3 make four.
    EXPECT_EQ(Objects(b), 4) << "nothing is lost";
    EXPECT_EQ(b[7][5]->Name(), "Bag_2");
    EXPECT_EQ(b[3][0]->Name(), "Bag_4");
    // The moved ones land outside the lock spaces, on ground that takes them.
    const std::set<GridPos> locked = model->LockedCells();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x)
            if (b[y][x] && (b[y][x]->Kind == "Shell" || b[y][x]->Kind == "Fishing")) {
                EXPECT_FALSE(locked.count({x, y})) << x << "," << y;
                // The ground map holds an index into the list of map objects for each cell, and
                // that entry says whether the cell takes objects.
                EXPECT_TRUE(model->GetMapObjList()[model->GetStageMacData()[y][x]].IsPlaceable);
            }
    EXPECT_TRUE(LoggedError("board row 7: 8 cells brought to 6"));
    EXPECT_TRUE(LoggedError("Shell_3 moved to"));
    EXPECT_EQ(ModelMergeGame::StageHeight(), 8);
}

TEST_F(MergeSaveRepair, ABoardTallerThanAnyStageKeepsItsObjectsWhereThereIsRoom) {
    json board = EmptyBoard(30);
    // Row 25 lies beyond the 16 rows that are kept, so this Bag survives only by being moved to a
    // free cell.
    board[25][0] = Object("Bag", 2);
    SaveWithBoard(board);
    auto model = Loaded();
    ASSERT_EQ(static_cast<int>(model->GetStageObjectData().size()),
              ModelMergeLvSetting::kMaxHeight);
    EXPECT_EQ(Objects(model->GetStageObjectData()), 1);
    // The ground must have as many rows as the board, since both are read with the same row and
    // column.
    EXPECT_EQ(model->GetStageMacData().size(), model->GetStageObjectData().size());
    EXPECT_TRUE(LoggedError("30 rows brought to 16"));
}

TEST_F(MergeSaveRepair, ABoardShorterThanItsLockSpacesGetsTheRowsTheyNeed) {
    json board = EmptyBoard(2);
    board[1][3] = Object("Bag", 1);
    SaveWithBoard(board);
    auto model = Loaded();
    int lowestLockRow = 0;
    for (int i = 0; i < ModelMergeGame::lockNum; ++i)
        for (const GridPos& p : model->LockCells(i))
            lowestLockRow = std::max(lowestLockRow, p.y);
    // Rows count from zero, so a lock space reaching row n needs n + 1 rows.
    EXPECT_EQ(static_cast<int>(model->GetStageObjectData().size()), lowestLockRow + 1);
    EXPECT_EQ(model->GetStageObjectData()[1][3]->Name(), "Bag_1");
}

TEST_F(MergeSaveRepair, CellsThatAreNotObjectsOrOutOfRangeAreMadeSound) {
    json board = EmptyBoard(8);
    board[7][0] = "Bag";                                     // not an object
    board[7][1] = Object("Bag", 9);                          // no such level
    board[7][2] = Object("Shell", 0, 0);                     // a used-up source
    board[7][3] = Object("Fishing", 5, 80);                  // house level above 50
    board[7][4] = json{{"Kind", ""}, {"Lv", 2}};             // no kind
    board[6][0] = json{{"Kind", "Explore"}, {"Lv", "two"}};  // unreadable field
    board[6][1] = Object("CashChest", 0, 12);
    SaveWithBoard(board);
    auto model = Loaded();
    ExpectRestOfSaveLoaded(*model);
    const MergeBoard& b = model->GetStageObjectData();
    EXPECT_FALSE(b[7][0].has_value());
    // Values above their range come down to the top of it and the object stays: level 9 becomes 5,
    // the Fishing count 80 becomes 50 and the chest's 12 becomes 8. A cell without a usable object
    // is emptied instead.
    EXPECT_EQ(b[7][1]->Lv, 5);
    EXPECT_FALSE(b[7][2].has_value());
    EXPECT_EQ(b[7][3]->Count, 50);
    EXPECT_FALSE(b[7][4].has_value());
    EXPECT_EQ(b[6][0]->Lv, 1) << "the unreadable field keeps its default";
    EXPECT_EQ(b[6][1]->Count, 8);
    // The logged place is row, then column, and then the field when only one field is bad.
    EXPECT_TRUE(LoggedError("MERGE_GAME_STAGE[7][1]: Bag at level 9 has no such level"));
    EXPECT_TRUE(LoggedError("MERGE_GAME_STAGE[6][0].Lv: unreadable"));
}

TEST_F(MergeSaveRepair, ABoardThatIsNotAListOfRowsIsBuiltFromTheStage) {
    SaveWithBoard(json{{"rows", 3}});
    auto model = Loaded();
    ExpectRestOfSaveLoaded(*model);
    // With no rows to repair, the height comes from the first level setting and the board is
    // filled anew. The box in slot 1 shows that the other saved values are not reset along with
    // it.
    EXPECT_EQ(static_cast<int>(model->GetStageObjectData().size()),
              model->GetLvSettingAll()[0].Height);
    EXPECT_GT(Objects(model->GetStageObjectData()), 0) << "the stage's first board";
    ASSERT_TRUE(model->GetBoxList()[1].has_value());
    EXPECT_EQ(model->GetBoxList()[1]->Kind, "Shell");
    EXPECT_TRUE(LoggedError("MERGE_GAME_STAGE: not a list of rows"));
}

TEST_F(MergeSaveRepair, ALevelOutsideItsStageReadsAsTheNearestLevelOfTheStage) {
    struct Case {
        int storedLv, stageLv, loadedLv;
    };
    // Stage 1 spans levels 1 to 11, stage 3 levels 19 to 29.
    for (const Case c : {Case{50, 1, 11}, Case{18, 3, 19}, Case{9, 2, 10}, Case{-4, 1, 1}}) {
        // The same store serves every round, so both keys are overwritten before each new load.
        Store().Save(ModelMergeGame::SAVE_KEY_LV, c.storedLv);
        Store().Save(ModelMergeGame::SAVE_KEY_STAGE_LV, c.stageLv);
        auto model = Loaded();
        EXPECT_EQ(model->Lv, c.loadedLv) << c.storedLv << " on stage " << c.stageLv;
        EXPECT_GE(model->CurrentLv(), 1);
    }
    EXPECT_TRUE(LoggedError("level 50 lies outside stage 1; read as 11"));
    // Stage 0 reads as stage 1. Level 3 lies within that stage and is kept, while the negative
    // experience becomes zero.
    Store().Save(ModelMergeGame::SAVE_KEY_STAGE_LV, 0);
    Store().Save(ModelMergeGame::SAVE_KEY_LV, 3);
    Store().Save(ModelMergeGame::SAVE_KEY_EXP, -7);
    auto model = Loaded();
    EXPECT_EQ(model->StageLv, 1);
    EXPECT_EQ(model->Lv, 3);
    EXPECT_EQ(model->Exp, 0);
}

TEST_F(MergeSaveRepair, LockStatesBoxesAndGroundOfTheWrongShapeAreFitted) {
    Store().Save(ModelMergeGame::SAVE_KEY_TUTORIAL, true);
    Store().Save(ModelMergeGame::SAVE_KEY_LOCK, std::vector<bool>{false, false, true});
    json boxes =
        json::array({"junk", MergeGameBoxData{.Kind = "Bag", .Count = 0}, nullptr, nullptr, nullptr,
                     nullptr, nullptr, MergeGameBoxData{.Kind = "Shell", .Count = 3}});
    Store().Save(ModelMergeGame::SAVE_KEY_BOX, boxes);
    Store().Save(ModelMergeGame::SAVE_KEY_MAP, json::array({json::array({0, 1, 99}), "x"}));
    auto model = Loaded();
    // A list that is too short is not filled up: its false entries are dropped as well, and all
    // nine states become true.
    EXPECT_EQ(model->LockState, std::vector<bool>(9, true));
    const MergeBoxList& b = model->GetBoxList();
    // Eight saved entries meet six slots. The text in slot 0 and the Bag with count 0 in slot 1
    // are dropped, which frees slot 0 for the Shell from index 7.
    ASSERT_EQ(b.size(), 6u);
    ASSERT_TRUE(b[0].has_value()) << "the box past the last slot took the first free one";
    EXPECT_EQ(b[0]->Kind, "Shell");
    EXPECT_EQ(b[0]->Count, 3);
    for (std::size_t i = 1; i < b.size(); ++i)
        EXPECT_FALSE(b[i].has_value()) << i;
    const MergeMap& map = model->GetStageMacData();
    ASSERT_EQ(map.size(), model->GetStageObjectData().size());
    // Tile 99 is replaced by 0, and the three missing cells of the row are filled with 0 too.
    EXPECT_EQ(map[0], (std::vector<int>{0, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(LoggedError("tile 99 does not exist"));

    // A list that is too long keeps its values: twelve false entries load as nine false ones, not
    // as the all-true default.
    Store().Save(ModelMergeGame::SAVE_KEY_LOCK, std::vector<bool>(12, false));
    EXPECT_EQ(Loaded()->LockState, std::vector<bool>(9, false));
}

TEST_F(MergeSaveRepair, AValueOfTheWrongTypeLoadsItsDefault) {
    Store().Save(ModelMergeGame::SAVE_KEY_LV, std::string("six"));
    Store().Save(ModelMergeGame::SAVE_KEY_COLLECTED_ITEMS, 5);
    Store().Save(ModelMergeGame::SAVE_KEY_LAST_CLOSE_TIME, std::string("yesterday"));
    Store().Save(ModelMergeGame::SAVE_KEY_NON_OPEN_CNT, 3);
    // Each key is read on its own, so three unreadable values do not stop the valid count of 3
    // from loading.
    auto model = Loaded();
    EXPECT_EQ(model->Lv, 1);
    EXPECT_TRUE(model->CollectedItems().empty());
    EXPECT_EQ(model->lastCloseTime, ModelMergeGame::UnsetTime());
    EXPECT_EQ(model->NonOpenCunt, 3);
}

TEST_F(MergeSaveRepair, AStageLevelBeyondTheLastReadsAsTheLastAndItsPricesStayFinite) {
    // The bonus is switched on so that the zero below comes from the missing close time and not
    // from the switch.
    MergeGameConstant::MergeOfflineBonusEnable() = true;
    Store().Save(ModelMergeGame::SAVE_KEY_STAGE_LV, 100000);
    auto model = Loaded();
    EXPECT_EQ(model->StageLv, ModelMergeGame::MaxStageLv);
    EXPECT_EQ(model->CurrentLv(), 1);
    EXPECT_EQ(model->OfflineBonusCoin(), 0.0) << "no close time";
    model->SaveCloseTime();
    // The bonus needs time away: the close time is saved first, and then the manual clock moves on
    // ten minutes.
    AdvanceMinutes(10);
    EXPECT_TRUE(std::isfinite(model->OfflineBonusCoin()));
    EXPECT_GT(model->OfflineBonusCoin(), 0.0);
    // There is no stage after the last one, so the stage number stays while CurrentLv goes from 1
    // to 2.
    model->StageLvUp();
    EXPECT_EQ(model->StageLv, ModelMergeGame::MaxStageLv) << "the last stage begins again";
    EXPECT_EQ(model->CurrentLv(), 2);
}
