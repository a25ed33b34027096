#pragma once

#include "engine/RoutineScheduler.h"
#include "engine/Trackable.h"

namespace engine {

class GameObject;
class RectTransform;
class RenderContext;

// Base of every behaviour attached to a GameObject.
//
// Lifecycle, in order: Awake (when the object is first active in the hierarchy), OnEnable (each
// time it becomes active and enabled), Start (once, before its first Update), Update (every
// frame while active and enabled), OnDisable, OnDestroy (at the end of the frame in which the
// object or component was destroyed). Application events reach every awoken, live component.
class Component : public Trackable {
public:
    ~Component() override = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *object_; }
    RectTransform& Transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    // Gone for handles as soon as it, or its object, is marked for destruction.
    bool IsGone() const override;

    // Starts a routine owned by this component's object.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle Invoke(float seconds, std::function<void()> action);

    // Drawing hooks: components that draw (images, texts, lines, particles) override OnRender;
    // OnRenderPost runs after the object's children were drawn (masks pop their clip there).
    virtual void OnRender(RenderContext&) {}
    virtual void OnRenderPost(RenderContext&) {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;

    // Lifecycle drivers called by GameObject / Engine; each guards against repeats.
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStartIfNeeded();

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;        // marked for destruction at the end of the frame
};

}  // namespace engine
