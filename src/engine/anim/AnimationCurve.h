#pragma once

#include <vector>

#include "engine/anim/Keyframe.h"

namespace engine {

// Keyframes of one channel, kept in time order. Before the first key the curve holds the first
// value, after the last key the last value.
class AnimationCurve {
public:
    // A key at the time of an existing one replaces it. A negative or non-finite time or value
    // is logged and ignored.
    void AddKey(float time, float value, Ease ease = Ease::Linear);
    float Evaluate(float time) const;

    bool Empty() const { return keys_.empty(); }
    float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
