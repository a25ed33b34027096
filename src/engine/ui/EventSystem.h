#pragma once

#include <vector>

#include "engine/Layers.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class Engine;
class GameObject;

struct RaycastHit {
    GameObject* object = nullptr;
    Vec2 position;
};

// Turns pointer input into UI events through raycasts. Input is queued and processed in the
// events phase of the next frame.
class EventSystem {
public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    void QueuePointer(const PointerInput& input);
    void ProcessQueued();
    // Every raycast target under the point, topmost first, on the layers in the mask.
    std::vector<RaycastHit> RaycastAll(Vec2 point, unsigned layerMask = Layers::Everything);

private:
    Engine& engine_;
    std::vector<PointerInput> queue_;
};

}  // namespace engine
