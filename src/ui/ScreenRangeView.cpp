/*
 * Pushes a panel back into the viewport whenever it is found to have changed. Awake stores the
 * transform that every other step reads, Start makes the first fit, and Update fits again only
 * when position, size or scale differ from what the last fit stored.
 */
#include "ui/ScreenRangeView.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/RectTransform.h"

namespace qb {

namespace {

bool Differs(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    // Both sides are squared lengths, so no root is needed: 1e-10 stands for a distance of
    // 0.00001.
    return d.x * d.x + d.y * d.y > ScreenRangeView::kChangeTolerance;
}

// How far a span [lo, hi] of the viewport must move to come back inside [0, 1]. The right and
// bottom edges are checked first: a panel larger than the screen ends up against its left/top.
float ShiftInside(float lo, float hi) {
    // A span of [0.9, 1.2] gives 1 - 1.2 = -0.2, and [-0.1, 0.4] gives 0.1.
    if (hi > 1.0f)
        return 1.0f - hi;
    if (lo < 0.0f)
        return -lo;
    return 0.0f;
}

}  // namespace

void ScreenRangeView::Awake() {
    rectTransform = &Transform();
}

void ScreenRangeView::Start() {
    Fit();
}

void ScreenRangeView::Update() {
    if (Changed())
        Fit();
}

engine::Vec2 ScreenRangeView::ScreenPosition() const {
    const engine::RectTransform::Affine m = rectTransform->WorldMapping();
    // Size times pivot is the pivot's place within the rectangle; mapping it lets a parent's move
    // show up even though anchoredPosition stays the same.
    return m.Apply(rectTransform->Size().Scaled(rectTransform->pivot));
}

bool ScreenRangeView::Changed() const {
    return Differs(ScreenPosition(), lastPosition) || Differs(rectTransform->Size(), lastRect) ||
           Differs(rectTransform->LossyScale(), lastScale);
}

void ScreenRangeView::Remember() {
    lastPosition = ScreenPosition();
    lastRect = rectTransform->Size();
    lastScale = rectTransform->LossyScale();
}

void ScreenRangeView::Fit() {
    // Starting again from the authored position keeps the shifts of repeated fits from adding up.
    rectTransform->anchoredPosition = defaultLocalPosition;
    const engine::Rect r = rectTransform->ScreenRect();
    const std::array<engine::Vec2, 4> corners{engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y},
                                              engine::Vec2{r.x, r.y + r.h},
                                              engine::Vec2{r.x + r.w, r.y + r.h}};
    engine::Vec2 lo = uiCamera.WorldToViewportPoint(corners[0]);
    engine::Vec2 hi = lo;
    for (const engine::Vec2& c : corners) {
        const engine::Vec2 v = uiCamera.WorldToViewportPoint(c);
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
    }
    engine::Vec2 shift{0, 0};
    if (moveInX)
        shift.x = ShiftInside(lo.x, hi.x);
    if (moveInY)
        shift.y = ShiftInside(lo.y, hi.y);
    rectTransform->anchoredPosition +=
        engine::Vec2{shift.x * uiCamera.pixelWidth, shift.y * uiCamera.pixelHeight};
    // Stored after the shift: taken earlier, the fit's own move would count as a change and
    // trigger another fit on the next update.
    Remember();
}

}  // namespace qb
