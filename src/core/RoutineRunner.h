#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

namespace qb {

// Runs a routine on a host object of its own that goes away one frame after the routine ends,
// for code that has no component to run it on. The returned handle cancels the routine (the
// host is then cleaned up too).
class RoutineRunner : public engine::Component {
public:
    static constexpr const char* kDefaultName = "RoutineRunner";

    ~RoutineRunner() override;

    // After `seconds` of engine time, `action` runs (on a fresh host named `name`).
    static engine::RoutineHandle WaitRun(std::function<void()> action, float seconds,
                                         const std::string& name = kDefaultName);
    // That waiting routine, not started.
    static engine::Routine WaitRunIE(std::function<void()> action, float seconds);
    // Runs `routine` to its end on a fresh host named `name` (dies with its scene).
    static engine::RoutineHandle Run(engine::Routine routine,
                                     const std::string& name = kDefaultName);
    // The same on a host that survives scene changes (a music fade across a scene load).
    static engine::RoutineHandle RunStatic(engine::Routine routine,
                                           const std::string& name = kDefaultName);
    // Runs `routine` on this runner, whose host is cleaned up after it as above.
    engine::RoutineHandle RoutineStart(engine::Routine routine);

    static bool IsEditor() { return false; }

private:
    static RoutineRunner& CreateHost(const std::string& name, bool survivesSceneChanges);
};

}  // namespace qb
