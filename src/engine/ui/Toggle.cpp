/*
 * Keeps a toggle's state, check mark and group in step. Clicks go through SetIsOn, which stores
 * the new value first, then updates the graphic, switches the group's other toggles off and
 * finally tells its own listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    // Leaving the group takes this pointer out of its list before the toggle dies.
    SetGroup(nullptr);
}

void Toggle::ShowGraphic() {
    if (graphic && !graphic->IsDestroyed())
        graphic->SetActive(isOn);
}

void Toggle::SetIsOn(bool on, bool notify) {
    // The last toggle on in a group that must keep one stays on.
    if (!on && isOn && group_ && !group_->allowSwitchOff && group_->ActiveToggles().size() == 1 &&
        group_->ActiveToggles().front() == this)
        return;
    if (on == isOn) {
        // No change means no event, but the graphic is refreshed in case isOn was written
        // directly.
        ShowGraphic();
        return;
    }
    isOn = on;
    ShowGraphic();
    if (on && group_)
        group_->TurnOthersOff(this, notify);
    if (notify)
        onValueChanged.Invoke(isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == group_)
        return;
    if (group_)
        group_->Remove(this);
    group_ = group;
    if (group_) {
        group_->Add(this);
        if (isOn)
            group_->TurnOthersOff(this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn);
}

}  // namespace engine
