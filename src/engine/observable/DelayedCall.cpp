/*
 * Hands a delayed action to the engine's routines, or runs it on the spot when no engine exists.
 */
#include "engine/observable/DelayedCall.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

RoutineHandle CallAfterEngineTime(float seconds, std::function<void()> action) {
    // A NaN is not less than zero, so the sign test alone would let it through.
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Error("delay must be a finite number of seconds >= 0; using 0");
        seconds = 0.0f;
    }
    if (!Engine::HasCurrent()) {
        Log::Error("delayed call without an engine; calling at once");
        // Calling an empty std::function would throw.
        if (action)
            action();
        return {};
    }
    return Engine::Current().Routines().After(seconds, std::move(action));
}

}  // namespace engine
