#include <gtest/gtest.h>

#include "HouseSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/houses/MergeGameXP.h"

namespace qb::testing {
namespace {

// The experience of a level-up flies as a token to the gauge and is the model's only when it
// lands there.
TEST_F(HouseSceneTest, AnExperienceTokenGrantsItsExperienceWhenItReachesTheGauge) {
    Build();
    Model().AddInExp(2);
    board_->hooks.effectXP(2, *Cell(3, 6));
    EXPECT_EQ(effect_->TokensFlying(), 1);
    EXPECT_EQ(Model().Exp, 0);
    EXPECT_EQ(Model().InExp(), 2);
    StepSeconds(0.3f);
    EXPECT_EQ(Model().Exp, 0);
    StepSeconds(1.2f);
    EXPECT_EQ(Model().Exp, 2);
    EXPECT_EQ(effect_->TokensFlying(), 0);
    // The gauge followed: level 1 needs 3 (entry 1 of the table).
    EXPECT_EQ(gage_->_expText->text, "2/3");
    EXPECT_EQ(gage_->_expText2->text, "2/3");
}

// The token lands on the gauge's star.
TEST_F(HouseSceneTest, TheTokenFliesFromTheObjectToTheStar) {
    Build();
    const engine::Vec2 from = Cell(0, 7)->ScreenCentre();
    effect_->EffectXP(1, from);
    engine::GameObject* token = canvas_->Object().FindDeep("MergeGameXP");
    ASSERT_NE(token, nullptr);
    EXPECT_NEAR(token->Transform().ScreenRect().Center().x, from.x, 1.0f);
    EXPECT_NEAR(token->Transform().ScreenRect().Center().y, from.y, 1.0f);
    MergeGameXP* xp = token->GetComponent<MergeGameXP>();
    StepSeconds(0.5f);
    ASSERT_TRUE(xp->IsFlying());
    StepSeconds(0.5f);
    const engine::Vec2 star = gage_->Target()->Transform().ScreenRect().Center();
    const engine::Vec2 at = token->Transform().ScreenRect().Center();
    EXPECT_NEAR(at.x, star.x, 2.0f);
    EXPECT_NEAR(at.y, star.y, 2.0f);
}

// A token taken away before it lands (the screen went) still brings its experience.
TEST_F(HouseSceneTest, ATokenGoneOnItsWayStillBringsItsExperience) {
    Build();
    Model().AddInExp(4);
    effect_->EffectXP(4, Cell(0, 7)->ScreenCentre());
    Step(5);
    engine_.Destroy(&canvas_->Object());
    Step();
    EXPECT_EQ(Model().Exp, 1);  // 4 of which 3 left level 1
    EXPECT_EQ(Model().Lv, 2);
}

TEST_F(HouseSceneTest, TheGaugeShowsTheLevelAndTheExperienceTowardTheNext) {
    Model().Lv = 3;
    Model().Exp = 2;
    Build();
    EXPECT_EQ(gage_->_lvText->text, "3");
    EXPECT_EQ(gage_->_expText->text, "2/8");
    EXPECT_FLOAT_EQ(gage_->_barImage->fillAmount, 0.25f);
    Model().AddExp(6);
    EXPECT_EQ(gage_->_lvText->text, "4");
    EXPECT_EQ(gage_->_expText->text, "0/12");
    EXPECT_FLOAT_EQ(gage_->_barImage->fillAmount, 0.0f);
    EXPECT_EQ(gage_->_anim->CurrentState(), "bounce");
}

// At the top of the stage both labels show the keyed "max" and the bar is full.
TEST_F(HouseSceneTest, AtTheTopOfTheStageTheGaugeShowsMax) {
    Model().Lv = 11;
    Model().Exp = 7;
    Build();
    EXPECT_EQ(gage_->_lvText->text, "11");
    EXPECT_EQ(gage_->_expText->text, "MAX");
    EXPECT_EQ(gage_->_expText2->text, "MAX");
    EXPECT_FLOAT_EQ(gage_->_barImage->fillAmount, 1.0f);
    Model().AddExp(100);
    EXPECT_EQ(Model().Lv, 11);
    EXPECT_EQ(gage_->_expText->text, "MAX");
}

// Experience in flight that will raise the level shows the level-up banner at once.
TEST_F(HouseSceneTest, ALevelUpOnItsWayShowsTheBanner) {
    Build();
    EXPECT_EQ(canvas_->Object().FindDeep(MergeGameEffect::kLevelUpName), nullptr);
    Model().AddInExp(2);
    EXPECT_EQ(canvas_->Object().FindDeep(MergeGameEffect::kLevelUpName), nullptr);
    Model().AddInExp(1);  // 3, the need of level 1
    engine::GameObject* banner = canvas_->Object().FindDeep(MergeGameEffect::kLevelUpName);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveInHierarchy());
    StepSeconds(2.0f);
    EXPECT_FALSE(banner->ActiveInHierarchy());  // it played and hid itself
    board_->hooks.effectNewLand();
    EXPECT_TRUE(canvas_->Object().FindDeep(MergeGameEffect::kNewLandName)->ActiveInHierarchy());
}

TEST_F(HouseSceneTest, TheBannersAreMadeOnceAndShownAgain) {
    Build();
    effect_->EffectOutOfSpace();
    engine::GameObject* first = canvas_->Object().FindDeep(MergeGameEffect::kOutOfSpaceName);
    StepSeconds(2.0f);
    effect_->EffectOutOfSpace();
    EXPECT_EQ(canvas_->Object().FindDeep(MergeGameEffect::kOutOfSpaceName), first);
    EXPECT_TRUE(first->ActiveInHierarchy());
    int banners = 0;
    for (engine::GameObject* child : effect_->Object().Children())
        banners += child->Name() == MergeGameEffect::kOutOfSpaceName;
    EXPECT_EQ(banners, 1);
}

}  // namespace
}  // namespace qb::testing
