// The merge controller over stand-in parts: the first opening builds the stage and says so
// once, later openings only replay the board; closing records the time; merge events open the
// manuals and the stage-complete popup and show the buttons at their levels.
#include <gtest/gtest.h>

#include "MergeScreenFixture.h"
#include "core/GameStores.h"
#include "merge/PopUpKeyMargeGame.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb::testing {
namespace {

using K = MergeGameEventKind;
using P = PopUpKeyMargeGame;

// Opens the screen three times and counts what reaches the parts, to tell work done once from work
// done on each opening.
TEST_F(MergeScreenTest, TheFirstOpeningBuildsTheStageAndSendsItsEventOnce) {
    MergeGame* game = MakeGame();
    EXPECT_FALSE(game->IsOpen());
    game->Open();
    EXPECT_TRUE(game->IsOpen());
    EXPECT_TRUE(game->IsInit());
    EXPECT_EQ(Sent(K::OPEN), 1);
    EXPECT_EQ(calls_["loadBoxes"], 1);
    EXPECT_EQ(calls_["loadBoard"], 1);
    EXPECT_EQ(calls_["initAnim"], 1);
    EXPECT_EQ(goal_, Model().GetLvSetting().GoalObjectSprite);
    // Guards the comparison above, which two empty names would also pass.
    EXPECT_FALSE(goal_.empty());

    game->CloseMergeGame();
    EXPECT_FALSE(game->IsOpen());
    game->Open();
    game->CloseMergeGame();
    game->Open();
    // Reopening replays the cells, builds nothing and sends nothing.
    EXPECT_EQ(Sent(K::OPEN), 1);
    EXPECT_EQ(calls_["loadBoxes"], 1);
    EXPECT_EQ(calls_["loadBoard"], 1);
    // One replay for each of the three openings, the first included.
    EXPECT_EQ(calls_["initAnim"], 3);
}

// lastCloseTime also serves as a flag: it is UnsetTime() while the screen is open, takes the
// clock's time on closing and is unset again by the next opening. Code that needs the time away
// must read it before that.
TEST_F(MergeScreenTest, TheBackButtonClosesAndRecordsTheTimeUntilTheNextOpening) {
    MergeGame* game = MakeGame();
    game->Open();
    Step();
    EXPECT_EQ(Model().lastCloseTime, ModelMergeGame::UnsetTime());
    // Goes through the button and not CloseMergeGame, so the button's connection is tested too.
    game->_backButton->Click();
    EXPECT_FALSE(game->IsOpen());
    EXPECT_NE(Model().lastCloseTime, ModelMergeGame::UnsetTime());
    AdvanceMinutes(7);
    EXPECT_EQ(Model().GetLastOpenSpanTime(), 7);
    game->Open();
    EXPECT_EQ(Model().lastCloseTime, ModelMergeGame::UnsetTime());
}

TEST_F(MergeScreenTest, OpeningCopiesTheSwitchesIntoTheSoundModels) {
    EXPECT_EQ(Models::GetModel<ModelSoundActive>().ActiveState(), SoundState::NotSelected);
    MakeGame()->Open();
    // Asks only that a choice was made, not which one, since that depends on the switches.
    EXPECT_NE(Models::GetModel<ModelSoundActive>().ActiveState(), SoundState::NotSelected);
    EXPECT_NE(Models::GetModel<ModelVibrationActive>().ActiveState(), VibrationState::NotSelected);
}

TEST_F(MergeScreenTest, TheLastLockSpaceOpensTheCompletionPopupOnceAndTheMapButton) {
    KeyPopUp* complete = AddPopUp(P::Complete);
    MergeGame* game = MakeGame();
    game->Open();
    EXPECT_FALSE(Shown(game->_resetButton));

    // Any other space: no popup.
    Model().LockState[7] = false;
    // Index 7 is the last but one of the nine lock spaces. The test opens the lock in the model
    // itself, as the event only reports it.
    for (int i = 0; i < 4; ++i)
        Send(K::UNLOCK, K::PARAM_UNLOCK_INDEX, 7);
    EXPECT_EQ(complete->opened, 0);
    EXPECT_FALSE(Shown(game->_resetButton));

    // The last one: its four cells each send the event; the popup opens once, at the first.
    Model().LockState[8] = false;
    Send(K::UNLOCK, K::PARAM_UNLOCK_INDEX, 8);
    EXPECT_EQ(complete->opened, 1);
    EXPECT_TRUE(complete->Object().ActiveSelf());
    // Nothing closes the popup in between, so the three repeats arrive while it is still showing.
    for (int i = 0; i < 3; ++i)
        Send(K::UNLOCK, K::PARAM_UNLOCK_INDEX, 8);
    EXPECT_EQ(complete->opened, 1);
    EXPECT_TRUE(Shown(game->_resetButton));
}

TEST_F(MergeScreenTest, AnUnlockEventWithoutAnIndexIsLoggedAndOpensNothing) {
    KeyPopUp* complete = AddPopUp(P::Complete);
    MakeGame()->Open();
    // The index is the text "8" and not the number 8. The handler must refuse it by type and not
    // convert it into the index of the last lock space.
    auto params = std::make_shared<GameParams>();
    (*params)[K::PARAM_UNLOCK_INDEX] = "8";
    GameEvents::Send(K::UNLOCK, params);
    EXPECT_EQ(complete->opened, 0);
    EXPECT_TRUE(Logged("has no whole-number \"unlock_index\""));
}

// Follows the shop hand through its whole life: shown by the level-up, remembered in the save
// store, shown again by a new screen and put away for good by opening the shop.
TEST_F(MergeScreenTest, LevelFourOnTheFirstStageOpensTheTrashManualAndShowsTheShopHand) {
    KeyPopUp* manual = AddPopUp(P::DELETE_MANUAL);
    KeyPopUp* shop = AddPopUp(P::SHOP);
    MergeGame* game = MakeGame();
    game->Open();
    EXPECT_FALSE(Shown(game->_shopButton));
    EXPECT_FALSE(game->_shopHand->ActiveSelf());

    // The level is set in the model and also sent with the event, and the two have to agree.
    Model().Lv = 4;
    Send(K::LVUP, K::PARAM_MERGE_LEVEL, 4);
    EXPECT_EQ(manual->opened, 1);
    EXPECT_TRUE(Shown(game->_shopButton));
    EXPECT_TRUE(Shown(game->_journalButton));  // from level 3
    EXPECT_TRUE(game->_shopHand->ActiveSelf());
    EXPECT_TRUE(GameStores::Save().Load<bool>(game->ShopTutorialKEY, false));

    // The hand outlives a restart: a new screen shows it until the shop is opened.
    engine_.Destroy(&game->Object());
    Step();
    // The model and the stores belong to the fixture and outlast the destroyed screen, so the new
    // one finds level 4 and the saved flag.
    MergeGame* again = MakeGame();
    again->Open();
    EXPECT_TRUE(again->_shopHand->ActiveSelf());
    EXPECT_TRUE(Shown(again->_shopButton));
    again->_shopButton->Click();
    EXPECT_FALSE(again->_shopHand->ActiveSelf());
    EXPECT_EQ(shop->opened, 1);
    // The default is true here, so a false result proves that false was stored and not that the
    // key is missing. The check for true above uses the default false for the same reason.
    EXPECT_FALSE(GameStores::Save().Load<bool>(again->ShopTutorialKEY, true));
}

TEST_F(MergeScreenTest, TheWorkerManualComesAtItsLevelOnTheFirstStageOnly) {
    KeyPopUp* workers = AddPopUp(P::WORKERS);
    KeyPopUp* manual = AddPopUp(P::DELETE_MANUAL);
    MergeGame* game = MakeGame();
    game->Open();
    Model().Lv = 5;
    Send(K::LVUP, K::PARAM_MERGE_LEVEL, 5);
    EXPECT_EQ(workers->opened, 1);
    EXPECT_TRUE(Shown(game->_workerButton));
    // Going straight to level 5 does not make up for the manual of level 4: a manual follows the
    // level named in the event.
    EXPECT_EQ(manual->opened, 0);

    // On the second stage level-ups open nothing.
    Model().StageLv = 2;
    Model().Lv = 13;
    // Levels 4 and 5 open manuals on the first stage, so sending them here shows that the stage is
    // taken into account and not the number alone.
    for (int n : {4, 5, 13})
        Send(K::LVUP, K::PARAM_MERGE_LEVEL, n);
    EXPECT_EQ(workers->opened, 1);
    EXPECT_EQ(manual->opened, 0);
}

TEST_F(MergeScreenTest, FromTheSecondStageTheJournalAndWorkerButtonsAlwaysShow) {
    KeyPopUp* water = AddPopUp(P::WATER_WOOD);
    MergeGame* game = MakeGame();
    game->Open();
    EXPECT_FALSE(Shown(game->_journalButton));
    EXPECT_FALSE(Shown(game->_workerButton));
    EXPECT_FALSE(Shown(game->_expertButton));
    game->StageLvUp();
    EXPECT_EQ(Model().StageLv, 2);
    // Once for the first opening and once for the new stage.
    EXPECT_EQ(calls_["loadBoard"], 2);
    // Ends the test if the event is missing, because back() on an empty list is undefined. The
    // next line also relies on this event being the last one sent.
    ASSERT_EQ(Sent(K::STAGE_LV_UP), 1);
    EXPECT_EQ(bus_.back().SpecificGameParams->at(K::PARAM_STAGE_LEVEL), 2);
    EXPECT_EQ(water->opened, 1);  // the second stage brings water tiles
    EXPECT_TRUE(Shown(game->_journalButton));
    EXPECT_TRUE(Shown(game->_workerButton));
    EXPECT_TRUE(Shown(game->_resetButton));
    // Past the first stage the expert and coin-boost buttons need no house.
    EXPECT_TRUE(Shown(game->_expertButton));
    EXPECT_TRUE(Shown(game->_coinBoostButton));
}

// The flag alone changes nothing on the screen; the buttons are looked at again when an object
// event arrives. They follow the house both ways, so losing it hides them.
TEST_F(MergeScreenTest, AHouseBringsTheExpertAndCoinBoostButtons) {
    MergeGame* game = MakeGame();
    game->Open();
    EXPECT_FALSE(Shown(game->_expertButton));
    hasHouse_ = true;
    Send(K::OBJECT_LVUP);
    EXPECT_TRUE(Shown(game->_expertButton));
    EXPECT_TRUE(Shown(game->_coinBoostButton));
    hasHouse_ = false;
    Send(K::DELETE_OBJECT);
    EXPECT_FALSE(Shown(game->_expertButton));
    // Switched off remotely, the boost stays away even with a house.
    MergeGameConstant::MergeBoostCoinEnable() = false;
    hasHouse_ = true;
    Send(K::OBJECT_LVUP);
    EXPECT_FALSE(Shown(game->_coinBoostButton));
    EXPECT_TRUE(Shown(game->_expertButton));
}

TEST_F(MergeScreenTest, TheCoinBoostIsOfferedToAPlayerWithAHouseBackAfterAWhile) {
    KeyPopUp* boost = AddPopUp(P::BOOST_COIN);
    MergeGame* game = MakeGame();
    hasHouse_ = true;
    game->Open();
    EXPECT_EQ(boost->opened, 0);  // never away yet
    game->CloseMergeGame();
    game->Open();
    EXPECT_EQ(boost->opened, 0);  // back at once
    game->CloseMergeGame();
    // Uses the configured span instead of a fixed number. Being away for exactly that long is
    // already enough.
    AdvanceMinutes(MergeGameConstant::MergeBoostCoinGuidanceSpanTime());
    game->Open();
    EXPECT_EQ(boost->opened, 1);
    // Without a house there is nothing to boost.
    boost->Close();
    hasHouse_ = false;
    game->CloseMergeGame();
    AdvanceMinutes(5);
    game->Open();
    EXPECT_EQ(boost->opened, 1);
}

TEST_F(MergeScreenTest, TheOfflineBonusIsOfferedOnceARunAfterTheTutorial) {
    KeyPopUp* bonus = AddPopUp(P::OFFLINE_BONUS);
    MergeGameConstant::MergeOfflineBonusEnable() = true;
    Model().TutorialEnd = true;
    // Sets the closing time by hand, as though an earlier run had closed the screen; ten minutes
    // later the bonus covers 10 minutes.
    Model().lastCloseTime = engine_.Clock().Now();
    AdvanceMinutes(10);
    // Worked out before opening, because opening unsets lastCloseTime and with it the time the
    // bonus is based on.
    const double expected = Model().OfflineBonusCoin();
    ASSERT_GT(expected, 0);
    MergeGame* game = MakeGame();
    game->Open();
    EXPECT_TRUE(game->IsOfflineBonusChecked());
    EXPECT_EQ(Sent(K::OFFLINE_COIN), 1);
    EXPECT_EQ(bonus->opened, 1);
    EXPECT_EQ(bonus->minutes, 10);
    EXPECT_DOUBLE_EQ(bonus->coins, expected);
    // Once per run: away again, back again, nothing.
    game->CloseMergeGame();
    AdvanceMinutes(10);
    game->Open();
    EXPECT_EQ(Sent(K::OFFLINE_COIN), 1);
    EXPECT_EQ(bonus->opened, 1);
}

// The same time away as in the test before, but TutorialEnd is left unset, so that is what holds
// the bonus back.
TEST_F(MergeScreenTest, NoOfflineBonusDuringTheTutorial) {
    KeyPopUp* bonus = AddPopUp(P::OFFLINE_BONUS);
    MergeGameConstant::MergeOfflineBonusEnable() = true;
    Model().lastCloseTime = engine_.Clock().Now();
    AdvanceMinutes(10);
    MakeGame()->Open();
    EXPECT_EQ(Sent(K::OFFLINE_COIN), 0);
    EXPECT_EQ(bonus->opened, 0);
}

TEST_F(MergeScreenTest, AButtonWhosePopupIsStillToComeOpensNothingAndSaysSo) {
    MergeGame* game = MakeGame();
    game->Open();
    Model().Lv = 3;
    Send(K::LVUP, K::PARAM_MERGE_LEVEL, 3);
    // The button has to be showing first, which takes level 3; no popup was added under its key.
    ASSERT_TRUE(Shown(game->_journalButton));
    game->_journalButton->Click();
    EXPECT_TRUE(Logged("no popup under \"MARGE_GAME_JOURNAL\""));
    EXPECT_TRUE(PopUpManager::Instance()->OpenList().empty());
}

TEST_F(MergeScreenTest, TheMapButtonOpensTheWorldMapAsNotComplete) {
    KeyPopUp* map = AddPopUp(P::WORLD_MAP);
    MergeGame* game = MakeGame();
    game->Open();
    // Shown by hand, since on the first stage the button otherwise waits for the last lock space
    // to open.
    game->_resetButton->Object().SetActive(true);
    game->_resetButton->Click();
    EXPECT_EQ(map->opened, 1);
    EXPECT_EQ(map->isComplete, 0);
}

// The same lock and event open the popup on an open screen, so the silence here comes from closing
// it.
TEST_F(MergeScreenTest, AClosedScreenHearsNoMergeEvents) {
    KeyPopUp* complete = AddPopUp(P::Complete);
    MergeGame* game = MakeGame();
    game->Open();
    game->CloseMergeGame();
    Model().LockState[8] = false;
    Send(K::UNLOCK, K::PARAM_UNLOCK_INDEX, 8);
    EXPECT_EQ(complete->opened, 0);
}

}  // namespace
}  // namespace qb::testing
