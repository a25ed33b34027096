#pragma once

#include "engine/Vec2.h"
#include "engine/ui/RaycastHit.h"

namespace engine {

class GameObject;

// What a pointer handler learns about the pointer. The same record travels with one pointer
// from its press to its release.
struct PointerEventData {
    Vec2 position;       // reference pixels, now
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the previous input of this pointer
    int pointerId = 0;
    GameObject* pointerPress = nullptr;  // the object that received the press (or will click)
    GameObject* pointerDrag = nullptr;   // the object that receives the drag events
    bool dragging = false;
    bool eligibleForClick = false;
    RaycastHit pointerCurrentRaycast;  // topmost hit now
    RaycastHit pointerPressRaycast;    // topmost hit at the press

    // Marks the event as consumed; handlers further along may check it.
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    void ResetUsed() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace engine
