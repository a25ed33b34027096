#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// Base of the widgets a player presses. Tints its target graphic by state: normal, pressed
// while a pointer holds it, disabled when not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    // The graphic that shows the state; defaults to a graphic on this object at Awake.
    Graphic* targetGraphic = nullptr;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // interactable, and no enclosing canvas group forbids interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTint();

private:
    bool pressed_ = false;
};

}  // namespace engine
