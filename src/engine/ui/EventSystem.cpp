/*
 * Turns queued pointer samples into handler calls, with one PointerState per pointer id carried
 * from sample to sample. For each sample Process casts a ray, updates the hovered chain and then
 * runs Press, Move or Release on that state. Handlers may destroy objects, so the press, drag and
 * hover targets are held as ObjectHandles and fetched again after a delivery.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/PointerDispatch.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Raycaster.h"

namespace engine {

using PointerDispatch::Deliver;
using PointerDispatch::FindHandler;

namespace {

// The object that takes a drag: the nearest one handling either drag or its beginning.
GameObject* FindDragTarget(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (PointerDispatch::Handles<IDragHandler>(*o) ||
            PointerDispatch::Handles<IBeginDragHandler>(*o))
            return o;
    return nullptr;
}

// Lists the object and its ancestors, innermost first. A null top gives an empty chain, which
// makes UpdateHover send exits to everything hovered before.
std::vector<GameObject*> ChainOf(GameObject* top) {
    std::vector<GameObject*> chain;
    for (GameObject* o = top; o; o = o->Parent())
        chain.push_back(o);
    return chain;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

void EventSystem::QueuePointer(const PointerInput& input) {
    queue_.push_back(input);
}

void EventSystem::ProcessQueued() {
    if (queue_.empty())
        return;
    // Input queued by handlers while this batch runs waits for the next frame.
    std::vector<PointerInput> batch = std::move(queue_);
    // A moved-from vector has unspecified contents, so it is cleared before handlers can queue
    // into it.
    queue_.clear();
    for (const PointerInput& input : batch)
        Process(input);
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 point, unsigned layerMask) {
    return Raycaster::CastAll(engine_, point, layerMask);
}

void EventSystem::SetDragThreshold(float referencePixels) {
    // NaN is not below 0, so only the finite test stops it; with a NaN threshold the distance
    // comparison in Move would never hold and no drag could begin.
    if (!std::isfinite(referencePixels) || referencePixels < 0) {
        Log::Error("event system: drag threshold must be a finite value >= 0; keeping " +
                   std::to_string(dragThreshold_));
        return;
    }
    dragThreshold_ = referencePixels;
}

void EventSystem::Process(const PointerInput& input) {
    // Returns before the pointer's state is touched, so the next good sample measures its delta
    // from the last good position.
    if (!std::isfinite(input.position.x) || !std::isfinite(input.position.y)) {
        Log::Error("event system: pointer input with a non-finite position ignored");
        return;
    }
    PointerState& s = pointers_[input.pointerId];
    PointerEventData& d = s.data;
    d.pointerId = input.pointerId;
    // The first sample of a pointer has no earlier position and gets a zero delta. After that,
    // going from (10, 10) to (14, 10) gives (4, 0).
    d.delta = s.seen ? input.position - d.position : Vec2{};
    d.position = input.position;
    s.seen = true;

    const std::vector<RaycastHit> hits = RaycastAll(input.position);
    d.pointerCurrentRaycast = hits.empty() ? RaycastHit{} : hits.front();
    GameObject* top = hits.empty() ? nullptr : hits.front().object;

    // The pointer reaches an object before it presses or releases there.
    UpdateHover(s, top);
    switch (input.phase) {
        case PointerPhase::Down:
            if (s.pressed)  // the release of the last press never came
                Release(s, top, /*allowClick=*/false);
            Press(s, top);
            break;
        case PointerPhase::Move:
            if (s.pressed)
                Move(s);
            break;
        case PointerPhase::Up:
            if (s.pressed) {
                // The up sample may carry a new position, so the drag step runs first. With a drag
                // target and a threshold of 10, a release 15 away from the press begins the drag
                // here and so rules out the click.
                Move(s);
                Release(s, top, /*allowClick=*/true);
            }
            break;
    }
}

void EventSystem::Press(PointerState& s, GameObject* top) {
    PointerEventData& d = s.data;
    d.ResetUsed();
    d.delta = {};
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    d.eligibleForClick = true;
    d.dragging = false;
    s.pressed = true;

    GameObject* downTarget = FindHandler<IPointerDownHandler>(top);
    // Without a down handler the nearest click handler becomes the press object, so that Release
    // has something to compare its click target with.
    GameObject* press = downTarget ? downTarget : FindHandler<IPointerClickHandler>(top);
    GameObject* drag = FindDragTarget(top);
    s.press = ObjectHandle(press);
    s.drag = ObjectHandle(drag);
    d.pointerPress = press;
    d.pointerDrag = drag;

    if (downTarget)
        Deliver<IPointerDownHandler>(downTarget, "pointer down",
                                     [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Read back through the handle, because the down handler may have destroyed the drag target.
    if (GameObject* dragNow = s.drag.Get())
        Deliver<IInitializePotentialDragHandler>(
            dragNow, "initialize drag",
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& s) {
    PointerEventData& d = s.data;
    GameObject* drag = s.drag.Get();
    d.pointerDrag = drag;
    d.pointerPress = s.press.Get();
    // Without a live drag target, movement alone does not rule out a click.
    if (!drag)
        return;
    d.ResetUsed();
    bool began = false;
    // Measured from the press position, so slow movement adds up over many samples. A distance of
    // exactly the threshold does not begin a drag.
    if (!d.dragging && Vec2::Distance(d.position, d.pressPosition) > dragThreshold_) {
        d.dragging = true;
        d.eligibleForClick = false;
        began = true;
        Deliver<IBeginDragHandler>(drag, "begin drag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // The drag takes the pointer over: the pressed widget is released without a click.
        GameObject* press = s.press.Get();
        // When the same object takes both press and drag, it keeps the press and gets its pointer
        // up in Release instead.
        if (press && press != drag) {
            Deliver<IPointerUpHandler>(press, "pointer up",
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            s.press.Reset();
            d.pointerPress = nullptr;
        }
    }
    drag = s.drag.Get();
    // The sample that begins a drag also delivers the first drag event; later samples need a
    // nonzero delta, so an up at the last position sends none.
    if (d.dragging && drag && (began || d.delta != Vec2{}))
        Deliver<IDragHandler>(drag, "drag", [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& s, GameObject* top, bool allowClick) {
    PointerEventData& d = s.data;
    d.ResetUsed();
    if (GameObject* press = s.press.Get())
        Deliver<IPointerUpHandler>(press, "pointer up",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up after the up handlers ran: they may have changed what is under the pointer.
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(top);
    GameObject* press = s.press.Get();
    // The press object must itself be the nearest click handler. If a child handles only the down
    // and its parent the click, press is the child, clickTarget is the parent, and no click is
    // sent.
    if (allowClick && d.eligibleForClick && press && press == clickTarget)
        Deliver<IPointerClickHandler>(press, "pointer click",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging)
        if (GameObject* drag = s.drag.Get())
            Deliver<IEndDragHandler>(drag, "end drag", [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Cleared only after the deliveries, so PressedObject, DraggedObject and IsDragging still
    // answer for this press while the handlers run.
    s.pressed = false;
    s.press.Reset();
    s.drag.Reset();
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystem::UpdateHover(PointerState& s, GameObject* top) {
    const std::vector<GameObject*> chain = ChainOf(top);
    std::vector<GameObject*> before;
    for (const ObjectHandle& w : s.hovered)
        if (GameObject* o = w.Get())
            before.push_back(o);
    // The sizes differ when a hovered object has died since the last sample; the stored chain is
    // then rebuilt even if the live part is unchanged.
    if (before == chain && before.size() == s.hovered.size())
        return;

    PointerEventData& d = s.data;
    d.ResetUsed();
    // Shared ancestors get neither event: going from button A to button B in one panel, A exits, B
    // enters and the panel hears nothing.
    for (GameObject* o : before)
        if (!Contains(chain, o))
            Deliver<IPointerExitHandler>(o, "pointer exit",
                                         [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    for (GameObject* o : chain)
        if (!Contains(before, o) && !o->IsDestroyed())
            Deliver<IPointerEnterHandler>(o, "pointer enter",
                                          [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });

    // Exit and enter handlers may have destroyed parts of the chain; keep only what lives.
    std::vector<ObjectHandle> watches;
    watches.reserve(chain.size());
    for (GameObject* o : chain)
        if (!o->IsDestroyed())
            watches.emplace_back(o);
    // Replaced after the handlers ran, so Hovered called from inside one still returns the
    // previous chain.
    s.hovered = std::move(watches);
}

const PointerState* EventSystem::Find(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<GameObject*> EventSystem::Hovered(int pointerId) const {
    std::vector<GameObject*> out;
    if (const PointerState* s = Find(pointerId))
        for (const ObjectHandle& w : s->hovered)
            if (GameObject* o = w.Get())
                out.push_back(o);
    return out;
}

GameObject* EventSystem::PressedObject(int pointerId) const {
    const PointerState* s = Find(pointerId);
    // Also null once a drag on another object has taken over, since Move resets the press handle
    // at that point.
    return s && s->pressed ? s->press.Get() : nullptr;
}

GameObject* EventSystem::DraggedObject(int pointerId) const {
    const PointerState* s = Find(pointerId);
    return s && s->pressed ? s->drag.Get() : nullptr;
}

bool EventSystem::IsDragging(int pointerId) const {
    const PointerState* s = Find(pointerId);
    return s && s->pressed && s->data.dragging;
}

}  // namespace engine
