#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RunContext.h"

namespace qb {

// Base of the components of which one instance lives. Instance() answers the cached instance,
// searching the loaded scenes when none is cached. A second instance destroys its own object when
// it awakes; subclasses do their own waking in SingletonAwake, which only the instance runs.
//
// The cache forgets an instance once it is destroyed, so a scene reload finds the new one
// instead of a dangling pointer; it belongs to the run, so the next run (or test) starts empty.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        T*& instance = Cached();
        if (instance && instance->IsDestroyed())
            instance = nullptr;
        if (!instance && engine::Engine::HasCurrent())
            instance = engine::Engine::Current().template FindObjectOfType<T>();
        return instance;
    }

protected:
    SingletonComponent() = default;
    ~SingletonComponent() override {
        if (Cached() == this)
            Cached() = nullptr;
    }

    void Awake() final {
        if (Instance() != this) {
            engine::Engine::Current().Destroy(&Object());
            return;
        }
        SingletonAwake();
    }
    virtual void SingletonAwake() {}

    // True for the one live instance; a duplicate waiting for its destruction answers false, so
    // its other hooks can stay out of the way.
    bool IsInstance() const { return Cached() == this; }

private:
    // The run's instance of T (engine::RunContext): a new run finds its own.
    struct Slot {
        T* instance = nullptr;
    };
    static T*& Cached() { return engine::RunContext::Current().template Get<Slot>().instance; }
};

}  // namespace qb
