/*
 * Adds the controller to the engine's layout system when enabled and takes it out when disabled.
 */
#include "engine/ui/LayoutController.h"

#include "engine/Engine.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

void LayoutController::OnEnable() {
    Object().GetEngine().Layout().Register(this);
}

void LayoutController::OnDisable() {
    Object().GetEngine().Layout().Unregister(this);
}

}  // namespace engine
