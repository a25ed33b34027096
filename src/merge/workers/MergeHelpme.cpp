/*
 * Shows a help bubble when its bound cell is touched, and hides it after _closeTime or a short
 * delay after a press elsewhere. SetGrid() has to bind the cell first, or touches are ignored.
 * Update() tracks presses even while the bubble is closed, so the press that opened it is not
 * later taken for a new one.
 */
#include "merge/workers/MergeHelpme.h"

#include "core/GameEvents.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/EventSystem.h"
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
    // The type tests come before the reads: get<int>() throws on text and would cut 2.5 down to 2.
    // A position of another shape counts as no match.
    return v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer() &&
           v[0].get<int>() == pos.x && v[1].get<int>() == pos.y;
}

bool IsInside(const engine::GameObject* object, const engine::GameObject* root) {
    // Climbs through the parents, so the root itself counts as inside, and a null object or root
    // gives false.
    for (const engine::GameObject* o = object; o && root; o = o->Parent())
        if (o == root)
            return true;
    return false;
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
    // A touch on the cell while the bubble is open restarts the full time and cancels a close
    // already counting down.
    _closeTimer = 0;
    closing_ = false;
    if (_bubble)
        _bubble->SetActive(true);
}

void MergeHelpme::Close() {
    isOpen_ = false;
    closing_ = false;
    if (_bubble)
        _bubble->SetActive(false);
}

void MergeHelpme::WatchOutsidePress() {
    engine::GameObject* press = engine::Engine::Current().Events().PressedObject();
    // A held press equals lastPress_ and is not counted twice. Once closing_ is set, further
    // outside presses do not restart the delay.
    if (press && press != lastPress_ && isOpen_ && !IsInside(press, _bubble) &&
        !IsInside(press, _gridImage) && !closing_) {
        closing_ = true;
        closingTimer_ = kOutsideCloseDelay;
    }
    // Stored even when null, so pressing the same object again after a release counts as a new
    // press.
    lastPress_ = press;
}

void MergeHelpme::Update() {
    WatchOutsidePress();
    if (!isOpen_)
        return;
    const float dt = engine::Engine::Current().Time().deltaTime;
    _closeTimer += dt;
    if (closing_)
        closingTimer_ -= dt;
    // Whichever runs out first closes the bubble, so an outside press can shorten the time but not
    // extend it.
    if (_closeTimer > _closeTime || (closing_ && closingTimer_ <= 0))
        Close();
}

}  // namespace qb
