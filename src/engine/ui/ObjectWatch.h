#pragma once

#include "engine/RoutineScheduler.h"

namespace engine {

class GameObject;

// A reference to an object that may be destroyed while it is held across frames (the object
// a pointer pressed, the ones it hovers). Get() answers nullptr once the object is destroyed,
// before its memory is reused.
//
// It rides on the engine's rule that routines owned by an object die with it: the watch keeps
// an idle routine owned by the object and reads its handle.
class ObjectWatch {
public:
    ObjectWatch() = default;
    explicit ObjectWatch(GameObject* object);
    ~ObjectWatch();
    ObjectWatch(ObjectWatch&& other) noexcept;
    ObjectWatch& operator=(ObjectWatch&& other) noexcept;
    ObjectWatch(const ObjectWatch&) = delete;
    ObjectWatch& operator=(const ObjectWatch&) = delete;

    // The object while it lives and is not marked for destruction; nullptr otherwise.
    GameObject* Get() const;
    // The address held, live or not; for identity comparisons only, never dereferenced.
    const GameObject* Raw() const { return object_; }
    void Reset();

private:
    GameObject* object_ = nullptr;
    RoutineHandle alive_;
};

}  // namespace engine
