// The merge mode's button on the drawing screen and its entry popup: shown from MergeShowLv on
// with its badge when it first appears, the entry popup at its levels until the player has
// been in, and a tap (or the popup's start) opening the merge screen.
#include <gtest/gtest.h>

#include "MergeScreenFixture.h"
#include "core/GameStores.h"
#include "core/PopUpKey.h"
#include "core/prefs/ClearedStageLevel.h"
#include "engine/Signal.h"
#include "merge/MergeButton.h"
#include "merge/ModelConfig.h"
#include "merge/PopUpMergeGame.h"

namespace qb::testing {
namespace {

class MergeButtonTest : public MergeScreenTest {
protected:
    MergeButtonTest() {
        MergeGameConstant::MergeGameEnable() = true;
        MergeGameConstant::MergeShowLv() = 5;
        MergeGameConstant::MergeShowPopLv() = 99999;
        MergeGameConstant::MergeShowPopsLv() = {};
        game_ = MakeGame();
    }

    // The button as the drawing screen holds it, the player having cleared `cleared` levels.
    MergeButton* MakeButton(int cleared) {
        ClearedStageLevel::SetValue(cleared);
        engine::GameObject* holder = engine_.CreateObject("MergeButton");
        holder->SetActive(false);
        engine::GameObject* object = holder->CreateChild("button");
        auto* button = holder->AddComponent<MergeButton>();
        button->_button = object->AddComponent<engine::Button>();
        button->_batchObj = object->CreateChild("batchObj");
        button->_mergeGame = engine::HandleOf(game_);
        button->stageCompleted = &completed_;
        holder->SetActive(true);
        Step();
        return button;
    }
    PopUpMergeGame* MakeEntryPopUp() {
        engine::GameObject* object = engine_.CreateObject(PopUpKey::MERGE_GAME);
        object->SetActive(false);
        auto* popUp = object->AddComponent<PopUpMergeGame>();
        popUp->_startButton = object->CreateChild("startButton")->AddComponent<engine::Button>();
        popUp->_mergeGame = engine::HandleOf(game_);
        PopUpManager::Instance()->AddPopups({popUp});
        return popUp;
    }
    void CompleteStage() {
        ClearedStageLevel::SetValue(ClearedStageLevel::Value() + 1);
        completed_.Emit();
    }

    MergeGame* game_ = nullptr;
    engine::Signal<> completed_;
};

TEST_F(MergeButtonTest, ShowsFromTheLevelBeforeMergeShowLvWithItsBadgeThen) {
    struct Case {
        int cleared;
        bool shown;
        bool badge;
    };
    for (const Case& c : {Case{0, false, false}, Case{3, false, false}, Case{4, true, true},
                          Case{6, true, false}}) {
        MergeButton* button = MakeButton(c.cleared);
        EXPECT_EQ(button->IsButtonShown(), c.shown) << c.cleared << " cleared";
        EXPECT_EQ(button->IsBatchShown(), c.badge) << c.cleared << " cleared";
        engine_.Destroy(&button->Object());
        GameStores::Save().DeleteKey("MERGE_GAME_BATCH");
        Step();
    }
}

TEST_F(MergeButtonTest, ClearingTheFourthStageBringsTheButtonAndItsBadge) {
    MergeButton* button = MakeButton(3);
    EXPECT_FALSE(button->IsButtonShown());
    CompleteStage();
    EXPECT_TRUE(button->IsButtonShown());
    EXPECT_TRUE(button->IsBatchShown());
    EXPECT_TRUE(GameStores::Save().Load<bool>("MERGE_GAME_BATCH", false));
    // The badge stays through later stages until the player taps.
    CompleteStage();
    EXPECT_TRUE(button->IsBatchShown());
}

TEST_F(MergeButtonTest, TheFirstTapOpensTheMergeScreenAndTheBadgeStaysAwayForGood) {
    MergeButton* button = MakeButton(4);
    ASSERT_TRUE(button->IsBatchShown());
    button->_button->Click();
    EXPECT_TRUE(game_->IsOpen());
    EXPECT_FALSE(button->IsBatchShown());
    EXPECT_TRUE(GameStores::Save().Load<bool>("MERGE_GAME_MODE_SHOWN", false));
    EXPECT_FALSE(GameStores::Save().Load<bool>("MERGE_GAME_BATCH", true));

    // A relaunch on the same level would badge a new button; one that was entered is not.
    engine_.Destroy(&button->Object());
    Step();
    MergeButton* again = MakeButton(4);
    EXPECT_TRUE(again->IsButtonShown());
    EXPECT_FALSE(again->IsBatchShown());
    EXPECT_TRUE(again->isModeShown);
}

TEST_F(MergeButtonTest, TheEntryPopupComesAtItsLevelsUntilThePlayerHasBeenIn) {
    MergeGameConstant::MergeShowPopLv() = 5;
    MergeGameConstant::MergeShowPopsLv() = {7, 9};
    PopUpMergeGame* entry = MakeEntryPopUp();
    MergeButton* button = MakeButton(3);
    CompleteStage();  // about to play level 5
    EXPECT_TRUE(entry->Object().ActiveSelf());
    entry->Close();
    CompleteStage();  // 6: no entry
    EXPECT_FALSE(entry->Object().ActiveSelf());
    CompleteStage();  // 7: offered again
    EXPECT_TRUE(entry->Object().ActiveSelf());

    // Its start button closes it, marks the mode as entered and opens the merge screen.
    entry->_startButton->Click();
    EXPECT_FALSE(entry->Object().ActiveSelf());
    EXPECT_TRUE(game_->IsOpen());
    EXPECT_TRUE(button->isModeShown);
    EXPECT_FALSE(button->IsBatchShown());
    CompleteStage();
    CompleteStage();  // 9: not offered to a player who has been in
    EXPECT_FALSE(entry->Object().ActiveSelf());
}

TEST_F(MergeButtonTest, APopupLevelBelowTheShowLevelOffersTheEntryWithTheButton) {
    MergeGameConstant::MergeShowPopLv() = 2;  // never with the button shown, so: at MergeShowLv
    PopUpMergeGame* entry = MakeEntryPopUp();
    MakeButton(3);
    CompleteStage();
    EXPECT_TRUE(entry->Object().ActiveSelf());
}

TEST_F(MergeButtonTest, SwitchedOffRemotelyTheButtonNeverShows) {
    MergeGameConstant::MergeGameEnable() = false;
    MergeButton* button = MakeButton(4);
    EXPECT_FALSE(button->IsButtonShown());
    CompleteStage();
    EXPECT_FALSE(button->IsButtonShown());
}

TEST_F(MergeButtonTest, FetchedValuesMoveTheThreshold) {
    MergeGameConstant::MergeShowLv() = 10;
    MergeButton* button = MakeButton(4);
    EXPECT_FALSE(button->IsButtonShown());
    MergeGameConstant::MergeShowLv() = 5;
    ModelConfig::OnFetched().Emit();
    EXPECT_TRUE(button->IsButtonShown());
}

}  // namespace
}  // namespace qb::testing
