#pragma once

#include "engine/Component.h"
#include "engine/Signal.h"

namespace qb {

struct IntValueScriptable;

// A steady tick every `_tickSpanMS` milliseconds of frame time, heard by anyone through the
// shared OnTick with the ticker's id. The remainder of a long frame is carried over, so ticks
// do not drift behind the clock.
class TimeTicker : public engine::Component {
public:
    // The run's tick signal.
    static engine::Signal<IntValueScriptable*>& OnTick();

    IntValueScriptable* _iD = nullptr;
    float _tickSpanMS = 1000.0f;
    float _time = 0.0f;

protected:
    void Update() override;

private:
    bool CheckSettings();

    bool reported_ = false;
};

}  // namespace qb
