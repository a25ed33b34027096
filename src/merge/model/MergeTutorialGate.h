#pragma once

#include <initializer_list>

namespace qb {

// The merge tutorial's current step, as the board and the boxes ask for it before they act on
// a tap. The tutorial sets it while it runs; everyone else only asks. Per run.
//
// Steps: 0 only the box button works, 1 and 2 only boxes open, 3 only merging taps work, 4 the
// closing overlay. No step is -1, so a list holding only -1 blocks for the whole tutorial.
class MergeTutorialGate {
public:
    static constexpr int kNotStarted = -1;

    // False when no tutorial runs (none was begun, or it ended or went away); otherwise true
    // (the action is blocked) when the current step is not among `allowed`.
    static bool TutoriaCheck(std::initializer_list<int> allowed);
    // Whether a tutorial runs now.
    static bool IsRunning();
    // The current step; kNotStarted when none runs.
    static int Step();

    // The tutorial's side: it begins (at step kNotStarted), moves on, and ends.
    static void Begin();
    static void SetStep(int step);
    static void End();
};

}  // namespace qb
