/*
 * Drives a component through its lifecycle with flags that stop a callback from being repeated.
 * Each flag is set before its callback runs, so a callback that re-enters the same driver finds
 * the work already done.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

RectTransform& Component::Transform() const {
    return object_->Transform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->ActiveInHierarchy();
}

bool Component::IsGone() const {
    return destroyed_ || !object_ || object_->IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // On an inactive object only the flag changes; no callback runs.
    if (!object_->ActiveInHierarchy())
        return;
    if (enabled) {
        // RunEnable refuses a component that has not awoken, so Awake has to come first.
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().Routines().Start(std::move(routine), object_);
}

RoutineHandle Component::Invoke(float seconds, std::function<void()> action) {
    return Engine::Current().Routines().After(seconds, std::move(action), object_);
}

void Component::RunAwake() {
    if (awoken_ || destroyed_)
        return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (enableDelivered_ || destroyed_ || !enabled_ || !awoken_)
        return;
    enableDelivered_ = true;
    OnEnable();
}

void Component::RunDisable() {
    // No test of destroyed_ here: a component marked for destruction still gets the OnDisable that
    // pairs with its OnEnable.
    if (!enableDelivered_)
        return;
    enableDelivered_ = false;
    OnDisable();
}

void Component::RunStartIfNeeded() {
    if (started_)
        return;
    started_ = true;
    Start();
}

}  // namespace engine
