/*
 * Owns the worker figures, the time they share and their view of the board and the boxes. Once the
 * tutorial has ended, Update() spends the time, refreshes each home position and steps each
 * figure, passing itself as the WorkerWorld through which tasks are found, checked, located and
 * carried out. Choosing among tasks is left to MergeWorkerRules, which is also given the tasks
 * already held. The board and the box row are reached through handles and tested at each use.
 * InitWoker() must run before SaveTime() will write anything.
 */
#include "merge/workers/MergeGameWorkerManager.h"

#include <algorithm>
#include <cmath>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/boxes/MergeGameBoxManager.h"
#include "merge/boxes/MergeGameBoxSpace.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergeGameObjctKind.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/model/ModelMergeObjectDatas.h"
#include "merge/workers/MergeGameWorker.h"
#include "merge/workers/ModelMergeWorkerRight.h"

namespace qb {

MergeGameWorkerManager* MergeGameWorkerManager::Create(engine::GameObject* parent) {
    engine::GameObject* object = parent->CreateChild("MergeGameWorkerManager");
    object->Transform().Stretch();
    return object->AddComponent<MergeGameWorkerManager>();
}

void MergeGameWorkerManager::SetParts(MergeGameStageManager* stageManager,
                                      MergeGameBoxManager* boxManager) {
    _stageManager = engine::HandleOf(stageManager);
    _boxManager = engine::HandleOf(boxManager);
}

ModelMergeGame& MergeGameWorkerManager::Model() const {
    return Models::GetModel<ModelMergeGame>();
}

bool MergeGameWorkerManager::IsWorkerPermanent() const {
    return Models::HasModel<ModelMergeWorkerRight>() &&
           Models::GetModel<ModelMergeWorkerRight>().IsGranted();
}

void MergeGameWorkerManager::InitWoker() {
    // The saved time is granted once a run, at its first start-up. A new stage keeps whatever
    // is still running and does not grant the saved value again (it would count the same
    // minutes twice).
    if (!timeRestored_) {
        timeRestored_ = true;
        const float saved = GameStores::Save().Load<float>(SaveKey, 0.0f);
        // isfinite catches what the sign test cannot: infinity is above 0, and NaN compares false
        // both ways. A saved 0 takes neither branch and simply means no time.
        if (!std::isfinite(saved) || saved < 0.0f)
            engine::Log::Error(std::string("MergeGameWorkerManager: ") + SaveKey + " held " +
                               std::to_string(saved) + "; read as no worker time");
        else if (saved > 0.0f)
            ActivateWorkers(saved);
    }
    // DestroyWorker() erases the figure from this list, so each turn shortens it by one. Taking
    // the last element avoids iterating over a vector while it changes.
    while (!workerList_.empty())
        DestroyWorker(workerList_.back());
    if (IsWorkerPermanent())
        AddWorker(std::nullopt);
}

void MergeGameWorkerManager::ActivateWorkers(float time) {
    // Sent before the time is added, so a listener that runs at once still reads the old time.
    // Figures made later take the same active flag in AddWorker().
    GameEvents::Send(MergeGameEventKind::WORKER_START);
    time_.Add(time);
    for (MergeGameWorker* w : workerList_)
        w->SetActive(time_.IsActive());
}

// Two empty optionals compare equal, so an empty grid finds the permanent worker and one lookup
// serves both kinds of figure.
MergeGameWorker* MergeGameWorkerManager::WorkerOf(std::optional<GridPos> grid) const {
    for (MergeGameWorker* w : workerList_)
        if (w->grid == grid)
            return w;
    return nullptr;
}

std::string MergeGameWorkerManager::SpriteFor(GridPos grid) const {
    MergeGameStageGrid* cell = Cell(grid);
    const std::string kind = cell && cell->Data() ? cell->Data()->Kind : std::string();
    // The worker object's kind takes index 0 and the merge kinds follow in the model's order. With
    // merge kinds A and B, a cell holding B gives i = 2 and so workerImages[2], or a path ending
    // in B when the list is shorter. A missing cell, an empty one or an unlisted kind falls back
    // to index 0.
    std::vector<std::string> order{MergeGameObjctKind::Worker};
    for (const std::string& k : Model().GetObjectDatas().MergeObjectKinds())
        order.push_back(k);
    const auto at = std::find(order.begin(), order.end(), kind);
    const std::size_t i = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
    if (i < workerImages.size())
        return workerImages[i];
    return "sprites/merge/Worker/" + (i == 0 ? std::string("0") : kind);
}

void MergeGameWorkerManager::AddWorker(std::optional<GridPos> grid) {
    // Keeps at most one figure per cell and one permanent worker. A board redraw can ask again for
    // the same cell, and the existing figure then keeps its task and position.
    if (WorkerOf(grid))
        return;
    MergeGameWorker* worker =
        MergeGameWorker::Create(&Object(), grid, grid ? SpriteFor(*grid) : workerImagePermanent);
    worker->body.State = WorkerState::Waiting;
    if (grid) {
        worker->body.homePosition = CellPosition(*grid);
        worker->body.position = worker->body.homePosition;
        // Create() put the object at {0, 0}; without this call it would stay there until the next
        // update.
        worker->Place();
    } else {
        worker->SetHomePosition(permanentRect);
    }
    worker->SetActive(time_.IsActive());
    workerList_.push_back(worker);
}

void MergeGameWorkerManager::PurchaseWorker() {
    AddWorker(std::nullopt);
}

void MergeGameWorkerManager::DestroyWorker(MergeGameWorker* worker) {
    // The pointer leaves the list before the object is destroyed, so code that walks workerList_
    // does not meet a dead figure.
    workerList_.erase(std::remove(workerList_.begin(), workerList_.end(), worker),
                      workerList_.end());
    engine::Engine::Current().Destroy(&worker->Object());
}

void MergeGameWorkerManager::DeleteWorker(GridPos grid) {
    if (MergeGameWorker* w = WorkerOf(grid))
        DestroyWorker(w);
}

void MergeGameWorkerManager::Move(GridPos gridData, GridPos mergeGameStageGrid) {
    // Both figures are found before either is rebound. If the one at A were first moved to B, a
    // lookup of B could return that same figure and send it back to A. When just one of the cells
    // has a worker, that worker simply changes cells.
    MergeGameWorker* first = WorkerOf(gridData);
    MergeGameWorker* second = WorkerOf(mergeGameStageGrid);
    if (first)
        first->SetGrid(mergeGameStageGrid);
    if (second)
        second->SetGrid(gridData);
}

std::string MergeGameWorkerManager::GetTimeText() const {
    return MergeWorkerRules::TimeText(time_.Left());
}

void MergeGameWorkerManager::SaveTime() const {
    if (!timeRestored_)
        return;
    GameStores::Save().Save<float>(SaveKey, time_.Left());
}

void MergeGameWorkerManager::Update() {
    // The time and the figures both stand still until the tutorial has ended. HasModel() is tested
    // first so that Model() is not asked for a model that is not registered yet.
    if (!Models::HasModel<ModelMergeGame>() || !Model().TutorialEnd)
        return;
    const float dt = engine::Engine::Current().Time().deltaTime;
    // Tick() reports the moment the time runs out. Saving at once replaces the older stored value,
    // which could otherwise be granted again at the next start, and the figures are switched off
    // before they are stepped this frame.
    if (time_.Tick(dt)) {
        SaveTime();
        GameEvents::Send(MergeGameEventKind::WORKER_FINISH);
        for (MergeGameWorker* w : workerList_)
            w->SetActive(false);
    }
    // A copy: a worker's action may redraw the board, which binds or removes figures.
    const std::vector<MergeGameWorker*> workers = workerList_;
    for (MergeGameWorker* w : workers) {
        // An action by an earlier figure in this same loop may have destroyed this one. The copied
        // pointer is just compared here and not followed until it is found in the live list.
        if (std::find(workerList_.begin(), workerList_.end(), w) == workerList_.end())
            continue;
        // Worked out again each frame, so the home follows the cell wherever it is drawn and picks
        // up a grid changed by Move().
        if (w->grid)
            w->body.homePosition = CellPosition(*w->grid);
        else
            w->body.homePosition = permanentRect;
        w->UpdateState(*this, dt);
    }
}

// The flag is ignored, so the time is saved both on pausing and on resuming. Update() does not
// save on ordinary frames, just when the time runs out.
void MergeGameWorkerManager::OnApplicationPause(bool) {
    SaveTime();
}

void MergeGameWorkerManager::OnApplicationQuit() {
    SaveTime();
}

MergeGameStageGrid* MergeGameWorkerManager::Cell(GridPos pos) const {
    MergeGameStageManager* board = _stageManager.Get();
    return board ? board->GetGrid(pos) : nullptr;
}

MergeGameBoxSpace* MergeGameWorkerManager::Slot(int index) const {
    MergeGameBoxManager* boxes = _boxManager.Get();
    // The sign is checked before the cast: -1, which a task uses for no slot, would turn into a
    // huge index as size_t.
    if (!boxes || index < 0 || index >= static_cast<int>(boxes->GetBosSpace().size()))
        return nullptr;
    return boxes->GetBosSpace()[static_cast<std::size_t>(index)];
}

// Converts the cell's centre from screen coordinates into this layer's frame, the one the bodies'
// positions use. A cell that cannot be found gives permanentRect, so callers get a usable point
// either way.
engine::Vec2 MergeGameWorkerManager::CellPosition(GridPos pos) const {
    MergeGameStageGrid* cell = Cell(pos);
    if (!cell)
        return permanentRect;
    return MergeBoardLook::ToLocal(Object(), cell->ScreenCentre());
}

// No figure is left out, so a task that the asking figure still holds is in the list too.
std::vector<MergeGameWokerTask> MergeGameWorkerManager::OtherTasks() const {
    std::vector<MergeGameWokerTask> tasks;
    for (const MergeGameWorker* w : workerList_)
        if (w->body.CurrentTask)
            tasks.push_back(*w->body.CurrentTask);
    return tasks;
}

// A null pop position is read as no room. Callers that have no source cell of their own pass {0,
// 0}, as they need just the yes or no and not the cell.
bool MergeGameWorkerManager::HasFreeCell(GridPos from) const {
    MergeGameStageManager* board = _stageManager.Get();
    return board && board->GetPopPos(from) != nullptr;
}

std::optional<MergeGameWokerTask> MergeGameWorkerManager::GetMergeTask() {
    MergeGameStageManager* board = _stageManager.Get();
    if (!board)
        return std::nullopt;
    return MergeWorkerRules::ChooseMergeTask(
        board->Board(), HasFreeCell({0, 0}),
        [board](GridPos p) {
            MergeGameStageGrid* cell = board->GetGrid(p);
            return cell && board->GetMergeGrid(*cell) != nullptr;
        },
        OtherTasks());
}

std::optional<MergeGameWokerTask> MergeGameWorkerManager::GetBoxTask() {
    MergeGameBoxManager* boxes = _boxManager.Get();
    if (!boxes)
        return std::nullopt;
    MergeBoxList slots;
    // A missing slot still adds an empty entry. Skipping it would shift the later indices away
    // from those Slot() uses, and a worker would go to the wrong box.
    for (const MergeGameBoxSpace* s : boxes->GetBosSpace())
        slots.push_back(s ? s->BoxData() : std::nullopt);
    return MergeWorkerRules::ChooseBoxTask(slots, HasFreeCell({0, 0}), OtherTasks());
}

// A box task is dropped just when its slot is missing; a slot that has been emptied is turned down
// later by EnableBoxGrid(), which looks at the box itself. A cell task is dropped when its cell is
// missing or has nothing left to do.
bool MergeGameWorkerManager::IsDropped(const MergeGameWokerTask& task) {
    if (task.actionType == MergeGameWokerTask::ActionType::OpenBox)
        return Slot(task.targetBoxSpace) == nullptr;
    MergeGameStageGrid* cell = task.targetGrid ? Cell(*task.targetGrid) : nullptr;
    return !cell || MergeGameWokerTask::IsNonWork(cell->Data());
}

engine::Vec2 MergeGameWorkerManager::TargetPosition(const MergeGameWokerTask& task) {
    if (task.actionType == MergeGameWokerTask::ActionType::OpenBox) {
        MergeGameBoxSpace* slot = Slot(task.targetBoxSpace);
        return slot ? MergeBoardLook::ToLocal(Object(),
                                              slot->Object().Transform().ScreenRect().Center())
                    : permanentRect;
    }
    return task.targetGrid ? CellPosition(*task.targetGrid) : permanentRect;
}

bool MergeGameWorkerManager::Enable(const MergeGameWokerTask& task) {
    if (task.actionType == MergeGameWokerTask::ActionType::OpenBox)
        return EnableBoxGrid(task.targetBoxSpace);
    return task.targetGrid && EnableMergeGrid(*task.targetGrid);
}

// The argument type picks the overload: the int slot goes to the box version and the GridPos to
// the board version.
void MergeGameWorkerManager::Work(const MergeGameWokerTask& task) {
    if (task.actionType == MergeGameWokerTask::ActionType::OpenBox)
        Work(task.targetBoxSpace);
    else if (task.targetGrid)
        Work(*task.targetGrid);
}

bool MergeGameWorkerManager::EnableMergeGrid(GridPos targetGrid) {
    MergeGameStageManager* board = _stageManager.Get();
    MergeGameStageGrid* cell = Cell(targetGrid);
    // A cell being dragged is refused, so a worker does not act on a piece the player is holding.
    if (!board || !cell || cell->IsDraging() || !cell->Data())
        return false;
    // Such a cell is popped from and needs room on the board for the result; any other cell needs
    // a partner to merge with.
    if (cell->IsObjects())
        return HasFreeCell(targetGrid);
    return board->GetMergeGrid(*cell) != nullptr;
}

bool MergeGameWorkerManager::EnableBoxGrid(int targetBoxSpace) {
    MergeGameBoxSpace* slot = Slot(targetBoxSpace);
    // Opening needs a free cell, so a full board refuses every box until a merge makes room.
    return slot && MergeWorkerRules::IsOpenableBox(slot->BoxData()) && HasFreeCell({0, 0});
}

void MergeGameWorkerManager::Work(GridPos targetGrid) {
    MergeGameStageManager* board = _stageManager.Get();
    MergeGameStageGrid* cell = Cell(targetGrid);
    if (!board || !cell)
        return;
    // Branches as EnableMergeGrid() does, and the two must stay alike, or a check for room would
    // let a merge through. Drag, room and partner are not tested again here, so ask Enable()
    // first.
    if (cell->IsObjects())
        board->PopObject(*cell);
    else
        board->Merge(*cell);
}

void MergeGameWorkerManager::Work(int targetBoxSpace) {
    MergeGameBoxSpace* slot = Slot(targetBoxSpace);
    // Tested again because the slot's content can change between choosing the task and doing it.
    if (slot && MergeWorkerRules::IsOpenableBox(slot->BoxData()))
        slot->OpenBox();
}

float MergeGameWorkerManager::Unit() const {
    MergeGameStageManager* board = _stageManager.Get();
    // Without a board the default cell size is used, so the unit of distance does not depend on
    // the handle being set.
    return board ? board->CellSize() : MergeGameStageManager::DefaultCellSize;
}

bool MergeGameWorkerManager::IsDebugSpeed() const {
    return MergeGameConstant::IsDebugSpeed();
}

}  // namespace qb
