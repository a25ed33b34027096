/*
 * Checks easing curves as plain functions, then runs tweens and sequences on an engine stepped at
 * 60 frames a second and reads the values they write. Most tweens get and set a test local through
 * lambdas, so that local has to outlive the tween's last tick. Tests advance time in whole frames,
 * which is why values read in mid-run are compared with a tolerance while end values are compared
 * exactly. Handles are kept to ask how a run ended: completed, killed or still playing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

constexpr float kFrame = 1.0f / 60.0f;

// ---------------------------------------------------------------------------------------------
// Eases

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The cast relies on the Ease values running without gaps from 0 to kEaseCount - 1.
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(engine::EaseName(ease)));
        EXPECT_EQ(engine::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::Evaluate(ease, 1.0f), 1.0f);
    }
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the usual curve formulas, for example OutQuad at 0.5 is 1 - 0.5 * 0.5
    // = 0.75 and InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625. The Back and Elastic rows show that
    // results may leave the range 0 to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

// It is the progress that gets clamped, not the result: OutBack passes 1 on its way, as the table
// above shows. NaN counts as progress 0.
TEST(Ease, OutOfRangeProgressIsClamped) {
    EXPECT_EQ(engine::Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(engine::Evaluate(Ease::OutBack, 1.5f), 1.0f);
    EXPECT_EQ(engine::Evaluate(Ease::OutBack, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreReported) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(ease)), ease);
    }
    EXPECT_EQ(engine::EaseName(Ease::OutBack), "OutBack");
    // Lookup ignores case but needs the whole name; a miss gives nullopt and no default.
    EXPECT_EQ(engine::EaseFromName("outback"), Ease::OutBack);
    EXPECT_EQ(engine::EaseFromName("OutBackk"), std::nullopt);
    EXPECT_EQ(engine::EaseFromName(""), std::nullopt);

    // Counted after the failed lookups above, so the difference of one belongs to EaseFromNameOr
    // alone, which reports the bad name and returns the fallback.
    const std::size_t errors = engine::Log::ErrorCount();
    EXPECT_EQ(engine::EaseFromNameOr("Wobble", Ease::Linear), Ease::Linear);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
}

// ---------------------------------------------------------------------------------------------
// Tweens

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }
    // Steps whole frames until at least `seconds` of engine time passed.
    void Seconds(double seconds) {
        // The small slack absorbs rounding in the summed clock, which could otherwise cost one
        // frame too many. Time that is no whole number of frames is rounded up: 0.02 s takes two
        // frames, 0.033 s.
        const double until = engine.Time().time + seconds - 1e-9;
        while (engine.Time().time < until)
            engine.Step(kFrame);
    }
    // Captures value by reference, so the caller's variable must outlive the tween. The linear
    // ease makes values in mid-run plain proportions: halfway from 0 to 10 is 5.
    engine::TweenHandle Linear(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end,
                          duration)
            .SetEase(Ease::Linear);
    }

    // GoogleTest builds a new fixture for each test, so the clock and the tween list start afresh.
    // Locals of a test body die before this member does, so it must not be stepped after the body
    // ends.
    engine::Engine engine;
};

TEST_F(TweenTest, EveryEaseLandsExactlyOnTheEndValue) {
    // Values whose difference does not round-trip through float arithmetic.
    for (int i = 0; i < engine::kEaseCount; ++i) {
        float value = 0.1f;
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 0.7f, 0.35f)
            .SetEase(static_cast<Ease>(i));
        // Longer than the 0.35 s run, so the tween is over before value goes out of scope at the
        // end of this pass.
        Seconds(0.4);
        EXPECT_EQ(value, 0.7f) << engine::EaseName(static_cast<Ease>(i));
    }
}

TEST_F(TweenTest, ObjectTweensReachTheirEndValues) {
    engine::GameObject* obj = engine.CreateObject("box");
    obj->Transform().anchoredPosition = {10.1f, 3.3f};
    engine::Color color = engine::Color::White();
    engine::Color faded = engine::Color::Hex(0x336699, 0.8f);
    float fill = 0.0f;

    Tweens::DoAnchorPos(obj, {123.4f, -56.7f}, 0.5f).SetEase(Ease::OutBack);
    Tweens::DoScale(obj, 1.3f, 0.4f);
    Tweens::DoRotate(obj, 45.0f, 0.3f).SetEase("InOutSine");
    Tweens::DoColor([&] { return color; }, [&](engine::Color c) { color = c; },
                    engine::Color::Hex(0x102030), 0.5f);
    Tweens::DoFade([&] { return faded; }, [&](engine::Color c) { faded = c; }, 0.25f, 0.2f);
    Tweens::DoFill([&] { return fill; }, [&](float f) { fill = f; }, 0.66f, 0.5f);

    Frames(10);
    EXPECT_NE(obj->Transform().anchoredPosition, (engine::Vec2{123.4f, -56.7f}));
    // With the ten frames before it this makes about 0.67 s, longer than the longest tween here,
    // 0.5 s.
    Seconds(0.5);
    EXPECT_EQ(obj->Transform().anchoredPosition, (engine::Vec2{123.4f, -56.7f}));
    EXPECT_EQ(obj->Transform().localScale, (engine::Vec2{1.3f, 1.3f}));
    EXPECT_EQ(obj->Transform().rotation, 45.0f);
    EXPECT_EQ(color, engine::Color::Hex(0x102030));
    // A fade leaves the other channels alone.
    EXPECT_EQ(faded, engine::Color::Hex(0x336699, 0.25f));
    EXPECT_EQ(fill, 0.66f);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayIsHonouredAndTheStartValueIsReadWhenItEnds) {
    float value = 0.0f;
    auto tween = Linear(value, 100.0f, 1.0f).SetDelay(0.5f);
    Seconds(0.25);
    value = 50.0f;  // someone else moves it while the tween waits
    Seconds(0.2);
    EXPECT_EQ(value, 50.0f);
    EXPECT_TRUE(tween.IsPlaying());

    // 1.0 s in total, less the 0.5 s delay, is half the run: 50 + (100 - 50) * 0.5 = 75. A start
    // value read at creation would give 50 instead.
    Seconds(0.55);  // 0.5 s into the run
    EXPECT_NEAR(value, 75.0f, 1.0f);
    Seconds(0.5);
    EXPECT_EQ(value, 100.0f);
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, CompletionFiresOnCompleteThenOnKillOnce) {
    float value = 0.0f;
    std::vector<std::string> calls;
    auto tween =
        Linear(value, 1.0f, 0.2f).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
            calls.push_back("kill");
        });
    Seconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    // Once a run has ended, Kill and Complete do nothing, so neither callback fires a second time.
    tween.Kill();
    tween.Complete();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
    float value = 0.0f;
    int completes = 0;
    int kills = 0;
    auto tween =
        Linear(value, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Seconds(0.5);
    tween.Kill();
    // Remembered right after the kill, so the second of stepping that follows would reveal a late
    // write.
    const float stopped = value;
    Seconds(1.0);
    EXPECT_EQ(value, stopped);
    EXPECT_GT(stopped, 0.0f);
    EXPECT_LT(stopped, 10.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_FALSE(tween.IsComplete());
    EXPECT_TRUE(tween.IsKilled());
}

TEST_F(TweenTest, CompleteJumpsToTheEndEvenDuringTheDelay) {
    float value = 2.0f;
    int completes = 0;
    auto tween = Linear(value, 10.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completes; });
    // One frame leaves the tween deep inside its 5 s delay; Complete skips the rest of the delay,
    // writes the end value and fires OnComplete once.
    Frames(1);
    tween.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);

    float other = 0.0f;
    auto killed = Linear(other, 3.0f, 1.0f);
    Frames(1);
    killed.Kill(true);  // kill with completion lands on the end too
    EXPECT_EQ(other, 3.0f);
    EXPECT_TRUE(killed.IsComplete());
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensWithoutCallbacks) {
    engine::GameObject* obj = engine.CreateObject("doomed");
    int writesAfterDestroy = 0;
    int callbacks = 0;
    auto move = Tweens::DoAnchorPosX(obj, 100.0f, 1.0f)
                    .OnUpdate([&] {
                        if (obj->IsDestroyed())
                            ++writesAfterDestroy;
                    })
                    .OnComplete([&] { ++callbacks; })
                    .OnKill([&] { ++callbacks; });
    // These lambdas hide which object they belong to, so obj is passed as the last argument to tie
    // the tween's life to it.
    auto custom = Tweens::To([] { return 0.0f; },
                             [&](float) {
                                 if (obj->IsDestroyed())
                                     ++writesAfterDestroy;
                             },
                             1.0f, 1.0f, obj);
    Frames(5);
    engine.Destroy(obj);
    // Two seconds of frames, longer than either tween had left, so a survivor would have written
    // and called back by now.
    Frames(120);
    EXPECT_EQ(writesAfterDestroy, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(move.IsKilled());
    EXPECT_TRUE(custom.IsKilled());
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyingAChildObjectEndsTweensOfTheWholeSubtree) {
    engine::GameObject* parent = engine.CreateObject("parent");
    engine::GameObject* child = parent->CreateChild("child");
    auto tween = Tweens::DoScale(child, 2.0f, 1.0f);
    Frames(2);
    // The tween's target is the child, yet destroying the parent ends it within one frame.
    engine.Destroy(parent);
    Frames(1);
    EXPECT_TRUE(tween.IsKilled());
}

TEST_F(TweenTest, HandlesStaySafeAfterTheRunAndWithoutATween) {
    const std::size_t errors = engine::Log::ErrorCount();
    // A null target is logged as an error and gives an empty handle, on which the chained setters
    // still work without effect.
    auto empty = Tweens::DoScale(nullptr, 2.0f, 1.0f).SetEase(Ease::OutBack).SetDelay(1.0f);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.IsPlaying());
    empty.Kill();
    EXPECT_GT(engine::Log::ErrorCount(), errors);

    float value = 0.0f;
    auto tween = Linear(value, 1.0f, 0.1f);
    Seconds(0.2);
    // Setters on a finished tween change nothing: the new delay neither restarts it nor moves
    // value off its end.
    tween.SetDelay(3.0f).OnComplete([] {}).Complete();
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(value, 1.0f);
}

TEST(TweenHandle, OutlivesTheEngine) {
    engine::TweenHandle tween;
    {
        engine::Engine engine;
        float value = 0.0f;
        // The lambdas refer to value, which is destroyed before the engine because locals go in
        // reverse order. Neither engine teardown nor the later Complete may therefore call them.
        tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f);
        engine.Step(kFrame);
    }
    EXPECT_FALSE(tween.IsPlaying());
    tween.Kill();
    tween.Complete();
}

TEST_F(TweenTest, BadDurationIsReportedAndEndsAtOnce) {
    const std::size_t errors = engine::Log::ErrorCount();
    float value = 0.0f;
    // A negative duration is reported and then treated as no duration at all, so the first frame
    // already lands on the end value.
    auto tween = Linear(value, 4.0f, -1.0f);
    Frames(1);
    EXPECT_EQ(value, 4.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_GT(engine::Log::ErrorCount(), errors);
}

TEST_F(TweenTest, LaterTweensWriteLastInEachFrame) {
    // Two tweens on one value: the one created later wins every frame.
    struct Case {
        float firstEnd;
        float secondEnd;
    };
    // Both orders are tried so that the result can't come from the larger or smaller end value
    // winning.
    for (const Case c : {Case{10.0f, 20.0f}, Case{20.0f, 10.0f}}) {
        float value = 0.0f;
        Linear(value, c.firstEnd, 0.5f);
        Linear(value, c.secondEnd, 0.5f);
        // Fifteen frames are 0.25 s, half of the run, so the second tween stands near half its end
        // value. The tolerance leaves room for a start value already moved by the first tween's
        // opening write.
        Frames(15);
        EXPECT_NEAR(value, c.secondEnd / 2.0f, 0.5f);
        Seconds(0.5);
        EXPECT_EQ(value, c.secondEnd);
    }
}

TEST_F(TweenTest, ATweenCreatedInACallbackStartsOnTheNextTick) {
    float a = 0.0f;
    float b = 0.0f;
    engine::TweenHandle spawned;
    // OnStart fires during the first tick, so the new tween is added while the manager is busy
    // ticking; it must wait for the next tick and show no elapsed time until then.
    Linear(a, 1.0f, 1.0f).OnStart([&] { spawned = Linear(b, 1.0f, 1.0f); });
    Frames(1);
    ASSERT_TRUE(spawned.IsValid());
    EXPECT_EQ(spawned.Elapsed(), 0.0f);
    EXPECT_EQ(b, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(spawned.Elapsed(), kFrame);
}

TEST_F(TweenTest, KillingDuringACallbackIsSafe) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    int bUpdates = 0;
    // Declared before the callbacks because they capture the handles by reference; tb is still
    // empty when ta's callback is set and is filled before the first frame.
    engine::TweenHandle tb;
    engine::TweenHandle ta = Linear(a, 1.0f, 1.0f);
    ta.OnUpdate([&] {
        tb.Kill();  // a later tween, before its turn
        ta.Kill();  // itself, inside its own callback
    });
    tb = Linear(b, 1.0f, 1.0f).OnUpdate([&] { ++bUpdates; });
    // c is written before its OnUpdate runs, so it has moved by the time KillAll ends it.
    Linear(c, 1.0f, 1.0f).OnUpdate([&] { engine.Tweens().KillAll(); });
    Frames(3);
    // Zero updates show that a kill takes effect within the same tick, even for a tween whose turn
    // is still to come.
    EXPECT_EQ(bUpdates, 0);
    EXPECT_EQ(b, 0.0f);
    EXPECT_GT(c, 0.0f);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenCarriesOn) {
    float value = 0.0f;
    const std::size_t errors = engine::Log::ErrorCount();
    auto tween = Linear(value, 1.0f, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
    Seconds(0.2);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween.IsComplete());
    // Not an exact count, since the callback can throw on more than one frame of the run.
    EXPECT_GT(engine::Log::ErrorCount(), errors);
}

TEST_F(TweenTest, YoyoAndRestartLoops) {
    float yoyo = 0.0f;
    float restart = 0.0f;
    int yoyoCompletes = 0;
    // A loop is one pass in one direction, so two Yoyo loops go out and back in 2 s and finish at
    // the start value. Three Restart loops take 3 s and finish at the end value.
    Linear(yoyo, 10.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++yoyoCompletes; });
    Linear(restart, 10.0f, 1.0f).SetLoops(3, LoopType::Restart);

    Seconds(0.5);
    EXPECT_NEAR(yoyo, 5.0f, 0.2f);
    Seconds(1.0);  // 1.5 s: yoyo on the way back, restart in its second pass
    EXPECT_NEAR(yoyo, 5.0f, 0.2f);
    EXPECT_NEAR(restart, 5.0f, 0.2f);
    // At 1.75 s the yoyo has done three quarters of its way back, 10 * (1 - 0.75) = 2.5, and the
    // restart three quarters of its second pass, 7.5.
    Seconds(0.25);
    EXPECT_NEAR(yoyo, 2.5f, 0.2f);
    EXPECT_NEAR(restart, 7.5f, 0.2f);
    Seconds(0.3);  // past 2 s: the yoyo is back at its start
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_EQ(yoyoCompletes, 1);
    Seconds(1.0);
    EXPECT_EQ(restart, 10.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilCompletedOnAForwardPass) {
    float value = 0.0f;
    // A loop count of -1 means no end, so the full duration is infinite.
    auto tween = Linear(value, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    EXPECT_TRUE(std::isinf(tween.FullDuration()));
    // Eleven passes are done and the twelfth, a backward one, is half over, hence 5.
    Seconds(11.5);  // in a backward pass
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(value, 5.0f, 0.2f);
    // An endless tween has no last pass to jump to, so Complete lands on the end of a forward
    // pass, 10, even while the value is moving back.
    tween.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(tween.IsComplete());
}

// ---------------------------------------------------------------------------------------------
// Sequences

TEST_F(TweenTest, SequenceAppendJoinIntervalAndCallbackTiming) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<std::pair<std::string, double>> log;
    // Builds a callback that logs a name with the engine time. The name is captured by copy
    // because the parameter is gone when mark returns.
    auto mark = [&](std::string what) {
        return [&log, this, what] { log.emplace_back(what, engine.Time().time); };
    };
    // Join starts b together with a, the item appended before it. That gives a from 0 to 1 s, b
    // from 0 to 0.5 s, a gap until 1.5 s, the callback there and c until 2.5 s.
    auto seq = Tweens::NewSequence()
                   .Append(Linear(a, 1.0f, 1.0f).OnComplete(mark("a")))
                   .Join(Linear(b, 1.0f, 0.5f).OnComplete(mark("b")))
                   .AppendInterval(0.5f)
                   .AppendCallback(mark("callback"))
                   .Append(Linear(c, 1.0f, 1.0f).OnComplete(mark("c")))
                   .OnComplete(mark("sequence"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    // The children are driven by the sequence only.
    Frames(1);
    EXPECT_EQ(engine.Tweens().ActiveCount(), 1u);

    Seconds(3.0);
    // Listed in firing order, not in the order of building: b ends before a, and the last child
    // completes before the sequence does, though both fall at 2.5 s.
    const std::vector<std::pair<std::string, double>> expected = {
        {"b", 0.5}, {"a", 1.0}, {"callback", 1.5}, {"c", 2.5}, {"sequence", 2.5}};
    ASSERT_EQ(log.size(), expected.size());
    for (std::size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].first, expected[i].first);
        // A callback fires on the first frame that reaches its time, so it may be up to one frame
        // late.
        EXPECT_NEAR(log[i].second, expected[i].second, kFrame + 1e-6) << log[i].first;
    }
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 1.0f);
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, SequencedTweensReadTheirStartWhenReached) {
    float x = 0.0f;
    // Both tweens move x, and the second takes its start from where the first left it: at 1.5 s x
    // is 10 + (20 - 10) * 0.5 = 15. Had it read 0 at creation, x would be 10.
    auto seq = Tweens::NewSequence().Append(Linear(x, 10.0f, 1.0f)).Append(Linear(x, 20.0f, 1.0f));
    Seconds(1.5);
    EXPECT_NEAR(x, 15.0f, 0.3f);
    Seconds(0.5);
    EXPECT_EQ(x, 20.0f);
}

TEST_F(TweenTest, SequenceInsertPlacesAtAnAbsoluteTime) {
    float a = 0.0f;
    float late = 0.0f;
    // Insert takes a time from the start of the sequence, here one second after a has ended. The
    // length grows to the end of the inserted tween, 2.0 + 0.5 = 2.5 s.
    auto seq =
        Tweens::NewSequence().Append(Linear(a, 1.0f, 1.0f)).Insert(2.0f, Linear(late, 1.0f, 0.5f));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Seconds(1.95);
    EXPECT_EQ(late, 0.0f);
    Seconds(0.6);
    EXPECT_EQ(late, 1.0f);
}

TEST_F(TweenTest, SequenceYoyoPlaysBackAndFiresCallbacksBothWays) {
    float x = 0.0f;
    int callbacks = 0;
    int completes = 0;
    // One pass lasts 2 s and the yoyo plays it back, so the callback at 1 s is crossed again at 3
    // s and the sequence ends at 4 s.
    Tweens::NewSequence()
        .Append(Linear(x, 10.0f, 1.0f))
        .AppendCallback([&] { ++callbacks; })
        .Append(Linear(x, 20.0f, 1.0f))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completes; });
    Seconds(2.5);  // 0.5 s back into the second tween
    EXPECT_NEAR(x, 15.0f, 0.3f);
    EXPECT_EQ(callbacks, 1);
    // Now at 3.5 s, the way back has crossed the callback and is halfway through the first tween.
    Seconds(1.0);
    EXPECT_NEAR(x, 5.0f, 0.3f);
    EXPECT_EQ(callbacks, 2);
    Seconds(1.0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, SequenceRestartRewindsEveryChild) {
    float x = 0.0f;
    float y = 0.0f;
    Tweens::NewSequence()
        .Append(Linear(x, 10.0f, 1.0f))
        .Append(Linear(y, 10.0f, 1.0f))
        .SetLoops(2, LoopType::Restart);
    // y reached 10 in the first pass, so its 0 here proves that the restart rewinds children whose
    // turn has not yet come again.
    Seconds(2.5);  // second pass, halfway through x
    EXPECT_NEAR(x, 5.0f, 0.3f);
    EXPECT_EQ(y, 0.0f);
    Seconds(2.0);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(y, 10.0f);
}

TEST_F(TweenTest, ANestedSequencePlaysInItsSlot) {
    float a = 0.0f;
    float b = 0.0f;
    std::vector<std::string> order;
    // The inner callback sits at the very end of its sequence, so in the outer timeline it shares
    // 1.5 s with the outer callback and must still fire first.
    auto inner = Tweens::NewSequence().Append(Linear(b, 1.0f, 0.5f)).AppendCallback([&] {
        order.push_back("inner");
    });
    auto outer = Tweens::NewSequence()
                     .Append(Linear(a, 1.0f, 1.0f))
                     .Append(inner)
                     .AppendCallback([&] { order.push_back("outer"); })
                     .SetLoops(2, LoopType::Restart);
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    // 0.25 s into the inner slot, which starts at 1 s and lasts 0.5 s, so b is halfway.
    Seconds(1.25);
    EXPECT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 0.05f);
    Seconds(0.5);  // second pass: both rewound, the inner one not yet reached
    EXPECT_NEAR(a, 0.25f, 0.05f);
    EXPECT_EQ(b, 0.0f);
    Seconds(1.5);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer", "inner", "outer"}));
    EXPECT_TRUE(outer.IsComplete());
    EXPECT_TRUE(inner.IsComplete());
}

TEST_F(TweenTest, SequenceCompleteAndKill) {
    float a = 0.0f;
    float b = 0.0f;
    int callbacks = 0;
    auto done = Tweens::NewSequence()
                    .Append(Linear(a, 1.0f, 1.0f))
                    .AppendCallback([&] { ++callbacks; })
                    .Append(Linear(b, 1.0f, 1.0f));
    Seconds(0.5);
    // Completing runs the rest of the timeline at once: the callback not yet reached fires, and b,
    // not yet started, lands on its end.
    done.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(callbacks, 1);

    float c = 0.0f;
    int completes = 0;
    // The child's handle is kept to see that killing the sequence also stops the child, where it
    // stands and without its OnComplete.
    auto inner = Linear(c, 1.0f, 1.0f).OnComplete([&] { ++completes; });
    auto killed = Tweens::NewSequence().Append(inner);
    Seconds(0.5);
    killed.Kill();
    const float stopped = c;
    Seconds(1.0);
    EXPECT_EQ(c, stopped);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(inner.IsPlaying());
}

TEST_F(TweenTest, ACallbackThatCompletesItsSequenceRunsOnce) {
    std::vector<int> calls;
    // Needs a name of its own before the chain, because the second callback captures the handle by
    // reference in order to complete the sequence from within.
    engine::SequenceHandle seq = Tweens::NewSequence();
    seq.AppendCallback([&] { calls.push_back(1); })
        .AppendInterval(1.0f)
        .AppendCallback([&] {
            calls.push_back(2);
            seq.Complete();
        })
        .AppendInterval(1.0f)
        .AppendCallback([&] { calls.push_back(3); });
    Seconds(3.0);
    // The nested Complete runs callback 3 but does not run callback 2 again, although that one has
    // not returned yet.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenTest, SequenceRejectsTweensAlreadyPlayingOrPlaced) {
    float a = 0.0f;
    auto started = Linear(a, 1.0f, 1.0f);
    Frames(1);
    const std::size_t errors = engine::Log::ErrorCount();
    // A tween that has already been ticked is refused, so the sequence stays empty.
    auto seq = Tweens::NewSequence().Append(started);
    EXPECT_EQ(seq.Ptr()->ItemCount(), 0u);
    auto fresh = Linear(a, 1.0f, 1.0f);
    seq.Append(fresh);
    Tweens::NewSequence().Append(fresh);  // already placed
    seq.Append(seq);                      // itself
    EXPECT_EQ(seq.Ptr()->ItemCount(), 1u);
    // One error for each refusal: the started tween, the tween that already has a place, and the
    // sequence appended to itself.
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 3);
}

TEST_F(TweenTest, ADestroyedTargetInsideASequenceStopsOnlyItsTween) {
    engine::GameObject* obj = engine.CreateObject("doomed");
    float after = 0.0f;
    int writesAfterDestroy = 0;
    auto seq = Tweens::NewSequence()
                   .Append(Tweens::DoAnchorPosX(obj, 100.0f, 1.0f).OnUpdate([&] {
                       if (obj->IsDestroyed())
                           ++writesAfterDestroy;
                   }))
                   .Append(Linear(after, 1.0f, 0.5f));
    Seconds(0.5);
    engine.Destroy(obj);
    // 2.0 s in total, past the sequence's 1.5 s, so the second tween has had its turn although the
    // first lost its target halfway.
    Seconds(1.5);
    EXPECT_EQ(writesAfterDestroy, 0);
    EXPECT_EQ(after, 1.0f);
    EXPECT_TRUE(seq.IsComplete());
}

}  // namespace
