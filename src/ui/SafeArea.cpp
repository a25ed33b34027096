/*
 * Insets a rectangle by turning the device's safe area, in pixels, into offsets in canvas units.
 * Adjust gathers the inputs, ComputeOffsets does the arithmetic and SetOffsets writes the result
 * to the transform. Each fit notes the provider and revision it used, and Update fits again when
 * either differs.
 */
#include "ui/SafeArea.h"

#include "core/Locator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "ui/ISafeAreaBannerRoom.h"

namespace qb {

namespace {

// Sets the rectangle's edges relative to its anchors from offsets given y up (lower-left and
// upper-right corners), keeping the anchors and pivot. Our frame is y down, so the phone's
// bottom edge is our anchorMax.y side and its top edge our anchorMin.y side.
void SetOffsets(engine::RectTransform& t, const SafeArea::Offsets& o) {
    const float left = o.lowerLeft.x;
    const float right = o.upperRight.x;
    const float top = -o.upperRight.y;
    const float bottom = -o.lowerLeft.y;
    // With lowerLeft {40, 60} and upperRight {-20, -30}, left is 40, right -20, top 30 and bottom
    // -60: the size delta is {-60, -90} and, for a centred pivot, the position is {10, -15}.
    t.sizeDelta = {right - left, bottom - top};
    t.anchoredPosition = {left * (1.0f - t.pivot.x) + right * t.pivot.x,
                          top * (1.0f - t.pivot.y) + bottom * t.pivot.y};
}

}  // namespace

void SafeArea::Awake() {
    if (!isBannerAdjust)
        return;
    if (auto room = Locator::Resolve<ISafeAreaBannerRoom>())
        room->AddSafeArea(*this);
}

void SafeArea::Start() {
    if (isAutoAdjust)
        Adjust();
    RememberReading();
}

void SafeArea::Update() {
    const platform::SafeAreaProvider& device = platform::SafeAreaProvider::Installed();
    // The provider itself is compared too, since a newly installed one may carry the same revision
    // number.
    if (!isAutoAdjust || (&device == seenProvider_ && device.Revision() == seenRevision_))
        return;
    Adjust();
}

void SafeArea::RememberReading() {
    const platform::SafeAreaProvider& device = platform::SafeAreaProvider::Installed();
    seenProvider_ = &device;
    seenRevision_ = device.Revision();
}

engine::GameObject& SafeArea::InsetObject() {
    return Object();
}

engine::Vec2 SafeArea::CanvasSize() const {
    const engine::GameObject* top = Object().Parent();
    if (!top)
        return {engine::RectTransform::kReferenceWidth, engine::RectTransform::kReferenceHeight};
    for (const engine::GameObject* o = top; o; o = o->Parent()) {
        if (o->GetComponent<engine::Canvas>())
            return o->Transform().Size();
        top = o;
    }
    return top->Transform().Size();
}

std::optional<SafeArea::Offsets> SafeArea::ComputeOffsets(
    const Pads& pads, const platform::SafeAreaProvider::SafeRect& safe, engine::Vec2 screen,
    engine::Vec2 canvas) {
    // Written as a negated test so that a NaN size is refused as well, along with a zero screen
    // that would divide by zero below.
    if (!(screen.x > 0 && screen.y > 0 && canvas.x > 0 && canvas.y > 0))
        return std::nullopt;
    const float sx = canvas.x / screen.x;
    const float sy = canvas.y / screen.y;
    Offsets o;
    o.lowerLeft = {(pads.left + safe.xMin) * sx, (pads.bottom + safe.yMin) * sy};
    // On a screen 1000 wide with xMax at 940, the difference is -60 and -30 of it counts before
    // scaling.
    o.upperRight = {(pads.right + (safe.xMax - screen.x) * 0.5f) * sx,
                    (pads.top + (safe.yMax - screen.y) * 0.5f) * sy};
    return o;
}

void SafeArea::Adjust() {
    const platform::SafeAreaProvider& device = platform::SafeAreaProvider::Installed();
    const std::optional<Offsets> offsets =
        ComputeOffsets(CurrentPads(), device.Safe(), device.ScreenSize(), CanvasSize());
    // Noted even when no offsets came back, so Update waits for a new reading instead of retrying
    // every frame.
    RememberReading();
    if (!offsets)
        return;
    applied_ = *offsets;
    SetOffsets(Transform(), applied_);
}

}  // namespace qb
