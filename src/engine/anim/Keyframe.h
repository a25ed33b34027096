#pragma once

#include "engine/tween/Ease.h"

namespace engine {

// A value at a time; `ease` shapes the segment that arrives at this key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    Ease ease = Ease::Linear;
};

}  // namespace engine
