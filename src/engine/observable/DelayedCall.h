#pragma once

#include <functional>

#include "engine/RoutineScheduler.h"

namespace engine {

// Calls `action` after `seconds` of engine time through the current engine's routines. Without
// a current engine the call is logged and made at once; a bad delay is logged and becomes 0.
RoutineHandle CallAfterEngineTime(float seconds, std::function<void()> action);

}  // namespace engine
