#include "platform/HapticsDesktop.h"

#include "engine/Engine.h"

namespace platform {

void HapticsDesktop::LightImpact() {
    HapticsService::LightImpact();
    // Drawing pulses every few frames: one log line each would bury the log, so the pulses are
    // recorded here and read through the driver instead.
    recent_.push_back(engine::Engine::HasCurrent() ? engine::Engine::Current().Time().time : 0.0);
    if (recent_.size() > kKept)
        recent_.pop_front();
}

}  // namespace platform
