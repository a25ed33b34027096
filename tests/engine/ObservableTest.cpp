/*
 * Tests the observable types: sources that push values (Subject, ReactiveProperty), the operators
 * chained onto them, and the Subscription handles that keep an observer connected. Most tests
 * collect what an observer hears in a vector or a counter and compare it after a few pushes. A
 * property hands its current value to a new observer at once while a subject does not, and many
 * expected lists depend on that difference. Delay also needs an Engine, whose steps move time
 * forward.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/observable/ReactiveProperty.h"
#include "engine/observable/Subject.h"
#include "engine/observable/SubscriptionBag.h"

namespace {

using engine::ReactiveProperty;
using engine::Subject;
using engine::Subscription;
using engine::SubscriptionBag;

TEST(ReactiveProperty, SubscribeGetsTheCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> coins(5);
    std::vector<int> seen;
    Subscription s = coins.Subscribe([&](int v) { seen.push_back(v); });
    // Equal to the current value, so it is not announced, and neither is the second 7. The forced
    // 7 is announced without a change, which gives 5, 7, 7.
    coins.SetValue(5);
    coins.SetValue(7);
    coins.SetValue(7);
    coins.SetValueAndForceNotify(7);
    EXPECT_EQ(seen, (std::vector<int>{5, 7, 7}));
    EXPECT_EQ(coins.Value(), 7);
}

TEST(ReactiveProperty, AChangeMadeByAnObserverReachesEveryoneAndNothingStaleFollows) {
    ReactiveProperty<int> level(0);
    std::vector<std::string> seen;
    // The first observer clamps negative values; the second must never end on the raw one.
    Subscription clamp = level.Subscribe([&](int v) {
        seen.push_back("clamp " + std::to_string(v));
        if (v < 0)
            level.SetValue(0);
    });
    Subscription view =
        level.Subscribe([&](int v) { seen.push_back("view " + std::to_string(v)); });
    seen.clear();
    level.SetValue(3);
    // The clamp observer hears -4 and sets 0 from inside its own callback; that nested pass gives
    // 0 to both observers. The outer pass then stops short of the view observer, which therefore
    // does not see -4.
    level.SetValue(-4);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"clamp 3", "view 3", "clamp -4", "clamp 0", "view 0"}));
    EXPECT_EQ(level.Value(), 0);
}

TEST(Subject, NotifiesInSubscriptionOrderAndNewcomersWaitForTheNextValue) {
    Subject<int> subject;
    std::vector<std::string> seen;
    std::optional<Subscription> late;
    Subscription first = subject.Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        // Subscribes once, from inside the pass for 1; the new observer is left out of that pass
        // and first hears 2.
        if (!late)
            late = subject.Subscribe([&](int w) { seen.push_back("late " + std::to_string(w)); });
    });
    Subscription second =
        subject.Subscribe([&](int v) { seen.push_back("second " + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"first 1", "second 1", "first 2", "second 2", "late 2"}));
}

TEST(Subject, UnsubscribingDuringANotificationIsSafe) {
    Subject<int> subject;
    std::vector<std::string> seen;
    Subscription self;
    Subscription victim;
    Subscription a = subject.Subscribe([&](int) {
        seen.push_back("a");
        victim.Dispose();  // a later observer, before its turn
    });
    self = subject.Subscribe([&](int) {
        seen.push_back("self");
        self.Dispose();  // itself, while it runs
    });
    victim = subject.Subscribe([&](int) { seen.push_back("victim"); });
    Subscription last = subject.Subscribe([&](int) { seen.push_back("last"); });
    subject.OnNext(1);
    subject.OnNext(2);
    // In the first pass a removes victim before its turn, self runs once and goes, and last is
    // still reached. The second pass finds a and last, the two that remain in the count.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "self", "last", "a", "last"}));
    EXPECT_EQ(subject.ObserverCount(), 2u);
}

TEST(Subject, ASubjectDestroyedByItsObserverFinishesThePass) {
    auto subject = std::make_unique<Subject<engine::Unit>>();
    int calls = 0;
    Subscription a = subject->Subscribe([&](engine::Unit) {
        ++calls;
        // Destroys the source while its OnNext is still running. The pass must reach b all the
        // same, so calls ends at 2.
        subject.reset();
    });
    Subscription b = subject->Subscribe([&](engine::Unit) { ++calls; });
    subject->OnNext();
    EXPECT_EQ(calls, 2);
    a.Dispose();  // the source is gone: nothing to do
}

TEST(Subscription, EndsWithItsHandleAndMovesWithIt) {
    Subject<int> subject;
    int calls = 0;
    {
        Subscription s = subject.Subscribe([&](int) { ++calls; });
        subject.OnNext(1);
    }
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);

    Subscription moved;
    {
        Subscription s = subject.Subscribe([&](int) { ++calls; });
        // The moved-from handle no longer holds the connection, so leaving its scope ends nothing
        // and 3 is heard.
        moved = std::move(s);
    }
    subject.OnNext(3);
    EXPECT_EQ(calls, 2);
    moved = Subscription();  // assigning over a live one disposes it
    subject.OnNext(4);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Subscription, OutlivingItsSourceIsHarmless) {
    Subscription s;
    {
        ReactiveProperty<int> p(1);
        s = p.Skip(1).Subscribe([](int) {});
    }
    s.Dispose();
    // A default-made observable has no source; subscribing to it yields an inactive handle rather
    // than a failure.
    Subscription fromDead = engine::Observable<int>().Subscribe([](int) {});
    EXPECT_FALSE(fromDead.IsActive());
}

TEST(SubscriptionBag, ClearEndsEverySubscription) {
    Subject<int> subject;
    ReactiveProperty<int> prop(0);
    int calls = 0;
    SubscriptionBag bag;
    bag += subject.Subscribe([&](int) { ++calls; });
    bag += prop.Subscribe([&](int) { ++calls; });
    // Here the subject's observer is the filter's link, so clearing the bag must release that too;
    // the observer counts of 0 below show it.
    bag.Add(subject.Where([](int v) { return v > 0; }).Subscribe([&](int) { ++calls; }));
    EXPECT_EQ(bag.Size(), 3u);
    // The property called its observer on subscribing, so the counter is reset before the part
    // being tested.
    calls = 0;
    bag.Clear();
    subject.OnNext(1);
    prop.SetValue(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(subject.ObserverCount(), 0u);
    EXPECT_EQ(prop.ObserverCount(), 0u);
}

TEST(Operators, Skip) {
    struct Case {
        std::size_t skip;
        std::vector<int> expected;
    };
    // The value given on subscribing counts as the first one: skipping 1 drops the 0, and skipping
    // 9 of 4 values leaves nothing.
    const Case cases[] = {{0, {0, 1, 2, 3}}, {1, {1, 2, 3}}, {3, {3}}, {9, {}}};
    for (const Case& c : cases) {
        ReactiveProperty<int> p(0);
        std::vector<int> seen;
        Subscription s = p.Skip(c.skip).Subscribe([&](int v) { seen.push_back(v); });
        for (int v = 1; v <= 3; ++v)
            p.SetValue(v);
        EXPECT_EQ(seen, c.expected) << "skip " << c.skip;
    }
}

TEST(Operators, FirstTakesOneValueAndUnsubscribes) {
    Subject<int> subject;
    std::vector<int> seen;
    Subscription s = subject.First().Subscribe([&](int v) { seen.push_back(v); });
    subject.OnNext(4);
    subject.OnNext(5);
    EXPECT_EQ(seen, (std::vector<int>{4}));
    EXPECT_EQ(subject.ObserverCount(), 0u);

    // A property answers on subscribe, so First gives its current value and lets go at once.
    ReactiveProperty<int> p(9);
    std::vector<int> fromProperty;
    // The value arrives while Subscribe is still running, before t is assigned, so First has to
    // let go without the help of that handle.
    Subscription t = p.First().Subscribe([&](int v) { fromProperty.push_back(v); });
    p.SetValue(10);
    EXPECT_EQ(fromProperty, (std::vector<int>{9}));
    EXPECT_EQ(p.ObserverCount(), 0u);

    // Skip(1).First(): the first change.
    std::vector<int> firstChange;
    // Skip swallows the current value 10, so First takes 11 and is gone before 12.
    Subscription u = p.Skip(1).First().Subscribe([&](int v) { firstChange.push_back(v); });
    p.SetValue(11);
    p.SetValue(12);
    EXPECT_EQ(firstChange, (std::vector<int>{11}));
}

TEST(Operators, FirstDisposedBeforeAnyValueNeverFires) {
    Subject<int> subject;
    int calls = 0;
    Subscription s = subject.First().Subscribe([&](int) { ++calls; });
    s.Dispose();
    subject.OnNext(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(subject.ObserverCount(), 0u);
}

TEST(Operators, PairwiseGivesPreviousAndCurrent) {
    ReactiveProperty<int> p(1);
    std::vector<std::pair<int, int>> seen;
    Subscription s =
        p.Pairwise().Subscribe([&](const std::pair<int, int>& pair) { seen.push_back(pair); });
    // The initial 1 has no predecessor and forms no pair; it is kept until 2 arrives and completes
    // {1, 2}.
    p.SetValue(2);
    p.SetValue(5);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 2}, {2, 5}}));
}

TEST(Operators, WhereAndSelectCompose) {
    Subject<int> subject;
    std::vector<std::string> seen;
    Subscription s = subject.Where([](int v) { return v % 2 == 0; })
                         .Select([](int v) { return "#" + std::to_string(v); })
                         .Subscribe([&](const std::string& v) { seen.push_back(v); });
    for (int v = 1; v <= 4; ++v)
        subject.OnNext(v);
    EXPECT_EQ(seen, (std::vector<std::string>{"#2", "#4"}));
}

TEST(Operators, EachSubscriptionHasItsOwnOperatorState) {
    Subject<int> subject;
    // The chain can be subscribed to more than once, and the skip is counted per subscription: a
    // drops 1, while b, joining later, drops 2 and hears just 3.
    auto skipped = subject.Skip(1);
    std::vector<int> a;
    std::vector<int> b;
    Subscription sa = skipped.Subscribe([&](int v) { a.push_back(v); });
    subject.OnNext(1);
    Subscription sb = skipped.Subscribe([&](int v) { b.push_back(v); });
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(a, (std::vector<int>{2, 3}));
    EXPECT_EQ(b, (std::vector<int>{3}));
}

TEST(Operators, DelayReEmitsOnEngineTime) {
    engine::Engine engine;
    Subject<int> subject;
    std::vector<std::pair<int, double>> seen;
    Subscription s =
        subject.Delay(0.5f).Subscribe([&](int v) { seen.emplace_back(v, engine.Time().time); });
    engine.Step(1.0f / 60);
    subject.OnNext(7);
    const double sentAt = engine.Time().time;
    // 29 frames are about 0.483 seconds, short of the 0.5 delay. Two more are allowed because
    // rounding can put the due moment on frame 30 or 31, hence the tolerance of one frame below.
    for (int i = 0; i < 29; ++i)
        engine.Step(1.0f / 60);
    EXPECT_TRUE(seen.empty());
    for (int i = 0; i < 2; ++i)
        engine.Step(1.0f / 60);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, 7);
    EXPECT_NEAR(seen[0].second - sentAt, 0.5, 1.0 / 60 + 1e-6);
}

TEST(Operators, DelayedValuesInFlightDieWithTheSubscription) {
    engine::Engine engine;
    ReactiveProperty<int> p(0);
    int calls = 0;
    Subscription s = p.Skip(1).Delay(0.25f).Subscribe([&](int) { ++calls; });
    p.SetValue(1);
    // 0.1 of the 0.25 seconds has passed, so the value is still waiting when the handle is
    // disposed. The ten further steps go well past its due time.
    engine.Step(0.1f);
    s.Dispose();
    for (int i = 0; i < 10; ++i)
        engine.Step(0.1f);
    EXPECT_EQ(calls, 0);
    // The cancelled delay must not leave a routine running in the engine either.
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST(Operators, AThrowingObserverIsLoggedAndTheOthersStillHear) {
    Subject<int> subject;
    // The error count is not tied to this subject or test, so it is compared with its earlier
    // value rather than with zero.
    const std::size_t errors = engine::Log::ErrorCount();
    int calls = 0;
    // Subscribed first, so it throws before the good observer's turn and would cut that one off if
    // the exception ended the pass.
    Subscription bad = subject.Subscribe([](int) { throw std::runtime_error("observer failed"); });
    Subscription good = subject.Subscribe([&](int) { ++calls; });
    subject.OnNext(1);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(engine::Log::ErrorCount(), errors);
}

}  // namespace
