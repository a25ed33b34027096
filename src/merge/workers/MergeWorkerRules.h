#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vec2.h"
#include "merge/model/GridPos.h"
#include "merge/model/MergeBoardData.h"
#include "merge/workers/MergeGameWokerTask.h"

namespace qb {

// Worker time: seconds left, granted in blocks, running down frame by frame.
class MergeWorkerTime {
public:
    float Left() const { return activeTimeLimit_; }
    bool IsActive() const { return activeTimeLimit_ > 0.0f; }
    // Adds a block (a negative or non-finite block is ignored).
    void Add(float seconds);
    // Sets what is left (restoring a saved value; anything not a positive number reads 0).
    void Set(float seconds);
    // Runs the time down by `dt`; true exactly when this call used up the last of it.
    bool Tick(float dt);

private:
    float activeTimeLimit_ = 0.0f;
};

namespace MergeWorkerRules {

// "04m 00s" for the whole minutes and seconds left; empty when none is left.
std::string TimeText(float seconds);
// "02:00": a block's length as the popup's offer shows it.
std::string BlockText(float seconds);
// A block of worker time: the base timer lengthened by the marketing power (percent).
float GrantedTime(float marketingPower, float wokerTimer);

// The merge task the next worker takes: sources (when `freeCell`) and objects with a partner,
// lowest level first and fullest within a level, passing over what other workers already
// target unless it is the last choice. `hasPartner` answers for a cell holding an object.
std::optional<MergeGameWokerTask> ChooseMergeTask(const MergeBoard& board, bool freeCell,
                                                  const std::function<bool(GridPos)>& hasPartner,
                                                  const std::vector<MergeGameWokerTask>& taken);

// The box task the next worker takes: the first slot whose box may be opened, passing over
// boxes of a kind (and then the very boxes) other workers already target unless it is the
// last choice. Nothing when the board has no free cell.
std::optional<MergeGameWokerTask> ChooseBoxTask(const MergeBoxList& slots, bool freeCell,
                                                const std::vector<MergeGameWokerTask>& taken);

// A slot's box a worker may open: any box but an ad box whose ad was not watched.
bool IsOpenableBox(const std::optional<MergeGameBoxData>& box);

}  // namespace MergeWorkerRules

// One worker's state and its step, over the board as WorkerWorld answers for it.
enum class WorkerState : std::int32_t {
    Moving = 0,
    Working = 1,
    Waiting = 2,
    WaitHome = 3,
};

// What a worker's step asks of the board and the boxes.
class WorkerWorld {
public:
    virtual ~WorkerWorld() = default;
    virtual std::optional<MergeGameWokerTask> GetMergeTask() = 0;
    virtual std::optional<MergeGameWokerTask> GetBoxTask() = 0;
    // The task's cell or slot is gone, or its cell holds nothing to do.
    virtual bool IsDropped(const MergeGameWokerTask& task) = 0;
    // Where the task's target stands, in the workers' frame.
    virtual engine::Vec2 TargetPosition(const MergeGameWokerTask& task) = 0;
    virtual bool Enable(const MergeGameWokerTask& task) = 0;
    virtual void Work(const MergeGameWokerTask& task) = 0;
    // Pixels of one world unit (the worker speeds are in units per second).
    virtual float Unit() const = 0;
    virtual bool IsDebugSpeed() const = 0;
};

struct MergeWorkerBody {
    static constexpr float ArriveDistance = 0.05f;  // units
    static constexpr int DebugActionsPerFrame = 10;

    bool isActive = false;
    // Bound to a cell (a house or a worker object); the permanent worker is not.
    bool hasGrid = true;
    engine::Vec2 position{0, 0};
    engine::Vec2 homePosition{0, 0};
    std::optional<MergeGameWokerTask> CurrentTask;
    float moveSpeed = 5.0f;  // units per second
    float workSpeed = 0.1f;  // seconds between actions
    float workWaitTime = 0.0f;
    int findWorkKind = 0;  // 0: a merge task first, 1: a box task first
    WorkerState State = WorkerState::Waiting;
    // The animator trigger of the last transition ("move", "work", "wait"), for the view.
    std::string trigger;

    // One frame of `dt` seconds.
    void UpdateState(WorkerWorld& world, float dt);

private:
    void Search(WorkerWorld& world, float dt);
    void Walk(WorkerWorld& world, float dt);
    void DoWork(WorkerWorld& world, float dt);
    // A step toward `target`; true on arrival.
    bool StepToward(engine::Vec2 target, float distance, float arrive);
    void GoHome(WorkerWorld& world, float dt);
    std::optional<MergeGameWokerTask> FindTask(WorkerWorld& world);
};

}  // namespace qb
