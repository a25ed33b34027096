#pragma once

namespace qb {

// Process-wide ad start-up state: whether the merge ad service has started its initialisation
// (it does so once per run, whatever registers it).
class AdStates {
public:
    static bool IsAlreadyInitStarted() { return isAlreadyInitStarted_; }
    static void SetAlreadyInitStarted(bool started) { isAlreadyInitStarted_ = started; }

private:
    static inline bool isAlreadyInitStarted_ = false;
};

}  // namespace qb
