/*
 * Picks the next task for board workers, moves each worker frame by frame, and keeps the clock of
 * worker time with its texts. A MergeWorkerBody searches, walks to the task it found, works there
 * until the world says no more is possible, then searches again. ChooseMergeTask and ChooseBoxTask
 * keep no state: they judge only the board or slots and the tasks other workers hold. Speeds are
 * in units, so each walking step is scaled by the world's Unit().
 */
#include "merge/workers/MergeWorkerRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "merge/model/MergeGameStageObjectData.h"

namespace qb {

bool MergeGameWokerTask::IsNonWork(const MergeCell& cell) {
    // The empty-cell test has to come first, because the other two read the object in the cell.
    return !cell || cell->IsCopyObject || (cell->IsCashChest() && cell->Count == 0);
}

std::string MergeGameWokerTask::ToString() const {
    const std::string grid =
        targetGrid ? std::to_string(targetGrid->x) + "," + std::to_string(targetGrid->y) : "";
    const std::string slot = targetBoxSpace >= 0 ? std::to_string(targetBoxSpace) : "";
    return std::string("MergeGameWokerTask ") +
           (actionType == ActionType::OpenBox ? "OpenBox" : "MergeItem") + " [targetGrid " + grid +
           "] [targetBoxSpace " + slot + "]";
}

void MergeWorkerTime::Add(float seconds) {
    // A NaN would turn the whole sum into NaN and make IsActive false, while an infinite block
    // would never run down.
    if (!std::isfinite(seconds) || seconds <= 0.0f)
        return;
    activeTimeLimit_ += seconds;
}

void MergeWorkerTime::Set(float seconds) {
    activeTimeLimit_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

bool MergeWorkerTime::Tick(float dt) {
    // A clock already at zero reports false, so the end of the time is announced once and not on
    // every later frame.
    if (activeTimeLimit_ <= 0.0f)
        return false;
    activeTimeLimit_ -= dt;
    if (activeTimeLimit_ > 0.0f)
        return false;
    // The overshoot is dropped: 0.01 left and a frame of 0.03 gives -0.02, which would otherwise
    // be taken off the next block added.
    activeTimeLimit_ = 0.0f;
    return true;
}

namespace MergeWorkerRules {

std::string TimeText(float seconds) {
    // Written as a negation so that NaN also gives the empty text. Any positive rest still shows:
    // 0.5 reads "00m 00s".
    if (!(seconds > 0.0f))
        return {};
    const int whole = static_cast<int>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02dm %02ds", whole / 60, whole % 60);
    return text;
}

std::string BlockText(float seconds) {
    // Zero, negative and NaN lengths read "00:00". Minutes are not carried into hours, so 3725
    // seconds read "62:05".
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

float GrantedTime(float marketingPower, float wokerTimer) {
    // A power of 50 with a base of 120 gives 150 / 100 * 120 = 180 seconds.
    return (marketingPower + 100.0f) / 100.0f * wokerTimer;
}

bool IsOpenableBox(const std::optional<MergeGameBoxData>& box) {
    return box && !(box->IsAd && !box->IsRewarded);
}

namespace {

const MergeGameStageObjectData* At(const MergeBoard& board, std::optional<GridPos> pos) {
    // The row is checked before its length is read, and each row's own length is used. Null stands
    // for no position, one off the board, or an empty cell.
    if (!pos || pos->y < 0 || pos->y >= static_cast<int>(board.size()) || pos->x < 0 ||
        pos->x >= static_cast<int>(board[pos->y].size()))
        return nullptr;
    const MergeCell& cell = board[pos->y][pos->x];
    return cell ? &*cell : nullptr;
}

bool IsSource(const MergeGameStageObjectData& d) {
    return d.CanTouchMergeObject() && d.Lv == MergeGameStageObjectData::SourceLv && !d.IsLock;
}

}  // namespace

std::optional<MergeGameWokerTask> ChooseMergeTask(const MergeBoard& board, bool freeCell,
                                                  const std::function<bool(GridPos)>& hasPartner,
                                                  const std::vector<MergeGameWokerTask>& taken) {
    struct Candidate {
        GridPos pos;
        int key;
    };
    std::vector<Candidate> candidates;
    for (int y = 0; y < static_cast<int>(board.size()); ++y)
        for (int x = 0; x < static_cast<int>(board[y].size()); ++x) {
            const MergeCell& cell = board[y][x];
            if (!cell || cell->IsCopyObject)
                continue;
            // A source needs no partner but does need a free cell. Without one it can still
            // qualify below like any other object, if it has a partner.
            const bool source = freeCell && IsSource(*cell);
            // The smallest key is served first, and one level weighs as much as ten counts: level
            // 1 with count 3 gives 7, level 1 with count 5 gives 5, level 2 with count 3 gives 17.
            if (source || (!cell->IsLock && hasPartner({x, y})))
                candidates.push_back({{x, y}, 10 * cell->Lv - cell->Count});
        }
    if (candidates.empty())
        return std::nullopt;
    // The sort is stable, so equal keys stay in scan order, by y and then by x.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });

    // Candidates are skipped by moving this index. Both loops below stop when one is left, so it
    // stays valid for the final pick.
    std::size_t first = 0;
    auto remaining = [&] { return candidates.size() - first; };
    auto takenMatch = [&](auto&& same) {
        for (const MergeGameWokerTask& t : taken)
            if (t.actionType == MergeGameWokerTask::ActionType::MergeItem && same(t))
                return true;
        return false;
    };
    // Pass over objects equal to one another worker already goes for...
    while (remaining() >= 2) {
        // Only the head is compared, and the loop ends at the first object that differs. With
        // candidates A, A, B and a worker on an A, the pick is B; with just A, A it is the second
        // A.
        const MergeGameStageObjectData* head = At(board, candidates[first].pos);
        const bool equal = takenMatch([&](const MergeGameWokerTask& t) {
            const MergeGameStageObjectData* other = At(board, t.targetGrid);
            return head && other && other->Kind == head->Kind && other->Lv == head->Lv;
        });
        if (!equal)
            break;
        ++first;
    }
    // ...and the very cell another worker goes for.
    while (remaining() >= 2) {
        const GridPos head = candidates[first].pos;
        if (!takenMatch([&](const MergeGameWokerTask& t) { return t.targetGrid == head; }))
            break;
        ++first;
    }
    MergeGameWokerTask task;
    task.targetGrid = candidates[first].pos;
    task.actionType = MergeGameWokerTask::ActionType::MergeItem;
    return task;
}

std::optional<MergeGameWokerTask> ChooseBoxTask(const MergeBoxList& slots, bool freeCell,
                                                const std::vector<MergeGameWokerTask>& taken) {
    if (!freeCell)
        return std::nullopt;
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (IsOpenableBox(slots[i]))
            candidates.push_back(i);
    // Slots held in other workers' tasks are range-checked here, because the callbacks index the
    // slot list with them.
    auto takenSlot = [&](auto&& same) {
        for (const MergeGameWokerTask& t : taken)
            if (t.actionType == MergeGameWokerTask::ActionType::OpenBox && t.targetBoxSpace >= 0 &&
                t.targetBoxSpace < static_cast<int>(slots.size()) && same(t.targetBoxSpace))
                return true;
        return false;
    };
    // Every candidate but the last is dropped when another worker goes for a box of its kind,
    // then when another worker goes for that very box.
    auto dropAllButLast = [&](auto&& matches) {
        std::vector<int> kept;
        // The whole list is filtered, not just its head. With slots 0 and 1 of one kind, slot 2 of
        // another and a worker on slot 0, only slot 2 remains; if all three share a kind, slot 2
        // remains as the last.
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (i + 1 == candidates.size() || !matches(candidates[i]))
                kept.push_back(candidates[i]);
        candidates = std::move(kept);
    };
    // The candidate's slot surely holds a box, since only openable ones were collected; the other
    // worker's slot may have been emptied, so it is tested.
    dropAllButLast([&](int slot) {
        return takenSlot(
            [&](int other) { return slots[other] && slots[other]->Kind == slots[slot]->Kind; });
    });
    dropAllButLast([&](int slot) { return takenSlot([&](int other) { return other == slot; }); });
    if (candidates.empty())
        return std::nullopt;
    MergeGameWokerTask task;
    task.targetBoxSpace = candidates.front();
    task.actionType = MergeGameWokerTask::ActionType::OpenBox;
    return task;
}

}  // namespace MergeWorkerRules

void MergeWorkerBody::UpdateState(WorkerWorld& world, float dt) {
    // A worker without a grid works whether or not isActive is set; one bound to a cell works only
    // while it is active.
    if (isActive || !hasGrid) {
        switch (State) {
            case WorkerState::Waiting:
            case WorkerState::WaitHome:
                Search(world, dt);
                break;
            case WorkerState::Moving:
                Walk(world, dt);
                break;
            case WorkerState::Working:
                DoWork(world, dt);
                break;
        }
        return;
    }
    // Out of time: home, and stay there.
    if (State == WorkerState::WaitHome) {
        // Pinned on every frame, so a worker at rest follows a home position that changes.
        position = homePosition;
        return;
    }
    // State stays as it was until home is reached. If the worker turns active again on the way,
    // Walk or DoWork finds no task and falls back to Waiting.
    CurrentTask.reset();
    GoHome(world, dt);
}

std::optional<MergeGameWokerTask> MergeWorkerBody::FindTask(WorkerWorld& world) {
    auto ask = [&](int kind) { return kind == 0 ? world.GetMergeTask() : world.GetBoxTask(); };
    std::optional<MergeGameWokerTask> task = ask(findWorkKind);
    // The kind flips after each question. A hit on the first makes the next search start with the
    // other kind; when the second is asked too, the two flips cancel out and the order stays.
    findWorkKind = 1 - findWorkKind;
    if (task)
        return task;
    task = ask(findWorkKind);
    findWorkKind = 1 - findWorkKind;
    return task;
}

void MergeWorkerBody::Search(WorkerWorld& world, float dt) {
    if (std::optional<MergeGameWokerTask> task = FindTask(world)) {
        CurrentTask = std::move(task);
        trigger = "move";
        State = WorkerState::Moving;
        return;
    }
    // A Waiting worker heads home but searches again on each frame, so it can turn to a new task
    // midway. In WaitHome it is already there and only searches.
    if (State == WorkerState::Waiting)
        GoHome(world, dt);
}

void MergeWorkerBody::GoHome(WorkerWorld& world, float dt) {
    const float unit = world.Unit();
    // With a unit of 100 pixels, speed 5 and a frame of 0.02 seconds, the step is 10 pixels and
    // anything nearer than 5 counts as arrived.
    if (StepToward(homePosition, moveSpeed * unit * dt, ArriveDistance * unit) ||
        world.IsDebugSpeed()) {
        position = homePosition;
        trigger = "wait";
        State = WorkerState::WaitHome;
    }
}

bool MergeWorkerBody::StepToward(engine::Vec2 target, float distance, float arrive) {
    const engine::Vec2 delta = target - position;
    const float length = delta.Length();
    // Landing on the target avoids overshooting, and it also catches a length of zero, which the
    // division below could not take.
    if (length <= distance)
        position = target;
    else
        position += delta * (distance / length);
    return engine::Vec2::Distance(position, target) < arrive;
}

void MergeWorkerBody::Walk(WorkerWorld& world, float dt) {
    if (!CurrentTask) {
        State = WorkerState::Waiting;
        return;
    }
    // Asked on every frame of the walk, since the target can vanish before the worker gets there.
    if (world.IsDropped(*CurrentTask)) {
        CurrentTask.reset();
        State = WorkerState::Waiting;
        return;
    }
    const engine::Vec2 target = world.TargetPosition(*CurrentTask);
    const float unit = world.Unit();
    const bool arrived =
        world.IsDebugSpeed() || StepToward(target, moveSpeed * unit * dt, ArriveDistance * unit);
    if (!arrived)
        return;
    position = target;
    trigger = "work";
    State = WorkerState::Working;
}

void MergeWorkerBody::DoWork(WorkerWorld& world, float dt) {
    const bool debug = world.IsDebugSpeed();
    // The wait runs down only in this state. What is set on leaving a task is therefore waited out
    // at the next target, while a new worker starts at 0 and acts at once.
    workWaitTime -= dt;
    if (debug)
        workWaitTime = 0.0f;
    if (workWaitTime > 0.0f)
        return;
    const int actions = debug ? DebugActionsPerFrame : 1;
    bool possible = CurrentTask && world.Enable(*CurrentTask);
    for (int done = 0; possible && done < actions; ++done) {
        world.Work(*CurrentTask);
        workWaitTime = workSpeed;
        // Asked again after each action, because the action itself may have used up the target;
        // this also ends a debug run before its ten actions.
        possible = CurrentTask && world.Enable(*CurrentTask);
    }
    // There is more to do here, so the worker keeps its task and state until the wait has passed.
    if (possible)
        return;
    // Nothing (more) to do here: look again.
    workWaitTime = workSpeed;
    trigger = "move";
    CurrentTask.reset();
    State = WorkerState::Waiting;
}

}  // namespace qb
