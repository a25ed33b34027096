#pragma once

#include <array>
#include <functional>

#include "engine/Vec2.h"
#include "engine/anim/AnimChannel.h"
#include "engine/anim/AnimationCurve.h"

namespace engine {

// A small keyframed animation over the channels in AnimChannel. Its length is its last key (or
// a longer SetLength). A looping clip wraps around; `OnFinished` fires each time the clip
// reaches its end (every cycle when looping).
class AnimationClip {
public:
    AnimationClip& Key(AnimChannel channel, float time, float value, Ease ease = Ease::Linear);
    AnimationClip& SetLoop(bool loop = true) {
        loop_ = loop;
        return *this;
    }
    // Holds the last values until `seconds` (a clip never gets shorter than its last key).
    AnimationClip& SetLength(float seconds);
    AnimationClip& OnFinished(std::function<void()> fn) {
        onFinished_ = std::move(fn);
        return *this;
    }

    bool Loops() const { return loop_; }
    float Length() const;
    bool Has(AnimChannel channel) const { return !Curve(channel).Empty(); }
    float Sample(AnimChannel channel, float time) const { return Curve(channel).Evaluate(time); }
    const AnimationCurve& Curve(AnimChannel channel) const {
        return curves_[static_cast<std::size_t>(channel)];
    }
    const std::function<void()>& FinishedCallback() const { return onFinished_; }

    // Authored presets.
    // Scale 0 -> overshoot -> 1.
    static AnimationClip Pop(float duration = 0.3f, float overshoot = 1.1f);
    // Horizontal offset swinging left and right with decaying strength, ending at 0.
    static AnimationClip Shake(float strength = 20.0f, float duration = 0.4f, int swings = 6);
    static AnimationClip Fade(float fromAlpha, float toAlpha, float duration);
    // Position offset from -> to (e.g. from off-screen to 0).
    static AnimationClip Slide(Vec2 from, Vec2 to, float duration, Ease ease = Ease::OutQuad);
    // Looping scale 1 -> 1 + amount -> 1.
    static AnimationClip Pulse(float amount = 0.05f, float period = 1.0f);

private:
    std::array<AnimationCurve, kAnimChannelCount> curves_;
    float length_ = 0.0f;
    bool loop_ = false;
    std::function<void()> onFinished_;
};

}  // namespace engine
