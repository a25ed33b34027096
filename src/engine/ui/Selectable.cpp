/*
 * Resolves a widget's state into one tint on its target graphic. Pointer events only record the
 * press; ApplyTint picks the colour, with disabled winning over pressed, and Update repeats it so
 * that no setter has to announce a change.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::Awake() {
    if (!targetGraphic)
        targetGraphic = Object().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // A press does not survive disabling: OnEnable tints from pressed_, so a stale true would
    // bring the widget back in its pressed colour.
    pressed_ = false;
    if (targetGraphic && !targetGraphic->IsDestroyed())
        targetGraphic->SetStateTint(normalColor);
}

// Interactability can change from anywhere (a field, a canvas group above); follow it.
void Selectable::Update() {
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!targetGraphic || targetGraphic->IsDestroyed())
        return;
    if (!IsInteractable())
        targetGraphic->SetStateTint(disabledColor);
    else
        targetGraphic->SetStateTint(pressed_ ? pressedColor : normalColor);
}

}  // namespace engine
