/*
 * Turns anchors, pivot, offsets and scale into rectangles on the reference canvas. Size and
 * WorldMapping walk up the parents on each call and cache nothing, so a parent's change shows in
 * the next query. ScreenRect maps two opposite corners through that result.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace engine {

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = {0.5f, 0.5f};
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // With the anchors at the parent's edges, sizeDelta is what the margins take away. For a
    // parent 100 wide, left 10 and right 30 give sizeDelta.x -40 and anchoredPosition.x -10: a
    // width of 60, from 10 to 70.
    sizeDelta = {-(left + right), -(top + bottom)};
    anchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

Rect RectTransform::ParentLocalRect() const {
    const GameObject* parent = owner_.Parent();
    if (!parent)
        return {0, 0, kReferenceWidth, kReferenceHeight};
    // The parent's size is unscaled here; its scale enters once, in WorldMapping.
    Vec2 s = parent->Transform().Size();
    return {0, 0, s.x, s.y};
}

Vec2 RectTransform::Size() const {
    Rect p = ParentLocalRect();
    return {p.w * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            p.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

RectTransform::Affine RectTransform::WorldMapping() const {
    Rect p = ParentLocalRect();
    Vec2 size = Size();
    float x0 = p.x + p.w * anchorMin.x;
    float x1 = p.x + p.w * anchorMax.x;
    float y0 = p.y + p.h * anchorMin.y;
    float y1 = p.y + p.h * anchorMax.y;
    Vec2 pivotInParent{x0 + (x1 - x0) * pivot.x + anchoredPosition.x,
                       y0 + (y1 - y0) * pivot.y + anchoredPosition.y};
    Vec2 pivotLocal = size.Scaled(pivot);
    // local -> parent: pivotInParent + (p - pivotLocal) * localScale
    Affine local{pivotInParent - pivotLocal.Scaled(localScale), localScale};
    const GameObject* parent = owner_.Parent();
    if (!parent)
        return local;
    Affine up = parent->Transform().WorldMapping();
    return {up.Apply(local.offset), up.scale.Scaled(local.scale)};
}

Rect RectTransform::ScreenRect() const {
    Affine m = WorldMapping();
    Vec2 size = Size();
    Vec2 a = m.Apply({0, 0});
    Vec2 b = m.Apply(size);
    // A negative scale swaps the mapped corners, so take the smaller coordinate and the absolute
    // difference.
    float left = a.x < b.x ? a.x : b.x;
    float top = a.y < b.y ? a.y : b.y;
    float w = a.x < b.x ? b.x - a.x : a.x - b.x;
    float h = a.y < b.y ? b.y - a.y : a.y - b.y;
    return {left, top, w, h};
}

}  // namespace engine
