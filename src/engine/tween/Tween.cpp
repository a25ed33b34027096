/*
 * Each render turns a playhead position into progress, eases it and writes a mix of start and end
 * through the setter. The getter runs in CaptureStart.
 */
#include "engine/tween/Tween.h"

#include <cmath>

namespace engine {

Tween::Tween(float duration, std::function<void()> capture, std::function<void(float)> apply)
    : duration_(duration), capture_(std::move(capture)), apply_(std::move(apply)) {}

float Tween::CheckedDuration(float duration) {
    if (std::isfinite(duration) && duration >= 0.0f)
        return duration;
    Log::Error("tween duration must be a finite number of seconds >= 0; using 0");
    return 0.0f;
}

void Tween::CaptureStart() {
    try {
        capture_();
    } catch (const std::exception& e) {
        // The start then stays at the end value it was created with, so the tween holds still
        // there.
        Log::Exception(e, "tween getter");
    }
}

void Tween::Apply(float progress) {
    try {
        apply_(Evaluate(ease_, progress));
    } catch (const std::exception& e) {
        Log::Exception(e, "tween setter");
    }
}

// At 0.5 s of 2 s the progress is 0.25 before easing; a zero duration shows the end.
void Tween::Render(double /*from*/, double to) {
    // Only where the playhead lands matters for a single value.
    Apply(duration_ > 0.0f ? static_cast<float>(to / duration_) : 1.0f);
}

void Tween::ResetToStart() {
    Apply(0.0f);
}

}  // namespace engine
