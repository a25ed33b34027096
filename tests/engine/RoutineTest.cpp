/*
 * Steps an engine by hand at a fixed 60 frames a second and checks on which step routines and
 * timed callbacks resume. A routine test builds its own Engine, hands work to Routines(), calls
 * Step and then reads locals that the coroutine or callback wrote through references. Those locals
 * therefore have to outlive the running work. Seeded random ranges are checked here as well.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

using engine::Engine;
using engine::Routine;
namespace Wait = engine::Wait;

namespace {
constexpr float kStep = 1.0f / 60.0f;

// The reference parameters are kept as references in the coroutine frame, so the caller's log and
// flag must live until the routine ends or is dropped.
Routine Sequence(std::vector<std::string>& log, bool& flag) {
    log.push_back("begin");
    co_await Wait::NextFrame();
    log.push_back("next-frame");
    co_await Wait::Seconds(0.5f);
    log.push_back("half-second");
    auto flagSet = Wait::Until([&] { return flag; });
    co_await flagSet;
    log.push_back("flag");
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner-begin");
    co_await Wait::Seconds(0.1f);
    log.push_back("inner-end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer-begin");
    co_await Inner(log);
    log.push_back("outer-end");
}

Routine Throws() {
    co_await Wait::NextFrame();
    throw std::runtime_error("boom");
}
}  // namespace

TEST(Routines, WaitsFollowEngineTime) {
    Engine engine;
    std::vector<std::string> log;
    bool flag = false;
    auto handle = engine.Routines().Start(Sequence(log, flag));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"})) << "first segment runs at once";
    engine.Step(kStep);
    EXPECT_EQ(log.back(), "next-frame");
    // The wait began inside the first step, so these 29 steps make 29/60 = 0.483 s and the next
    // one, the 30th, reaches 0.5 s.
    for (int i = 0; i < 29; ++i)
        engine.Step(kStep);
    EXPECT_EQ(log.back(), "next-frame") << "29 frames are less than half a second";
    engine.Step(kStep);
    EXPECT_EQ(log.back(), "half-second");
    engine.Step(kStep);
    EXPECT_TRUE(handle.IsRunning());
    flag = true;
    engine.Step(kStep);
    EXPECT_EQ(log.back(), "flag");
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Engine engine;
    std::vector<std::string> log;
    engine.Routines().Start(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    // 0.1 s is six steps of 1/60 s; the parent resumes in the same step that ends the inner
    // routine.
    for (int i = 0; i < 6; ++i)
        engine.Step(kStep);
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST(Routines, CancelledHandleStopsTheCallback) {
    Engine engine;
    int calls = 0;
    auto h = engine.Routines().After(0.1f, [&] { ++calls; });
    h.Cancel();
    // Twenty steps are 0.33 s, well past the 0.1 s the callback would have waited for.
    for (int i = 0; i < 20; ++i)
        engine.Step(kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routines, AfterFiresOnceOnTheFrameItsTimeIsReached) {
    Engine engine;
    std::vector<double> firedAt;
    engine.Routines().After(1.0f, [&] { firedAt.push_back(engine.Time().time); });
    // Two seconds of steps, so a callback that fired again after another second would show up as a
    // second entry.
    for (int i = 0; i < 120; ++i)
        engine.Step(kStep);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_NEAR(firedAt[0], 1.0, 1e-6);
}

TEST(Routines, RoutinesDieWithTheirOwner) {
    Engine engine;
    int ticks = 0;
    engine::GameObject* owner = engine.CreateObject("owner");
    // Returning false asks for another frame, so only the owner's destruction can end this
    // routine.
    engine.Routines().EveryFrameUntil(
        [&] {
            ++ticks;
            return false;
        },
        owner);
    engine.Step(kStep);
    int before = ticks;
    engine.Destroy(owner);
    engine.Step(kStep);  // the destroy lands at the end of this frame
    engine.Step(kStep);
    EXPECT_EQ(ticks, before + 1);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST(Routines, AThrowingRoutineIsLoggedAndRemoved) {
    Engine engine;
    auto h = engine.Routines().Start(Throws());
    engine.Step(kStep);
    EXPECT_FALSE(h.IsRunning());
    bool logged = false;
    for (const auto& line : engine::Log::Recent())
        if (line.level == "exception" && line.text.find("boom") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
}

TEST(RandomGenerator, RangesAndSeeding) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 200; ++i) {
        int v = a.Range(3, 7);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 7) << "integer range excludes max";
        EXPECT_EQ(v, b.Range(3, 7)) << "same seed, same sequence";
        float f = a.Range(0.25f, 0.5f);
        // Drawn and dropped so that b has used as many values as a; otherwise the next integer
        // comparison would be out of step.
        b.Range(0.25f, 0.5f);
        EXPECT_GE(f, 0.25f);
        EXPECT_LE(f, 0.5f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
}

namespace {
Routine WaitOnShared(std::shared_ptr<int> value, bool& done) {
    // Owning captures in the predicate must be released exactly once.
    auto positive = Wait::Until([value] { return *value > 0; });
    co_await positive;
    auto stillPositive = Wait::Until([value] { return *value > 0; });
    co_await stillPositive;  // already true: no suspension
    done = true;
}
}  // namespace

TEST(Routines, AwaitedTemporariesReleaseWhatTheyOwnOnce) {
    bool done = false;
    auto value = std::make_shared<int>(0);
    {
        // The engine gets its own block so that it is gone, with whatever it still held, before
        // use_count is read; then only the test's own pointer may remain.
        Engine engine;
        engine.Routines().Start(WaitOnShared(value, done));
        engine.Step(kStep);
        *value = 1;
        engine.Step(kStep);
        EXPECT_TRUE(done);
    }
    EXPECT_EQ(value.use_count(), 1) << "no capture leaked or released twice";
}
