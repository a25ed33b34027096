#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/Trackable.h"

namespace engine {

class GameObject;

// "Is it still alive?" asked safely: a slot and a generation in the lifetime table instead of a
// pointer. Get() answers the object while it lives, and nullptr once it is destroyed (or, for a
// scene object, marked for destruction), whatever became of its memory since. Copyable and
// cheap; the one way the game holds on to an object it does not own across frames or hands a
// callback on behalf of one to a longer-lived service.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(const T* target) {
        static_assert(std::is_base_of_v<Trackable, T>, "a handle points at a Trackable");
        if (!target)
            return;
        const Trackable& tracked = *target;
        slot_ = tracked.slot_;
        generation_ = tracked.generation_;
    }

    T* Get() const {
        Trackable* found = LifetimeTable::Find(slot_, generation_);
        if (!found || found->IsGone())
            return nullptr;
        return static_cast<T*>(found);
    }
    explicit operator bool() const { return Get() != nullptr; }
    // Same target (alive or not).
    bool operator==(const Handle& other) const = default;
    void Reset() { *this = Handle(); }

private:
    std::uint32_t slot_ = 0;  // slot 0 is never used: an empty handle finds nothing
    std::uint32_t generation_ = 0;
};

using ObjectHandle = Handle<GameObject>;

template <class T>
Handle<T> HandleOf(const T* target) {
    return Handle<T>(target);
}

// `action` bound to `target`: the callable runs it with the target while the target lives and
// does nothing once it is gone, so a longer-lived holder can keep it safely.
template <class T, class Action>
auto WhileAlive(const T* target, Action action) {
    return [handle = Handle<T>(target), action = std::move(action)](auto&&... args) {
        if (T* alive = handle.Get())
            action(*alive, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
