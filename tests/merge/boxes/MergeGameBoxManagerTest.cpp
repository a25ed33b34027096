#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BoxRowFixture.h"
#include "engine/fx/ParticleBurst.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/boxes/MergeBoxRules.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb::testing {
namespace {

int Emitted(MergeGameBoxSpace* slot, const char* effect) {
    auto* burst = slot->_effectParent->Find(effect)->GetComponent<engine::ParticleBurst>();
    return static_cast<int>(burst->AliveCount());
}

// The box button fills the slots from the right: box_5 first, then box_4 … box_0; one more
// press finds no slot, says so on the bus and shows the no-space banner.
TEST_F(BoxRowTest, BoxesFillTheSlotsFromTheRightAndAFullRowSaysSo) {
    Build();
    for (int n = 1; n <= 6; ++n) {
        boxes_->AddBox();
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(List()[column].has_value(), column >= 6 - n)
                << n << " boxes, column " << column;
    }
    EXPECT_EQ(Sent(MergeGameEventKind::BOX_FULL), 0);
    boxes_->AddBox();
    EXPECT_EQ(Sent(MergeGameEventKind::BOX_FULL), 1);
    engine::GameObject* banner = canvas_->Object().FindDeep(MergeGameEffect::kOutOfSpaceName);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveInHierarchy());
}

// On stage 1 at its first level the box pattern gives the main kind only, with its count.
TEST_F(BoxRowTest, ANewBoxHoldsTheKindAndCountTheStageGivesIt) {
    Build();
    boxes_->AddBox();
    ASSERT_TRUE(List()[5]);
    EXPECT_EQ(List()[5]->Kind, "Bag");
    EXPECT_EQ(List()[5]->Count, 4);
    EXPECT_FALSE(List()[5]->IsAd);
    EXPECT_EQ(Slot(5)->_boxImage->sprite, "sprites/merge/Bag/box");
    EXPECT_TRUE(Slot(5)->_boxImage->Object().ActiveInHierarchy());
    EXPECT_EQ(Slot(5)->_countText->text, "4");
}

// The saved list is indexed by column: entry 5 comes back in slot 0 (box_5, the rightmost),
// and a save and a fresh load give every box its own slot again.
TEST_F(BoxRowTest, TheSavedSlotOrderComesBackAsItWas) {
    Model().TutorialEnd = true;
    List()[5] = KindBox("Shell", 3);
    List()[1] = KindBox("Fishing", 2);
    List()[3] = MergeBoxRules::MakeAdBox();
    List()[3]->AdTimer = 12.5f;
    Build();
    EXPECT_EQ(boxes_->GetBosSpace()[0], Slot(5));
    EXPECT_EQ(boxes_->GetBosSpace()[0]->Object().Name(), "box_5");
    EXPECT_EQ(Slot(5)->_boxImage->sprite, "sprites/merge/Shell/box");
    EXPECT_EQ(Slot(1)->_boxImage->sprite, "sprites/merge/Fishing/box");
    EXPECT_TRUE(Slot(3)->_adObject->ActiveSelf());
    EXPECT_FALSE(Slot(0)->_boxImage->Object().ActiveSelf());

    Model().Save();
    ModelMergeGame reloaded(MergeContent::Load(engine_.Assets()));
    reloaded.Load();
    const MergeBoxList& boxes = reloaded.GetBoxList();
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_EQ(boxes[5], List()[5]);
    EXPECT_EQ(boxes[1], List()[1]);
    ASSERT_TRUE(boxes[3]);
    EXPECT_TRUE(boxes[3]->IsAd);
    EXPECT_NEAR(boxes[3]->AdTimer, List()[3]->AdTimer, 1e-4);
    for (int column : {0, 2, 4})
        EXPECT_FALSE(boxes[column]) << column;
}

// A tap on a box pops one object into the bottom cell of the box's column; the last one
// empties the slot.
TEST_F(BoxRowTest, ATapPopsOneObjectIntoTheBottomOfItsColumnAndTheLastEmptiesTheSlot) {
    Build();
    ClearOpenCells();
    List()[2] = KindBox("Shell", 2);
    boxes_->Load();
    TapBox(2);
    StepSeconds(0.5f);
    ASSERT_TRUE(At(2, Bottom()));
    EXPECT_EQ(At(2, Bottom())->Kind, "Shell");
    EXPECT_EQ(At(2, Bottom())->Lv, 1);
    ASSERT_TRUE(List()[2]);
    EXPECT_EQ(List()[2]->Count, 1);
    EXPECT_EQ(Slot(2)->_countText->text, "1");
    EXPECT_EQ(Sent(MergeGameEventKind::POP), 1);

    TapBox(2);
    StepSeconds(0.5f);
    EXPECT_FALSE(List()[2]);
    EXPECT_FALSE(Slot(2)->_boxImage->Object().ActiveSelf());
    // The second object found the bottom cell taken and stood next to it.
    int shells = 0;
    for (int y = 0; y <= Bottom(); ++y)
        for (int x = 0; x < 6; ++x)
            shells += At(x, y) && At(x, y)->Kind == "Shell";
    EXPECT_EQ(shells, 2);
}

// A box of count 1 whose object finds no free cell stays in its slot, and the screen says
// there is no space.
TEST_F(BoxRowTest, ABoxWhoseObjectFindsNoRoomKeepsItsObjects) {
    Build();
    FillOpenCells("Fishing");
    List()[4] = KindBox("Shell", 1);
    boxes_->Load();
    TapBox(4);
    Step(3);
    ASSERT_TRUE(List()[4]);
    EXPECT_EQ(List()[4]->Count, 1);
    EXPECT_EQ(Sent(MergeGameEventKind::POP), 0);
    EXPECT_TRUE(canvas_->Object().FindDeep(MergeGameEffect::kOutOfSpaceName)->ActiveInHierarchy());
}

// An ad box left alone for 20 seconds of screen time goes with the destroy effect, and its
// saved slot is empty.
TEST_F(BoxRowTest, AnAdBoxVanishesWhenItsTimerEnds) {
    Model().TutorialEnd = true;
    List()[0] = MergeBoxRules::MakeAdBox();
    Build();
    EXPECT_TRUE(Slot(0)->_adObject->ActiveInHierarchy());
    EXPECT_EQ(Slot(0)->_adTimerText->text, "19s");  // one frame has gone
    StepSeconds(5.5f);
    EXPECT_EQ(Slot(0)->_adTimerText->text, "14s");
    EXPECT_NEAR(Slot(0)->_adTimerBar->fillAmount, 0.725f, 0.01f);
    StepSeconds(14.0f);
    ASSERT_TRUE(List()[0]);
    EXPECT_EQ(Emitted(Slot(0), "destroyEffect"), 0);
    StepSeconds(1.0f);
    EXPECT_FALSE(List()[0]);
    EXPECT_GT(Emitted(Slot(0), "destroyEffect"), 0);
    EXPECT_FALSE(Slot(0)->_adObject->ActiveInHierarchy());
    EXPECT_TRUE(Model().SavedState()[ModelMergeGame::SAVE_KEY_BOX][0].is_null());
}

// While a full-screen ad runs, and once the ad was watched, the countdown stands still.
TEST_F(BoxRowTest, TheCountdownWaitsWhileAFullScreenAdRunsAndStopsOnceWatched) {
    List()[0] = MergeBoxRules::MakeAdBox();
    Build();
    const float start = List()[0]->AdTimer;
    ads_->IsInterAdRunning = true;
    StepSeconds(30.0f);
    ASSERT_TRUE(List()[0]);
    EXPECT_FLOAT_EQ(List()[0]->AdTimer, start);
    ads_->IsInterAdRunning = false;
    StepSeconds(2.0f);
    EXPECT_NEAR(List()[0]->AdTimer, start - 2.0f, 0.05f);

    List()[0]->IsRewarded = true;
    StepSeconds(30.0f);
    ASSERT_TRUE(List()[0]);
    EXPECT_NEAR(List()[0]->AdTimer, start - 2.0f, 0.05f);
}

// A tap on a locked ad box asks for the "merge_adbox" ad and pops nothing. The reward opens
// it: the marker goes, and every object comes at level 2 of the stage's main kind (nothing of
// the other kinds was collected at level 2).
TEST_F(BoxRowTest, AWatchedAdOpensTheAdBoxAndItsObjectsComeAtLevelTwo) {
    Build();
    ClearOpenCells();
    List()[3] = MergeBoxRules::MakeAdBox();
    boxes_->Load();
    TapBox(3);
    Step(2);
    ASSERT_EQ(ads_->asked, (std::vector<std::string>{"merge_adbox"}));
    EXPECT_FALSE(List()[3]->IsRewarded);
    EXPECT_EQ(Sent(MergeGameEventKind::POP), 0);

    ads_->Reward("merge_adbox");
    ASSERT_TRUE(List()[3]);
    EXPECT_TRUE(List()[3]->IsRewarded);
    EXPECT_FALSE(Slot(3)->_adObject->ActiveSelf());
    EXPECT_EQ(Slot(3)->_boxImage->sprite, "sprites/merge/Box/ad_open");
    EXPECT_GT(Emitted(Slot(3), "lv2Effect"), 0);

    for (int i = 0; i < 8; ++i) {
        TapBox(3);
        StepSeconds(0.4f);
    }
    EXPECT_FALSE(List()[3]);
    int popped = 0;
    for (int y = 0; y <= Bottom(); ++y)
        for (int x = 0; x < 6; ++x)
            if (At(x, y) && !At(x, y)->IsLock) {
                EXPECT_EQ(At(x, y)->Kind, "Bag");
                EXPECT_EQ(At(x, y)->Lv, 2);
                ++popped;
            }
    EXPECT_EQ(popped, 8);
}

TEST_F(BoxRowTest, ARewardOfAnotherNameLeavesTheAdBoxLocked) {
    List()[3] = MergeBoxRules::MakeAdBox();
    Build();
    TapBox(3);
    Step(2);
    ads_->Reward("merge_coin_boost_start");
    ASSERT_TRUE(List()[3]);
    EXPECT_FALSE(List()[3]->IsRewarded);
    EXPECT_TRUE(Slot(3)->_adObject->ActiveSelf());
}

// During the tutorial boxes open only in its steps 1 and 2, and the box that fills the last
// slot tells the tutorial the row is full.
TEST_F(BoxRowTest, TheTutorialLetsBoxesOpenInItsBoxStepsOnly) {
    Build();
    ClearOpenCells();
    MergeTutorialGate::Begin();
    MergeTutorialGate::SetStep(0);
    for (int i = 0; i < 5; ++i)
        boxes_->AddBox();
    EXPECT_EQ(Sent(MergeGameEventKind::BOX_FULL), 0);
    boxes_->AddBox();
    EXPECT_EQ(Sent(MergeGameEventKind::BOX_FULL), 1);

    TapBox(5);
    StepSeconds(0.5f);
    EXPECT_EQ(Sent(MergeGameEventKind::POP), 0);
    EXPECT_EQ(List()[5]->Count, 4);
    MergeTutorialGate::SetStep(1);
    TapBox(5);
    StepSeconds(0.5f);
    EXPECT_EQ(Sent(MergeGameEventKind::POP), 1);
    EXPECT_EQ(List()[5]->Count, 3);
    MergeTutorialGate::SetStep(3);
    TapBox(5);
    StepSeconds(0.5f);
    EXPECT_EQ(List()[5]->Count, 3);
}

// Holding a box repeats the taps: one object after the first wait, then one per interval.
TEST_F(BoxRowTest, HoldingABoxKeepsPopping) {
    Build();
    ClearOpenCells();
    List()[1] = KindBox("Bag", 4);
    boxes_->Load();
    const engine::Vec2 at = Slot(1)->Object().Transform().ScreenRect().Center();
    engine_.Events().QueuePointer({engine::PointerPhase::Down, at, 0});
    StepSeconds(1.5f);
    engine_.Events().QueuePointer({engine::PointerPhase::Up, at, 0});
    StepSeconds(0.5f);
    ASSERT_TRUE(List()[1]);
    EXPECT_LE(List()[1]->Count, 2);
    EXPECT_EQ(Sent(MergeGameEventKind::POP), 4 - List()[1]->Count);
}

}  // namespace
}  // namespace qb::testing
