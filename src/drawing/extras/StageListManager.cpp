/*
 * Connects a scrolling grid of reused cells to the player's progress. The grid reports the cells
 * it creates, SetView binds each to a level, and ChangeState sets its marks from the cleared
 * level. The number of levels comes from the remote stage list, applied a frame after Start and
 * again after each fetch. A chosen cell closes the list and publishes its index through
 * _clickOneSbj.
 */
#include "drawing/extras/StageListManager.h"

#include "config/RemoteConfigDataStore.h"
#include "core/PopUpBase.h"
#include "core/prefs/ClearedStageLevel.h"
#include "drawing/extras/GridItem.h"
#include "drawing/extras/InfiniteVerticalGridScroll.h"
#include "drawing/extras/LevelCellState.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace qb {

std::string StageListManager::DefaultDayLabel(int level) {
    return "Day " + std::to_string(level);
}

void StageListManager::Start() {
    StartRoutine(SetMaxCount());
    if (_stageList) {
        _stageList->OnCreatedNewItem.Connect(
            [this, self = engine::HandleOf(this)](int index, engine::GameObject* item) {
                if (self.Get())
                    SetView(index, item);
            });
        // Cells made before the connection above were not reported to this component, so they are
        // bound here. With startViewIndex 10 the third cell gets index 12.
        const auto items = _stageList->CurrentItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            SetView(_stageList->startViewIndex + static_cast<int>(i), items[i]);
    }
    if (_stageListOpenBtn)
        _stageListOpenBtn->onClick.AddListener([this] { SetActive(true); });
    if (_stageListCloseBtn)
        _stageListCloseBtn->onClick.AddListener([this] { SetActive(false); });
    // A fetch can change the length of the stage list, so the grid is sized again.
    if (RemoteConfigDataStoreBase* store = RemoteConfigDataStoreBase::Instance())
        fetchedId_ = store->OnFetched.Connect([this, self = engine::HandleOf(this)] {
            if (self.Get())
                StartRoutine(SetMaxCount());
        });
}

void StageListManager::OnDestroy() {
    // An id of 0 means Start never connected, and the store may already be gone at teardown.
    if (RemoteConfigDataStoreBase* store = RemoteConfigDataStoreBase::Instance();
        store && fetchedId_)
        store->OnFetched.Disconnect(fetchedId_);
}

engine::Routine StageListManager::SetMaxCount() {
    co_await engine::Wait::NextFrame();
    ApplyMaxCount();
}

void StageListManager::ApplyMaxCount() {
    if (!_stageList)
        return;
    const RemoteConfigDataStore* store = RemoteConfigDataStore::Instance();
    if (!store) {
        engine::Log::Error("StageListManager: no remote-config store; the list keeps " +
                           std::to_string(_stageList->MaxCount) + " levels");
        return;
    }
    const std::size_t count = store->StageIdList.Value.size();
    // An empty remote list is treated as missing data: the grid keeps its current size instead of
    // dropping to zero levels.
    if (count == 0) {
        engine::Log::Error("StageListManager: the remote stage list is empty; the list keeps " +
                           std::to_string(_stageList->MaxCount) + " levels");
        return;
    }
    _stageList->SetMaxCount(static_cast<int>(count));
}

// Binds a cell to a 0-based index; names, labels and pictures use the 1-based level, so index 6
// becomes "level_7" and "Day 7". Items without a GridItem are ignored.
void StageListManager::SetView(int index, engine::GameObject* item) {
    GridItem* gridItem = item ? item->GetComponent<GridItem>() : nullptr;
    if (!gridItem)
        return;
    gridItem->Index = index;
    // Named after the level it shows (cells are reused as the list scrolls), so the driver and
    // the tests reach a level's cell and nothing else.
    item->SetName("level_" + std::to_string(index + 1));
    gridItem->SetTitle(dayLabel_ ? dayLabel_(index + 1) : DefaultDayLabel(index + 1));
    ChangeState(*gridItem);
    // The handler carries the index by value, so a reused cell must come through SetView again to
    // report its new level.
    gridItem->SetOnChosen([this, index, self = engine::HandleOf(this)] {
        if (!self.Get())
            return;
        // Closing comes first, so whoever receives the index finds the list already hidden.
        SetActive(false);
        _clickOneSbj.OnNext(index);
    });
}

// Reads the cleared level afresh on each call. Each mark is compared with a different state, so at
// most one of the three is on.
void StageListManager::ChangeState(GridItem& item) {
    const LevelCellState state = LevelCellStateFor(item.Index, ClearedStageLevel::Value());
    item.SetLockState(state == LevelCellState::Ahead);
    item.SetCheckState(state == LevelCellState::Cleared);
    item.SetPlayState(state == LevelCellState::Current);
    // Only cleared levels ask for their picture, so locked cells rasterise nothing.
    item.SetThumbnail(state == LevelCellState::Cleared && thumbnail_ ? thumbnail_(item.Index + 1)
                                                                     : std::string());
}

// Follows the backdrop, not the grid, and is false when there is no backdrop.
bool StageListManager::IsActive() const {
    return _stageBg && _stageBg->ActiveInHierarchy();
}

void StageListManager::SetActive(bool isActive) {
    if (_stageBg) {
        // A backdrop with a popup is opened and closed through it, and closing one that is already
        // inactive does nothing. A plain backdrop is just switched.
        auto* popUp = _stageBg->GetComponent<PopUpBase>();
        if (popUp && isActive)
            popUp->Open();
        else if (popUp && _stageBg->ActiveSelf())
            popUp->Close();
        else if (!popUp)
            _stageBg->SetActive(isActive);
    }
    if (_stageList)
        _stageList->Object().SetActive(isActive);
    if (!isActive || !_stageList)
        return;
    // Progress may have changed while the list was closed, so the existing cells are refreshed on
    // opening. Cells created later get their state in SetView.
    for (engine::GameObject* object : _stageList->CurrentItems())
        if (auto* item = object->GetComponent<GridItem>())
            ChangeState(*item);
}

}  // namespace qb
