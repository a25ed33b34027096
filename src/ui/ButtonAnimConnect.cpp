#include "ui/ButtonAnimConnect.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/EventSystem.h"

namespace qb {

void ButtonAnimConnect::OnPointerDown(engine::PointerEventData& data) {
    if (!isAnim)
        return;
    pointerId_ = data.pointerId;
    TriggerAll(kPressed);
    downTime = 0.0f;
    isDown = true;
}

void ButtonAnimConnect::OnPointerUp(engine::PointerEventData& data) {
    // A drag taking the pointer over sends the release while the finger is still down; the
    // real lift is then seen in Update.
    if (data.dragging)
        return;
    Release();
}

void ButtonAnimConnect::OnPointerExit(engine::PointerEventData&) {
    TriggerAll(kNormal);
    upTime = upInterval;
    downTime = 0.0f;
}

void ButtonAnimConnect::OnPointerEnter(engine::PointerEventData&) {
    if (!isDown)
        return;
    if (upTime <= 0.0f)
        TriggerAll(kPressed);
    else
        downTime = upTime;
}

void ButtonAnimConnect::Update() {
    if (!isAnim)
        return;
    if (isDown && !PrimaryHeld())
        Release();
    const float dt = Object().GetEngine().Time().deltaTime;
    if (upTime > 0.0f)
        upTime = std::max(0.0f, upTime - dt);
    if (downTime > 0.0f) {
        downTime = std::max(0.0f, downTime - dt);
        if (downTime <= 0.0f)
            TriggerAll(kPressed);
    }
}

bool ButtonAnimConnect::PrimaryHeld() const {
    // Held while the press lasts, whether a widget or a drag has it now.
    const engine::EventSystem& events = Object().GetEngine().Events();
    return events.PressedObject(pointerId_) || events.DraggedObject(pointerId_);
}

void ButtonAnimConnect::Release() {
    isDown = false;
    TriggerAll(kNormal);
    upTime = upInterval;
    downTime = 0.0f;
}

void ButtonAnimConnect::TriggerAll(std::string_view trigger) {
    if (_buttonAnimator)
        _buttonAnimator->SetTrigger(trigger);
    for (engine::Animator* animator : _buttonAnimators)
        if (animator)
            animator->SetTrigger(trigger);
}

}  // namespace qb
