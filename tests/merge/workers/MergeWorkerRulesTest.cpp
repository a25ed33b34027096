/*
 * Checks the rules of the merge workers on plain records, with no engine or board object: the time
 * they are granted, their movement and work frame by frame, the choice of their next task and the
 * offer of a trial worker. The step tests call UpdateState on a MergeWorkerBody, which asks a
 * FakeWorld for tasks and reports its actions there. A body with a task goes from Waiting to
 * Moving to Working and back to Waiting; one without work or time walks home. The choice tests
 * call the rule functions directly and pass the other workers' tasks as the last argument. No
 * state is shared between tests, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "merge/model/MergeGameStageObjectData.h"
#include "merge/workers/MergeTryWorker.h"
#include "merge/workers/MergeWorkerRules.h"

namespace {

using qb::GridPos;
using qb::MergeGameWokerTask;
using qb::MergeWorkerBody;
using qb::WorkerState;
namespace Rules = qb::MergeWorkerRules;
using Action = MergeGameWokerTask::ActionType;

// One frame at 60 a second, so a loop of 60 * n ticks stands for n seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Takes the column first and the row second, while the boards below are indexed by row first:
// MergeAt(0, 1) is the object at board[1][0].
MergeGameWokerTask MergeAt(int x, int y) {
    MergeGameWokerTask t;
    t.targetGrid = GridPos{x, y};
    t.actionType = Action::MergeItem;
    return t;
}
MergeGameWokerTask BoxAt(int slot) {
    MergeGameWokerTask t;
    t.targetBoxSpace = slot;
    t.actionType = Action::OpenBox;
    return t;
}

// A board of plain records for the worker's step: one task on offer per kind, targets at fixed
// points, and how many actions each target still allows.
class FakeWorld : public qb::WorkerWorld {
public:
    // A task stays on offer after it has been handed out, so a worker that searches again gets the
    // same one until the test changes it.
    std::optional<MergeGameWokerTask> mergeTask;
    std::optional<MergeGameWokerTask> boxTask;
    // Keyed by the task's text, so a test drops a target by inserting the ToString() of an equal
    // task.
    std::set<std::string> dropped;  // targets whose cell emptied
    int actionsLeft = 0;            // actions the target allows
    int worked = 0;
    int mergeAsked = 0;
    int boxAsked = 0;
    bool debug = false;
    // One point for all tasks, 300 px to the right of a worker standing at the origin.
    engine::Vec2 target{300, 0};

    std::optional<MergeGameWokerTask> GetMergeTask() override {
        ++mergeAsked;
        return mergeTask;
    }
    std::optional<MergeGameWokerTask> GetBoxTask() override {
        ++boxAsked;
        return boxTask;
    }
    bool IsDropped(const MergeGameWokerTask& t) override { return dropped.count(t.ToString()) > 0; }
    engine::Vec2 TargetPosition(const MergeGameWokerTask&) override { return target; }
    bool Enable(const MergeGameWokerTask&) override { return actionsLeft > 0; }
    // Each action uses up one of actionsLeft, so Enable turns false right after the last one, as
    // when a cell has nothing more to merge.
    void Work(const MergeGameWokerTask&) override {
        ++worked;
        --actionsLeft;
    }
    // Speeds are in units a second; at 100 px a unit, a speed of 5 is 500 px a second.
    float Unit() const override { return 100.0f; }
    bool IsDebugSpeed() const override { return debug; }
};

// Turns seconds into whole frames. The added half rounds to the nearest count, so a quotient that
// falls just short of 18 for 0.3 s still gives 18 frames.
void RunFor(MergeWorkerBody& body, FakeWorld& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
        body.UpdateState(world, kFrame);
}

// --- worker time ---

TEST(MergeWorkerTime, TimeGrantedTwiceShowsItsSumAndRunsOutWithOneFinish) {
    qb::MergeWorkerTime time;
    time.Add(120);
    time.Add(120);
    EXPECT_EQ(Rules::TimeText(time.Left()), "04m 00s");
    int finishes = 0;
    float elapsed = 0;
    // 250 seconds of ticks against 240 granted: the ten spare seconds would show a second finish
    // or a time below zero.
    for (int i = 0; i < 60 * 250; ++i) {
        if (time.Tick(kFrame))
            ++finishes;
        if (time.IsActive())
            elapsed += kFrame;
    }
    EXPECT_EQ(finishes, 1);
    // The tolerance covers the rounding that adds up over some 14400 small steps.
    EXPECT_NEAR(elapsed, 240.0f, 0.1f);
    EXPECT_FALSE(time.IsActive());
    EXPECT_EQ(time.Left(), 0.0f);
    EXPECT_EQ(Rules::TimeText(time.Left()), "");
}

TEST(MergeWorkerTime, ABlockGrantedWhileRunningAddsToWhatIsLeft) {
    qb::MergeWorkerTime time;
    time.Add(120);
    for (int i = 0; i < 60 * 30; ++i)
        time.Tick(kFrame);
    // 120 granted, 30 used and 120 more: 90 + 120 = 210 seconds.
    time.Add(120);
    EXPECT_NEAR(time.Left(), 210.0f, 0.05f);
    // Only the minutes are compared, since rounding may leave the time just under 210 seconds and
    // the text at 29 instead of 30 seconds.
    EXPECT_EQ(Rules::TimeText(time.Left()).substr(0, 3), "03m");
}

TEST(MergeWorkerTime, BadBlocksAndSavedValuesReadAsNoTime) {
    qb::MergeWorkerTime time;
    // Infinity would never run out and NaN would fail every comparison, so both count as no time,
    // like zero and negative values.
    for (float bad : {-5.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
        time.Add(bad);
        EXPECT_EQ(time.Left(), 0.0f) << bad;
        time.Set(bad);
        EXPECT_EQ(time.Left(), 0.0f) << bad;
    }
    EXPECT_FALSE(time.Tick(kFrame));  // nothing running: no finish
    time.Set(42.5f);
    EXPECT_EQ(time.Left(), 42.5f);
}

// The running time has no text at zero or below, but 0.4 s still reads "00m 00s" because time is
// left. A block always has a text. Both cut off fractions, so 59.9 s shows 59, and neither goes on
// to hours: 3600 s is 60 minutes.
TEST(MergeWorkerTime, Texts) {
    struct Case {
        float seconds;
        const char* text;
        const char* block;
    };
    const Case cases[] = {
        {0.0f, "", "00:00"},          {-3.0f, "", "00:00"},          {0.4f, "00m 00s", "00:00"},
        {59.9f, "00m 59s", "00:59"},  {60.0f, "01m 00s", "01:00"},   {120.0f, "02m 00s", "02:00"},
        {156.0f, "02m 36s", "02:36"}, {3600.0f, "60m 00s", "60:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rules::TimeText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(Rules::BlockText(c.seconds), c.block) << c.seconds;
    }
}

// The first argument is a percentage added to the block: 30 gives 120 * 1.30 = 156 seconds, 1
// gives 120 * 1.01 = 121.2.
TEST(MergeWorkerTime, MarketingLengthensTheBlock) {
    EXPECT_FLOAT_EQ(Rules::GrantedTime(0, 120), 120.0f);
    EXPECT_FLOAT_EQ(Rules::GrantedTime(1, 120), 121.2f);
    EXPECT_FLOAT_EQ(Rules::GrantedTime(30, 120), 156.0f);
}

// --- the worker's step ---

TEST(MergeWorkerStep, WithoutTimeAHouseWorkerWalksHomeAndStaysWhileThePermanentOneWorks) {
    FakeWorld world;
    world.mergeTask = MergeAt(2, 2);
    world.actionsLeft = 1000;

    // hasGrid makes this a house worker, which depends on isActive. It starts in the middle of a
    // task, so the test shows that running out of time overrides work already begun.
    MergeWorkerBody house;
    house.hasGrid = true;
    house.isActive = false;
    house.homePosition = {0, 0};
    house.position = {300, 0};
    house.State = WorkerState::Working;
    house.CurrentTask = MergeAt(2, 2);

    // Also inactive, but without a grid, so the missing time does not hold it back.
    MergeWorkerBody permanent;
    permanent.hasGrid = false;
    permanent.isActive = false;
    permanent.homePosition = {0, 0};
    permanent.position = {0, 0};

    RunFor(house, world, 0.3f);
    // The state changes on arrival, not when the time runs out: on the way home the worker still
    // reads as Working, although it does no work.
    EXPECT_EQ(house.State, WorkerState::Working) << "still walking home";
    EXPECT_GT(house.position.x, 0.0f);
    EXPECT_LT(house.position.x, 300.0f);
    RunFor(house, world, 1.0f);
    EXPECT_EQ(house.State, WorkerState::WaitHome);
    EXPECT_EQ(house.trigger, "wait");
    EXPECT_EQ(house.position.x, 0.0f);
    EXPECT_FALSE(house.CurrentTask);
    EXPECT_EQ(world.worked, 0) << "a house worker without time does nothing";
    // Pinned at home, however long.
    house.position = {50, 50};
    RunFor(house, world, 2.0f);
    EXPECT_EQ(house.position.x, 0.0f);
    EXPECT_EQ(world.worked, 0);

    RunFor(permanent, world, 3.0f);
    // A loose bound: after a walk of 0.6 s, an action at least every 0.11 s makes about twenty in
    // the time left.
    EXPECT_GT(world.worked, 10) << "the permanent worker works without worker time";
    EXPECT_EQ(permanent.State, WorkerState::Working);
}

TEST(MergeWorkerStep, AWorkerWhosePairWasMergedFirstDropsItsTaskAndLooksAgain) {
    FakeWorld world;
    world.mergeTask = MergeAt(3, 1);
    MergeWorkerBody w;
    w.isActive = true;
    // Rounds to exactly one update, which is the search.
    RunFor(w, world, kFrame);
    ASSERT_EQ(w.State, WorkerState::Moving);
    ASSERT_EQ(w.CurrentTask, MergeAt(3, 1));

    // On the way the player merges the pair: the cell is now empty.
    world.dropped.insert(MergeAt(3, 1).ToString());
    // Dropping a task and finding the next take one update each: the first leaves the worker
    // Waiting with no task, the second picks (0, 4).
    world.mergeTask = MergeAt(0, 4);
    w.UpdateState(world, kFrame);
    EXPECT_EQ(w.State, WorkerState::Waiting);
    EXPECT_FALSE(w.CurrentTask);
    w.UpdateState(world, kFrame);
    EXPECT_EQ(w.State, WorkerState::Moving);
    EXPECT_EQ(w.CurrentTask, MergeAt(0, 4));
    EXPECT_EQ(world.worked, 0);
}

TEST(MergeWorkerStep, AWorkerArrivingWhereThePartnerIsGoneDropsItsTaskOnArrival) {
    FakeWorld world;
    world.mergeTask = MergeAt(3, 1);
    world.actionsLeft = 0;  // the object stands, but its partner was merged away
    MergeWorkerBody w;
    w.isActive = true;
    w.UpdateState(world, kFrame);  // search
    ASSERT_EQ(w.State, WorkerState::Moving);
    // 300 px at 5 units of 100 px a second: there in 0.6 s.
    int frames = 0;
    // The limit of 60 frames ends the loop if the worker never arrives; the assertion after it
    // then fails instead of the test hanging.
    while (w.State != WorkerState::Working && frames < 60) {
        w.UpdateState(world, kFrame);
        ++frames;
    }
    ASSERT_EQ(w.State, WorkerState::Working);
    EXPECT_NEAR(frames * kFrame, 0.6f, 2 * kFrame);
    // Arriving only changes the state. This next update asks whether the target still allows an
    // action, and on a no the task is dropped without a call to Work.
    w.UpdateState(world, kFrame);
    EXPECT_EQ(world.worked, 0);
    EXPECT_EQ(w.State, WorkerState::Waiting);
    EXPECT_FALSE(w.CurrentTask);
    EXPECT_EQ(w.trigger, "move");
    // The wait is left at exactly workSpeed, not part of the way through.
    EXPECT_FLOAT_EQ(w.workWaitTime, w.workSpeed);
    // It looks again: with nothing left it walks home.
    world.mergeTask.reset();
    RunFor(w, world, 2.0f);
    EXPECT_EQ(w.State, WorkerState::WaitHome);
    EXPECT_EQ(w.position.x, 0.0f);
}

TEST(MergeWorkerStep, WalksAtItsSpeedWorksAtItsPaceAndNeverOvershoots) {
    FakeWorld world;
    world.mergeTask = MergeAt(1, 1);
    world.actionsLeft = 3;
    MergeWorkerBody w;
    w.isActive = true;
    w.UpdateState(world, kFrame);  // search
    ASSERT_EQ(w.State, WorkerState::Moving);
    w.UpdateState(world, 0.2f);  // 5 units/s * 100 px * 0.2 s = 100 px
    EXPECT_NEAR(w.position.x, 100.0f, 0.01f);
    // Ten seconds would carry it 5000 px with 200 px to go, so the position has to be held at the
    // target.
    w.UpdateState(world, 10.0f);  // far more than the rest of the way
    EXPECT_EQ(w.position.x, 300.0f);
    EXPECT_EQ(w.State, WorkerState::Working);
    EXPECT_EQ(w.trigger, "work");
    // One action at once, then one every workSpeed.
    w.UpdateState(world, kFrame);
    // A single action in all: the time left over from the long step is not turned into work.
    EXPECT_EQ(world.worked, 1);
    // 0.05 s is short of the pace; the next 0.06 s brings the wait to 0.11 s and lets the second
    // action through.
    w.UpdateState(world, 0.05f);
    EXPECT_EQ(world.worked, 1);
    w.UpdateState(world, 0.06f);
    EXPECT_EQ(world.worked, 2);
    w.UpdateState(world, 0.11f);
    EXPECT_EQ(world.worked, 3);
    // The worker lets go in the same update as its last action, without waiting for another turn
    // to find the target used up.
    EXPECT_EQ(w.State, WorkerState::Waiting) << "the last action left nothing to do";
    EXPECT_EQ(w.trigger, "move");
}

TEST(MergeWorkerStep, DebugSpeedJumpsToTheTargetAndRunsUpToTenActionsAFrame) {
    FakeWorld world;
    world.debug = true;
    world.mergeTask = MergeAt(1, 1);
    world.actionsLeft = 25;
    MergeWorkerBody w;
    w.isActive = true;
    // The first update searches and the second covers the 300 px at once, a way that takes 0.6 s
    // at normal speed.
    w.UpdateState(world, kFrame);
    w.UpdateState(world, kFrame);
    EXPECT_EQ(w.position.x, 300.0f);
    EXPECT_EQ(w.State, WorkerState::Working);
    w.UpdateState(world, kFrame);
    EXPECT_EQ(world.worked, 10);
    EXPECT_EQ(w.State, WorkerState::Working);
    // 25 actions need three updates, 10 + 10 + 5; the last stops early because the target allows
    // no more.
    w.UpdateState(world, kFrame);
    w.UpdateState(world, kFrame);
    EXPECT_EQ(world.worked, 25);
    EXPECT_EQ(w.State, WorkerState::Waiting);
}

TEST(MergeWorkerStep, WorkersAlternateBetweenTheBoardAndTheBoxes) {
    FakeWorld world;
    world.mergeTask = MergeAt(1, 1);
    world.boxTask = BoxAt(2);
    MergeWorkerBody w;
    w.isActive = true;
    w.UpdateState(world, kFrame);
    EXPECT_EQ(w.CurrentTask, MergeAt(1, 1));
    // Clearing the task and the state by hand stands for a finished job, so the next update
    // searches again. Both tasks are still on offer, so getting the box shows that the turn has
    // passed on.
    w.CurrentTask.reset();
    w.State = WorkerState::Waiting;
    w.UpdateState(world, kFrame);
    EXPECT_EQ(w.CurrentTask, BoxAt(2));
    // With no box to open it falls back to the board, and the next search starts with boxes.
    world.boxTask.reset();
    w.CurrentTask.reset();
    w.State = WorkerState::Waiting;
    w.UpdateState(world, kFrame);
    EXPECT_EQ(w.CurrentTask, MergeAt(1, 1));
    EXPECT_EQ(w.findWorkKind, 1);
}

// --- choosing tasks ---

qb::MergeCell Obj(const std::string& kind, int lv, int count = 1) {
    qb::MergeGameStageObjectData d;
    d.Kind = kind;
    d.Lv = lv;
    d.Count = count;
    return d;
}

// Rows of six empty cells; a cell without an object holds no value.
qb::MergeBoard Board(int rows) {
    return qb::MergeBoard(static_cast<std::size_t>(rows), std::vector<qb::MergeCell>(6));
}

TEST(MergeWorkerChoice, LowerLevelsFirstFullerFirstAndSourcesWhenThereIsRoom) {
    qb::MergeBoard board = Board(3);
    board[0][0] = Obj("Bag", 3, 1);
    board[0][1] = Obj("Bag", 2, 1);
    board[1][0] = Obj("Bag", 2, 3);
    board[2][5] = Obj("Bag", 0, 2);  // a source
    board[2][4] = Obj("Bag", 0, 5);  // a fuller source
    // Only the bags of level 2 and 3 have partners. The sources, at level 0, are not in the set
    // and are still chosen, because what they need is a free cell.
    std::set<GridPos> partnered{{0, 0}, {1, 0}, {0, 1}};
    auto hasPartner = [&](GridPos p) { return partnered.count(p) > 0; };

    // The second argument tells whether the board has a free cell.
    auto task = Rules::ChooseMergeTask(board, true, hasPartner, {});
    ASSERT_TRUE(task);
    EXPECT_EQ(task->targetGrid, (GridPos{4, 2})) << "the fullest source first";
    EXPECT_EQ(task->actionType, Action::MergeItem);

    // No free cell: sources are passed over; level 2 with count 3 before level 2 with 1.
    task = Rules::ChooseMergeTask(board, false, hasPartner, {});
    ASSERT_TRUE(task);
    // Column 0, row 1: the level-2 bag with count 3. The other level-2 bag, at (1, 0), has count
    // 1, and the level-3 bag comes after both.
    EXPECT_EQ(task->targetGrid, (GridPos{0, 1}));

    // Nothing to merge and no room: no task.
    EXPECT_FALSE(Rules::ChooseMergeTask(board, false, [](GridPos) { return false; }, {}));
}

TEST(MergeWorkerChoice, CopiesAndLockedObjectsAreNeverChosen) {
    qb::MergeBoard board = Board(2);
    board[0][0] = Obj("Bag", 1);
    board[0][0]->IsCopyObject = true;
    board[0][1] = Obj("Bag", 1);
    board[0][1]->IsLock = true;
    board[1][0] = Obj("Bag", 0);
    board[1][0]->IsLock = true;
    // There is room and every cell claims a partner, so only the copy and lock flags can rule
    // these three out.
    EXPECT_FALSE(Rules::ChooseMergeTask(board, true, [](GridPos) { return true; }, {}));
}

TEST(MergeWorkerChoice, OtherWorkersTargetsArePassedOverButTheLastChoiceIsShared) {
    qb::MergeBoard board = Board(2);
    board[0][0] = Obj("Bag", 1);
    board[0][1] = Obj("Bag", 1);
    board[1][0] = Obj("Shell", 2);
    board[1][1] = Obj("Shell", 2);
    auto all = [](GridPos) { return true; };

    // Another worker goes for a Bag of level 1: the next one takes the Shells.
    auto task = Rules::ChooseMergeTask(board, false, all, {MergeAt(0, 0)});
    ASSERT_TRUE(task);
    // One worker's target sets aside everything of that kind and level, so the second Bag at (1,
    // 0) is skipped too. Either Shell would do, hence the check on the row alone.
    EXPECT_EQ(task->targetGrid->y, 1);
    // Every candidate taken: the last one is shared.
    task = Rules::ChooseMergeTask(board, false, all, {MergeAt(0, 0), MergeAt(0, 1)});
    ASSERT_TRUE(task);
    // Candidates run by level and then in board order, so the last is the second Shell. Sharing it
    // keeps a worker busy when every pair is spoken for.
    EXPECT_EQ(task->targetGrid, (GridPos{1, 1}));
    // A box task of another worker does not count.
    task = Rules::ChooseMergeTask(board, false, all, {BoxAt(0)});
    EXPECT_EQ(task->targetGrid, (GridPos{0, 0}));
    // One possible merge and two workers: both go for it.
    qb::MergeBoard one = Board(1);
    one[0][2] = Obj("Bag", 1);
    task = Rules::ChooseMergeTask(one, false, all, {MergeAt(2, 0)});
    ASSERT_TRUE(task);
    EXPECT_EQ(task->targetGrid, (GridPos{2, 0}));
}

// An ad box counts as watched once rewarded is set; until then it is closed to workers.
qb::MergeGameBoxData Box(const std::string& kind, bool ad = false, bool rewarded = false) {
    qb::MergeGameBoxData b;
    b.Kind = kind;
    b.IsAd = ad;
    b.IsRewarded = rewarded;
    return b;
}

TEST(MergeWorkerChoice, BoxTasks) {
    qb::MergeBoxList slots(6);
    slots[1] = Box("Ad", true, false);  // not watched: never opened by a worker
    slots[2] = Box("Bag");
    slots[3] = Box("Bag");
    slots[5] = Box("Ad", true, true);

    auto task = Rules::ChooseBoxTask(slots, true, {});
    ASSERT_TRUE(task);
    // Slots are tried from the lowest number, past the empty slot 0 and the unwatched ad in slot
    // 1.
    EXPECT_EQ(task->targetBoxSpace, 2);
    EXPECT_EQ(task->actionType, Action::OpenBox);
    EXPECT_FALSE(Rules::ChooseBoxTask(slots, false, {})) << "no room on the board";

    // Another worker opens a Bag box: the watched ad box comes next.
    task = Rules::ChooseBoxTask(slots, true, {BoxAt(2)});
    // Slot 3 holds a Bag box as well and is passed over with slot 2, since boxes are set aside by
    // kind and not by slot.
    EXPECT_EQ(task->targetBoxSpace, 5);
    // Every box taken: the last stays on offer.
    task = Rules::ChooseBoxTask(slots, true, {BoxAt(2), BoxAt(5)});
    EXPECT_EQ(task->targetBoxSpace, 5);

    qb::MergeBoxList none(6);
    none[0] = Box("Ad", true, false);
    // An unwatched ad box is never a candidate, so the rule that shares the last choice has
    // nothing to share here.
    EXPECT_FALSE(Rules::ChooseBoxTask(none, true, {}));
}

// A cell offers no work when it is empty, holds a copy, or holds a chest with a count of zero; the
// same chest with a count of 2 does.
TEST(MergeWorkerChoice, NothingToDoAtACell) {
    EXPECT_TRUE(MergeGameWokerTask::IsNonWork(std::nullopt));
    qb::MergeCell copy = Obj("Bag", 3);
    copy->IsCopyObject = true;
    EXPECT_TRUE(MergeGameWokerTask::IsNonWork(copy));
    EXPECT_TRUE(MergeGameWokerTask::IsNonWork(Obj("CashChest", 1, 0)));
    EXPECT_FALSE(MergeGameWokerTask::IsNonWork(Obj("CashChest", 1, 2)));
    EXPECT_FALSE(MergeGameWokerTask::IsNonWork(Obj("Bag", 2)));
    // The exact text matters to these tests as well: FakeWorld tells dropped targets apart by it,
    // so two different targets must not read the same.
    EXPECT_EQ(MergeAt(2, 3).ToString(),
              "MergeGameWokerTask MergeItem [targetGrid 2,3] [targetBoxSpace ]");
    EXPECT_EQ(BoxAt(4).ToString(), "MergeGameWokerTask OpenBox [targetGrid ] [targetBoxSpace 4]");
}

// --- the trial offer ---

TEST(MergeTryWorkerCount, OffersAfterTwoMinutesAndFiveLevelUpsAtTheWorkersLevel) {
    using Outcome = qb::MergeTryWorkerCount::Outcome;
    struct Case {
        float seconds;
        int lvups;
        int lv;
        bool available;
        Outcome outcome;
    };
    // The first two rows meet every condition, at the worker's level 5 and above it. The next two
    // each miss one count, 119 s or 4 level-ups, and just go on counting. The last two have both
    // counts, but the level is too low or no worker is available, so the count starts over.
    const Case cases[] = {
        {121, 5, 5, true, Outcome::Offer}, {121, 5, 9, true, Outcome::Offer},
        {119, 9, 5, true, Outcome::None},  {121, 4, 5, true, Outcome::None},
        {121, 5, 4, true, Outcome::Reset}, {121, 5, 6, false, Outcome::Reset},
    };
    for (const Case& c : cases) {
        qb::MergeTryWorkerCount count;
        count.lvupCount = c.lvups;
        // A single Tick carries the whole time of the case; the third argument, 5, is the level
        // the worker asks for.
        EXPECT_EQ(count.Tick(c.seconds, c.lv, 5, c.available), c.outcome)
            << c.seconds << " s, " << c.lvups << " level-ups, level " << c.lv;
        // An offer and a reset both clear the two counts, so the next offer needs the full time
        // and five new level-ups.
        if (c.outcome != Outcome::None) {
            EXPECT_EQ(count.lvupCount, 0);
            EXPECT_EQ(count.timer, 0.0f);
        }
    }
}

}  // namespace
