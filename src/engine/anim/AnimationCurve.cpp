/*
 * Keeps keys sorted by time with no two at the same time, and interpolates between neighbours.
 * Evaluate relies on both rules for its binary search and its division.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

void AnimationCurve::AddKey(float time, float value, Ease ease) {
    if (!std::isfinite(time) || time < 0.0f || !std::isfinite(value)) {
        Log::Error("animation key needs a finite time >= 0 and a finite value; ignored");
        return;
    }
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == time) {
        *at = {time, value, ease};
        return;
    }
    keys_.insert(at, {time, value, ease});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty())
        return 0.0f;
    // Written as a negation so that a NaN time also ends here rather than in the search.
    if (!(time > keys_.front().time))
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    // The checks above put `time` strictly inside the keys, so `next` is neither the first key nor
    // the end, and `next - 1` is valid.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float k = engine::Evaluate(b.ease, (time - a.time) / (b.time - a.time));
    return a.value + (b.value - a.value) * k;
}

}  // namespace engine
