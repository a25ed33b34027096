#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Handle.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

struct Probe : engine::Component {
    int calls = 0;
};

// A service outside the scene that owns a signal.
struct Service : engine::Trackable {
    engine::Signal<int> changed;
};

TEST(Handle, AnObjectReadsAsGoneFromTheMomentItIsDestroyedAndNeverComesBack) {
    engine::Engine engine;
    engine::GameObject* first = engine.CreateObject("first");
    engine::ObjectHandle handle(first);
    auto* probe = first->AddComponent<Probe>();
    engine::Handle<Probe> component(probe);
    EXPECT_EQ(handle.Get(), first);
    EXPECT_EQ(component.Get(), probe);

    engine.Destroy(first);
    EXPECT_EQ(handle.Get(), nullptr) << "marked for destruction: gone for handles already";
    EXPECT_EQ(component.Get(), nullptr) << "its components go with it";
    engine.Step(kStep);
    // New objects may take the freed slot or even the freed memory: the old handles stay empty.
    for (int i = 0; i < 8; ++i)
        engine.CreateObject("later")->AddComponent<Probe>();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_EQ(engine::ObjectHandle().Get(), nullptr);
    EXPECT_EQ(engine::ObjectHandle(nullptr).Get(), nullptr);
}

TEST(Handle, ADestroyedComponentGoesAloneItsObjectStays) {
    engine::Engine engine;
    engine::GameObject* object = engine.CreateObject("holder");
    auto* probe = object->AddComponent<Probe>();
    engine::Handle<Probe> component(probe);
    engine.Destroy(probe);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_EQ(engine::ObjectHandle(object).Get(), object);
}

TEST(Handle, WhileAliveRunsOnlyForALiveTarget) {
    engine::Engine engine;
    auto* probe = engine.CreateObject("target")->AddComponent<Probe>();
    int total = 0;
    auto call = engine::WhileAlive(probe, [&total](Probe& p, int by) {
        p.calls += by;
        total += by;
    });
    call(2);
    EXPECT_EQ(probe->calls, 2);
    engine.Destroy(&probe->Object());
    engine.Step(kStep);
    call(5);
    EXPECT_EQ(total, 2) << "ran on a destroyed target";
}

// A subscription may outlive the signal it came from (a service gone first): disposing it then
// does nothing, and a live signal's subscription really disconnects.
TEST(SignalSubscription, OutlivesItsSignalSafelyAndDisconnectsALiveOne) {
    int heard = 0;
    engine::Subscription subscription;
    {
        Service service;
        subscription = service.changed.Subscribe([&heard](int v) { heard += v; });
        service.changed.Emit(3);
        EXPECT_EQ(heard, 3);
    }
    subscription.Dispose();  // the service and its signal are gone
    Service again;           // may reuse the memory; nothing of the old connection remains
    again.changed.Emit(4);
    EXPECT_EQ(heard, 3);

    Service live;
    engine::Subscription s = live.changed.Subscribe([&heard](int v) { heard += v; });
    s.Dispose();
    live.changed.Emit(10);
    EXPECT_EQ(heard, 3) << "a live signal's subscription is disconnected";
}

}  // namespace
