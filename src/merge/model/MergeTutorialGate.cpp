/*
 * Keeps the tutorial's running flag and step in the current run and tells callers whether an
 * action is blocked. Begin must come before SetStep, and End puts both values back to their
 * defaults.
 */
#include "merge/model/MergeTutorialGate.h"

#include <algorithm>

#include "engine/RunContext.h"

namespace qb {
namespace {

struct Gate {
    bool running = false;
    int step = MergeTutorialGate::kNotStarted;
};

Gate& Run() {
    return engine::RunContext::Current().Get<Gate>();
}

}  // namespace

bool MergeTutorialGate::TutoriaCheck(std::initializer_list<int> allowed) {
    const Gate& gate = Run();
    if (!gate.running)
        return false;
    // At step 1, a list of 1 and 2 lets the action through, while a list of 0 blocks it.
    return std::find(allowed.begin(), allowed.end(), gate.step) == allowed.end();
}

bool MergeTutorialGate::IsRunning() {
    return Run().running;
}

int MergeTutorialGate::Step() {
    const Gate& gate = Run();
    return gate.running ? gate.step : kNotStarted;
}

void MergeTutorialGate::Begin() {
    Run() = Gate{true, kNotStarted};
}

void MergeTutorialGate::SetStep(int step) {
    Gate& gate = Run();
    // A late step change after End is dropped, so it cannot leave a stale step behind.
    if (gate.running)
        gate.step = step;
}

void MergeTutorialGate::End() {
    Run() = Gate{};
}

}  // namespace qb
