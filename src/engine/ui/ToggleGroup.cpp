/*
 * Holds raw pointers to the toggles that joined and applies the one-on rule among them. Toggles
 * register through Toggle::SetGroup and call TurnOthersOff when they turn on; Start turns on the
 * first one if a choice is required and none is on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Add(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
        toggles_.push_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn)
            on.push_back(t);
    return on;
}

void ToggleGroup::TurnOthersOff(Toggle* on, bool notify) {
    // A copy: listeners may move toggles between groups.
    const std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all) {
        if (t == on || !t->isOn)
            continue;
        // Set directly, bypassing SetIsOn and its keep-one check, so the graphic and the event
        // have to be handled here.
        t->isOn = false;
        t->ShowGraphic();
        if (notify)
            t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    // Lifted for the loop, because SetIsOn refuses to turn off the last toggle of a group that
    // must keep one.
    allowSwitchOff = true;
    const std::vector<Toggle*> all = toggles_;
    for (Toggle* t : all)
        t->SetIsOn(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty())
        toggles_.front()->SetIsOn(true);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnDestroy() {
    // Toggles outliving the group must not point at it.
    for (Toggle* t : toggles_)
        t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace engine
