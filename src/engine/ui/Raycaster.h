#pragma once

#include <vector>

#include "engine/Layers.h"
#include "engine/Vec2.h"
#include "engine/ui/RaycastHit.h"

namespace engine {

class Engine;

// Finds the UI raycast targets under a point: active, enabled graphics with raycastTarget whose
// hit test passes, inside every enclosing rect mask, not under a canvas group that blocks rays.
// Topmost first: the reverse of the draw order (higher canvas sort order first, later
// siblings and children before earlier ones and their parents).
class Raycaster {
public:
    static std::vector<RaycastHit> CastAll(Engine& engine, Vec2 point,
                                           unsigned layerMask = Layers::Everything);
};

}  // namespace engine
