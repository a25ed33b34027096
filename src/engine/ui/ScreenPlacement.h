#pragma once

#include "engine/Vec2.h"

namespace engine {

class GameObject;

// Moving UI objects to points of the reference canvas, whatever their parent's frame.
class ScreenPlacement {
public:
    // A canvas point in the local frame of `object`'s rectangle.
    static Vec2 ToLocal(const GameObject& object, Vec2 screenPoint);
    // Pins `object` to its parent's top-left corner and moves its pivot to `screenPoint`.
    static void MoveTo(GameObject& object, Vec2 screenPoint);
    // Where `object`'s pivot is on the canvas.
    static Vec2 PivotOf(const GameObject& object);
    // The anchored position that puts the pivot at `screenPoint` (anchors pinned top-left).
    static Vec2 AnchoredFor(const GameObject& object, Vec2 screenPoint);
};

}  // namespace engine
