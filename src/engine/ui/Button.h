#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable widget: a press and release over it (without a drag in between) fires onClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Fires onClick as a click would (nothing happens when not active or not interactable).
    void Click();
};

}  // namespace engine
