#include <gtest/gtest.h>

#include "HouseSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb::testing {
namespace {

// On stage 1 a level-1 house pays 66 coins every 60 s and a level-10 house 90 every 55 s.
TEST_F(HouseSceneTest, HousesPayTheirCoinsOnTheirCycle) {
    Build();
    MergeGameCoinObject* one = House(1, 6, 1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetSecound(), 60);
    EXPECT_EQ(one->_coinText->text, "66");
    StepSeconds(59.5f);
    EXPECT_DOUBLE_EQ(Coins(), 0);
    StepSeconds(1.0f);
    EXPECT_DOUBLE_EQ(Coins(), 66);
    EXPECT_EQ(effect_->CoinsShowing(), 1);
    StepSeconds(1.5f);
    EXPECT_EQ(effect_->CoinsShowing(), 0);  // the pop-up rose, faded and went

    Put(1, 6, std::nullopt);
    MergeGameCoinObject* ten = House(3, 7, 10);
    EXPECT_EQ(ten->GetSecound(), 55);
    EXPECT_EQ(ten->_coinText->text, "90");
    const double before = Coins();
    StepSeconds(55.2f);
    EXPECT_DOUBLE_EQ(Coins() - before, 90);
}

TEST_F(HouseSceneTest, OnStageTwoTheSameHousesPayAHundredTimesMore) {
    Model().StageLv = 2;
    Build();
    EXPECT_DOUBLE_EQ(House(0, 7, 1)->GetCoin(), 6600);
    EXPECT_DOUBLE_EQ(House(2, 7, 10)->GetCoin(), 9019);
    EXPECT_DOUBLE_EQ(House(4, 7, 1)->GetNeedCoin(), 500);
}

// The payout progress lives in the house's record: a redraw of the cell makes a new panel
// that goes on where the last one was.
TEST_F(HouseSceneTest, TheCycleSurvivesARedrawOfTheHouse) {
    Build();
    House(2, 6, 1);
    StepSeconds(30.0f);
    EXPECT_NEAR(At(2, 6)->coinTimer, 30.0f, 0.05f);
    Cell(2, 6)->UpdateView();
    Step();
    MergeGameCoinObject* again = Panel(2, 6);
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->Timer(), 30.0f, 0.1f);
    StepSeconds(30.2f);
    EXPECT_DOUBLE_EQ(Coins(), 66);
}

TEST_F(HouseSceneTest, ACoinExpertRaisesThePayoutBySinglePrecisionFactors) {
    powers_->coinMulti = 20;
    Build();
    MergeGameCoinObject* house = House(0, 7, 1);
    EXPECT_DOUBLE_EQ(house->GetCoin(), 66.0 * static_cast<double>(1.2f));
    StepSeconds(60.1f);
    EXPECT_DOUBLE_EQ(Coins(), 66.0 * static_cast<double>(1.2f));
}

// A boost starting 40 s into a 60 s cycle: 20 of a 30 s cycle, so it pays 10 s later; its end
// keeps the timer and the cycle is 60 s again.
TEST_F(HouseSceneTest, TheCoinBoostHalvesTheCycleAndKeepsWhatWasLeft) {
    Build();
    MergeGameCoinObject* house = House(0, 7, 1);
    StepSeconds(40.0f);
    powers_->boosting = true;
    GameEvents::Send(MergeGameEventKind::BOOST_COIN_START);
    EXPECT_TRUE(house->IsBoosted());
    EXPECT_EQ(house->MaxTimer(), 30);
    EXPECT_NEAR(house->Timer(), 20.0f, 0.05f);
    EXPECT_TRUE(house->_effectCoinBoost->ActiveSelf());
    StepSeconds(9.5f);
    EXPECT_DOUBLE_EQ(Coins(), 0);
    StepSeconds(1.0f);
    EXPECT_DOUBLE_EQ(Coins(), 66);

    StepSeconds(5.0f);
    powers_->boosting = false;
    GameEvents::Send(MergeGameEventKind::BOOST_COIN_FINISH);
    EXPECT_FALSE(house->IsBoosted());
    EXPECT_EQ(house->MaxTimer(), 60);
    EXPECT_NEAR(house->Timer(), 5.5f, 0.1f);
    EXPECT_FALSE(house->_effectCoinBoost->ActiveSelf());
}

// A panel drawn afresh while the boost runs takes the boosted cycle at once and leaves the
// record's timer as it was (it was counted at the boosted speed already).
TEST_F(HouseSceneTest, APanelMadeWhileTheBoostRunsTakesTheBoostedCycle) {
    powers_->boosting = true;
    Build();
    MergeGameStageObjectData d;
    d.Kind = "Shell";
    d.Lv = 5;
    d.coinTimer = 12.0f;
    Put(3, 6, d);
    MergeGameCoinObject* house = Panel(3, 6);
    ASSERT_NE(house, nullptr);
    EXPECT_TRUE(house->IsBoosted());
    EXPECT_EQ(house->MaxTimer(), 30);
    EXPECT_NEAR(house->Timer(), 12.0f, 1e-4);
}

// A tap on the house opens its card; the level-up button buys the next house level for its
// price, and stays grey while the coins are short.
TEST_F(HouseSceneTest, TheCardOpensOnATapAndItsButtonBuysTheNextLevel) {
    Build();
    MergeGameCoinObject* house = House(2, 6, 1);
    EXPECT_FALSE(house->_viewState->ActiveSelf());
    TapCell(2, 6);
    EXPECT_TRUE(house->IsOpen());
    EXPECT_TRUE(house->_viewState->ActiveInHierarchy());
    EXPECT_EQ(house->_levelText->text, "Lv.1");
    EXPECT_EQ(house->_levelUpCoinText->text, "5");
    EXPECT_TRUE(house->_grayButtonObj->ActiveSelf());
    EXPECT_FALSE(house->_batch->ActiveSelf());

    coins_->Add(CurrencyKindDouble::MergeCoin, 30);
    EXPECT_FALSE(house->_grayButtonObj->ActiveSelf());
    EXPECT_TRUE(house->_batch->ActiveSelf());
    Tap(&house->_levelupButton->Object());
    EXPECT_EQ(At(2, 6)->Count, 2);
    EXPECT_DOUBLE_EQ(Coins(), 25);
    EXPECT_EQ(house->_levelText->text, "Lv.2");
    EXPECT_EQ(house->_levelUpCoinText->text, "6");  // 1.199 × 5 ≈ 5.995
    EXPECT_TRUE(house->IsOpen());
}

TEST_F(HouseSceneTest, AShortPurseBuysNothing) {
    Build();
    MergeGameCoinObject* house = House(2, 6, 10);
    coins_->Add(CurrencyKindDouble::MergeCoin, 25);
    house->LevelUp();  // the price is 26
    EXPECT_EQ(At(2, 6)->Count, 10);
    EXPECT_DOUBLE_EQ(Coins(), 25);
}

// Buying level 20 pays a merge cash and lights the second star; buying 21 does not.
TEST_F(HouseSceneTest, TheTenthLevelsPayAMergeCash) {
    Build();
    MergeGameCoinObject* house = House(2, 6, 19);
    coins_->Add(CurrencyKindDouble::MergeCoin, 1e6);
    house->Open();
    EXPECT_TRUE(house->_starImageAnims[0]->Object().ActiveSelf());
    EXPECT_FALSE(house->_starImageAnims[1]->Object().ActiveSelf());
    house->LevelUp();
    EXPECT_EQ(At(2, 6)->Count, 20);
    EXPECT_EQ(Cash(), 1);
    EXPECT_TRUE(house->_starImageAnims[1]->Object().ActiveSelf());
    EXPECT_EQ(house->_starImageAnims[1]->CurrentState(), "view");
    EXPECT_FLOAT_EQ(house->_levelGage->fillAmount, 0.0f);
    house->LevelUp();
    EXPECT_EQ(At(2, 6)->Count, 21);
    EXPECT_EQ(Cash(), 1);
    EXPECT_FLOAT_EQ(house->_levelGage->fillAmount, 0.1f);
}

// At house level 50 the button is gone, "MAX" shows, the cycle is 30 s and no price is taken.
TEST_F(HouseSceneTest, AtTheTopLevelTheButtonMakesWayForMax) {
    Build();
    MergeGameCoinObject* house = House(2, 6, 49);
    coins_->Add(CurrencyKindDouble::MergeCoin, 1e9);
    house->Open();
    house->LevelUp();
    EXPECT_EQ(At(2, 6)->Count, 50);
    EXPECT_FALSE(house->_levelupButton->Object().ActiveSelf());
    EXPECT_TRUE(house->_levelMaxObj->ActiveSelf());
    EXPECT_EQ(house->GetSecound(), 30);
    EXPECT_EQ(house->_timeText->text, "30s");
    EXPECT_FALSE(house->_batch->ActiveSelf());
    const double coins = Coins();
    house->LevelUp();
    EXPECT_EQ(At(2, 6)->Count, 50);
    EXPECT_DOUBLE_EQ(Coins(), coins);
}

// A press elsewhere closes the card a moment later; a press on the card itself does not.
TEST_F(HouseSceneTest, APressElsewhereClosesTheCard) {
    Build();
    MergeGameCoinObject* house = House(2, 6, 1);
    TapCell(2, 6);
    ASSERT_TRUE(house->IsOpen());
    Tap(house->_viewState->FindDeep("levelGage"));
    StepSeconds(0.3f);
    EXPECT_TRUE(house->IsOpen());
    TapCell(5, 7);
    StepSeconds(0.3f);
    EXPECT_FALSE(house->IsOpen());
    EXPECT_FALSE(house->_viewState->ActiveSelf());
    // The card sits over the board, inside the screen.
    TapCell(2, 6);
    const engine::Rect card = house->_viewState->Transform().ScreenRect();
    EXPECT_GE(card.x, 0.0f);
    EXPECT_LE(card.x + card.w, 1080.0f);
    EXPECT_GE(card.y, 0.0f);
}

TEST_F(HouseSceneTest, TheCycleBarAndTheSecondsLeftFollowTheTimer) {
    Build();
    MergeGameCoinObject* house = House(2, 6, 1);
    TapCell(2, 6);
    StepSeconds(15.0f);
    EXPECT_NEAR(house->_timerGage->fillAmount, 0.25f, 0.01f);
    EXPECT_EQ(house->_timerText->text, "44s");
}

}  // namespace
}  // namespace qb::testing
