/*
 * Covers parts of the merge board with locks and removes each one once the player's level allows
 * it and the player taps it. SetPosition gives the spaces their cells, and ViewState then combines
 * those cells with the saved lock flags and the level to show or hide each space, so the two must
 * run in that order. Later level changes reach the shown spaces through a subscription held while
 * the component is enabled. A tap ends in Unlock, which updates the model first and the board
 * cells afterwards.
 */
#include "merge/board/MergeGameStageLock.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "merge/board/MergeBoardLook.h"
#include "merge/board/MergeGameLockSpace.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/board/MergeLockRules.h"
#include "merge/model/MergeLockPos.h"
#include "merge/model/ModelMergeGame.h"
#include "ui/SoundManager.h"

namespace qb {

MergeGameStageLock* MergeGameStageLock::Create(engine::GameObject* parent) {
    engine::GameObject* object = parent->CreateChild("stageLock");
    object->Transform().Stretch();
    return object->AddComponent<MergeGameStageLock>();
}

void MergeGameStageLock::Awake() {
    for (int i = 0; i < kLockCount; ++i) {
        // A space's place in the list is its lock index in all the loops below. The spaces stay
        // hidden until ViewState decides which ones show.
        MergeGameLockSpace* space = MergeGameLockSpace::Create(&Object(), i);
        space->Object().SetActive(false);
        _lockSpaceList.push_back(space);
    }
}

void MergeGameStageLock::OnEnable() {
    subscriptions_ += ModelMergeGame::OnLvValueChange().Subscribe(
        engine::WhileAlive(this, [](MergeGameStageLock& lock) { lock.OnLvValueChange(); }));
    // Level changes sent while the component was disabled were not heard, so the current level is
    // applied once here.
    OnLvValueChange();
}

void MergeGameStageLock::OnDisable() {
    subscriptions_.Clear();
}

void MergeGameStageLock::SetPosition(const MergeLockPos& mergeLockPos) {
    if (!_stageManager)
        return;
    const float cell = _stageManager->CellSize();
    for (int i = 0; i < kLockCount; ++i) {
        MergeGameLockSpace* space = _lockSpaceList[i];
        const std::size_t index = static_cast<std::size_t>(i);
        if (index >= mergeLockPos.DataList.size()) {
            // Without an entry for this index the offsets are emptied, and ViewState hides a space
            // that has no cells.
            space->LockRelativePos.clear();
            space->Cover({0, 0}, cell);
            continue;
        }
        space->LockPos = mergeLockPos.DataList[index];
        space->LockRelativePos = index < mergeLockPos.LockRelativePos.size()
                                     ? mergeLockPos.LockRelativePos[index]
                                     : std::vector<GridPos>{};
        const engine::Vec2 centre = _stageManager->CellLocalCentre(space->LockPos);
        // Cover gets a corner, not a centre: with cells of 100, an origin of 0 and LockPos (2, 1),
        // the centre (250, 150) becomes (200, 100).
        space->Cover({centre.x - cell / 2, centre.y - cell / 2}, cell);
    }
}

void MergeGameStageLock::ViewState(MergeGameStageManager* stageManager) {
    _stageManager = stageManager;
    if (!_stageManager)
        return;
    ModelMergeGame& model = _stageManager->Model();
    for (int i = 0; i < kLockCount; ++i) {
        MergeGameLockSpace* space = _lockSpaceList[i];
        space->Reset();
        space->SetLevel(MergeLockRules::NeedLv(model.StageLv, i));
        space->OnClick =
            engine::WhileAlive(this, [i](MergeGameStageLock& lock) { lock.Unlock(i); });
        // An index past the end of LockState counts as unlocked, so only the level can still hold
        // that space back.
        const bool locked = i < static_cast<int>(model.LockState.size()) && model.LockState[i];
        const bool covers = !space->LockRelativePos.empty();
        const auto state = MergeLockRules::StateOf(locked, space->NeedLv, model.Lv);
        if (covers && state != MergeLockRules::State::Open) {
            for (const GridPos& offset : space->LockRelativePos)
                _stageManager->Lock(space->LockPos + offset);
            space->Object().SetActive(true);
        } else {
            space->Object().SetActive(false);
        }
    }
    // Runs last because it passes over inactive spaces, and the loop above has only now settled
    // which ones are active.
    OnLvValueChange();
}

void MergeGameStageLock::OnLvValueChange() {
    if (!_stageManager)
        return;
    const int lv = _stageManager->Model().Lv;
    for (MergeGameLockSpace* space : _lockSpaceList)
        if (space->Object().ActiveSelf() && space->NeedLv <= lv)
            space->ChangeButton();
}

MergeGameLockSpace* MergeGameStageLock::GetLastLock() const {
    return _lockSpaceList.empty() ? nullptr : _lockSpaceList.back();
}

void MergeGameStageLock::Unlock(int index) {
    if (!_stageManager || index < 0 || index >= kLockCount)
        return;
    MergeGameLockSpace* space = _lockSpaceList[index];
    if (!space->IsOpenable())
        return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->Play("clear");
    ModelMergeGame& model = _stageManager->Model();
    if (index < static_cast<int>(model.LockState.size()))
        model.LockState[index] = false;
    // Saved before the loop below sends its UNLOCK events, so listeners find the flag already
    // cleared in the model.
    model.Save();
    space->Object().SetActive(false);
    // Copies, because UnLock sends an event for each cell, and a listener that leads back to
    // SetPosition would rewrite the space's own list in the middle of the loop.
    const std::vector<GridPos> cells = space->LockRelativePos;
    const GridPos anchor = space->LockPos;
    for (const GridPos& offset : cells) {
        const GridPos pos = anchor + offset;
        _stageManager->UnLock(index, pos);
        if (MergeGameStageGrid* grid = _stageManager->GetGrid(pos))
            MergeBoardLook::PlaceEffect(grid->_effectParent, MergeBoardLook::Effect::Land,
                                        _stageManager->CellSize());
    }
    // Called once for the whole space, while the land effect above is placed once per cell.
    if (_stageManager->hooks.effectNewLand)
        _stageManager->hooks.effectNewLand();
}

}  // namespace qb
