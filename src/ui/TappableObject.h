#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/ui/PointerHandlers.h"

namespace qb {

// Anything the player can tap that is not a button (a board piece, a picture). A tap raises
// OnTapped with its pointer event; with _isPreventForBack the event is marked used, so the
// screen behind does not take the same tap.
class TappableObject : public engine::Component, public engine::IPointerClickHandler {
public:
    bool _isPreventForBack = false;
    // The tap's pointer event; nullptr when the tap came from code (Tap()).
    engine::Signal<engine::PointerEventData*> OnTapped;

    void OnPointerClick(engine::PointerEventData& data) override;
    // A tap without a pointer, for code paths such as tutorials.
    void Tap();
};

}  // namespace qb
