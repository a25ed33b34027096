#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class GameObject;

// A cancellable reference to a running routine. Copies refer to the same routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    void Cancel();
    bool IsRunning() const;

private:
    friend class RoutineScheduler;
    struct State {
        bool cancelled = false;
        bool finished = false;
    };
    explicit RoutineHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

// Runs routines on engine time. Each routine may have an owner object; it dies with it.
class RoutineScheduler {
public:
    // Starts a routine; its first segment runs at once, like a call.
    RoutineHandle Start(Routine routine, GameObject* owner = nullptr);

    // Callback forms.
    RoutineHandle After(float seconds, std::function<void()> action, GameObject* owner = nullptr);
    RoutineHandle NextFrame(std::function<void()> action, GameObject* owner = nullptr);
    // Calls `step` once per frame until it returns true.
    RoutineHandle EveryFrameUntil(std::function<bool()> step, GameObject* owner = nullptr);

    // Advances every routine whose wait is over. Called once per frame by the engine.
    void Tick(double now, unsigned long long frame);
    // Cancels every routine owned by the object (called when it is destroyed).
    void CancelOwnedBy(const GameObject* owner);
    void CancelAll();
    std::size_t RunningCount() const;

    // Engine time as the scheduler last saw it; awaitables read it when they suspend.
    void SetClock(double now, unsigned long long frame);

private:
    struct Entry {
        Routine routine;
        const GameObject* owner;
        std::shared_ptr<RoutineHandle::State> state;
    };
    bool RunSafely(Entry& entry, double now, unsigned long long frame);

    std::vector<Entry> entries_;
    double now_ = 0;
    unsigned long long frame_ = 0;
};

}  // namespace engine
