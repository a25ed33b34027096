#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class ToggleGroup;

// An on/off widget: a click flips it. `graphic` (the check mark) is shown while on. In a
// group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;  // read freely; change through SetIsOn so that the group and graphic follow
    GameObject* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    void SetIsOn(bool on, bool notify = true);
    // Joins `group` (nullptr: leaves the current one).
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group_; }

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void ShowGraphic();
    ToggleGroup* group_ = nullptr;
};

}  // namespace engine
