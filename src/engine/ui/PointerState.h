#pragma once

#include <vector>

#include "engine/ui/ObjectWatch.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// What the event system remembers about one pointer between its inputs.
struct PointerState {
    PointerEventData data;
    bool seen = false;     // an input of this pointer was processed before (delta is valid)
    bool pressed = false;  // between a down and its up
    ObjectWatch press;     // receives up and click
    ObjectWatch drag;      // receives begin-drag, drag and end-drag
    std::vector<ObjectWatch> hovered;  // the hovered chain, topmost hit first, then ancestors
};

}  // namespace engine
