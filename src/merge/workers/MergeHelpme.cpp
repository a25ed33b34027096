#include "merge/workers/MergeHelpme.h"

#include "core/GameEvents.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb {
namespace {

// The touched cell as the bus carries it, [x, y].
bool IsCell(const GameEvent& e, GridPos pos) {
    if (e.Name != MergeGameEventKind::GRID_TOUCH || !e.SpecificGameParams)
        return false;
    auto it = e.SpecificGameParams->find(MergeGameEventKind::PARAM_POSITION);
    if (it == e.SpecificGameParams->end())
        return false;
    const nlohmann::json& v = it->second;
    return v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer() &&
           v[0].get<int>() == pos.x && v[1].get<int>() == pos.y;
}

}  // namespace

void MergeHelpme::SetGrid(GridPos pos) {
    pos_ = pos;
    bound_ = true;
}

void MergeHelpme::OnEnable() {
    busSubscription_ = GameEvents::OnEvent().Subscribe(
        engine::WhileAlive(this, [](MergeHelpme& h, const GameEvent& e) {
            if (h.bound_ && IsCell(e, h.pos_))
                h.Open();
        }));
}

void MergeHelpme::OnDisable() {
    busSubscription_ = {};
    Close();
}

void MergeHelpme::Open() {
    isOpen_ = true;
    _closeTimer = 0;
    if (_bubble)
        _bubble->SetActive(true);
}

void MergeHelpme::Close() {
    isOpen_ = false;
    if (_bubble)
        _bubble->SetActive(false);
}

void MergeHelpme::Update() {
    if (!isOpen_)
        return;
    _closeTimer += engine::Engine::Current().Time().deltaTime;
    if (_closeTimer > _closeTime)
        Close();
}

}  // namespace qb
