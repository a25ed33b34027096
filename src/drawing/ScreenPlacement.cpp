/*
 * Converts between canvas points and the frames of UI objects by undoing the offset and scale of a
 * rectangle's world mapping. MoveTo relies on this to place an object under a parent of whatever
 * scale.
 */
#include "drawing/ScreenPlacement.h"

#include "engine/GameObject.h"

namespace qb {

engine::Vec2 ScreenPlacement::ToLocal(const engine::GameObject& object, engine::Vec2 p) {
    const auto mapping = object.Transform().WorldMapping();
    const engine::Vec2 s = mapping.scale;
    // With offset 100 and scale 2, canvas x 300 becomes 100. A zero scale counts as 1 to avoid
    // dividing by 0.
    return {(p.x - mapping.offset.x) / (s.x == 0 ? 1 : s.x),
            (p.y - mapping.offset.y) / (s.y == 0 ? 1 : s.y)};
}

engine::Vec2 ScreenPlacement::AnchoredFor(const engine::GameObject& object, engine::Vec2 p) {
    const engine::GameObject* parent = object.Parent();
    // Without a parent the canvas point is used unchanged.
    return parent ? ToLocal(*parent, p) : p;
}

void ScreenPlacement::MoveTo(engine::GameObject& object, engine::Vec2 p) {
    engine::RectTransform& t = object.Transform();
    // Anchors go to the parent's origin because AnchoredFor measures from there.
    t.anchorMin = t.anchorMax = {0, 0};
    t.anchoredPosition = AnchoredFor(object, p);
}

engine::Vec2 ScreenPlacement::PivotOf(const engine::GameObject& object) {
    const engine::Rect r = object.Transform().ScreenRect();
    const engine::Vec2 pivot = object.Transform().pivot;
    return {r.x + r.w * pivot.x, r.y + r.h * pivot.y};
}

}  // namespace qb
