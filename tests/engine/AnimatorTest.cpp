/*
 * Drives an Animator frame by frame and checks how triggers, states and clips move an object's
 * position, scale and alpha. A trigger or a direct Play enters a state, engine steps advance its
 * clip, and a one-shot clip then hands over to the default state if one is set. The tests read the
 * results from the object's transform and from an alpha value that the fixture's setter captures.
 * The last test leaves the engine out and evaluates a bare curve.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimChannel;
using engine::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        obj = engine.CreateObject("badge");
        // A base position away from zero tells an offset added to the object's own place from one
        // that replaces it.
        obj->Transform().anchoredPosition = {40.0f, 80.0f};
        animator = obj->AddComponent<Animator>();
        animator->SetAlphaSetter([this](float a) { alpha = a; });
        animator->AddState("Idle", AnimationClip());
        animator->SetDefaultState("Idle");
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame instead of cutting down: 0.18 s
    // is 10.8 frames and runs as 11.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i)
            engine.Step(kFrame);
    }
    const engine::RectTransform& Rt() const { return obj->Transform(); }

    engine::Engine engine;
    engine::GameObject* obj = nullptr;
    Animator* animator = nullptr;
    // Lies outside the 0 to 1 range, so a value still at -1 proves that no clip has called the
    // setter.
    float alpha = -1.0f;
};

TEST_F(AnimatorTest, TriggerLeadsToItsStateAndIsRecorded) {
    animator->AddState("Pop", AnimationClip::Pop(0.3f));
    animator->AddTrigger("show", "Pop");
    Seconds(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetTrigger("show");
    EXPECT_EQ(animator->CurrentState(), "Pop");
    EXPECT_EQ(animator->LastTriggers(), (std::deque<std::string>{"show"}));
    // The first pose shows at once, not a frame later.
    EXPECT_EQ(Rt().localScale, (Vec2{0.0f, 0.0f}));
    Seconds(0.18f);
    EXPECT_GT(Rt().localScale.x, 1.0f);  // the overshoot
    // 11 frames have run and 12 more follow, about 0.38 s in all, which is past the end of the 0.3
    // s clip.
    Seconds(0.2f);
    EXPECT_EQ(Rt().localScale, (Vec2{1.0f, 1.0f}));
    EXPECT_EQ(animator->CurrentState(), "Idle");  // back to the default after the clip
}

TEST_F(AnimatorTest, PresetsEndOnTheirAuthoredValues) {
    struct Case {
        const char* name;
        AnimationClip clip;
        Vec2 endPosition;
        float endAlpha;
    };
    // End positions are the base plus the clip's last offset: sliding out by 500 from y = 80 ends
    // at 580. An end alpha of -1 means the clip must leave alpha alone.
    const Case cases[] = {
        {"shake", AnimationClip::Shake(25.0f, 0.4f), {40.0f, 80.0f}, -1.0f},
        {"slide",
         AnimationClip::Slide({-600.0f, 30.0f}, {0.0f, 0.0f}, 0.3f),
         {40.0f, 80.0f},
         -1.0f},
        {"slide out",
         AnimationClip::Slide({0.0f, 0.0f}, {0.0f, 500.0f}, 0.3f),
         {40.0f, 580.0f},
         -1.0f},
        {"fade", AnimationClip::Fade(1.0f, 0.0f, 0.25f), {40.0f, 80.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        animator->AddState(c.name, c.clip);
        // A finished clip keeps its end pose, so without this reset the fade would begin at the y
        // = 580 left by the slide before it.
        obj->Transform().anchoredPosition = {40.0f, 80.0f};
        alpha = -1.0f;
        ASSERT_TRUE(animator->Play(c.name));
        Seconds(c.clip.Length() / 2.0f);
        // Halfway through, either the position is off its base or alpha is strictly between its
        // ends. The untouched -1 does not pass as movement.
        const bool moved =
            Rt().anchoredPosition != Vec2{40.0f, 80.0f} || (alpha > 0.0f && alpha < 1.0f);
        EXPECT_TRUE(moved);
        // The extra 0.05 s is three frames, enough to cover halves that were rounded to whole
        // frames.
        Seconds(c.clip.Length() / 2.0f + 0.05f);
        EXPECT_EQ(Rt().anchoredPosition, c.endPosition);
        EXPECT_EQ(alpha, c.endAlpha);
    }
}

TEST_F(AnimatorTest, ClipsAreRelativeToTheObjectsOwnValues) {
    obj->Transform().localScale = {2.0f, 2.0f};
    animator->AddState("Pop", AnimationClip::Pop(0.3f, 1.1f));
    animator->Play("Pop");
    float peak = 0.0f;
    // 30 frames are 0.5 s, longer than the clip. The peak should be 2.0 * 1.1 = 2.2, with a
    // tolerance because frames may fall on either side of the exact top.
    for (int i = 0; i < 30; ++i) {
        engine.Step(kFrame);
        peak = std::max(peak, Rt().localScale.x);
    }
    EXPECT_NEAR(peak, 2.2f, 0.02f);
    EXPECT_EQ(Rt().localScale, (Vec2{2.0f, 2.0f}));
}

TEST_F(AnimatorTest, InterruptingAClipPutsItsChannelsBack) {
    animator->AddState("Shake", AnimationClip::Shake(30.0f, 1.0f));
    animator->AddTrigger("wrong", "Shake");
    animator->AddTrigger("calm", "Idle");
    animator->SetTrigger("wrong");
    Seconds(0.15f);
    EXPECT_NE(Rt().anchoredPosition.x, 40.0f);
    animator->SetTrigger("calm");
    // No frame is stepped after the trigger, so leaving the state must itself restore the
    // position. A clip that runs to its end keeps its pose instead.
    EXPECT_EQ(Rt().anchoredPosition, (Vec2{40.0f, 80.0f}));
    EXPECT_EQ(animator->LastTriggers(), (std::deque<std::string>{"wrong", "calm"}));
}

TEST_F(AnimatorTest, AFinishedClipKeepsItsEndPoseInTheDefaultState) {
    animator->AddState("Leave", AnimationClip::Slide({0, 0}, {0, 500}, 0.2f));
    animator->Play("Leave");
    Seconds(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Rt().anchoredPosition, (Vec2{40.0f, 580.0f}));
}

TEST_F(AnimatorTest, LoopingClipStaysAndFiresFinishedEachCycle) {
    int cycles = 0;
    animator->AddState("Pulse", AnimationClip::Pulse(0.1f, 0.5f).OnFinished([&] { ++cycles; }));
    animator->Play("Pulse");
    // Cycles of 0.5 s end at 0.5, 1.0 and 1.5 s. Stopping at 1.6 s stays well clear of both the
    // third end and the fourth.
    Seconds(1.6f);
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(animator->CurrentState(), "Pulse");
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, FinishedCallbackFiresOnceForAOneShotClip) {
    int finished = 0;
    animator->AddState("Hide",
                       AnimationClip::Fade(1.0f, 0.0f, 0.2f).OnFinished([&] { ++finished; }));
    animator->Play("Hide");
    Seconds(1.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(alpha, 0.0f);
}

TEST_F(AnimatorTest, TriggersFromAStateOnlyWorkThere) {
    animator->AddState("Shown", AnimationClip::Slide({0, 200}, {0, 0}, 0.2f));
    animator->AddState("Hidden", AnimationClip::Slide({0, 0}, {0, 200}, 0.2f));
    // These frames put the animator into Idle before the default is cleared, and the check after
    // the refused trigger expects it there.
    Seconds(0.05f);
    animator->SetDefaultState("");  // stay in the state a clip ended in
    animator->AddTrigger("show", "Shown");
    animator->AddTrigger("hide", "Hidden", "Shown");

    animator->SetTrigger("hide");  // not from Idle
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetTrigger("show");
    // Outlasts the 0.2 s clip, so Shown is where the animator rests and not just where it is
    // passing through.
    Seconds(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Shown");
    animator->SetTrigger("hide");
    EXPECT_EQ(animator->CurrentState(), "Hidden");
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedAndChangeNothing) {
    Seconds(0.05f);
    // The log is shared, so errors are counted from this starting value; the unknown trigger and
    // the unknown state add one each.
    const std::size_t errors = engine::Log::ErrorCount();
    animator->SetTrigger("nope");
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 2);
    // Still recorded: the history is what was asked for.
    EXPECT_EQ(animator->LastTriggers().back(), "nope");
}

TEST_F(AnimatorTest, TriggerHistoryKeepsTheMostRecent) {
    animator->AddTrigger("t", "Idle");
    // Runs five past the limit, then one more under another name: the size must hold while the
    // newest entry sits at the back.
    for (std::size_t i = 0; i < Animator::kTriggerHistory + 5; ++i)
        animator->SetTrigger("t");
    animator->AddTrigger("last", "Idle");
    animator->SetTrigger("last");
    EXPECT_EQ(animator->LastTriggers().size(), Animator::kTriggerHistory);
    EXPECT_EQ(animator->LastTriggers().back(), "last");
}

TEST(AnimationCurve, HoldsOutsideItsKeysAndEasesEachSegment) {
    engine::AnimationCurve curve;
    curve.AddKey(1.0f, 10.0f);
    // Added after a later key, so the curve has to order its keys by time itself.
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(2.0f, 20.0f, engine::Ease::InQuad);
    EXPECT_EQ(curve.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    // The easing given with a key shapes the segment that leads up to it. Halfway from 1 to 2,
    // InQuad gives 0.5 * 0.5 = 0.25, so the value is 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 12.5f);
    EXPECT_EQ(curve.Evaluate(3.0f), 20.0f);
    EXPECT_EQ(curve.Length(), 2.0f);
}

}  // namespace
