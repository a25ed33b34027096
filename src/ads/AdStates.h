#pragma once

#include "engine/RunContext.h"

namespace qb {

// The run's ad start-up state: whether the merge ad service has started its initialisation
// (it does so once per run, whatever registers it).
class AdStates {
public:
    static bool IsAlreadyInitStarted() { return Run().alreadyInitStarted; }
    static void SetAlreadyInitStarted(bool started) { Run().alreadyInitStarted = started; }

private:
    struct State {
        bool alreadyInitStarted = false;
    };
    static State& Run() { return engine::RunContext::Current().Get<State>(); }
};

}  // namespace qb
