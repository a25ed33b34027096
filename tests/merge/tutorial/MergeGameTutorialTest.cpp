// The tutorial component over the merge events: its overlays, the gate the board and the boxes
// ask, the back button lifted above it, the board's scrolling, the hands, and its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergeTutorialGate.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/tutorial/MergeGameTutorial.h"
#include "platform/Stores.h"

namespace qb {
namespace {

using K = MergeGameEventKind;

// Each test gets its own engine, in-memory save stores and a model registry holding just
// ModelMergeGame. The names of the events sent over the bus are collected in sent_, so a test can
// count them.
class MergeGameTutorialTest : public ::testing::Test {
protected:
    MergeGameTutorialTest() {
        // The model loads its content through engine_.Assets(), so this has to run in the
        // constructor's body, after all members are built. The Models component is added only
        // after Configure has handed over the models.
        ModelRegistryConfig config;
        config.scriptableSavables.push_back(
            std::make_shared<ModelMergeGame>(MergeContent::Load(engine_.Assets())));
        Models::Configure(std::move(config));
        engine_.CreateObject("Models")->AddComponent<Models>();
        busId_ =
            GameEvents::OnEvent().Connect([this](const GameEvent& e) { sent_.push_back(e.Name); });
    }
    // The bus is reached through a static call and its handler captures this fixture. It is
    // disconnected before the members are destroyed, so that no event is written into a sent_ that
    // is gone.
    ~MergeGameTutorialTest() override { GameEvents::OnEvent().Disconnect(busId_); }

    ModelMergeGame& Model() { return Models::GetModel<ModelMergeGame>(); }

    // Builds the tutorial with what it acts on. The object stays inactive while the fields are
    // filled, so the component finds its references set when it becomes active; the step that
    // follows gives it a first frame.
    MergeGameTutorial* MakeTutorial() {
        engine::GameObject* back = engine_.CreateObject("backButtonCanvas");
        backCanvas_ = back->AddComponent<engine::Canvas>();
        // 30 is the order the canvas must get back when the tutorial ends; the tests compare
        // against it.
        backCanvas_->sortOrder = 30;
        engine::GameObject* board = engine_.CreateObject("board");
        scroll_ = board->AddComponent<engine::ScrollRect>();
        engine::GameObject* object = engine_.CreateObject("MergeGameTutorial");
        object->SetActive(false);
        auto* tutorial = object->AddComponent<MergeGameTutorial>();
        for (int i = 0; i < 4; ++i)
            tutorial->_tutorialObjs.push_back(object->CreateChild("tutorial_" + std::to_string(i)));
        // The closing button sits inside the last overlay, so it is on the screen only while
        // overlay 3 is.
        tutorial->_tutorialScreenButton = tutorial->_tutorialObjs[3]
                                              ->CreateChild("tutorialScreenButton")
                                              ->AddComponent<engine::Button>();
        tutorial->_tutorialBoxHand = object->CreateChild("tutorialBoxHand");
        // With a hand of 100 by 100, the fingertip's offsets in percent are the same numbers in
        // pixels: 28 % is 28.
        tutorial->_tutorialBoxHand->Transform().sizeDelta = {100, 100};
        tutorial->_tutorialGridHand = object->CreateChild("tutorialGridHand");
        tutorial->_backButtonCanvas = backCanvas_;
        tutorial->_stageScrollRect = scroll_;
        object->SetActive(true);
        Step();
        return tutorial;
    }
    // Reads each overlay's own active flag, so the pattern shows what the tutorial switched on and
    // off.
    std::vector<bool> Overlays(const MergeGameTutorial* t) const {
        std::vector<bool> shown;
        for (engine::GameObject* o : t->_tutorialObjs)
            shown.push_back(o->ActiveSelf());
        return shown;
    }
    void Step() { engine_.Step(1.0f / 60.0f); }

    // Puts its stores in the global slot for as long as it lives. The slot is cleared in the
    // destructor's body, which runs before the unique_ptr frees the stores.
    struct ScopedStores {
        std::unique_ptr<platform::Stores> stores = platform::Stores::OpenInMemory();
        ScopedStores() { GameStores::Set(stores.get()); }
        ~ScopedStores() { GameStores::Set(nullptr); }
    };
    // Must stay declared above engine_: members are built in this order and destroyed in reverse,
    // so the stores are in place before the engine exists and outlive it.
    ScopedStores stores_;
    engine::Engine engine_{
        engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    engine::Canvas* backCanvas_ = nullptr;
    engine::ScrollRect* scroll_ = nullptr;
    std::vector<std::string> sent_;
    engine::Signal<const GameEvent&>::Id busId_ = 0;
};

// Steps and overlays do not run in parallel: steps 1 and 2 share overlay 1, so step 3 shows
// overlay 2 and step 4 shows overlay 3.
TEST_F(MergeGameTutorialTest, WalksItsStepsOverTheMergeEventsAndEndsOnTheClosingTap) {
    MergeGameTutorial* t = MakeTutorial();
    EXPECT_EQ(t->tutorialndex(), 0);
    EXPECT_EQ(Overlays(t), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(MergeTutorialGate::IsRunning());
    // TutoriaCheck answers true when the caller has to hold back, which is when the running step
    // is not in its list. A list of -1 matches no step, so it stays blocked while the tutorial
    // runs and opens when it ends.
    EXPECT_FALSE(MergeGameTutorial::TutoriaCheck({0})) << "the box button works";
    EXPECT_TRUE(MergeGameTutorial::TutoriaCheck({1, 2})) << "boxes do not open yet";
    EXPECT_TRUE(MergeGameTutorial::TutoriaCheck({3})) << "cells take no taps";
    EXPECT_TRUE(backCanvas_->overrideSorting);
    EXPECT_EQ(backCanvas_->sortOrder, MergeGameTutorial::kLiftedSortOrder);
    EXPECT_FALSE(scroll_->vertical);

    GameEvents::Send(K::BOX_FULL);
    EXPECT_EQ(Overlays(t), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(MergeGameTutorial::TutoriaCheck({0})) << "the box button is done";
    EXPECT_FALSE(MergeGameTutorial::TutoriaCheck({1, 2}));
    // The third pop moves the step from 1 to 2 and leaves the overlay alone, so the step number is
    // checked here.
    for (int i = 0; i < 3; ++i)
        GameEvents::Send(K::POP);
    EXPECT_EQ(t->tutorialndex(), 2);
    EXPECT_FALSE(MergeGameTutorial::TutoriaCheck({1, 2}));
    GameEvents::Send(K::SPACE_FULL);
    EXPECT_EQ(Overlays(t), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(MergeGameTutorial::TutoriaCheck({3})) << "now merging taps work";
    EXPECT_TRUE(MergeGameTutorial::TutoriaCheck({1, 2}));
    EXPECT_TRUE(MergeGameTutorial::TutoriaCheck({-1})) << "sources stay closed";
    GameEvents::Send(K::OBJECT_LVUP);
    EXPECT_EQ(Overlays(t), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(scroll_->vertical);
    EXPECT_FALSE(Model().TutorialEnd);

    t->_tutorialScreenButton->Click();
    EXPECT_TRUE(Model().TutorialEnd);
    EXPECT_EQ(std::count(sent_.begin(), sent_.end(), K::TUTORIAL_END), 1);
    // The default is false, so true can only come from a value that was written to the store.
    EXPECT_TRUE(GameStores::Save().Load<bool>(ModelMergeGame::SAVE_KEY_TUTORIAL, false));
    EXPECT_FALSE(MergeTutorialGate::IsRunning());
    EXPECT_FALSE(MergeGameTutorial::TutoriaCheck({-1}));
    EXPECT_EQ(Overlays(t), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(backCanvas_->overrideSorting);
    EXPECT_EQ(backCanvas_->sortOrder, 30);
    // The overlays and the canvas are put back within the tap itself; the object's removal is
    // looked for after one more frame.
    Step();
    EXPECT_EQ(engine_.FindByName("MergeGameTutorial"), nullptr) << "it removes itself";
}

TEST_F(MergeGameTutorialTest, TheClosingTapDoesNothingBeforeTheLastStep) {
    MergeGameTutorial* t = MakeTutorial();
    GameEvents::Send(K::BOX_FULL);
    // At step 1 the button's overlay is hidden, so the tap is sent to the button directly.
    t->_tutorialScreenButton->Click();
    EXPECT_FALSE(Model().TutorialEnd);
    EXPECT_EQ(t->tutorialndex(), 1);
}

TEST_F(MergeGameTutorialTest, AFinishedTutorialRemovesItselfAndHoldsNothingBack) {
    // Ended before the component exists, so it meets a finished tutorial when it becomes active.
    // The pointer from MakeTutorial is not kept, because the object removes itself.
    Model().EndTutorial();
    MakeTutorial();
    EXPECT_FALSE(MergeTutorialGate::IsRunning());
    EXPECT_FALSE(MergeGameTutorial::TutoriaCheck({3}));
    EXPECT_EQ(backCanvas_->sortOrder, 30);
    Step();
    EXPECT_EQ(engine_.FindByName("MergeGameTutorial"), nullptr);
}

TEST_F(MergeGameTutorialTest, EndedElsewhereItStepsAside) {
    MergeGameTutorial* t = MakeTutorial();
    GameEvents::Send(K::BOX_FULL);
    Model().EndTutorial();  // the driver's end_tutorial
    // These checks come before the next Step: ending the tutorial through the model has to undo
    // the overlays, the scroll lock and the lifted canvas at once, not a frame later.
    EXPECT_FALSE(MergeTutorialGate::IsRunning());
    EXPECT_EQ(Overlays(t), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(scroll_->vertical);
    EXPECT_FALSE(backCanvas_->overrideSorting);
    Step();
    EXPECT_EQ(engine_.FindByName("MergeGameTutorial"), nullptr);
}

TEST_F(MergeGameTutorialTest, TheBoxHandPointsAtTheFirstSlotWithABoxFromStepOne) {
    MergeGameTutorial* t = MakeTutorial();
    std::vector<engine::GameObject*> slots;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* slot = engine_.CreateObject("box_" + std::to_string(i));
        // Slots run from right to left: slot 0 is at x 1000, slot 2 at 720 and slot 5 at 300.
        slot->Transform().Place({0, 0}, {1000.0f - i * 140.0f, 1700}, {120, 120});
        slots.push_back(slot);
    }
    t->targets.boxSlot = [&](int i) { return slots[i]; };
    // Both slots 2 and 4 hold a box; the lower slot number wins, so the hand belongs on slot 2
    // although column 1 comes first in the list.
    Model().GetBoxList()[3] = MergeGameBoxData{};  // column 3: slot 2
    Model().GetBoxList()[1] = MergeGameBoxData{};  // column 1: slot 4
    Step();
    EXPECT_FALSE(t->_tutorialBoxHand->ActiveSelf()) << "step 0 has its own pointer";
    GameEvents::Send(K::BOX_FULL);
    Step();
    ASSERT_TRUE(t->_tutorialBoxHand->ActiveSelf());
    // The fingertip (28 % and 43 % of the hand from its middle) on slot 2's centre; this low on
    // the screen the hand comes from above, turned over.
    engine::Rect hand = t->_tutorialBoxHand->Transform().ScreenRect();
    EXPECT_FLOAT_EQ(t->_tutorialBoxHand->Transform().rotation, 180.0f);
    // Turned over, the fingertip lies right of and below the hand's middle: a middle at (692,
    // 1657) puts it on (720, 1700).
    EXPECT_NEAR(hand.x + hand.w * 0.5f + 28, 1000.0f - 2 * 140.0f, 1.0f);
    EXPECT_NEAR(hand.y + hand.h * 0.5f + 43, 1700.0f, 1.0f);
    // Higher up it points up from below.
    slots[2]->Transform().anchoredPosition = {720, 900};
    Step();
    hand = t->_tutorialBoxHand->Transform().ScreenRect();
    EXPECT_FLOAT_EQ(t->_tutorialBoxHand->Transform().rotation, 0.0f);
    // Unturned, the offsets change sign: the middle is at (748, 943) for a fingertip on (720,
    // 900).
    EXPECT_NEAR(hand.x + hand.w * 0.5f - 28, 720.0f, 1.0f);
    EXPECT_NEAR(hand.y + hand.h * 0.5f - 43, 900.0f, 1.0f);
    // Once the boxes are gone, so is the hand.
    Model().GetBoxList() = MergeBoxList(6);
    Step();
    EXPECT_FALSE(t->_tutorialBoxHand->ActiveSelf());
}

TEST_F(MergeGameTutorialTest, TheBoardHandFollowsTheNextMergeFromStepThree) {
    MergeGameTutorial* t = MakeTutorial();
    engine::GameObject* cell = engine_.CreateObject("cell_2_6");
    cell->Transform().Place({0, 0}, {400, 1300}, {150, 150});
    // The board data is indexed by row and then column, while GridPos is column and then row: the
    // bag at [6][2] is the one at (2, 6).
    t->targets.cell = [&](GridPos p) { return p == GridPos{2, 6} ? cell : nullptr; };
    MergeGameStageObjectData bag;
    bag.Kind = "Bag";
    bag.Lv = 1;
    Model().GetStageObjectData()[6][2] = bag;
    Model().GetStageObjectData()[7][4] = bag;
    // The two bags name each other. The scan goes down the rows, so the last level-one object is
    // (4, 7) in row 7, and the hand goes to its partner (2, 6), the one cell that has an object
    // here.
    t->targets.mergePartner = [](GridPos p) -> std::optional<GridPos> {
        if (p == GridPos{4, 7})
            return GridPos{2, 6};
        if (p == GridPos{2, 6})
            return GridPos{4, 7};
        return std::nullopt;
    };
    // Box row full and three pops lead to step 2, one step short of the merging step.
    for (const char* e : {K::BOX_FULL, K::POP, K::POP, K::POP})
        GameEvents::Send(e);
    Step();
    EXPECT_FALSE(t->_tutorialGridHand->ActiveSelf()) << "not while boxes are opened";
    GameEvents::Send(K::SPACE_FULL);
    Step();
    EXPECT_TRUE(t->_tutorialGridHand->ActiveSelf());
    EXPECT_FALSE(t->_tutorialBoxHand->ActiveSelf());
}

}  // namespace
}  // namespace qb
