/*
 * Puts the view object in the opposite state on enable, counts frame time and switches it once
 * when the wait is over. Disabling cancels the wait, and the next enable counts from zero again.
 */
#include "ui/WaitActive.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace qb {

void WaitActive::OnEnable() {
    if (!_viewObject)
        engine::Log::Error("WaitActive on '" + Object().Name() + "': no view object to switch");
    SetView(!isActive);
    elapsed_ = 0.0f;
    waiting_ = true;
}

void WaitActive::Update() {
    if (!waiting_)
        return;
    // Frame time, so the wait pauses with the object.
    elapsed_ += Object().GetEngine().Time().deltaTime;
    // A WaitTime of 0 still switches in the first Update(), not in OnEnable().
    if (elapsed_ < WaitTime)
        return;
    waiting_ = false;
    SetView(isActive);
}

void WaitActive::OnDisable() {
    waiting_ = false;
    if (disableHide)
        Object().SetActive(false);
}

void WaitActive::SetView(bool active) {
    if (_viewObject && !_viewObject->IsDestroyed())
        _viewObject->SetActive(active);
}

}  // namespace qb
