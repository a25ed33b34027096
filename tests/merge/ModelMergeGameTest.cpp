/*
 * Checks the merge game's saved model: how a stage's board is built, how levels and experience
 * move, what offline time earns, and what is written to and read back from the store. A test often
 * seeds store keys first, then loads a model, drives it and compares its state with the stored
 * keys, the signals and the recorded events. Loading a second model over the same store plays the
 * part of a relaunch, so what differs between the two was not saved. The helpers work out a
 * stage's expected first board from its authored setting and compare it with the whole grid.
 */
#include <gtest/gtest.h>

#include <set>

#include "MergeModelFixture.h"
#include "merge/model/MergeBoardData.h"
#include "merge/model/MergeGameEventKind.h"

using namespace qb;
using nlohmann::json;

namespace {

// What the first board of `setting` holds at each initial entry, as the stage rules say: pop
// kinds by index become sources with their need count 0, "House" entries the previous stage's
// main kind at level 5 (none on stage 1), other kinds stand as they are named.
struct Expected {
    GridPos pos;
    std::string kind;
    int lv;
    int count;
};
// An empty houseKind stands for having no previous stage. House entries then add no cell to the
// result, so ExpectBoard goes on to demand that their places are empty.
std::vector<Expected> FirstBoardOf(const ModelMergeLvSetting& setting, const std::string& houseKind,
                                   const ModelMergeObjectDatas& datas) {
    std::vector<Expected> cells;
    for (const auto& e : setting.InitObjectSetting->DataList) {
        if (e.Kind().find("House") != std::string::npos) {
            if (!houseKind.empty())
                cells.push_back({e.Pos, houseKind, 5, 1});
            continue;
        }
        // An entry marked as other carries its own name; for the rest, kind is an index into the
        // stage's popKinds, so the same entry gives a different object when the stage's kinds
        // change.
        std::string kind = e.IsOther() ? e.kindStr : setting.popKinds[static_cast<int>(e.kind)];
        const ModelObjectData* d = datas.GetSetting(kind);
        // The count falls back to 1 when the kind has no setting or its NeedCount list is empty;
        // the null check must come first.
        const int count = d && !d->NeedCount.empty() ? d->NeedCount[0] : 1;
        // Named objects start at level 1, pop sources at level 0.
        cells.push_back({e.Pos, kind, e.IsOther() ? 1 : 0, count});
    }
    return cells;
}

// Compares in both directions: the listed cells must match and all the others must be empty, so a
// stray object fails too. A failed ASSERT leaves only this helper, and the calling test carries
// on.
void ExpectBoard(const MergeBoard& board, const std::vector<Expected>& cells, int height) {
    ASSERT_EQ(static_cast<int>(board.size()), height);
    std::set<GridPos> seen;
    for (const Expected& e : cells) {
        // The board is indexed by row first, so y comes before x.
        const MergeCell& cell = board[e.pos.y][e.pos.x];
        ASSERT_TRUE(cell.has_value()) << e.kind << " at " << e.pos.x << "," << e.pos.y;
        EXPECT_EQ(cell->Kind, e.kind);
        EXPECT_EQ(cell->Lv, e.lv) << e.kind;
        EXPECT_EQ(cell->Count, e.count) << e.kind;
        seen.insert(e.pos);
    }
    for (int y = 0; y < height; ++y) {
        ASSERT_EQ(board[y].size(), 6u);
        for (int x = 0; x < 6; ++x) {
            if (!seen.count({x, y})) {
                EXPECT_FALSE(board[y][x].has_value()) << "cell " << x << "," << y;
            }
        }
    }
}

}  // namespace

TEST_F(MergeModelTest, AFreshGameBuildsTheFirstStageFromItsSetting) {
    auto model = Loaded();
    EXPECT_EQ(model->StageLv, 1);
    EXPECT_EQ(model->Lv, 1);
    EXPECT_EQ(model->CurrentLv(), 1);
    EXPECT_EQ(model->Exp, 0);
    EXPECT_FALSE(model->TutorialEnd);
    EXPECT_TRUE(model->IsTryWorker);
    EXPECT_EQ(model->LockState, std::vector<bool>(9, true));
    EXPECT_EQ(model->lastCloseTime, ModelMergeGame::UnsetTime());
    const ModelMergeLvSetting& authored = model->GetLvSettingAll()[0];
    // Stage 1 has no previous stage: its "House" entries stay empty.
    ExpectBoard(model->GetStageObjectData(), FirstBoardOf(authored, "", model->GetObjectDatas()),
                authored.Height);
    EXPECT_EQ(ModelMergeGame::StageHeight(), authored.Height);
    ASSERT_EQ(model->GetBoxList().size(), 6u);
    for (const auto& box : model->GetBoxList())
        EXPECT_FALSE(box.has_value());
    // The ground holds the authored tiles and plain ground elsewhere.
    const MergeMap& map = model->GetStageMacData();
    ASSERT_EQ(static_cast<int>(map.size()), authored.Height);
    int tiles = 0;
    for (const auto& row : map)
        for (int id : row)
            tiles += id != 0;
    // Together with the loop below this rules out stray tiles: if the number of non-zero ids
    // equals the number of authored tiles and each of those is in its place, the rest of the map
    // is 0.
    EXPECT_EQ(tiles, static_cast<int>(authored.InitMapSetting->DataList.size()));
    for (const auto& t : authored.InitMapSetting->DataList)
        EXPECT_EQ(map[t.Pos.y][t.Pos.x], t.Kind);
    EXPECT_EQ(model->GetLvSetting().popKinds, authored.popKinds);
    EXPECT_EQ(model->GetLvSetting().GoalObjectSprite,
              model->GetLvSettingData().GoalSprite(authored.GoalObjectIndex));
}

// The lifted rows fit 9 levels for each earlier stage: 3 on stage 2 becomes 3 + 9 = 12, and 5 on
// stage 3 becomes 5 + 18 = 23. A stored 12 on stage 2 is already a global level and must not be
// lifted again, or it would grow with each load.
TEST_F(MergeModelTest, ALevelCountedWithinTheStageIsLiftedOntoTheGlobalCount) {
    struct Case {
        int storedLv, stageLv, loadedLv;
    };
    for (const Case c : {Case{3, 2, 12}, Case{12, 2, 12}, Case{1, 1, 1}, Case{5, 3, 23}}) {
        Store().Save(ModelMergeGame::SAVE_KEY_LV, c.storedLv);
        Store().Save(ModelMergeGame::SAVE_KEY_STAGE_LV, c.stageLv);
        auto model = Loaded();
        EXPECT_EQ(model->Lv, c.loadedLv) << c.storedLv << " on stage " << c.stageLv;
    }
}

TEST_F(MergeModelTest, TheFirstStageLevelUpBuildsStageTwoWithTheFirstStagesHouse) {
    auto model = Loaded();
    // The tutorial has to end before the Save below, since until then a save leaves out the board,
    // boxes and locks. The lines that follow move the per-stage fields off their starting values,
    // so the later checks see a real reset and not values that were never changed.
    model->EndTutorial();
    // Two points stay below the first level's need of 3, so the model enters StageLvUp at level 1
    // with some experience left to clear.
    model->AddExp(2);
    model->SetCollectedItem("Bag_3");  // gathered since the last save
    model->GetBoxList()[2] = MergeGameBoxData{};
    model->LockState[0] = false;
    model->GiftTicketLvupCount = 4;
    model->IsTryWorker = false;
    model->Save();
    int expChanges = 0;
    // Subscribed after the setup, so the notice from AddExp above is not counted and the expected
    // 1 belongs to StageLvUp alone.
    auto sub = ModelMergeGame::OnExpValueChange().Subscribe([&] { ++expChanges; });
    int resets = 0;
    auto resetSub = ModelMergeGame::OnStageReset().Subscribe([&] { ++resets; });

    model->StageLvUp();

    EXPECT_EQ(model->StageLv, 2);
    EXPECT_EQ(model->Lv, 11);
    // Global level 11 on stage 2 reads as level 2 within the stage, 11 - 9, and not as level 1.
    EXPECT_EQ(model->CurrentLv(), 2);
    EXPECT_EQ(model->Exp, 0);
    EXPECT_EQ(model->InExp(), 0);
    EXPECT_EQ(model->LockState, std::vector<bool>(9, true));
    EXPECT_EQ(model->GiftTicketLvupCount, 0);
    EXPECT_TRUE(model->IsTryWorker);
    for (const auto& box : model->GetBoxList())
        EXPECT_FALSE(box.has_value());
    EXPECT_TRUE(model->GetCollectedItem("Bag_3")) << "collected items stay";
    EXPECT_TRUE(model->TutorialEnd);
    EXPECT_EQ(expChanges, 1);
    EXPECT_EQ(resets, 1);
    const auto& stages = model->GetLvSettingAll();
    // The index wraps round, so the test also holds for content with a single stage, where stage 2
    // reuses the first setting.
    const ModelMergeLvSetting& stage2 = stages[1 % stages.size()];
    ExpectBoard(model->GetStageObjectData(),
                FirstBoardOf(stage2, stages[0].popKinds[0], model->GetObjectDatas()),
                stage2.Height);
    EXPECT_EQ(model->GetLvSetting().popKinds, stage2.popKinds);
    // Stored at once: the new stage and level, its kinds and goal; the old stage's keys gone.
    EXPECT_EQ(Store().Load<int>(ModelMergeGame::SAVE_KEY_STAGE_LV, 0), 2);
    EXPECT_EQ(Store().Load<int>(ModelMergeGame::SAVE_KEY_LV, 0), 11);
    EXPECT_EQ(
        Store().Load<std::vector<std::string>>(ModelMergeGame::SAVE_KEY_LV_SETTING_POP_KINDS, {}),
        stage2.popKinds);
    // These keys describe the stage just left. If one stayed, a relaunch before the next save
    // would load the old board, boxes or locks into stage 2.
    for (const char* gone :
         {ModelMergeGame::SAVE_KEY_EXP, ModelMergeGame::SAVE_KEY_BOX,
          ModelMergeGame::SAVE_KEY_STAGE, ModelMergeGame::SAVE_KEY_MAP,
          ModelMergeGame::SAVE_KEY_LOCK, ModelMergeGame::SAVE_KEY_GIFT_TICKET_FREE_CNT,
          ModelMergeGame::SAVE_KEY_TRY_WORKER})
        EXPECT_FALSE(Store().KeyExists(gone)) << gone;
    EXPECT_EQ(Store()
                  .Load<std::set<std::string>>(ModelMergeGame::SAVE_KEY_COLLECTED_ITEMS, {})
                  .count("Bag_3"),
              1u);
    // A relaunch finds the same stage-2 board.
    model->Save();
    // The Save above writes the board that StageLvUp had dropped from the store, and this load
    // reads it back; both boards are compared in their serialized form.
    auto again = Loaded();
    EXPECT_EQ(MergeBoardData::BoardJson(again->GetStageObjectData()),
              MergeBoardData::BoardJson(model->GetStageObjectData()));
}

TEST_F(MergeModelTest, ExperienceRaisesAtMostOneLevelPerCallAndKeepsTheRest) {
    auto model = Loaded();
    // The need is looked up by the current level, so level 1 uses entry 1 and not entry 0.
    const int need = MergeGameConstant::MergeLvupCount()[1];
    int lvChanges = 0;
    auto sub = ModelMergeGame::OnLvValueChange().Subscribe([&] { ++lvChanges; });
    // With a need of 3 this adds 7 points: one level is paid for, and 7 - 3 = 4 points, need + 1,
    // stay in both Exp and InExp.
    model->AddExp(2 * need + 1);
    EXPECT_EQ(model->Lv, 2);
    EXPECT_EQ(model->Exp, need + 1);
    EXPECT_EQ(model->InExp(), need + 1);
    EXPECT_EQ(lvChanges, 1);
    // Exactly one event also shows that a single call raised a single level; the ASSERT guards the
    // indexing below.
    ASSERT_EQ(bus_.size(), 1u);
    EXPECT_EQ(bus_[0].Name, MergeGameEventKind::LVUP);
    EXPECT_EQ(bus_[0].SpecificGameParams->at("merge_level"), 2);
    // Below the need: nothing rises.
    model->AddExp(0);
    EXPECT_EQ(model->Lv, 2);
}

TEST_F(MergeModelTest, TheTopOfAStageNeverRises) {
    // The level equals the length of the list, 11, so the last valid index is 10 and there is no
    // need to look up for a further level.
    Store().Save(ModelMergeGame::SAVE_KEY_LV,
                 static_cast<int>(MergeGameConstant::MergeLvupCount().size()));
    auto model = Loaded();
    ASSERT_EQ(model->CurrentLv(), static_cast<int>(MergeGameConstant::MergeLvupCount().size()));
    int expChanges = 0;
    auto sub = ModelMergeGame::OnExpValueChange().Subscribe([&] { ++expChanges; });
    model->AddExp(100000);
    model->AddExp(5);
    EXPECT_EQ(model->CurrentLv(), 11);
    // Experience is neither spent nor capped at the top: 100000 + 5 stays in full, and listeners
    // hear of both additions although no level event is sent.
    EXPECT_EQ(model->Exp, 100005);
    EXPECT_EQ(expChanges, 2);
    EXPECT_TRUE(bus_.empty());
}

// AddInExp follows experience that is still on its way and leaves Lv alone. The notice belongs to
// the addition that reaches the need: 2 is short, 2 + 1 = 3 reaches it exactly, and 3 + 4 = 7
// started from a total already there.
TEST_F(MergeModelTest, ExperienceInFlightAnnouncesTheLevelUpOnceWhenItCrossesTheNeed) {
    auto model = Loaded();
    int announced = 0;
    auto sub = ModelMergeGame::OnInExpLevelUp().Subscribe([&] { ++announced; });
    model->AddInExp(2);  // need 3
    EXPECT_EQ(announced, 0);
    model->AddInExp(1);
    EXPECT_EQ(announced, 1);
    model->AddInExp(4);  // already past it
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(model->Lv, 1) << "the level rises only when the tokens land";
}

TEST_F(MergeModelTest, OfflineMinutesAreClampedToTheirRange) {
    // The accessor returns a reference, so this assignment changes the shared constant itself.
    // Without the switch the bonus time is 0 whatever the clock says.
    MergeGameConstant::MergeOfflineBonusEnable() = true;
    struct Case {
        double minutesAway;
        int bonusMinutes;
    };
    // Less than 3 minutes earns nothing, 3 to 30 count as they are, and longer absences stop at
    // 30. The -5 case sets the clock back behind the recorded close and must give 0, not a
    // negative bonus.
    for (const Case c : {Case{2.9, 0}, Case{3, 3}, Case{30, 30}, Case{45, 30}, Case{-5, 0}}) {
        auto model = Loaded();
        // A new model is loaded for each case because SaveCloseTime keeps the first time it
        // recorded.
        model->SaveCloseTime();
        AdvanceMinutes(c.minutesAway);
        EXPECT_EQ(model->OfflineBonusTime(), c.bonusMinutes) << c.minutesAway;
        EXPECT_EQ(model->EnableOfflineBonus(), c.bonusMinutes > 0) << c.minutesAway;
        // Takes the clock back to where the case began, so the cases don't add up.
        AdvanceMinutes(-c.minutesAway);
    }
    auto model = Loaded();
    EXPECT_EQ(model->OfflineBonusTime(), 0) << "no close time recorded";
    EXPECT_EQ(model->GetLastOpenSpanTime(), 0);
    model->SaveCloseTime();
    AdvanceMinutes(45);
    MergeGameConstant::MergeOfflineBonusEnable() = false;
    EXPECT_EQ(model->OfflineBonusTime(), 0) << "switched off";
    // The switch and the 30-minute limit act on the bonus only; the plain time span still reports
    // all 45 minutes.
    EXPECT_EQ(model->GetLastOpenSpanTime(), 45);
}

TEST_F(MergeModelTest, OfflineCoinsSumTheHousesAndStopAtTheCap) {
    MergeGameConstant::MergeOfflineBonusEnable() = true;
    auto model = Loaded();
    // This is a reference into the model, so the edits below change the board it earns from. The
    // authored objects are cleared first, or they could add to the sum.
    MergeBoard& board = model->GetStageObjectData();
    for (auto& row : board)
        for (auto& cell : row)
            cell.reset();
    board[7][0] = MergeGameStageObjectData{.Kind = "Bag", .Lv = 5, .Count = 1};
    board[7][1] = MergeGameStageObjectData{.Kind = "Shell", .Lv = 5, .Count = 3};
    board[6][0] = MergeGameStageObjectData{.Kind = "Castle", .Lv = 5, .Count = 1};  // not a house
    model->SaveCloseTime();
    AdvanceMinutes(10);
    EXPECT_DOUBLE_EQ(model->OfflineBonusCoin(), 1240.0) << "(60 + 64) x 1 x 10";
    AdvanceMinutes(20);
    // After 30 minutes the two houses would earn 124 x 30 = 3720, so the cap of 2000 applies.
    EXPECT_DOUBLE_EQ(model->OfflineBonusCoin(), 2000.0) << "capped at 100 x 20";
    // Without a house the board earns as one house of the configured level.
    for (auto& row : board)
        for (auto& cell : row)
            cell.reset();
    // The close time is still the one from the start, so 30 minutes count: 60 x 30 = 1800, which
    // is below the 2000 above.
    EXPECT_DOUBLE_EQ(model->OfflineBonusCoin(), 60.0 * 30);
}

TEST_F(MergeModelTest, TheCloseTimeIsTheFirstCloseAfterOpening) {
    auto model = Loaded();
    model->SaveCloseTime();
    const auto first = model->lastCloseTime;
    AdvanceMinutes(5);
    model->SaveCloseTime();
    // A repeated call must not move the time, or minutes already spent away would be lost from the
    // bonus.
    EXPECT_EQ(model->lastCloseTime, first);
    model->ResetSaveCloseTime();
    EXPECT_EQ(model->lastCloseTime, ModelMergeGame::UnsetTime());
    model->SaveCloseTime();
    // The clock has not moved since the five-minute step, so the time recorded after the reset is
    // exactly five minutes later than the first.
    EXPECT_EQ(model->lastCloseTime, first + std::chrono::minutes(5));
}

// One experience point, an item and a box are changed in memory, and only the point survives the
// reload. The list of keys is compared exactly, so a further key written during the tutorial fails
// the test.
TEST_F(MergeModelTest, ASaveBeforeTheTutorialEndsWritesOnlyLevelAndExperience) {
    auto model = Loaded();
    EXPECT_TRUE(Store().Keys().empty()) << "loading writes nothing";
    model->AddExp(1);
    model->SetCollectedItem("Bag_1");
    model->GetBoxList()[0] = MergeGameBoxData{};
    model->Save();
    // Besides level and experience, the stage's kinds and goal are recorded for the stage in
    // progress; the board, the boxes and everything else wait for the tutorial's end.
    EXPECT_EQ(Store().Keys(),
              (std::vector<std::string>{ModelMergeGame::SAVE_KEY_EXP, ModelMergeGame::SAVE_KEY_LV,
                                        ModelMergeGame::SAVE_KEY_LV_SETTING_GOAL_INDEX,
                                        ModelMergeGame::SAVE_KEY_LV_SETTING_POP_KINDS}));
    EXPECT_EQ(Store().Load<int>(ModelMergeGame::SAVE_KEY_EXP, 0), 1);
    EXPECT_TRUE(model->lastCloseTime == ModelMergeGame::UnsetTime());
    // A restart during the tutorial starts from the stage's first board.
    auto again = Loaded();
    EXPECT_FALSE(again->GetBoxList()[0].has_value());
    EXPECT_FALSE(again->GetCollectedItem("Bag_1"));
    EXPECT_EQ(again->Exp, 1);
}

TEST_F(MergeModelTest, AfterTheTutorialEverythingSurvivesARestart) {
    auto model = Loaded();
    // Drops whatever was recorded so far, so the single event checked below comes from
    // EndTutorial.
    bus_.clear();
    model->EndTutorial();
    ASSERT_EQ(bus_.size(), 1u);
    EXPECT_EQ(bus_[0].Name, MergeGameEventKind::TUTORIAL_END);
    EXPECT_TRUE(Store().Load<bool>(ModelMergeGame::SAVE_KEY_TUTORIAL, false)) << "saved at once";
    MergeBoard& board = model->GetStageObjectData();
    // The values from here to the Save are chosen to differ from those of a new game, so a field
    // that is not written or not read back shows up after the reload.
    board[7][5] = MergeGameStageObjectData{
        .Kind = "Shell", .Lv = 3, .Count = 2, .IsCopyObject = true, .CopyTimer = 12.5f};
    // An emptied cell has to come back empty; rebuilding the board from the stage's setting could
    // fill it again.
    board[6][1].reset();
    model->GetBoxList()[5] =
        MergeGameBoxData{.Kind = "Ad", .Count = 8, .AdTimer = 7.0f, .IsAd = true};
    model->GetStageMacData()[7][4] = 3;
    model->LockState[2] = false;
    model->SetCollectedItem("Shell_3");
    model->AddNonOpenCunt();
    model->GiftTicketLvupCount = 2;
    model->IsTryWorker = false;
    model->Save();
    EXPECT_NE(model->lastCloseTime, ModelMergeGame::UnsetTime()) << "a save records the close";

    auto again = Loaded();
    EXPECT_EQ(MergeBoardData::BoardJson(again->GetStageObjectData()),
              MergeBoardData::BoardJson(model->GetStageObjectData()));
    EXPECT_EQ(again->GetStageMacData(), model->GetStageMacData());
    EXPECT_EQ(MergeBoardData::BoxesJson(again->GetBoxList()),
              MergeBoardData::BoxesJson(model->GetBoxList()));
    EXPECT_EQ(again->LockState, model->LockState);
    EXPECT_TRUE(again->GetCollectedItem("Shell_3"));
    EXPECT_EQ(again->NonOpenCunt, 1);
    EXPECT_EQ(again->GiftTicketLvupCount, 2);
    EXPECT_FALSE(again->IsTryWorker);
    EXPECT_EQ(again->lastCloseTime, model->lastCloseTime);
    // Compares the two models' saved state as a whole, in addition to the single fields above.
    EXPECT_EQ(again->SavedState(), model->SavedState());
}

TEST_F(MergeModelTest, AStageInProgressKeepsTheKindsAndGoalItBeganWith) {
    Store().Save(ModelMergeGame::SAVE_KEY_LV_SETTING_POP_KINDS,
                 std::vector<std::string>{"Object9", "Object8", "Object7", "Object6"});
    // Both records are stored before the model loads, as the stage in progress takes its kinds and
    // goal from them during loading.
    Store().Save(ModelMergeGame::SAVE_KEY_LV_SETTING_GOAL_INDEX, 3);
    auto model = Loaded();
    EXPECT_EQ(model->GetLvSetting().popKinds,
              (std::vector<std::string>{"Object9", "Object8", "Object7", "Object6"}));
    EXPECT_EQ(model->GetLvSetting().GoalObjectIndex, 3);
    EXPECT_EQ(model->GetLvSetting().GoalObjectSprite, model->GetLvSettingData().GoalSprite(3));
    // The first board uses them too: pop kind 0 is now Object9.
    const auto& first = model->GetLvSettingAll()[0].InitObjectSetting->DataList[0];
    // Only an entry that is not marked as other goes through popKinds, so another sort of entry
    // could not show which list was used.
    ASSERT_FALSE(first.IsOther());
    const MergeCell& cell = model->GetStageObjectData()[first.Pos.y][first.Pos.x];
    ASSERT_TRUE(cell.has_value());
    // The stored names count down from Object9, so index i is Object(9 - i); index 2, for example,
    // gives Object7.
    EXPECT_EQ(cell->Kind, std::string("Object") + std::to_string(9 - static_cast<int>(first.kind)));
}

TEST_F(MergeModelTest, RecordedKindsThatDoNotFitTheStageAreReplacedByItsOwn) {
    Store().Save(ModelMergeGame::SAVE_KEY_LV_SETTING_POP_KINDS,
                 std::vector<std::string>{"Bag", "NoSuchKind", "Shell", "Fishing"});
    Store().Save(ModelMergeGame::SAVE_KEY_LV_SETTING_GOAL_INDEX, 99);
    auto model = Loaded();
    // The recorded list is replaced as a whole and not repaired name by name. Goal 99 is handled
    // on its own in the same way, and each replacement leaves an error in the log while loading
    // goes on.
    EXPECT_EQ(model->GetLvSetting().popKinds, model->GetLvSettingAll()[0].popKinds);
    EXPECT_EQ(model->GetLvSetting().GoalObjectIndex, model->GetLvSettingAll()[0].GoalObjectIndex);
    EXPECT_TRUE(LoggedError("MERGE_GAME_LV_SETTING_POP_KINDS does not fit"));
    EXPECT_TRUE(LoggedError("MERGE_GAME_LV_SETTING_GOAL_INDEX 99 is no goal picture"));
}

TEST_F(MergeModelTest, TrashAndGiftTicketGates) {
    auto model = Loaded();
    EXPECT_FALSE(model->EnableDelete());
    // Deleting opens by either of two ways, tested apart: reaching this level on stage 1, or being
    // on stage 2 even at level 1. That is why Lv is set back before StageLv is raised.
    model->Lv = MergeGameConstant::DeleteManualLv();
    EXPECT_TRUE(model->EnableDelete());
    model->Lv = 1;
    model->StageLv = 2;
    EXPECT_TRUE(model->EnableDelete());
    EXPECT_FALSE(model->IsGiftTicketPopView());
    // Reaching the guidance count exactly is enough, but only while the switch is on: turning it
    // off below hides the view with the count unchanged.
    model->GiftTicketLvupCount = MergeGameConstant::GiftTicketGuidanceCount();
    EXPECT_TRUE(model->IsGiftTicketPopView());
    MergeGameConstant::MergeEnableGiftTicket() = false;
    EXPECT_FALSE(model->IsGiftTicketPopView());
    model->AddNonOpenCunt();
    model->AddNonOpenCunt();
    EXPECT_EQ(model->NonOpenCunt, 2);
    model->ResetNonOpenCunt();
    EXPECT_EQ(model->NonOpenCunt, 0);
    EXPECT_TRUE(model->SetCollectedItem("Bag_2"));
    // The result tells whether the item is new, so a second call for the same item returns false
    // while the item stays collected.
    EXPECT_FALSE(model->SetCollectedItem("Bag_2"));
    EXPECT_TRUE(model->GetCollectedItem("Bag_2"));
}

TEST_F(MergeModelTest, AnUnloadedModelDoesNotOverwriteTheSave) {
    Store().Save(ModelMergeGame::SAVE_KEY_LV, 7);
    // Built directly and not loaded, so its level is not the stored 7. A Save that wrote at this
    // point would replace the player's progress.
    ModelMergeGame model(Content());
    model.Save();
    EXPECT_EQ(Store().Load<int>(ModelMergeGame::SAVE_KEY_LV, 0), 7);
    model.Load();
    model.OnEnable();  // a new run of the asset loads again
    // OnEnable has to clear the loaded mark that Load set, or the next run would go on with the
    // state of the previous one.
    EXPECT_FALSE(model.IsLoaded());
}
