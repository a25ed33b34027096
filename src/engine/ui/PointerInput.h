#pragma once

#include "engine/Vec2.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// One raw pointer event (mouse or touch) in reference-canvas pixels.
struct PointerInput {
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;
    int pointerId = 0;
};

}  // namespace engine
