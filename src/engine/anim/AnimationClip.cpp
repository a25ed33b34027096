/*
 * Builds animation clips: Key hands a key to its channel's curve, and the presets chain such calls
 * on a fresh clip. Bad input is logged, then ignored or replaced by a default, so a chain of calls
 * carries on. The presets place their keys as fractions of a checked duration, and Length reads
 * the end back from the curves.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {
namespace {

// Zero, negative, infinite and NaN durations are replaced, so a preset's keys get distinct,
// increasing times.
float CheckedDuration(float duration, const char* preset) {
    if (std::isfinite(duration) && duration > 0.0f)
        return duration;
    Log::Error(std::string(preset) + " clip needs a duration > 0; using 0.3 s");
    return 0.3f;
}

}  // namespace

AnimationClip& AnimationClip::Key(AnimChannel channel, float time, float value, Ease ease) {
    const auto i = static_cast<std::size_t>(channel);
    // Guards the array index against a value cast to AnimChannel from outside its range.
    if (i >= curves_.size()) {
        Log::Error("animation key on an unknown channel; ignored");
        return *this;
    }
    curves_[i].AddKey(time, value, ease);
    return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::Error("clip length must be a finite number of seconds >= 0; ignored");
        return *this;
    }
    length_ = seconds;
    return *this;
}

// With a last key at 0.5, SetLength(2) gives 2 and SetLength(0.2) still gives 0.5.
float AnimationClip::Length() const {
    float length = length_;
    for (const auto& curve : curves_)
        length = std::max(length, curve.Length());
    return length;
}

AnimationClip AnimationClip::Pop(float duration, float overshoot) {
    duration = CheckedDuration(duration, "pop");
    AnimationClip clip;
    // With the defaults the scale is 0 at 0 s, 1.1 at 0.18 s and 1 at 0.3 s.
    clip.Key(AnimChannel::Scale, 0.0f, 0.0f)
        .Key(AnimChannel::Scale, duration * 0.6f, overshoot, Ease::OutQuad)
        .Key(AnimChannel::Scale, duration, 1.0f, Ease::InOutQuad);
    return clip;
}

AnimationClip AnimationClip::Shake(float strength, float duration, int swings) {
    duration = CheckedDuration(duration, "shake");
    if (swings < 1) {
        Log::Error("shake clip needs at least one swing; using 6");
        swings = 6;
    }
    AnimationClip clip;
    // One step more than the swings leaves room for the closing return to 0.
    const int steps = swings + 1;
    clip.Key(AnimChannel::OffsetX, 0.0f, 0.0f);
    for (int i = 1; i <= swings; ++i) {
        // With strength 20, 0.4 s and 6 swings, the keys are 20 at 0.057 s, -16.7 at 0.114 s and
        // so on to -3.3 at 0.343 s, then 0 at 0.4 s.
        const float decay = 1.0f - static_cast<float>(i - 1) / static_cast<float>(swings);
        const float side = (i % 2 == 1) ? 1.0f : -1.0f;
        clip.Key(AnimChannel::OffsetX, duration * static_cast<float>(i) / steps,
                 strength * decay * side, Ease::InOutSine);
    }
    clip.Key(AnimChannel::OffsetX, duration, 0.0f, Ease::InOutSine);
    return clip;
}

AnimationClip AnimationClip::Fade(float fromAlpha, float toAlpha, float duration) {
    duration = CheckedDuration(duration, "fade");
    AnimationClip clip;
    clip.Key(AnimChannel::Alpha, 0.0f, fromAlpha).Key(AnimChannel::Alpha, duration, toAlpha);
    return clip;
}

AnimationClip AnimationClip::Slide(Vec2 from, Vec2 to, float duration, Ease ease) {
    duration = CheckedDuration(duration, "slide");
    AnimationClip clip;
    clip.Key(AnimChannel::OffsetX, 0.0f, from.x)
        .Key(AnimChannel::OffsetX, duration, to.x, ease)
        .Key(AnimChannel::OffsetY, 0.0f, from.y)
        .Key(AnimChannel::OffsetY, duration, to.y, ease);
    return clip;
}

AnimationClip AnimationClip::Pulse(float amount, float period) {
    period = CheckedDuration(period, "pulse");
    AnimationClip clip;
    // The first and last values are equal, so the loop wraps without a jump.
    clip.Key(AnimChannel::Scale, 0.0f, 1.0f)
        .Key(AnimChannel::Scale, period * 0.5f, 1.0f + amount, Ease::InOutSine)
        .Key(AnimChannel::Scale, period, 1.0f, Ease::InOutSine)
        .SetLoop(true);
    return clip;
}

}  // namespace engine
