#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

// Shows or hides an object that may not be there (an unset field of an authored layout).
inline void Show(GameObject* object, bool show) {
    if (object)
        object->SetActive(show);
}

// Shows or hides a component's object, when there is one.
inline void Show(Component* component, bool show) {
    if (component)
        component->Object().SetActive(show);
}

}  // namespace engine
