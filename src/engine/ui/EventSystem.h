#pragma once

#include <map>
#include <vector>

#include "engine/Layers.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/PointerState.h"
#include "engine/ui/RaycastHit.h"

namespace engine {

class Engine;
class GameObject;

// Turns pointer input into UI events through raycasts. Input is queued and processed in the
// events phase of the next frame.
//
// Delivery: a press goes to the nearest down handler of the topmost hit (the hit or an
// ancestor); the "press object" is that, or else the nearest click handler. The release goes
// to the press object, and a click follows when the release lands over the same click handler
// and no drag took place. Moving farther than the drag threshold from the press position
// begins a drag on the nearest drag handler; the press object then gets its release at once
// and no click. Enter and exit follow the hovered chain (the topmost hit and its ancestors).
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;  // reference pixels

    explicit EventSystem(Engine& engine) : engine_(engine) {}

    void QueuePointer(const PointerInput& input);
    void ProcessQueued();
    // Every raycast target under the point, topmost first, on the layers in the mask.
    std::vector<RaycastHit> RaycastAll(Vec2 point, unsigned layerMask = Layers::Everything);

    void SetDragThreshold(float referencePixels);
    float DragThreshold() const { return dragThreshold_; }

    // The live hovered chain of a pointer, topmost hit first.
    std::vector<GameObject*> Hovered(int pointerId = 0) const;
    // The live object holding the pointer's press (nullptr when not pressed or gone).
    GameObject* PressedObject(int pointerId = 0) const;
    // The live object receiving the pointer's drag events.
    GameObject* DraggedObject(int pointerId = 0) const;
    bool IsDragging(int pointerId = 0) const;
    // What UI roles component types play (shared by raycasts, layout and delivery).
    ComponentKinds& Kinds() { return kinds_; }
    // Forgets every pointer (no events are sent); queued input stays queued.
    void ClearPointers() { pointers_.clear(); }

private:
    void Process(const PointerInput& input);
    void Press(PointerState& s, GameObject* top);
    void Move(PointerState& s);
    void Release(PointerState& s, GameObject* top, bool allowClick);
    void UpdateHover(PointerState& s, GameObject* top);
    const PointerState* Find(int pointerId) const;

    Engine& engine_;
    std::vector<PointerInput> queue_;
    std::map<int, PointerState> pointers_;
    float dragThreshold_ = kDefaultDragThreshold;
    ComponentKinds kinds_;
};

}  // namespace engine
