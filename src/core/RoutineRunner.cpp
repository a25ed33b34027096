/*
 * Gives a routine a scene object of its own and ties that object's life to the routine's. The
 * static entry points make a host through CreateHost and pass the routine to RoutineStart, which
 * wraps it in RunThenCleanUp, where a guard object destroys the host. WaitRun takes the same path
 * with a routine that waits and then calls an action.
 */
#include "core/RoutineRunner.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace qb {
namespace {

// Destroys the host when the routine is over, however it ends: finished, cancelled or failed
// (a failed routine is dropped by the scheduler without reaching its last line). A host already
// gone is left alone.
class HostCleanup {
public:
    explicit HostCleanup(engine::GameObject* host) : host_(host) {}
    // Can run while no engine is current, hence the check before Current() is used.
    ~HostCleanup() {
        if (engine::GameObject* host = host_.Get(); host && engine::Engine::HasCurrent())
            engine::Engine::Current().Destroy(host);
    }
    HostCleanup(const HostCleanup&) = delete;
    HostCleanup& operator=(const HostCleanup&) = delete;

private:
    engine::ObjectHandle host_;
};

engine::Routine RunThenCleanUp(engine::Routine routine, engine::GameObject* host) {
    // Lives in the coroutine frame, so its destructor runs whenever the frame is destroyed, even
    // if neither wait below completes.
    HostCleanup cleanup(host);
    co_await routine;
    co_await engine::Wait::NextFrame();
}

// The action is taken by value because the frame must own it across the wait; a reference could
// dangle by then.
engine::Routine WaitThenRun(std::function<void()> action, float seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (action)
        action();
}

}  // namespace

RoutineRunner::~RoutineRunner() = default;

RoutineRunner& RoutineRunner::CreateHost(const std::string& name, bool survivesSceneChanges) {
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject* host = engine.CreateObject(name);
    if (survivesSceneChanges)
        engine.DontDestroyOnLoad(host);
    return *host->AddComponent<RoutineRunner>();
}

engine::Routine RoutineRunner::WaitRunIE(std::function<void()> action, float seconds) {
    return WaitThenRun(std::move(action), seconds);
}

engine::RoutineHandle RoutineRunner::WaitRun(std::function<void()> action, float seconds,
                                             const std::string& name) {
    return Run(WaitRunIE(std::move(action), seconds), name);
}

engine::RoutineHandle RoutineRunner::Run(engine::Routine routine, const std::string& name) {
    return CreateHost(name, false).RoutineStart(std::move(routine));
}

engine::RoutineHandle RoutineRunner::RunStatic(engine::Routine routine, const std::string& name) {
    return CreateHost(name, true).RoutineStart(std::move(routine));
}

engine::RoutineHandle RoutineRunner::RoutineStart(engine::Routine routine) {
    // The guard gets this runner's whole object, so anything else attached to it goes too.
    return StartRoutine(RunThenCleanUp(std::move(routine), &Object()));
}

}  // namespace qb
