/*
 * Builds the world map, the completion and reset popups, the goal panel and a water tile's panel
 * by hand on a test canvas, then drives them through button clicks, wallet changes, game events
 * and counted frames. The model is the shared state: a test sets the stage, merge level or board
 * first, opens or refreshes a view, and then reads back texts, sprites, active flags and coins.
 * Popups that open one another are registered with the popup manager beforehand. The map takes its
 * finished-or-not flag before it is opened, since the same stage level lands on a different card
 * depending on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/CurrencyKindDouble.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "merge/MergePopupSceneBase.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/worldmap/MergeGoalPop.h"
#include "merge/worldmap/MergeWaterWood.h"
#include "merge/worldmap/MergeWorldStage.h"
#include "merge/worldmap/PopUpMargeGameComplete.h"
#include "merge/worldmap/PopUpMargeGameReset.h"
#include "merge/worldmap/PopUpMargeWorldMap.h"

namespace qb {
namespace {

// The world map, the completion and reset popups, the goal panel and a water tile's panel over
// the shipped stages, with the merge model and the wallets in the registry.
class MergeWorldSceneTest : public testing::MergePopupSceneBase {
protected:
    // Stands in for a card prefab: it makes the child objects and wires them into the card's
    // fields, with the object name carrying the card number k. It is static so that its address
    // can be handed to the map as its card factory. The animator gets one state and one trigger
    // under the same name, which gives the card's reveal something to run.
    static MergeWorldStage* Card(engine::GameObject& parent, int k) {
        engine::GameObject* root = parent.CreateChild("stage_" + std::to_string(k));
        auto* card = root->AddComponent<MergeWorldStage>();
        card->_goalObjectImage = root->CreateChild("goal")->AddComponent<engine::Image>();
        card->_parImage = root->CreateChild("par")->AddComponent<engine::Image>();
        card->_parText = root->CreateChild("parText")->AddComponent<engine::Text>();
        card->_nowObj = root->CreateChild("now");
        card->_checkObj = root->CreateChild("check");
        card->_newAnimObjs = {root->CreateChild("glow")};
        auto* anim = root->AddComponent<engine::Animator>();
        anim->AddState(MergeWorldStage::kRunTrigger, engine::AnimationClip::Pop(0.3f, 1.1f));
        anim->AddTrigger(MergeWorldStage::kRunTrigger, MergeWorldStage::kRunTrigger);
        card->_animator = anim;
        return card;
    }

    // Returns the map wired but closed. The holder is switched off before the popup is added to
    // it, so the map stays hidden until a test calls Open or another popup opens it through the
    // manager, where it is registered last, with its fields filled in.
    PopUpMargeWorldMap* MakeMap() {
        engine::GameObject* holder = canvas_->Object().CreateChild(PopUpMargeWorldMap::kKey);
        holder->SetActive(false);
        auto* map = holder->AddComponent<PopUpMargeWorldMap>();
        map->_safeArea = holder;
        map->_stageParent = holder->CreateChild("stageParent");
        map->_cursorObj = holder->CreateChild("cursor");
        map->_worldText = holder->CreateChild("worldText")->AddComponent<engine::Text>();
        map->_closeButton = holder->CreateChild("close")->AddComponent<engine::Button>();
        map->_tapToPlayButton = holder->CreateChild("play")->AddComponent<engine::Button>();
        map->_worldStage = &Card;
        map->startNextStage = [this] { ++stageStarts_; };
        PopUpManager::Instance()->AddPopups({map});
        return map;
    }

    ModelMergeGame& Model() { return *model_; }
    double Coins() { return coins_->GetCount(CurrencyKindDouble::MergeCoin); }

    // Counts how often the map asked for the next stage. The map's callback increments this
    // instead of building a stage, so a test can tell a refused tap (0) from one transition (1) or
    // a repeated one (2).
    int stageStarts_ = 0;
};

TEST_F(MergeWorldSceneTest, TheTenthStageShowsTheFirstWorldWithItsLastCardCurrent) {
    Model().StageLv = 10;
    // Stage 10 begins at merge level 9 * 9 + 2 = 83, so level 87 is 4 of the stage's 9 levels in.
    // That gives the fill of 4/9 and the text 44% checked below.
    Model().Lv = 9 * 9 + 6;  // four levels into stage 10
    PopUpMargeWorldMap* map = MakeMap();
    // With false, stage 10 of ten settings stays on card 10 of world 1; with true, the same stage
    // level would already show card 1 of world 2.
    map->SetIsComplete(false);
    map->Open();
    Step(2);
    ASSERT_EQ(map->objList.size(), 10u);
    EXPECT_EQ(map->_worldText->text, "World 1");
    EXPECT_EQ(map->CursorCard(), 10);
    EXPECT_TRUE(map->_closeButton->Object().ActiveSelf());
    EXPECT_FALSE(map->_tapToPlayButton->Object().ActiveSelf());
    // Cards are numbered from 1 but stored from 0, so card 10 is at index 9.
    MergeWorldStage* current = map->objList[9];
    EXPECT_TRUE(current->_nowObj->ActiveSelf());
    EXPECT_FALSE(current->_checkObj->ActiveSelf());
    EXPECT_EQ(current->_parText->text, "44%");
    EXPECT_FLOAT_EQ(current->_parImage->fillAmount, 4.0f / 9.0f);
    EXPECT_EQ(current->_goalObjectImage->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    // Earlier cards are finished, in colour with their check.
    EXPECT_TRUE(map->objList[8]->_checkObj->ActiveSelf());
    EXPECT_EQ(map->objList[0]->_goalObjectImage->color, engine::Color::White());
    // Every card shows its setting's goal picture.
    const auto& settings = Model().GetLvSettingAll();
    // Card k is compared with setting k, which relies on the map creating its cards in the order
    // of the settings. The index stays in range because the card count was asserted above.
    for (std::size_t k = 0; k < settings.size(); ++k)
        EXPECT_EQ(map->objList[k]->_goalObjectImage->sprite,
                  Model().GetLvSettingData().GoalSprite(settings[k].GoalObjectIndex));
    EXPECT_EQ(stageStarts_, 0);
}

TEST_F(MergeWorldSceneTest, FinishingTheTenthStageRevealsCardOneOfWorldTwoBeforePlayCanBeTapped) {
    // The model stays at stage 10; the finished flag alone moves the map on to stage 11, which
    // with ten cards per world is card 1 of world 2.
    Model().StageLv = 10;
    PopUpMargeWorldMap* map = MakeMap();
    map->SetIsComplete(true);
    map->Open();
    Step();
    EXPECT_EQ(map->_worldText->text, "World 2");
    EXPECT_EQ(map->Place().pos, 1);
    EXPECT_FALSE(map->_closeButton->Object().ActiveSelf());
    EXPECT_TRUE(map->_tapToPlayButton->Object().ActiveSelf());
    // The current card after a finished stage shows 0 % and the later ones are silhouettes.
    EXPECT_EQ(map->objList[0]->_parText->text, "0%");
    EXPECT_EQ(map->objList[1]->_goalObjectImage->color, engine::Color::Black());
    // The cursor waits for card 1's reveal; a tap meanwhile starts nothing.
    Step();
    // Zero means that the cursor is on no card yet. The finished card belongs to world 1, so this
    // map has no earlier card for the cursor to start from.
    EXPECT_EQ(map->CursorCard(), 0);
    EXPECT_FALSE(map->_cursorObj->ActiveSelf());
    EXPECT_TRUE(map->objList[0]->IsRunning());
    // The play button is already visible here, so it is the map's readiness, not the button's
    // visibility, that has to hold the tap back.
    map->_tapToPlayButton->onClick.Invoke();
    EXPECT_EQ(stageStarts_, 0);
    // The wait is capped at 60 steps, so a reveal that does not end fails the assertion below
    // rather than hanging the test.
    for (int i = 0; i < 60 && !map->IsReadyToPlay(); ++i)
        Step();
    ASSERT_TRUE(map->IsReadyToPlay());
    EXPECT_EQ(map->CursorCard(), 1);
    map->_tapToPlayButton->onClick.Invoke();
    EXPECT_EQ(stageStarts_, 1);
    EXPECT_FALSE(map->Object().ActiveSelf());
    // Tapping twice does not run the transition twice.
    map->_tapToPlayButton->onClick.Invoke();
    EXPECT_EQ(stageStarts_, 1);
}

TEST_F(MergeWorldSceneTest, AfterAMiddleStageTheCursorStartsOnTheFinishedCardAndMovesOn) {
    // Finishing stage 3 makes card 4 the current one. Both cards are in world 1, so unlike after
    // stage 10 the cursor has a finished card to start on.
    Model().StageLv = 3;
    PopUpMargeWorldMap* map = MakeMap();
    map->SetIsComplete(true);
    map->Open();
    Step(2);
    EXPECT_EQ(map->Place().pos, 4);
    EXPECT_EQ(map->CursorCard(), 3);
    for (int i = 0; i < 60 && !map->IsReadyToPlay(); ++i)
        Step();
    EXPECT_EQ(map->CursorCard(), 4);
    // Reopened from the map button it is rebuilt: ten cards again, no play button.
    map->Close();
    // The stage level is still 3, so clearing the flag brings the current card back from 4 to 3.
    map->SetIsComplete(false);
    map->Open();
    Step(2);
    // Ten rather than twenty: reopening has to replace the cards of the first opening, not add to
    // them.
    EXPECT_EQ(map->objList.size(), 10u);
    EXPECT_EQ(map->CursorCard(), 3);
    EXPECT_FALSE(map->_tapToPlayButton->Object().ActiveSelf());
}

TEST_F(MergeWorldSceneTest, TheCompletionPopupCreditsItsRewardByStage) {
    engine::GameObject* holder = canvas_->Object().CreateChild(PopUpMargeGameComplete::kKey);
    holder->SetActive(false);
    auto* popUp = holder->AddComponent<PopUpMargeGameComplete>();
    popUp->_coinText = holder->CreateChild("coinText")->AddComponent<engine::Text>();
    popUp->_image = holder->CreateChild("image")->AddComponent<engine::Image>();
    struct Case {
        int stageLv;
        double reward;
        const char* text;
    };
    for (const Case& c : {Case{1, 10000, "10.0K"}, Case{2, 1000000, "1.0M"}}) {
        Model().StageLv = c.stageLv;
        // Refreshes the current setting after the stage level is changed directly, because the
        // expected picture is read from that setting.
        Model().UpdateStageSetting();
        // The wallet keeps the first case's reward, so the second case has to be measured as a
        // difference: 1000000 on top of what is already there.
        const double before = Coins();
        popUp->Open();
        EXPECT_DOUBLE_EQ(Coins() - before, c.reward) << "stage " << c.stageLv;
        EXPECT_EQ(popUp->_coinText->text, c.text);
        EXPECT_EQ(popUp->_image->sprite, Model().GetLvSetting().GoalObjectSprite);
        popUp->Close();
    }
}

TEST_F(MergeWorldSceneTest, TheResetButtonOpensTheMapOnTheFinishedStageAndCloses) {
    PopUpMargeWorldMap* map = MakeMap();
    engine::GameObject* holder = canvas_->Object().CreateChild(PopUpMargeGameReset::kKey);
    holder->SetActive(false);
    auto* reset = holder->AddComponent<PopUpMargeGameReset>();
    reset->_resetButton = holder->CreateChild("resetButton")->AddComponent<engine::Button>();
    PopUpManager::Instance()->AddPopups({reset});
    reset->Open();
    reset->_resetButton->onClick.Invoke();
    EXPECT_FALSE(reset->Object().ActiveSelf());
    EXPECT_TRUE(map->Object().ActiveSelf());
    EXPECT_TRUE(map->IsComplete);
    // Stage 1 counted as finished puts the map on card 2; without the finished flag it would be
    // card 1.
    EXPECT_EQ(map->Place().pos, 2);
}

class MergeGoalSceneTest : public MergeWorldSceneTest {
protected:
    // Builds the panel with four house pictures and four checks, one pair for each family of the
    // goal, and registers the reset popup that the next button opens. The closing step gives the
    // panel a frame to fill itself, so that "0/4" can be read right after this returns.
    MergeGoalPop* MakeGoal() {
        engine::GameObject* root = canvas_->Object().CreateChild("MergeGoalPop");
        auto* goal = root->AddComponent<MergeGoalPop>();
        goal->_button = root->CreateChild("button")->AddComponent<engine::Button>();
        goal->_nextButton = root->CreateChild("next")->AddComponent<engine::Button>();
        goal->_progressText = root->CreateChild("progress")->AddComponent<engine::Text>();
        goal->_missionObj = root->CreateChild("mission");
        goal->_completeObj = root->CreateChild("complete");
        goal->_grayButton = root->CreateChild("gray");
        goal->_viewState = root->CreateChild("viewState");
        for (int i = 0; i < 4; ++i) {
            goal->_houseImages.push_back(
                root->CreateChild("house" + std::to_string(i))->AddComponent<engine::Image>());
            goal->checkImages.push_back(root->CreateChild("check" + std::to_string(i)));
        }
        engine::GameObject* resetHolder = canvas_->Object().CreateChild(PopUpMargeGameReset::kKey);
        resetHolder->SetActive(false);
        reset_ = resetHolder->AddComponent<PopUpMargeGameReset>();
        PopUpManager::Instance()->AddPopups({reset_});
        Step();
        return goal;
    }
    // Writes a level-5 object straight into the model's board, replacing what the cell held. Rows
    // come first, so the index is [y][x], and neither index is checked against the board's size.
    // No event is sent: the caller sends one to make the panel count again.
    void PutLv5(int x, int y, const std::string& kind) {
        MergeGameStageObjectData d;
        d.Kind = kind;
        d.Lv = 5;
        d.Count = 1;
        Model().GetStageObjectData()[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = d;
    }
    PopUpMargeGameReset* reset_ = nullptr;
};

TEST_F(MergeGoalSceneTest, ThreeFamiliesShowThreeOfFourAndTheFourthCompletesTheGoal) {
    const std::vector<std::string> kinds = Model().GetLvSetting().popKinds;
    ASSERT_EQ(kinds.size(), 4u);
    MergeGoalPop* goal = MakeGoal();
    EXPECT_EQ(goal->_progressText->text, "0/4");
    PutLv5(0, 0, kinds[0]);
    PutLv5(1, 0, kinds[1]);
    PutLv5(2, 0, kinds[2]);
    GameEvents::Send(MergeGameEventKind::OBJECT_LVUP);
    EXPECT_EQ(goal->_progressText->text, "3/4");
    EXPECT_FALSE(goal->isOK);
    EXPECT_TRUE(goal->_grayButton->ActiveSelf());
    EXPECT_TRUE(goal->_missionObj->ActiveSelf());
    EXPECT_FALSE(goal->_completeObj->ActiveSelf());
    EXPECT_TRUE(goal->checkImages[2]->ActiveSelf());
    // Checks follow the order of the stage's kinds, so with the first three kinds placed the one
    // at index 3 is the one still off.
    EXPECT_FALSE(goal->checkImages[3]->ActiveSelf());
    // Each family's picture is its house, the last of its pictures.
    const ModelObjectData* first = Model().GetObjectDatas().GetSetting(kinds[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(goal->_houseImages[0]->sprite, first->SpriteOf(first->TopLv()));
    // The grey next button leads nowhere.
    goal->_nextButton->onClick.Invoke();
    EXPECT_FALSE(reset_->Object().ActiveSelf());

    PutLv5(3, 0, kinds[3]);
    GameEvents::Send(MergeGameEventKind::OBJECT_LVUP);
    EXPECT_EQ(goal->_progressText->text, "4/4");
    EXPECT_TRUE(goal->isOK);
    EXPECT_FALSE(goal->_grayButton->ActiveSelf());
    EXPECT_TRUE(goal->_completeObj->ActiveSelf());
    goal->_nextButton->onClick.Invoke();
    EXPECT_TRUE(reset_->Object().ActiveSelf());
}

TEST_F(MergeGoalSceneTest, TheOpenPanelClosesByItselfAfterItsTime) {
    MergeGoalPop* goal = MakeGoal();
    // The two waits of 20 steps bracket this time. With frames of 1/60 s, for instance, the panel
    // is still open after 0.33 s and closed after 0.67 s.
    goal->_closeTime = 0.5f;
    goal->_button->onClick.Invoke();
    EXPECT_TRUE(goal->isOpen);
    EXPECT_TRUE(goal->_viewState->ActiveSelf());
    Step(20);
    EXPECT_TRUE(goal->isOpen);
    Step(20);
    EXPECT_FALSE(goal->isOpen);
    EXPECT_FALSE(goal->_viewState->ActiveSelf());
}

TEST_F(MergeWorldSceneTest, AWaterTileInTheLastRowCostsTenPerStageFactorAndTurnsToLand) {
    // Held by reference, so that the tile written by the purchase can be read back from it below.
    MergeMap& map = Model().GetStageMacData();
    const int rows = static_cast<int>(map.size());
    ASSERT_GT(rows, 3);
    engine::GameObject* cell = canvas_->Object().CreateChild("cell");
    cell->Transform().Place({0, 0}, {500, 900}, {160, 160});
    MergeWaterWood* water = MergeWaterWood::Place(*cell, {2, rows - 1}, 160);
    std::vector<GridPos> bought;
    water->onBought = [&](GridPos p) { bought.push_back(p); };
    Step();
    EXPECT_DOUBLE_EQ(water->GetCost(), 10);
    Model().StageLv = 2;
    // The cost is worked out from the current stage level at the time of the call: 10 on stage 1,
    // a hundred times that on stage 2. The text on the panel does not follow by itself, as the
    // next check shows.
    EXPECT_DOUBLE_EQ(water->GetCost(), 1000);
    EXPECT_EQ(water->_coinText->text, "10");  // the price as first shown

    // Without the coins the button is grey and buying changes nothing.
    coins_->Add(CurrencyKindDouble::MergeCoin, 999 - Coins());
    water->Check();
    EXPECT_TRUE(water->_grayButton->ActiveSelf());
    EXPECT_FALSE(water->Buy());
    EXPECT_DOUBLE_EQ(Coins(), 999);
    EXPECT_TRUE(bought.empty());
    // Kept to show that the tile was not land beforehand; otherwise the check for land after the
    // purchase would prove nothing.
    const int before = map[static_cast<std::size_t>(rows - 1)][2];

    // The panel follows the wallet: one more coin ungreys it.
    coins_->Add(CurrencyKindDouble::MergeCoin, 1);
    EXPECT_FALSE(water->_grayButton->ActiveSelf());
    // Opened first so that the closed state checked at the end is the result of the purchase.
    water->Open();
    EXPECT_TRUE(water->Buy());
    EXPECT_DOUBLE_EQ(Coins(), 0);
    EXPECT_EQ(map[static_cast<std::size_t>(rows - 1)][2], MapObjListScriptable::LandId);
    EXPECT_NE(before, MapObjListScriptable::LandId);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0], (GridPos{2, rows - 1}));
    EXPECT_FALSE(water->isOpen);
}

TEST_F(MergeWorldSceneTest, AWaterPanelOffTheMapBuysNothing) {
    engine::GameObject* cell = canvas_->Object().CreateChild("cell");
    // Row 40 lies beyond the map. The wallet is filled with far more than a tile costs, so the
    // refusal must come from the position and not from the price, and the balance has to stay
    // untouched.
    MergeWaterWood* water = MergeWaterWood::Place(*cell, {9, 40}, 160);
    coins_->Add(CurrencyKindDouble::MergeCoin, 1e9);
    Step();
    EXPECT_FALSE(water->Buy());
    EXPECT_DOUBLE_EQ(Coins(), 1e9);
}

}  // namespace
}  // namespace qb
