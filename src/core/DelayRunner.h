#pragma once

#include <functional>

#include "core/SingletonComponent.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

namespace qb {

// Runs delayed actions on one long-lived component.
class DelayRunner : public SingletonComponent<DelayRunner> {
public:
    // `action` after `seconds` of engine time; the handle cancels it.
    engine::RoutineHandle WaitRun(std::function<void()> action, float seconds);
    // That routine, not started.
    static engine::Routine WaitForSeconds(std::function<void()> action, float seconds);
};

}  // namespace qb
