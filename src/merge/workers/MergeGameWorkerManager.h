#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "merge/model/GridPos.h"
#include "merge/workers/MergeWorkerRules.h"

namespace qb {

class MergeGameBoxManager;
class MergeGameBoxSpace;
class MergeGameStageGrid;
class MergeGameStageManager;
class MergeGameWorker;
class ModelMergeGame;

// The workers of the merge screen (`MergeGameWorkerManager`, a layer over the board and the
// box row): one figure per house and per worker object on the board, and the permanent worker
// when its right is held. While worker time runs, each figure walks to a merge, a source or a
// box, works it and walks home when nothing is left; the permanent worker works all the time.
//
// Create it over the screen, SetParts with the board and the box row, then InitWoker() before
// the board is built (the board's redraw binds the house workers through AddWorker).
class MergeGameWorkerManager : public engine::Component, public WorkerWorld {
public:
    static constexpr const char* SaveKey = "MERGE_GAME_WORKER_TIME";

    static MergeGameWorkerManager* Create(engine::GameObject* parent);

    void SetParts(MergeGameStageManager* stageManager, MergeGameBoxManager* boxManager);

    // Pictures: [0] a worker object's, [1 + k] a house's of the k-th merge kind.
    std::vector<std::string> workerImages;
    std::string workerImagePermanent = "sprites/merge/Worker/permanent";
    // Where the permanent worker stands, in the layer's frame.
    engine::Vec2 permanentRect{980, 1460};

    bool IsActive() const { return time_.IsActive(); }
    bool IsWorkerPermanent() const;
    // The stage's workers: the saved time the first time in a run, every figure destroyed, the
    // permanent one made again when its right is held.
    void InitWoker();
    void ActivateWorkers(float time);
    void AddWorker(std::optional<GridPos> grid);
    void DeleteWorker(GridPos grid);
    void Move(GridPos gridData, GridPos mergeGameStageGrid);
    void PurchaseWorker();
    float GetTime() const { return time_.Left(); }
    std::string GetTimeText() const;
    // Whether InitWoker has given the saved time back this run; until then GetTime reads 0
    // whatever is saved.
    bool TimeRestored() const { return timeRestored_; }
    // Saves the time left now; nothing before the saved time has been given back, so a save
    // pass on the stage screen of a new run never writes the 0 it starts from over it.
    void SaveTime() const;

    const std::vector<MergeGameWorker*>& Workers() const { return workerList_; }
    MergeGameWorker* WorkerOf(std::optional<GridPos> grid) const;

    // The worker's view of the board and the boxes.
    std::optional<MergeGameWokerTask> GetMergeTask() override;
    std::optional<MergeGameWokerTask> GetBoxTask() override;
    bool IsDropped(const MergeGameWokerTask& task) override;
    engine::Vec2 TargetPosition(const MergeGameWokerTask& task) override;
    bool Enable(const MergeGameWokerTask& task) override;
    void Work(const MergeGameWokerTask& task) override;
    float Unit() const override;
    bool IsDebugSpeed() const override;

    bool EnableMergeGrid(GridPos targetGrid);
    bool EnableBoxGrid(int targetBoxSpace);
    void Work(GridPos targetGrid);
    void Work(int targetBoxSpace);

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    ModelMergeGame& Model() const;
    MergeGameStageGrid* Cell(GridPos pos) const;
    MergeGameBoxSpace* Slot(int index) const;
    std::string SpriteFor(GridPos grid) const;
    engine::Vec2 CellPosition(GridPos pos) const;
    std::vector<MergeGameWokerTask> OtherTasks() const;
    bool HasFreeCell(GridPos from) const;
    void DestroyWorker(MergeGameWorker* worker);

    engine::Handle<MergeGameStageManager> _stageManager;
    engine::Handle<MergeGameBoxManager> _boxManager;
    std::vector<MergeGameWorker*> workerList_;
    MergeWorkerTime time_;
    bool timeRestored_ = false;
};

}  // namespace qb
