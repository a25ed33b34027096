/*
 * Converts canvas points into an object's frame through its world offset and scale, and uses the
 * parent's frame to place pivots.
 */
#include "engine/ui/ScreenPlacement.h"

#include "engine/GameObject.h"

namespace engine {

Vec2 ScreenPlacement::ToLocal(const GameObject& object, Vec2 p) {
    const auto mapping = object.Transform().WorldMapping();
    const Vec2 s = mapping.scale;
    // With offset 100 and scale 2, point 140 becomes 20. A zero scale divides by 1 to avoid
    // infinity.
    return {(p.x - mapping.offset.x) / (s.x == 0 ? 1 : s.x),
            (p.y - mapping.offset.y) / (s.y == 0 ? 1 : s.y)};
}

Vec2 ScreenPlacement::AnchoredFor(const GameObject& object, Vec2 p) {
    const GameObject* parent = object.Parent();
    return parent ? ToLocal(*parent, p) : p;
}

void ScreenPlacement::MoveTo(GameObject& object, Vec2 p) {
    RectTransform& t = object.Transform();
    // AnchoredFor's result holds only for anchors at the parent's top-left.
    t.anchorMin = t.anchorMax = {0, 0};
    t.anchoredPosition = AnchoredFor(object, p);
}

Vec2 ScreenPlacement::PivotOf(const GameObject& object) {
    const Rect r = object.Transform().ScreenRect();
    const Vec2 pivot = object.Transform().pivot;
    return {r.x + r.w * pivot.x, r.y + r.h * pivot.y};
}

}  // namespace engine
