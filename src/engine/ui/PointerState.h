#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// What the event system remembers about one pointer between its inputs.
struct PointerState {
    PointerEventData data;
    bool seen = false;     // an input of this pointer was processed before (delta is valid)
    bool pressed = false;  // between a down and its up
    ObjectHandle press;    // receives up and click
    ObjectHandle drag;     // receives begin-drag, drag and end-drag
    std::vector<ObjectHandle> hovered;  // the hovered chain, topmost hit first, then ancestors
};

}  // namespace engine
