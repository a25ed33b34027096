/*
 * Scrolls a content object by writing its anchoredPosition, driven by drags, by the glide after a
 * release and by the normalized setters. Edges are compared as screen rectangles, and the
 * resulting moves are converted to the units of the content's parent. OnBeginDrag records the
 * start that OnDrag measures from; Update samples the speed during a drag, glides with it
 * afterwards, and then reports movement to the listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Decay alone only approaches zero, so slower glides are cut to a stop.
constexpr float kStopSpeed = 1.0f;           // content units per second
constexpr float kVelocitySmoothing = 10.0f;  // per second, while dragging
constexpr float kEpsilon = 0.001f;

// The offset on one axis that brings [cMin, cMax] back over [vMin, vMax]. A content shorter
// than the view is first widened around its pivot, so it rests where the pivot pins it.
float AxisOffset(float cMin, float cMax, float vMin, float vMax, float pivot) {
    // A content of 0..40 in a view of 0..100 with pivot 0.5 widens to -30..70; the offset of 30
    // then centres it at 30..70.
    const float excess = (vMax - vMin) - (cMax - cMin);
    if (excess > 0) {
        cMin -= excess * pivot;
        cMax += excess * (1 - pivot);
    }
    // A gap before the content pulls it back: 20..320 over 0..100 gives -20. The next test handles
    // a gap at the far end: -250..50 gives 50.
    if (vMin - cMin < -kEpsilon)
        return vMin - cMin;
    if (vMax - cMax > kEpsilon)
        return vMax - cMax;
    return 0;
}

}  // namespace

bool ScrollRect::HasContent() const {
    return content && !content->IsDestroyed();
}

Rect ScrollRect::ViewRect() const {
    const GameObject* view = viewport && !viewport->IsDestroyed() ? viewport : &Object();
    return view->Transform().ScreenRect();
}

Rect ScrollRect::ContentRect() const {
    return content->Transform().ScreenRect();
}

// anchoredPosition is expressed in the parent's frame, so the parent's scale counts and the
// content's own does not.
Vec2 ScrollRect::ContentParentScale() const {
    const GameObject* parent = content->Parent();
    return parent ? parent->Transform().LossyScale() : Vec2{1, 1};
}

Vec2 ScrollRect::BoundsOffset() const {
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    const Vec2 pivot = content->Transform().pivot;
    Vec2 offset;
    if (horizontal)
        offset.x = AxisOffset(c.x, c.x + c.w, v.x, v.x + v.w, pivot.x);
    if (vertical)
        offset.y = AxisOffset(c.y, c.y + c.h, v.y, v.y + v.h, pivot.y);
    return offset;
}

void ScrollRect::MoveContentOnScreen(Vec2 screenDelta) {
    const Vec2 scale = ContentParentScale();
    Vec2& pos = content->Transform().anchoredPosition;
    // On a zero scale the axis is skipped, as the division would put infinity into the position.
    if (scale.x != 0)
        pos.x += screenDelta.x / scale.x;
    if (scale.y != 0)
        pos.y += screenDelta.y / scale.y;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    if (!HasContent())
        return 0;
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    // With nothing hidden the ratio would divide by zero or turn negative, so only 0 or 1 is
    // answered.
    if (c.w <= v.w)
        return v.x > c.x ? 1.0f : 0.0f;
    // 0 means the left edges meet, 1 the right edges. A content 300 wide at -50 in a view 100 wide
    // at 0 gives 50 / 200 = 0.25.
    return (v.x - c.x) / (c.w - v.w);
}

float ScrollRect::VerticalNormalizedPosition() const {
    if (!HasContent())
        return 0;
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    const float cBottom = c.y + c.h;
    const float vBottom = v.y + v.h;
    if (c.h <= v.h)
        return cBottom > vBottom ? 1.0f : 0.0f;
    // Counts from the bottom while y grows downwards: 0 shows the end, 1 the top. Bottoms at 250
    // and 100 with 200 hidden give 0.75.
    return (cBottom - vBottom) / (c.h - v.h);
}

Vec2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    // The clamp below would let a NaN through into the content's position.
    if (!HasContent() || !std::isfinite(value)) {
        Log::Error("ScrollRect: no content or a non-finite horizontal position");
        return;
    }
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    const float hidden = c.w - v.w;
    if (hidden <= 0)
        return;
    // Inverts the getter: 0.25 with 200 hidden puts the left edge 50 before the view's.
    const float targetLeft = v.x - std::clamp(value, 0.0f, 1.0f) * hidden;
    MoveContentOnScreen({targetLeft - c.x, 0});
    // A glide still running would carry the content away from the position just set.
    velocity.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (!HasContent() || !std::isfinite(value)) {
        Log::Error("ScrollRect: no content or a non-finite vertical position");
        return;
    }
    const Rect c = ContentRect();
    const Rect v = ViewRect();
    const float hidden = c.h - v.h;
    if (hidden <= 0)
        return;
    // 0.75 with 200 hidden puts the content's bottom 150 below the view's.
    const float targetBottom = v.y + v.h + std::clamp(value, 0.0f, 1.0f) * hidden;
    MoveContentOnScreen({0, targetBottom - (c.y + c.h)});
    velocity.y = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity = {};  // a finger on a gliding list stops it
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!HasContent())
        return;
    dragging_ = true;
    velocity = {};
    // From the press, not from where the threshold was crossed: the content follows the finger.
    dragStartPointer_ = data.pressPosition;
    // OnDrag adds the whole pointer movement to this position, so both starting points must be
    // taken together.
    dragStartContent_ = content->Transform().anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !HasContent())
        return;
    Vec2 screenDelta = data.position - dragStartPointer_;
    if (!horizontal)
        screenDelta.x = 0;
    if (!vertical)
        screenDelta.y = 0;
    // Rebuilds the position from the start of the drag on each event, so rounding and edge
    // corrections do not accumulate. After overshooting an edge, the content stays there until the
    // pointer has come back the same distance.
    content->Transform().anchoredPosition = dragStartContent_;
    MoveContentOnScreen(screenDelta);
    MoveContentOnScreen(BoundsOffset());
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::Start() {
    if (HasContent())
        previousContent_ = content->Transform().anchoredPosition;
    // Sets the baseline so that the initial position is not reported as a change.
    lastNormalized_ = NormalizedPosition();
}

void ScrollRect::OnDisable() {
    // A drag left marked as running would keep Update from gliding after the component is enabled
    // again.
    dragging_ = false;
    velocity = {};
}

void ScrollRect::ApplyInertia(float dt) {
    Vec2& pos = content->Transform().anchoredPosition;
    // The rate is the share of speed kept per second, so the decay does not depend on the frame
    // rate: 0.25 over half a second keeps 0.5.
    const float keep = std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    auto glide = [&](float& v, float& p, bool enabled) {
        if (!enabled || !inertia) {
            v = 0;
            return;
        }
        v *= keep;
        if (std::abs(v) < kStopSpeed)
            v = 0;
        p += v * dt;
    };
    glide(velocity.x, pos.x, horizontal);
    glide(velocity.y, pos.y, vertical);
    // Kept in a variable because the move uses it up, while the checks below still need to know
    // which axis hit an edge.
    const Vec2 offset = BoundsOffset();
    MoveContentOnScreen(offset);
    // Hitting an edge ends the glide on that axis.
    if (offset.x != 0)
        velocity.x = 0;
    if (offset.y != 0)
        velocity.y = 0;
}

void ScrollRect::Update() {
    if (!HasContent())
        return;
    const float dt = Object().GetEngine().Time().deltaTime;
    if (!dragging_) {
        ApplyInertia(dt);
    } else if (dt > 0) {
        // Measures the content rather than the pointer, so pushing against an edge builds up no
        // speed.
        const Vec2 now = content->Transform().anchoredPosition;
        const Vec2 instant = (now - previousContent_) / dt;
        // A frame of 0.02 s blends in 20 percent of the new speed; the cap stops long frames from
        // overshooting it. Holding the finger still lets the speed fade before the release.
        velocity = Vec2::Lerp(velocity, instant, std::min(1.0f, dt * kVelocitySmoothing));
    }
    previousContent_ = content->Transform().anchoredPosition;
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const Vec2 now = NormalizedPosition();
    // The baseline moves only when a change is reported, so slow drift adds up until it passes the
    // threshold.
    if (std::abs(now.x - lastNormalized_.x) < kEpsilon &&
        std::abs(now.y - lastNormalized_.y) < kEpsilon)
        return;
    lastNormalized_ = now;
    onValueChanged.Invoke(now);
}

}  // namespace engine
