/*
 * Pairs a raw object pointer with the handle of an idle routine owned by that object, and consults
 * the handle before following the pointer.
 */
#include "engine/ui/ObjectWatch.h"

#include <limits>
#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

ObjectWatch::ObjectWatch(GameObject* object) : object_(object) {
    if (!object_ || object_->IsDestroyed()) {
        object_ = nullptr;
        return;
    }
    // The longest finite delay keeps the empty callback from coming due in practice, so the handle
    // ends with the object.
    alive_ = object_->GetEngine().Routines().After(
        std::numeric_limits<float>::max(), [] {}, object_);
}

ObjectWatch::~ObjectWatch() {
    Reset();
}

ObjectWatch::ObjectWatch(ObjectWatch&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)), alive_(std::move(other.alive_)) {
    // Otherwise the source's destructor could cancel the routine this watch now holds.
    other.alive_ = RoutineHandle{};
}

ObjectWatch& ObjectWatch::operator=(ObjectWatch&& other) noexcept {
    if (this != &other) {
        Reset();
        object_ = std::exchange(other.object_, nullptr);
        alive_ = std::move(other.alive_);
        other.alive_ = RoutineHandle{};
    }
    return *this;
}

GameObject* ObjectWatch::Get() const {
    // Must come before any dereference: object_ may dangle once the routine has ended.
    if (!object_ || !alive_.IsRunning())
        return nullptr;
    return object_->IsDestroyed() ? nullptr : object_;
}

void ObjectWatch::Reset() {
    alive_.Cancel();
    alive_ = RoutineHandle{};
    object_ = nullptr;
}

}  // namespace engine
