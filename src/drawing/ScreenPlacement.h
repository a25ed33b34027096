#pragma once

#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace qb {

// Moving UI objects to points of the reference canvas, whatever their parent's frame.
class ScreenPlacement {
public:
    // A canvas point in the local frame of `object`'s rectangle.
    static engine::Vec2 ToLocal(const engine::GameObject& object, engine::Vec2 screenPoint);
    // Pins `object` to its parent's top-left corner and moves its pivot to `screenPoint`.
    static void MoveTo(engine::GameObject& object, engine::Vec2 screenPoint);
    // Where `object`'s pivot is on the canvas.
    static engine::Vec2 PivotOf(const engine::GameObject& object);
    // The anchored position that puts the pivot at `screenPoint` (anchors pinned top-left).
    static engine::Vec2 AnchoredFor(const engine::GameObject& object, engine::Vec2 screenPoint);
};

}  // namespace qb
