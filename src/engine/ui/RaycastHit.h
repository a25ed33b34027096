#pragma once

#include "engine/Vec2.h"

namespace engine {

class GameObject;

// One raycast target under a pointer position.
struct RaycastHit {
    GameObject* object = nullptr;
    Vec2 position;
    int depth = 0;  // index in the raycast's result, 0 = topmost
};

}  // namespace engine
