/*
 * Plays a merge board as a user would, with taps, holds and drags on screen points, then compares
 * the model, the cell views and the sent events. Build() makes the scene from the model, so stage,
 * level and powers that must shape it are set before that call. In the first stage rows 0 to 4 lie
 * under locks, so most boards are laid out by hand in rows 5 to 7 with ClearOpenCells() and Put().
 * Model changes are checked right after the input, while flights and timers need engine frames
 * first. Coordinates are x before y, except in Board(), which is indexed by row and then column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BoardSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/board/LongTapMergeButton.h"
#include "merge/board/MergeCopyObject.h"
#include "merge/board/MergeGameLockSpace.h"
#include "merge/board/MergeGameStageLock.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergePowers.h"
#include "merge/model/MergeTutorialGate.h"

namespace qb {
namespace {

using Kind = MergeGameEventKind;

// One occurrence among the animator's last triggers is enough; their order and repeats play no
// part.
bool Triggered(const engine::Animator* animator, const std::string& trigger) {
    const auto& t = animator->LastTriggers();
    return std::find(t.begin(), t.end(), trigger) != t.end();
}

// The scene puts indices into object names, so cell_5_7 is the last column of the bottom row. Many
// callers use the result at once, so a renamed object breaks them here rather than in the board's
// own code.
engine::GameObject* Find(const std::string& name) {
    return engine::Engine::Current().FindByName(name);
}

TEST_F(BoardSceneTest, TheFirstStageIsBuiltFromTheModelWithItsLockSpacesClosed) {
    Build();
    ASSERT_EQ(board_->Rows(), 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x) {
            const std::string name = "cell_" + std::to_string(x) + "_" + std::to_string(y);
            engine::GameObject* cell = Find(name);
            ASSERT_NE(cell, nullptr) << name;
            EXPECT_EQ(cell->GetComponent<MergeGameStageGrid>()->Pos, (GridPos{x, y}));
            ASSERT_NE(Find("map_" + std::to_string(x) + "_" + std::to_string(y)), nullptr);
        }
    // Square cells side by side, inside the board's area.
    const engine::Rect a = Find("cell_0_0")->Transform().ScreenRect();
    const engine::Rect b = Find("cell_1_0")->Transform().ScreenRect();
    const engine::Rect c = Find("cell_0_1")->Transform().ScreenRect();
    // The offsets to the right and lower neighbours must equal the cell's own width and height,
    // which rules out both gaps and overlaps.
    EXPECT_FLOAT_EQ(a.w, a.h);
    EXPECT_FLOAT_EQ(b.x - a.x, a.w);
    EXPECT_FLOAT_EQ(c.y - a.y, a.h);
    // Edges at 40 and 1040 leave 1000 units for six columns, so a cell can be at most about 166.7
    // wide.
    EXPECT_GE(a.x, 40.0f);
    EXPECT_LE(Find("cell_5_7")->Transform().ScreenRect().Max().x, 1040.0f);

    // The sources of the two bottom rows show; everything under the nine covers is locked.
    EXPECT_EQ(At(1, 6)->Kind, "Bag");
    // Level 0 marks a source: a tap on it pops level 1 objects instead of merging.
    EXPECT_EQ(At(1, 6)->Lv, 0);
    EXPECT_TRUE(Cell(1, 6)->Image->Object().ActiveInHierarchy());
    // The sprite path is built from the kind and then the level, so both must follow the model.
    EXPECT_EQ(Cell(1, 6)->Image->sprite, "sprites/merge/Bag/0");
    for (int i = 0; i < 9; ++i) {
        engine::GameObject* lock = Find("lock_" + std::to_string(i));
        ASSERT_NE(lock, nullptr);
        EXPECT_TRUE(lock->ActiveInHierarchy()) << i;
        // Space i shows the level that opens it: 3 for the first, 11 for the ninth.
        EXPECT_EQ(lock->GetComponent<MergeGameLockSpace>()->_lvText->text, std::to_string(3 + i));
    }
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            // A covered cell is never empty in the model. Where no real object lies beneath, it
            // holds a record of kind Lock, so a null check alone does not tell free cells from
            // covered ones.
            ASSERT_TRUE(At(x, y)) << x << "," << y;
            EXPECT_TRUE(At(x, y)->IsLock) << x << "," << y;
            EXPECT_FALSE(Cell(x, y)->Image->Object().ActiveInHierarchy()) << "nothing shows";
        }
    EXPECT_EQ(At(1, 2)->Kind, "Fishing") << "the covered source stays";
    EXPECT_EQ(At(0, 4)->Kind, "Lock");
    for (int y = 5; y < 8; ++y)
        for (int x = 0; x < 6; ++x) {
            // Open cells may be empty, so the lock flag is read only where there is an object.
            if (At(x, y)) {
                EXPECT_FALSE(At(x, y)->IsLock);
            }
        }
}

// The padlock sits in the middle of its space, but never over a cell the space does not cover,
// where another space's fog (drawn later) would hide part of it.
TEST_F(BoardSceneTest, ALockSpacesBadgeStaysOnItsOwnCells) {
    Build();
    constexpr float kCell = 100;
    const std::vector<std::vector<GridPos>> shapes = {
        {{0, 0}, {1, 0}, {2, 0}},                  // a row: the middle cell
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}},          // a square: the corner of its four cells
        {{0, 0}, {0, 1}, {1, 1}},                  // an L: its middle lies on the missing cell
        {{1, 0}, {0, 1}, {1, 1}, {2, 1}},          // an upside-down T: its middle is on an edge
        {{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}},  // a U
    };
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        SCOPED_TRACE(k);
        // Numbers from 20 up keep these extra spaces apart from the stage's own, which are 0 to 8.
        MergeGameLockSpace* space =
            MergeGameLockSpace::Create(&canvas_->Object(), 20 + static_cast<int>(k));
        space->LockRelativePos = shapes[k];
        // Cover() is given only an origin and a cell size, so the shape must already be in
        // LockRelativePos.
        space->Cover({0, 0}, kCell);
        Step();
        int columns = 0;
        for (const GridPos& p : shapes[k])
            columns = std::max(columns, p.x + 1);
        // The cell size is taken from the frame on screen, not from kCell, because canvas units
        // need not be screen units. The T reaches x = 2, so its frame is divided by 3 columns.
        const engine::Rect frame = space->Object().Transform().ScreenRect();
        const float cell = frame.w / static_cast<float>(columns);
        const engine::Rect badge = space->Object().FindDeep("badge")->Transform().ScreenRect();
        // Without a lower bound on its size, a tiny badge would pass the checks below wherever it
        // lay.
        ASSERT_GT(badge.w, cell / 2);
        // Nine points are sampled per badge. They sit 2% inside its edges, so a badge that merely
        // touches a cell border is not counted as reaching the next cell.
        for (float fx : {0.02f, 0.5f, 0.98f})
            for (float fy : {0.02f, 0.5f, 0.98f}) {
                // Offset divided by cell size, cut to a whole number, gives the column and row:
                // 1.5 cells from the left is column 1.
                const GridPos at{static_cast<int>((badge.x + badge.w * fx - frame.x) / cell),
                                 static_cast<int>((badge.y + badge.h * fy - frame.y) / cell)};
                EXPECT_NE(std::find(shapes[k].begin(), shapes[k].end(), at), shapes[k].end())
                    << "the badge reaches cell " << at.x << "," << at.y;
            }
    }
}

TEST_F(BoardSceneTest, ATapOnASourcePopsALevelOneObjectIntoTheNearestFreeCell) {
    Build();
    TapCell(1, 6);
    ASSERT_TRUE(At(0, 6)) << "left of the source first";
    EXPECT_TRUE(Holds(0, 6, "Bag", 1));
    // The source starts with 20 pops and each tap that places an object takes one.
    EXPECT_EQ(At(1, 6)->Count, 19);
    // The object is in the model at once, while its image stays hidden until the flight ends. Code
    // that reads the view must therefore check IsAnimation, not just the model.
    EXPECT_TRUE(Cell(0, 6)->IsAnimation) << "still flying in";
    EXPECT_FALSE(Cell(0, 6)->Image->Object().ActiveSelf());
    StepSeconds(0.4f);
    EXPECT_FALSE(Cell(0, 6)->IsAnimation);
    EXPECT_TRUE(Cell(0, 6)->Image->Object().ActiveInHierarchy());
    EXPECT_EQ(Cell(0, 6)->Image->sprite, "sprites/merge/Bag/1");
    TapCell(1, 6);
    EXPECT_TRUE(At(2, 6)) << "then right";
    EXPECT_EQ(Sent(Kind::POP), 2);
    EXPECT_EQ(Sent(Kind::GRID_TOUCH), 2);
    const auto touch = Events(Kind::GRID_TOUCH).front();
    EXPECT_EQ(touch->SpecificGameParams->at(Kind::PARAM_POSITION), nlohmann::json::array({1, 6}));
    // Collected items are keyed by kind and level. The tapped source is recorded as well as what
    // it popped.
    EXPECT_TRUE(Model().GetCollectedItem("Bag_0"));
    EXPECT_TRUE(Model().GetCollectedItem("Bag_1"));
}

TEST_F(BoardSceneTest, ASourceWithOnePopLeftVanishesAndOnAFullBoardKeepsItsCount) {
    Build();
    Put(1, 6, Obj("Bag", 0, 1));
    TapCell(1, 6);
    EXPECT_FALSE(At(1, 6)) << "used up";
    EXPECT_TRUE(At(0, 6));

    ClearOpenCells();
    for (int y = 5; y < 8; ++y)
        for (int x = 0; x < 6; ++x)
            Put(x, y, Obj("Shell", 2));
    // This replaces one of the 18 shells just placed, so the board stays full with a source on it.
    Put(1, 6, Obj("Bag", 0, 5));
    Model().TutorialEnd = true;
    TapCell(1, 6);
    EXPECT_EQ(At(1, 6)->Count, 5) << "nothing popped";
    // The one POP is from the first half of the test; the refused tap adds none.
    EXPECT_EQ(Sent(Kind::POP), 1);
    EXPECT_TRUE(Triggered(Cell(1, 6)->_objAnimator, "shake"));
}

TEST_F(BoardSceneTest, ATapMergesTheFarthestEqualObjectAndLevelsUpAtTheNeed) {
    Build();
    ClearOpenCells();
    Put(0, 5, Obj("Bag", 1));
    Put(1, 5, Obj("Bag", 1));
    Put(5, 7, Obj("Bag", 1));
    const int pulses = haptics_.PulseCount();
    // From (0, 5) the neighbour is one cell away and the object at (5, 7) is the farthest, so that
    // is the partner that goes.
    TapCell(0, 5);
    // Bag needs 2 at level 1: the farthest one is merged in and the object rises.
    EXPECT_FALSE(At(5, 7));
    ASSERT_TRUE(At(0, 5));
    EXPECT_TRUE(Holds(0, 5, "Bag", 2));
    EXPECT_TRUE(At(1, 5)) << "the neighbour stays";
    EXPECT_EQ(Sent(Kind::OBJECT_LVUP), 1);
    EXPECT_EQ(Sent(Kind::OBJECT_MERGE), 1);
    // Experience comes from level 1, the level before the merge, not from the new level 2.
    EXPECT_EQ(Model().InExp(), 1) << "experience of the level before rising";
    EXPECT_EQ(Model().Exp, 1) << "no token on this screen: it lands at once";
    EXPECT_TRUE(Model().GetCollectedItem("Bag_2"));
    // The model has already changed; the haptic pulse and the animation wait until the partner's
    // flight is over.
    StepSeconds(0.7f);
    EXPECT_EQ(haptics_.PulseCount(), pulses + 1) << "one tap as the partner lands";
    EXPECT_TRUE(Triggered(Cell(0, 5)->_objAnimator, "lvup"));

    // Short of the need: the counts add up and the bubble shows them.
    Put(0, 6, Obj("Bag", 3, 1));
    // Level 3 needs 3, and 1 + 1 = 2 falls short: the level stays, the count becomes 2 and the
    // gauge fills to 2/3.
    Put(3, 7, Obj("Bag", 3, 1));
    TapCell(0, 6);
    EXPECT_TRUE(Holds(0, 6, "Bag", 3, 2));
    EXPECT_FALSE(At(3, 7));
    EXPECT_TRUE(Cell(0, 6)->_animator->Object().ActiveSelf());
    EXPECT_EQ(Cell(0, 6)->_countText->text, "2/3");
    EXPECT_FLOAT_EQ(Cell(0, 6)->_fillParImage->fillAmount, 2.0f / 3.0f);
}

TEST_F(BoardSceneTest, CopiesLockedObjectsAndTheTopLevelNeverMerge) {
    Build();
    ClearOpenCells();
    Put(0, 5, Obj("Bag", 2));
    MergeGameStageObjectData copy = Obj("Bag", 2);
    copy.IsCopyObject = true;
    Put(5, 7, copy);
    TapCell(0, 5);
    EXPECT_TRUE(At(0, 5) && At(5, 7)) << "a copy is no partner";
    EXPECT_EQ(Sent(Kind::OBJECT_MERGE), 0);

    // The Fishing source lies under lock space 4; an equal object there is out of reach too.
    Board()[2][2] = Obj("Bag", 2);
    // The record is written straight into the model in place of the covered one, so the lock flag
    // has to be set again by hand.
    Board()[2][2]->IsLock = true;
    TapCell(0, 5);
    EXPECT_EQ(Sent(Kind::OBJECT_MERGE), 0);

    // Level 5 is the top level here, so even two equal, open objects stay apart.
    Put(1, 6, Obj("Shell", 5));
    Put(4, 6, Obj("Shell", 5));
    TapCell(1, 6);
    EXPECT_TRUE(At(1, 6) && At(4, 6));
    EXPECT_EQ(Sent(Kind::OBJECT_MERGE), 0);
}

// 3 + 3 with a need of 3: the object rises with count 1; what is left over goes into the
// partner's cell, and the duplicate of the level-up into the nearest free cell from there.
TEST_F(BoardSceneTest, TheRemainderAndTheDuplicateBothFindACell) {
    // Answers 100 for the duplicate power and 0 for every other, so the duplicate is expected on
    // each run and no other expert power can change the counts.
    struct Duplicating : MergePowers {
        int GetExpertValue(MergeGameExpertPowerKind kind) const override {
            return kind == MergeGameExpertPowerKind::ObjectDuplicate ? 100 : 0;
        }
    };
    MergePowers::Install(std::make_shared<Duplicating>());
    Build();
    ClearOpenCells();
    Put(0, 7, Obj("Shell", 3, 2));
    // The counts are 2 + 2 = 4. Rising to level 4 uses up 3, and 4 - 3 = 1 stays behind as a level
    // 3 object.
    Put(3, 7, Obj("Shell", 3, 2));
    TapCell(0, 7);
    EXPECT_TRUE(Holds(0, 7, "Shell", 4, 1));
    ASSERT_TRUE(At(3, 7));
    EXPECT_TRUE(Holds(3, 7, "Shell", 3, 1)) << "the remainder in the partner's cell";
    // The remainder has already taken (3, 7), so the search from there goes on to its left
    // neighbour, the same left-first order a source uses.
    ASSERT_TRUE(At(2, 7));
    EXPECT_TRUE(Holds(2, 7, "Shell", 3, 1)) << "the duplicate beside it";
    EXPECT_TRUE(Cell(3, 7)->IsAnimation && Cell(2, 7)->IsAnimation);
}

TEST_F(BoardSceneTest, AHoldRepeatsTheTapAndAShortPressIsOne) {
    Build();
    // Both times are read from the button, so the test holds when its timing is tuned.
    const float wait = Cell(1, 6)->_button->InitWaitTime;
    const float interval = Cell(1, 6)->_button->IntervalTime();
    Hold(Centre(1, 6), 0.1f);
    EXPECT_EQ(At(1, 6)->Count, 19) << "a short press pops once, on release";
    // Pops fall at the wait and at one and two intervals after it, so 19 becomes 16. The extra 0.2
    // of an interval keeps the release clear of the second and third repeats.
    Hold(Centre(1, 6), wait + 2.2f * interval);
    EXPECT_EQ(At(1, 6)->Count, 16)
        << "one after the wait, two more at the interval, none on release";
    EXPECT_EQ(Sent(Kind::POP), 4);
}

TEST_F(BoardSceneTest, DragsMoveAndSwapButNeverMerge) {
    Build();
    ClearOpenCells();
    Put(0, 7, Obj("Bag", 2));
    Put(5, 7, Obj("Bag", 2));
    const float cell = board_->CellSize();
    // 1.5 cells to the right: two columns, onto the path tile.
    Drag(Centre(0, 7), Centre(0, 7) + engine::Vec2{1.5f * cell, 0});
    EXPECT_FALSE(At(0, 7));
    EXPECT_TRUE(Holds(2, 7, "Bag", 2));
    // 2.5 cells: two columns again (half to even), onto the equal object: a swap, no merge.
    Put(4, 7, Obj("Shell", 1));
    // 2.5 rounds to the even 2, so the target is column 2 + 2 = 4, where the Shell lies. Rounding
    // up to 3 would reach the other Bag at (5, 7) instead.
    Drag(Centre(2, 7), Centre(2, 7) + engine::Vec2{2.5f * cell, 0});
    EXPECT_TRUE(Holds(4, 7, "Bag", 2));
    EXPECT_TRUE(Holds(2, 7, "Shell", 1));
    EXPECT_EQ(Sent(Kind::OBJECT_MERGE), 0);
    // Up a row: y falls.
    Drag(Centre(4, 7), Centre(4, 7) + engine::Vec2{0, -cell});
    EXPECT_TRUE(Holds(4, 6, "Bag", 2));
    EXPECT_FALSE(At(4, 7));
}

TEST_F(BoardSceneTest, DragsOntoASourceALockOrOffTheBoardChangeNothing) {
    Build();
    ClearOpenCells();
    Put(1, 6, Obj("Bag", 0, 20));
    Put(1, 7, Obj("Bag", 2));
    const float cell = board_->CellSize();
    // A full copy is kept, so any changed cell, level or count shows up in the comparison, not
    // just the dragged object.
    const MergeBoard before = Board();
    Drag(Centre(1, 7), Centre(1, 7) + engine::Vec2{0, -cell});         // onto the source
    // 3.1 cells round to 3, which leads from row 7 to the covered row 4.
    Drag(Centre(1, 7), Centre(1, 7) + engine::Vec2{0, -3.1f * cell});  // onto lock space 0
    // 1.2 cells round to 1, which would be row 8, one past the last.
    Drag(Centre(1, 7), Centre(1, 7) + engine::Vec2{0, 1.2f * cell});   // below the board
    // 0.4 rounds to 0, so the target is the object's own cell.
    Drag(Centre(1, 7), Centre(1, 7) + engine::Vec2{0.4f * cell, 0});   // not far enough
    EXPECT_EQ(Board(), before);
    // A source itself does not move.
    Drag(Centre(1, 6), Centre(1, 6) + engine::Vec2{cell, 0});
    // The cell to the right of the source is empty, so only its being a source keeps it in place.
    EXPECT_EQ(Board(), before);
}

TEST_F(BoardSceneTest, ADragCancelsTheRepeatOfAHeldSource) {
    Build();
    const float cell = board_->CellSize();
    Pointer(engine::PointerPhase::Down, Centre(1, 6));
    // The button is held but has not popped yet; its repeat is still pending when the drag begins.
    StepSeconds(0.2f);
    for (int i = 1; i <= 40; ++i)
        Pointer(engine::PointerPhase::Move, Centre(1, 6) + engine::Vec2{cell * i / 40.0f, 0});
    // A short press normally pops on release, so the drag has to suppress that pop as well as the
    // repeat.
    Pointer(engine::PointerPhase::Up, Centre(1, 6) + engine::Vec2{cell, 0});
    EXPECT_EQ(At(1, 6)->Count, 20) << "no pop during or after the drag";
    EXPECT_EQ(Sent(Kind::POP), 0);
}

TEST_F(BoardSceneTest, ADropOnTheBoxButtonThrowsTheObjectAwayOnceTrashIsAllowed) {
    Build();
    ClearOpenCells();
    Put(2, 7, Obj("Bag", 2));
    Drag(Centre(2, 7), pop_->Object().Transform().ScreenRect().Center());
    EXPECT_TRUE(At(2, 7)) << "below the trash level the drop does nothing";

    Model().Lv = MergeGameConstant::DeleteManualLv();
    // The pointer is moved step by step because the button's trash state exists only while the
    // object is held over it.
    Pointer(engine::PointerPhase::Down, Centre(2, 7));
    for (int i = 1; i <= 10; ++i)
        Pointer(engine::PointerPhase::Move,
                engine::Vec2::Lerp(Centre(2, 7), pop_->Object().Transform().ScreenRect().Center(),
                                   i / 10.0f));
    EXPECT_TRUE(pop_->IsTrash()) << "the box button turns into the trash can";
    Pointer(engine::PointerPhase::Up, pop_->Object().Transform().ScreenRect().Center());
    // Letting go must both delete the object and turn the button back, or its next press would
    // still meet a trash can.
    EXPECT_FALSE(pop_->IsTrash());
    EXPECT_FALSE(At(2, 7));
    EXPECT_EQ(Sent(Kind::DELETE_OBJECT), 1);
    EXPECT_EQ(boxesAdded_, 0) << "a drop is not a press of the button";
}

TEST_F(BoardSceneTest, TheBoxButtonAddsABoxOutsideTheTutorialsOtherSteps) {
    Build();
    Tap(pop_->Object().Transform().ScreenRect().Center());
    EXPECT_EQ(boxesAdded_, 1);
    MergeTutorialGate::Begin();
    // Once the tutorial has begun, the step decides: step 1 blocks the button and step 0 lets it
    // add a box.
    MergeTutorialGate::SetStep(1);
    Tap(pop_->Object().Transform().ScreenRect().Center());
    EXPECT_EQ(boxesAdded_, 1) << "blocked after step 0";
    MergeTutorialGate::SetStep(0);
    Tap(pop_->Object().Transform().ScreenRect().Center());
    EXPECT_EQ(boxesAdded_, 2);
}

TEST_F(BoardSceneTest, DuringTheTutorialSourcesAreBlockedAndTheLastFreeCellReportsAFullBoard) {
    Build();
    MergeTutorialGate::Begin();
    MergeTutorialGate::SetStep(3);
    TapCell(1, 6);
    EXPECT_EQ(At(1, 6)->Count, 20) << "sources wait for the tutorial's end";
    EXPECT_EQ(Sent(Kind::GRID_TOUCH), 1) << "the touch is still reported";

    // Boxes fill the board: the pop that takes the last free cell answers false.
    ClearOpenCells();
    // Fills 17 of the 18 open cells and leaves only (5, 7).
    for (int y = 5; y < 8; ++y)
        for (int x = 0; x < 6; ++x)
            if (!(x == 5 && y == 7))
                Put(x, y, Obj("Shell", 2));
    // The result tells whether room is left afterwards, not whether the object was placed. False
    // here comes with a placed object, so a caller must not pop it again on that answer.
    EXPECT_FALSE(board_->Pop(Obj("Bag", 1), {0, 7}, Centre(0, 7)));
    EXPECT_TRUE(Holds(5, 7, "Bag", 1)) << "placed all the same";
    EXPECT_EQ(Sent(Kind::SPACE_FULL), 1);
    EXPECT_FALSE(board_->Pop(Obj("Bag", 1), {0, 7}, Centre(0, 7))) << "no room at all";
    // SPACE_FULL is sent when the last free cell is taken; a pop that finds no cell at all does
    // not repeat it.
    EXPECT_EQ(Sent(Kind::SPACE_FULL), 1);
}

TEST_F(BoardSceneTest, StageOneLockSpacesOpenAtTheirLevels) {
    Model().Lv = 5;
    Build();
    MergeGameStageLock* locks = board_->GetStageLock();
    // Space i needs level 3 + i, so level 5 opens spaces 0, 1 and 2.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(locks->_lockSpaceList[i]->IsOpenable(), i < 3) << i;
    Model().AddExp(16);  // what level 5 needs to leave it
    EXPECT_EQ(Model().Lv, 6);
    // Space 3 needs level 6, so it must follow the model's level while the scene is running.
    EXPECT_TRUE(locks->_lockSpaceList[3]->IsOpenable()) << "without a rebuild";
    EXPECT_FALSE(locks->_lockSpaceList[4]->IsOpenable());

    // A tap on a space still waiting does nothing; on an openable one it opens.
    Tap(Find("lock_4")->Transform().ScreenRect().Center());
    // LockState is true while a space is still closed.
    EXPECT_TRUE(Model().LockState[4]);
    Tap(Find("lock_0")->Transform().ScreenRect().Center());
    EXPECT_FALSE(Model().LockState[0]);
    EXPECT_FALSE(Find("lock_0")->ActiveSelf());
    for (int x = 0; x < 3; ++x)
        EXPECT_FALSE(At(x, 4)) << "the cover records are gone";
    const auto unlocks = Events(Kind::UNLOCK);
    // Opening one space sends three UNLOCK events, all with that space's index, so a listener must
    // not count each as another space.
    ASSERT_EQ(unlocks.size(), 3u);
    for (const auto* e : unlocks)
        EXPECT_EQ(e->SpecificGameParams->at(Kind::PARAM_UNLOCK_INDEX), 0);
    // The worker under lock space 3 comes back into view when that opens.
    Tap(Find("lock_3")->Transform().ScreenRect().Center());
    EXPECT_EQ(At(4, 3)->Kind, "Worker");
    EXPECT_FALSE(At(4, 3)->IsLock);
    EXPECT_TRUE(Cell(4, 3)->Image->Object().ActiveInHierarchy());
}

// Stage 2 has L-shaped spaces of three cells whose bounding box's middle is a corner of a
// neighbouring space's fog: the padlock must sit on the space's own fog, where a tap opens it.
TEST_F(BoardSceneTest, EveryPadlockSitsOnItsOwnSpaceAndATapOnItOpensThatSpace) {
    // Stage and level go into the model before Build(), which reads the layout from it.
    Model().StageLv = 2;
    Model().Lv = 20;  // the top of stage 2's spaces: every one is openable
    Build();
    for (int i = 0; i < 9; ++i) {
        engine::GameObject* lock = Find("lock_" + std::to_string(i));
        ASSERT_NE(lock, nullptr) << i;
        engine::GameObject* padlock = lock->Find("unlockObj");
        ASSERT_NE(padlock, nullptr) << i;
        ASSERT_TRUE(padlock->ActiveInHierarchy()) << i;
        Tap(padlock->Transform().ScreenRect().Center());
        // Padlocks are tapped in order, so after number 2 spaces 0 to 2 are open and 3 to 8
        // closed. A tap that reached a neighbour's fog would break this pattern at once.
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(Model().LockState[j], j > i) << "after a tap on padlock " << i;
    }
}

TEST_F(BoardSceneTest, ACopyVanishesWhenItsTimeRunsOutUnlessItIsBought) {
    Build();
    ClearOpenCells();
    MergeGameStageObjectData copy = Obj("Shell", 3);
    copy.IsCopyObject = true;
    copy.CopyTimer = 1.0f;
    Put(0, 7, copy);
    MergeCopyObject* panel = Cell(0, 7)->_copyObject;
    EXPECT_TRUE(panel->Object().ActiveInHierarchy());
    Step(2);
    // Labels cut to whole seconds: two frames after 1.0 less than a second is left, which reads as
    // 00:00 although the copy still exists.
    EXPECT_EQ(panel->_timeText->text, "00:00");
    StepSeconds(1.0f);
    EXPECT_FALSE(At(0, 7)) << "gone at 0";

    copy.CopyTimer = 10.0f;
    Put(1, 7, copy);
    wallet_->Add(CurrencyKind::MergeCash, 10);
    // Each cell has its own panel, so it is fetched again for the second copy.
    panel = Cell(1, 7)->_copyObject;
    Step();
    EXPECT_EQ(panel->_timeText->text, "00:09");
    Tap(panel->_button->Object().Transform().ScreenRect().Center());
    EXPECT_TRUE(panel->isOpen);
    EXPECT_EQ(panel->_coinText->text, "10");
    // The wallet holds exactly the price of 10, which is enough: the gray button stays hidden.
    EXPECT_FALSE(panel->_grayButton->ActiveSelf());
    // The first tap only opened the panel; this one pays and turns the copy into a normal object.
    Tap(panel->_expanButton->Object().Transform().ScreenRect().Center());
    EXPECT_EQ(wallet_->GetCount(CurrencyKind::MergeCash), 0);
    ASSERT_TRUE(At(1, 7));
    EXPECT_FALSE(At(1, 7)->IsCopyObject);
    EXPECT_FALSE(panel->Object().ActiveInHierarchy());
    // 11 seconds is past the copy's 10, so a timer left running after the purchase would have
    // removed the object.
    StepSeconds(11.0f);
    EXPECT_TRUE(At(1, 7)) << "kept for good";
}

TEST_F(BoardSceneTest, AnOpenedCashChestPopsEightObjectsAndGoes) {
    Build();
    ClearOpenCells();
    Model().TutorialEnd = true;
    // A count of 0 means a chest still shut here, not a used-up source; CashChestOpen() gives it
    // its 8 pops.
    Put(2, 7, Obj("CashChest", 0, 0));
    TapCell(2, 7);
    EXPECT_EQ(Sent(Kind::POP), 0) << "a shut chest takes no taps";
    Cell(2, 7)->CashChestOpen();
    EXPECT_EQ(At(2, 7)->Count, 8);
    std::vector<std::string> kinds;
    for (int i = 0; i < 8; ++i) {
        // The popped object is found by comparing boards: it is in the cell that was empty before
        // the tap and is filled after it.
        const MergeBoard before = Board();
        TapCell(2, 7);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x)
                if (!before[y][x] && Board()[y][x])
                    kinds.push_back(Board()[y][x]->Kind);
        StepSeconds(0.35f);
    }
    // The four pop kinds come in stage order, two of each, which uses up the 8 pops.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Bag", "Bag", "Shell", "Shell", "Fishing", "Fishing",
                                               "Explore", "Explore"}));
    EXPECT_FALSE(At(2, 7)) << "gone after the eighth";
}

}  // namespace
}  // namespace qb
