/*
 * Builds the row of box slots and links them to the merge model and the board. A press of the box
 * button goes through AddBox, which finds a slot, has MergeBoxRules choose the box and puts it in
 * the slot. AddObject carries a popped object the other way, from a slot to the board, and returns
 * whether the board took it. The model is fetched on each use, so ModelMergeGame must be
 * registered before Load or AddBox is called.
 */
#include "merge/boxes/MergeGameBoxManager.h"

#include <algorithm>

#include "core/GameEvents.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/boxes/MergeBoxRules.h"
#include "merge/boxes/MergeGameBoxSpace.h"
#include "merge/houses/MergeGameEffect.h"
#include "merge/model/MergeGameEventKind.h"
#include "merge/model/MergeTutorialGate.h"
#include "merge/model/ModelMergeGame.h"
#include "ui/SoundManager.h"

namespace qb {

MergeGameBoxManager* MergeGameBoxManager::Create(engine::GameObject* parent) {
    engine::GameObject* root = parent->CreateChild("MergeGameBoxManager");
    root->Transform().Stretch();
    auto* manager = root->AddComponent<MergeGameBoxManager>();
    const engine::Vec2 area = parent->Transform().Size();
    // A parent that has no size yet gets stand-by measures, so the slots do not collapse to
    // nothing. For an area of 600 by 80 the column is 100 wide and the slot side is the smaller of
    // 94 and 80, so 80.
    const float column = area.x > 1.0f ? area.x / SlotCount : 170.0f;
    const float height = area.y > 1.0f ? area.y : column;
    const float size = std::min(column * 0.94f, height);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int popPosX = MergeBoxRules::ListIndexOfSlot(slot, SlotCount);
        MergeGameBoxSpace* space = MergeGameBoxSpace::Create(root, popPosX, size);
        // Slots are centred on their columns: slot 0 has column 5 and sits at 5.5 / 6, about 0.92
        // of the width, while slot 5 has column 0 and sits at about 0.08.
        const float x = (popPosX + 0.5f) / SlotCount;
        space->Object().Transform().Place({x, 0.5f}, {0, 0}, {size, size});
        manager->_boxSpaces.push_back(space);
    }
    return manager;
}

void MergeGameBoxManager::SetStageManager(MergeGameStageManager* stageManager) {
    _stageManager = engine::HandleOf(stageManager);
}

MergeGameStageManager* MergeGameBoxManager::GetStageManager() const {
    return _stageManager.Get();
}

ModelMergeGame& MergeGameBoxManager::GetModelMerge() const {
    return Models::GetModel<ModelMergeGame>();
}

MergeGameBoxSpace* MergeGameBoxManager::SlotOfColumn(int column) const {
    for (MergeGameBoxSpace* space : _boxSpaces)
        if (space->_popPosX == column)
            return space;
    return nullptr;
}

void MergeGameBoxManager::Load() {
    MergeBoxList& boxes = GetModelMerge().GetBoxList();
    // The model keeps at least one entry per slot; a shorter list (never written so) gets
    // the missing empty entries rather than a slot reading past its end.
    if (boxes.size() < _boxSpaces.size())
        boxes.resize(_boxSpaces.size());
    // Runs after the resize above, so every slot finds an entry in the list when it initialises.
    for (MergeGameBoxSpace* space : _boxSpaces)
        space->Init(this);
}

MergeGameBoxData MergeGameBoxManager::CreateBox() {
    ModelMergeGame& model = GetModelMerge();
    // The list is searched for an ad box before the new one is placed, which is how the row is
    // held to one at a time.
    return MergeBoxRules::CreateBox(model.CurrentLv(), MergeBoxRules::HasAdBox(model.GetBoxList()),
                                    model.GetLvSetting(), engine::Engine::Current().Rng());
}

void MergeGameBoxManager::AddBox() {
    MergeGameBoxSpace* target = nullptr;
    // `_boxSpaces` was filled in slot order by Create, so the first empty one found is the
    // rightmost.
    for (MergeGameBoxSpace* space : _boxSpaces)
        if (space->IsEmpty()) {
            target = space;
            break;
        }
    if (!target) {
        GameEvents::Send(MergeGameEventKind::BOX_FULL);
        if (MergeGameEffect* effect = MergeGameEffect::Instance())
            effect->EffectOutOfSpace();
        return;
    }
    target->SetBox(CreateBox());
    target->PlayAdded();
    // During the tutorial, filling the last slot announces the full row at once; otherwise the
    // event waits for a press that finds no room. The check has to follow SetBox so that the new
    // box is counted.
    if (MergeTutorialGate::IsRunning() &&
        std::none_of(_boxSpaces.begin(), _boxSpaces.end(),
                     [](const MergeGameBoxSpace* s) { return s->IsEmpty(); }))
        GameEvents::Send(MergeGameEventKind::BOX_FULL);
}

bool MergeGameBoxManager::AddObject(const MergeGameStageObjectData& data,
                                    MergeGameBoxSpace& mergeGameBoxSpace) {
    // The sound answers the tap itself, so it plays even when there is no board or the board
    // refuses the object.
    if (auto* sound = SoundManager::Instance())
        sound->Play("se2");
    MergeGameStageManager* board = _stageManager.Get();
    if (!board) {
        // Logged once per manager, since each further tap would repeat the same message; the flag
        // is not cleared again.
        if (!reportedNoBoard_)
            engine::Log::Error(
                "MergeGameBoxManager: no board to pop into; the box keeps its "
                "objects");
        reportedNoBoard_ = true;
        return false;
    }
    // The slot's centre on screen goes along as the object's starting point, apart from the board
    // cell it is meant for.
    const engine::Vec2 from = mergeGameBoxSpace.Object().Transform().ScreenRect().Center();
    return board->Pop(data, mergeGameBoxSpace.GetPopPos(), from);
}

}  // namespace qb
