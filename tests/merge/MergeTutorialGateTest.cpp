/*
 * Checks the gate that holds back player actions while a merge tutorial runs. TutoriaCheck is
 * given the steps on which an action is allowed and returns true when the action is blocked. The
 * gate's state is reached through static calls and outlives a test, so the first test, which
 * expects kNotStarted, has to run before those that call Begin.
 */
#include <gtest/gtest.h>

#include "merge/model/MergeTutorialGate.h"

namespace qb {
namespace {

TEST(MergeTutorialGate, BlocksNothingWhileNoTutorialRuns) {
    EXPECT_FALSE(MergeTutorialGate::IsRunning());
    EXPECT_FALSE(MergeTutorialGate::TutoriaCheck({3}));
    EXPECT_FALSE(MergeTutorialGate::TutoriaCheck({-1}));
    EXPECT_EQ(MergeTutorialGate::Step(), MergeTutorialGate::kNotStarted);
}

TEST(MergeTutorialGate, BlocksWhatTheCurrentStepDoesNotAllow) {
    struct Case {
        int step;
        bool boxButton;  // allowed [0]
        bool openBox;    // allowed [1, 2]
        bool merge;      // allowed [3]
    };
    const Case cases[] = {
        {0, true, false, false}, {1, false, true, false},  {2, false, true, false},
        {3, false, false, true}, {4, false, false, false},
    };
    MergeTutorialGate::Begin();
    for (const Case& c : cases) {
        MergeTutorialGate::SetStep(c.step);
        EXPECT_EQ(MergeTutorialGate::Step(), c.step);
        // True from TutoriaCheck means blocked, so the negation reads as allowed: on step 2 the
        // list {1, 2} holds the step, the call returns false and openBox is true.
        EXPECT_EQ(!MergeTutorialGate::TutoriaCheck({0}), c.boxButton) << "step " << c.step;
        EXPECT_EQ(!MergeTutorialGate::TutoriaCheck({1, 2}), c.openBox) << "step " << c.step;
        EXPECT_EQ(!MergeTutorialGate::TutoriaCheck({3}), c.merge) << "step " << c.step;
        // Sources ask with -1, never a step: they stay blocked for the whole tutorial.
        EXPECT_TRUE(MergeTutorialGate::TutoriaCheck({-1})) << "step " << c.step;
    }
}

TEST(MergeTutorialGate, EndingLetsEverythingThroughAndStepsNoLongerStick) {
    MergeTutorialGate::Begin();
    MergeTutorialGate::SetStep(2);
    MergeTutorialGate::End();
    EXPECT_FALSE(MergeTutorialGate::TutoriaCheck({3}));
    EXPECT_FALSE(MergeTutorialGate::TutoriaCheck({-1}));
    // A step set after the end (a late event) does not bring the tutorial back.
    MergeTutorialGate::SetStep(3);
    // End must win over a later SetStep, or step 3 would block {0} here.
    EXPECT_FALSE(MergeTutorialGate::IsRunning());
    EXPECT_FALSE(MergeTutorialGate::TutoriaCheck({0}));
}

}  // namespace
}  // namespace qb
