/*
 * Keeps the running animations in one list and moves the top-level ones forward on each tick. Add
 * and NewSequence append to the list, and Sweep later removes entries that have ended or now
 * belong to a sequence. Sweep does nothing during a tick, so callbacks may kill or add animations
 * while the loop is walking the list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Register(std::shared_ptr<TweenBase> animation) {
    running_.push_back(std::move(animation));
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    // Tween::Create returns null when a getter or setter is missing; the caller then gets an empty
    // handle.
    if (!tween)
        return TweenHandle();
    Register(tween);
    return TweenHandle(std::move(tween));
}

SequenceHandle TweenManager::NewSequence() {
    auto sequence = Sequence::Create();
    Register(sequence);
    return SequenceHandle(std::move(sequence));
}

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter,
                             float end, float duration, const GameObject* target) {
    return Add(Tween::Create(std::move(getter), std::move(setter), end, duration))
        .SetTarget(target);
}

TweenHandle TweenManager::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                             Vec2 end, float duration, const GameObject* target) {
    return Add(Tween::Create(std::move(getter), std::move(setter), end, duration))
        .SetTarget(target);
}

TweenHandle TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter,
                             Color end, float duration, const GameObject* target) {
    return Add(Tween::Create(std::move(getter), std::move(setter), end, duration))
        .SetTarget(target);
}

void TweenManager::Tick(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
        Log::Error("tween tick with a negative or non-finite step; skipped");
        return;
    }
    ticking_ = true;
    // Only what existed before this pass; copies keep each one alive through its callbacks.
    const std::size_t count = running_.size();
    // Goes by index because a callback may add an animation, and growing the vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<TweenBase> a = running_[i];
        // An entry may have ended or been nested since the last sweep, or earlier in this pass.
        if (a->nested_ || !a->Alive())
            continue;
        // Destroyed this frame but not yet freed: stop before writing into it.
        if (a->target_ && a->target_->IsDestroyed()) {
            a->KillSilently();
            continue;
        }
        a->Advance(deltaTime);
    }
    ticking_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    if (ticking_)
        return;
    std::erase_if(running_,
                  [](const std::shared_ptr<TweenBase>& a) { return a->nested_ || !a->Alive(); });
}

void TweenManager::KillTarget(const GameObject* target) {
    // Unbound animations also have a null target_, so a null here would match them all.
    if (!target)
        return;
    for (auto& a : running_) {
        if (a->nested_ || !a->Alive())
            continue;
        // An animation bound to something else may still hold nested ones bound to this object.
        if (a->target_ == target)
            a->KillSilently();
        else
            a->KillNestedTargets(target);
    }
    Sweep();
}

void TweenManager::KillAll() {
    for (auto& a : running_)
        a->KillSilently();
    Sweep();
}

// Counts instead of using the list's size, because ended and nested entries stay until the next
// sweep.
std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        running_.begin(), running_.end(),
        [](const std::shared_ptr<TweenBase>& a) { return !a->nested_ && a->Alive(); }));
}

// Looks at top-level entries only: a tween inside a sequence does not make its target count as
// tweening.
bool TweenManager::IsTweening(const GameObject* target) const {
    return target && std::any_of(running_.begin(), running_.end(),
                                 [target](const std::shared_ptr<TweenBase>& a) {
                                     return !a->nested_ && a->Alive() && a->target_ == target;
                                 });
}

}  // namespace engine
