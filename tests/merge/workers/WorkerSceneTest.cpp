#include <gtest/gtest.h>

#include "../board/BoardSceneFixture.h"
#include "engine/ui/Image.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/workers/MergeGameWorker.h"
#include "merge/workers/MergeGameWorkerManager.h"
#include "merge/workers/MergeHelpme.h"
#include "merge/workers/WorkerGrid.h"

namespace {

using qb::MergeGameWorkerManager;
using qb::WorkerState;

// The workers over the first stage's board: the manager on the board's canvas, bound to the
// board's worker hooks as the merge screen binds it, after the tutorial.
class WorkerSceneTest : public BoardSceneTest {
protected:
    void SetUp() override {
        Model().TutorialEnd = true;
        Build();
        workers_ = MergeGameWorkerManager::Create(&canvas_->Object());
        workers_->SetParts(board_, nullptr);
        board_->hooks.addWorker = [this](qb::MergeGameStageGrid& c) { workers_->AddWorker(c.Pos); };
        board_->hooks.deleteWorker = [this](qb::MergeGameStageGrid& c) {
            workers_->DeleteWorker(c.Pos);
        };
        board_->hooks.moveWorker = [this](qb::MergeGameStageGrid& t, qb::MergeGameStageGrid& s) {
            workers_->Move(s.Pos, t.Pos);
        };
        workers_->InitWoker();
        ClearOpenCells();
        Step();
    }

    // A house at (5, 7) with its worker, and a pair of level-1 bags far from it.
    void HouseAndPair() {
        Put(5, 7, Obj("Bag", 5));
        Put(0, 5, Obj("Bag", 1));
        Put(1, 6, Obj("Bag", 1));
        Step();
    }
    int BagsOfLevel(int lv) {
        int n = 0;
        for (const auto& row : Board())
            for (const auto& cell : row)
                n += cell && cell->Kind == "Bag" && cell->Lv == lv && !cell->IsLock;
        return n;
    }
    float SavedTime() { return Store().Load<float>(MergeGameWorkerManager::SaveKey, -1.0f); }
    platform::SaveStore& Store() { return stores_->Save(); }

    MergeGameWorkerManager* workers_ = nullptr;
};

TEST_F(WorkerSceneTest, AHouseGetsAWorkerThatMergesThePairOnlyWhileTimeRuns) {
    HouseAndPair();
    ASSERT_EQ(workers_->Workers().size(), 1u);
    qb::MergeGameWorker* worker = workers_->WorkerOf(qb::GridPos{5, 7});
    ASSERT_NE(worker, nullptr);

    StepSeconds(3);
    EXPECT_EQ(BagsOfLevel(1), 2) << "no worker time: nothing is merged";
    EXPECT_EQ(worker->GetState(), WorkerState::WaitHome);

    workers_->ActivateWorkers(120);
    EXPECT_EQ(Sent(qb::MergeGameEventKind::WORKER_START), 1);
    StepSeconds(4);
    EXPECT_EQ(BagsOfLevel(1), 0) << "the worker merged the pair";
    EXPECT_GE(Sent(qb::MergeGameEventKind::OBJECT_MERGE), 1);
}

TEST_F(WorkerSceneTest, ThePermanentWorkerMergesWithoutWorkerTime) {
    workers_->PurchaseWorker();
    workers_->PurchaseWorker();  // at most one
    ASSERT_EQ(workers_->Workers().size(), 1u);
    ASSERT_FALSE(workers_->IsActive());
    Put(0, 5, Obj("Bag", 1));
    Put(4, 6, Obj("Bag", 1));
    StepSeconds(8);  // it walks at half speed
    EXPECT_EQ(BagsOfLevel(1), 0);
}

TEST_F(WorkerSceneTest, AWorkerWhosePairIsMergedByThePlayerFirstLooksAgain) {
    HouseAndPair();
    workers_->ActivateWorkers(120);
    Step(2);
    qb::MergeGameWorker* worker = workers_->WorkerOf(qb::GridPos{5, 7});
    ASSERT_EQ(worker->GetState(), WorkerState::Moving);
    ASSERT_TRUE(worker->body.CurrentTask);
    // The player merges the pair while the worker is on its way.
    TapCell(0, 5);
    StepSeconds(1);
    EXPECT_EQ(BagsOfLevel(1), 0);
    EXPECT_EQ(BagsOfLevel(2), 1);
    StepSeconds(2);
    // Nothing left to merge: it went home without acting (no second merge happened).
    EXPECT_EQ(Sent(qb::MergeGameEventKind::OBJECT_MERGE), 1);
    EXPECT_EQ(worker->GetState(), WorkerState::WaitHome);
    EXPECT_FALSE(worker->body.CurrentTask);
}

TEST_F(WorkerSceneTest, TimeGrantedTwiceShowsItsSumAndRunsOutOnceSavingZero) {
    HouseAndPair();
    workers_->ActivateWorkers(120);
    workers_->ActivateWorkers(120);
    EXPECT_EQ(workers_->GetTimeText(), "04m 00s");
    StepSeconds(241);
    EXPECT_FALSE(workers_->IsActive());
    EXPECT_EQ(workers_->GetTimeText(), "");
    EXPECT_EQ(Sent(qb::MergeGameEventKind::WORKER_FINISH), 1);
    EXPECT_EQ(SavedTime(), 0.0f);
    StepSeconds(1);
    EXPECT_EQ(Sent(qb::MergeGameEventKind::WORKER_FINISH), 1);
    EXPECT_FALSE(workers_->Workers().front()->IsActive());
}

TEST_F(WorkerSceneTest, TheSavedTimeIsGrantedOnceARunNotAgainAtANewStage) {
    Store().Save<float>(MergeGameWorkerManager::SaveKey, 90.0f);
    auto* fresh = MergeGameWorkerManager::Create(&canvas_->Object());
    fresh->SetParts(board_, nullptr);
    fresh->InitWoker();
    EXPECT_FLOAT_EQ(fresh->GetTime(), 90.0f);
    fresh->InitWoker();  // the next stage's build
    EXPECT_FLOAT_EQ(fresh->GetTime(), 90.0f);
}

// A new run builds the manager with the merge screen but gives the saved time back only when
// the board is first built; a save pass before that (the stage screen paused) keeps it.
TEST_F(WorkerSceneTest, ASavePassBeforeTheBoardIsBuiltKeepsTheSavedTime) {
    engine_.Destroy(&workers_->Object());  // the fixture's manager, restored with no time
    Step();
    Store().Save<float>(MergeGameWorkerManager::SaveKey, 90.0f);
    auto* fresh = MergeGameWorkerManager::Create(&canvas_->Object());
    fresh->SetParts(board_, nullptr);
    Step();
    EXPECT_FALSE(fresh->TimeRestored());
    engine_.SendApplicationPause(true);
    engine_.SendApplicationQuit();
    EXPECT_FLOAT_EQ(SavedTime(), 90.0f);
    fresh->InitWoker();
    EXPECT_TRUE(fresh->TimeRestored());
    EXPECT_FLOAT_EQ(fresh->GetTime(), 90.0f);
    StepSeconds(10);
    engine_.SendApplicationPause(true);
    EXPECT_NEAR(SavedTime(), 80.0f, 0.1f) << "once given back, the time left is saved";
}

TEST_F(WorkerSceneTest, ASavedTimeTheGameDidNotWriteReadsAsNone) {
    for (float bad : {-30.0f, std::numeric_limits<float>::infinity()}) {
        Store().Save<nlohmann::json>(MergeGameWorkerManager::SaveKey, nlohmann::json(bad));
        auto* fresh = MergeGameWorkerManager::Create(&canvas_->Object());
        fresh->SetParts(board_, nullptr);
        fresh->InitWoker();
        EXPECT_EQ(fresh->GetTime(), 0.0f) << bad;
        EXPECT_FALSE(fresh->IsActive());
    }
    Store().Save<std::string>(MergeGameWorkerManager::SaveKey, "soon");
    auto* fresh = MergeGameWorkerManager::Create(&canvas_->Object());
    fresh->InitWoker();
    EXPECT_EQ(fresh->GetTime(), 0.0f);
}

TEST_F(WorkerSceneTest, MovingAHouseTakesItsWorkerAlongAndThrowingItAwayRemovesIt) {
    Put(5, 7, Obj("Bag", 5));
    Put(0, 7, Obj("Shell", 5));
    ASSERT_EQ(workers_->Workers().size(), 2u);
    qb::MergeGameWorker* bag = workers_->WorkerOf(qb::GridPos{5, 7});
    qb::MergeGameWorker* shell = workers_->WorkerOf(qb::GridPos{0, 7});
    workers_->Move({5, 7}, {0, 7});
    EXPECT_EQ(bag->grid, (qb::GridPos{0, 7}));
    EXPECT_EQ(shell->grid, (qb::GridPos{5, 7}));
    EXPECT_EQ(bag->GetState(), WorkerState::Waiting);
    workers_->DeleteWorker({0, 7});
    Step();
    ASSERT_EQ(workers_->Workers().size(), 1u);
    EXPECT_EQ(workers_->Workers().front(), shell);
}

// A worker object stands in its cell as the worker with its figure bound there; a tap on its
// cell opens its help bubble with the stage's goal picture, a tap on another cell does not, and
// the bubble closes by itself once its time has passed or soon after a press elsewhere.
TEST_F(WorkerSceneTest, AWorkerObjectsBubbleOpensOnItsOwnCellAndClosesByItself) {
    board_->hooks.placeOtherObject = &qb::WorkerGrid::Place;
    Put(0, 5, Obj("Worker", 0));
    Put(1, 6, Obj("Bag", 1));
    Step();
    engine::GameObject* placed = Cell(0, 5)->Object().FindDeep("WorkerGrid");
    ASSERT_NE(placed, nullptr);
    auto* grid = placed->GetComponent<qb::WorkerGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Pos, (qb::GridPos{0, 5}));
    EXPECT_EQ(grid->image->sprite, "sprites/merge/Worker/0");
    EXPECT_NE(workers_->WorkerOf(qb::GridPos{0, 5}), nullptr);
    qb::MergeHelpme* help = grid->mergeHelpme;
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->IsOpen());

    TapCell(1, 6);
    EXPECT_FALSE(help->IsOpen()) << "another cell's tap";
    TapCell(0, 5);
    EXPECT_TRUE(help->IsOpen());
    EXPECT_TRUE(help->_bubble->ActiveInHierarchy());
    EXPECT_EQ(help->_goalImage->sprite, Model().GetLvSetting().GoalObjectSprite);
    StepSeconds(help->_closeTime / 2);
    EXPECT_TRUE(help->IsOpen());
    StepSeconds(help->_closeTime / 2 + 0.2f);
    EXPECT_FALSE(help->IsOpen());
    EXPECT_FALSE(help->_bubble->ActiveSelf());

    // A press on its own cell keeps it; a press anywhere else closes it a moment later.
    TapCell(0, 5);
    TapCell(0, 5);
    StepSeconds(qb::MergeHelpme::kOutsideCloseDelay + 0.1f);
    EXPECT_TRUE(help->IsOpen());
    TapCell(1, 6);
    StepSeconds(qb::MergeHelpme::kOutsideCloseDelay + 0.1f);
    EXPECT_FALSE(help->IsOpen());
}

}  // namespace
