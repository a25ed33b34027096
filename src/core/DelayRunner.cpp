/*
 * Waits in a routine, then calls the action unless it is empty.
 */
#include "core/DelayRunner.h"

#include <utility>

namespace qb {

// Parameters are taken by value because the routine outlives the call that created it.
engine::Routine DelayRunner::WaitForSeconds(std::function<void()> action, float seconds) {
    co_await engine::Wait::Seconds(seconds);
    if (action)
        action();
}

engine::RoutineHandle DelayRunner::WaitRun(std::function<void()> action, float seconds) {
    return StartRoutine(WaitForSeconds(std::move(action), seconds));
}

}  // namespace qb
