#include "ui/TimeTicker.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "ui/IntValueScriptable.h"

namespace qb {

engine::Signal<IntValueScriptable*>& TimeTicker::OnTick() {
    struct Ticks {
        engine::Signal<IntValueScriptable*> signal;
    };
    return engine::RunContext::Current().Get<Ticks>().signal;
}

void TimeTicker::Update() {
    if (!CheckSettings())
        return;
    _time += Object().GetEngine().Time().deltaTime;
    const float span = _tickSpanMS / 1000.0f;
    if (_time < span)
        return;
    _time -= span;
    OnTick().Emit(_iD);
}

bool TimeTicker::CheckSettings() {
    const bool spanOk = _tickSpanMS > 0.0f && std::isfinite(_tickSpanMS);
    if (spanOk && _iD)
        return true;
    // Authored once, so said once: a span of 0 would tick every frame, a tick without an id
    // could not be told apart.
    if (!reported_)
        engine::Log::Error(
            "TimeTicker on '" + Object().Name() + "': " +
            (spanOk ? std::string("no id asset")
                    : "tick span " + std::to_string(_tickSpanMS) + " ms is not above 0") +
            "; it does not tick");
    reported_ = true;
    return false;
}

}  // namespace qb
