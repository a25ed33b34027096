#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace qb {

// Base of the components of which one instance lives. Instance() answers the cached instance,
// searching the loaded scenes when none is cached. A second instance destroys its own object when
// it awakes; subclasses do their own waking in SingletonAwake, which only the instance runs.
//
// The cache forgets an instance once it is destroyed, so a scene reload (or the next test) finds
// the new one instead of a dangling pointer.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        if (instance_ && instance_->IsDestroyed())
            instance_ = nullptr;
        if (!instance_ && engine::Engine::HasCurrent())
            instance_ = engine::Engine::Current().template FindObjectOfType<T>();
        return instance_;
    }

protected:
    SingletonComponent() = default;
    ~SingletonComponent() override {
        if (instance_ == this)
            instance_ = nullptr;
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
    bool IsInstance() const { return instance_ == this; }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace qb
