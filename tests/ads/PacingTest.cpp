/*
 * Covers when an interstitial is due and how RewardIntegrator brings an ad request to its one
 * callback. InterstitialTimer picks a waiting time from a level list and compares it with the time
 * since its last start; the integrator asks it before an interstitial, raises an input mask while
 * an ad is up and counts finished shows. Requests end either at once, when nothing can be shown,
 * or later through the SDK's events, so tests step the engine between the call and the check. The
 * integrator tests need the services, the manager and the timer in place first.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "ads/InterstitialTimer.h"
#include "ads/RewardIntegrator.h"
#include "config/RemoteConfigDataStore.h"
#include "core/prefs/InterstitialShowTimes.h"
#include "core/prefs/RewardShowTimes.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"

namespace adstest {
namespace {

// The text holds comma-separated level:seconds pairs. In "0:30,10:60" the wait is 30 s from level
// 0 and 60 s from level 10.
qb::InterstitialTimeDataList List(const char* text) {
    return qb::InterstitialTimeDataList::Parse(text, qb::InterstitialTimeData{});
}

TEST(InterstitialTimerDuration, LastEntryAtOrBelowTheLevelWins) {
    struct Case {
        const char* list;
        int level;
        int duration;
    };
    // Entries are tried in the order written, not sorted by level. At level 7 the list
    // 0:30,10:60,5:10 gives 30, skips the entry for 10, then takes 10 from the entry for 5. An
    // entry whose level equals the player's matches too, and no match gives 0.
    const Case cases[] = {
        {"0:30,10:60,5:10", 12, 10},  // 30, then 60, then 10: the last match wins
        {"0:30,10:60,5:10", 10, 10},
        {"0:30,10:60,5:10", 7, 10},
        {"0:30,10:60,5:10", 3, 30},
        {"0:20", 1, 20},
        {"10:60", 5, 0},  // no entry at or below the level
        {"3:30,10:15", 10, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qb::InterstitialTimer::DurationFor(List(c.list), c.level), c.duration)
            << c.list << " at level " << c.level;
}

class PacingTest : public AdsTest {
protected:
    qb::InterstitialTimer* AddTimer() {
        return engine_.CreateObject("InterstitialTimer")->AddComponent<qb::InterstitialTimer>();
    }
    qb::RewardIntegrator* AddIntegrator() {
        return engine_.CreateObject("RewardIntegrator")->AddComponent<qb::RewardIntegrator>();
    }
    // Services, facade, integrator and timer, with the first loads done.
    qb::RewardIntegrator* ReadyIntegrator(
        const std::string& adOptions = "init_delay=0,latency=0.1,show_seconds=1") {
        StartServices(adOptions);
        AddMaxManager();
        // The timer is added without being returned; tests that need it reach it through
        // InterstitialTimer::Instance().
        AddTimer();
        qb::RewardIntegrator* integrator = AddIntegrator();
        StepSeconds(0.3f);
        return integrator;
    }
    bool MaskShown(qb::RewardIntegrator* integrator) {
        // The mask may not exist yet, and a null mask counts as not shown.
        return integrator->AdMask() && integrator->AdMask()->ActiveInHierarchy();
    }
};

TEST_F(PacingTest, CanShowUsesTheRemoteListForTheLevel) {
    auto* store =
        engine_.CreateObject("RemoteConfigDataStore")->AddComponent<qb::RemoteConfigDataStore>();
    store->InterstitialIntervalList.SetValue(List("0:30,10:60,5:10"));
    qb::InterstitialTimer* timer = AddTimer();
    Step();
    timer->StartTimer();
    // Remembers where the log stands now, so the search below does not walk through lines from
    // earlier tests.
    const std::size_t logFrom =
        engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index;
    // The wait at level 12 is 10 s. This stops at 9.8 s, just short of it, and the next step
    // reaches 10.2 s, just past it.
    StepSeconds(9.8f);
    EXPECT_FALSE(timer->CanShow_(12));
    StepSeconds(0.4f);
    EXPECT_TRUE(timer->CanShow_(12));
    EXPECT_FALSE(timer->CanShow_(3)) << "levels below 5 still wait 30 s";
    bool logged = false;
    for (const auto& line : engine::Log::Recent(logFrom))
        logged |= line.text.find("CanShow_ Level: 12, Duration: 10") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(PacingTest, RewardWithNothingReadyCallsBackAtOnceWithFalse) {
    qb::RewardIntegrator* integrator = ReadyIntegrator("init_delay=0,latency=0.1,fill=0");
    std::vector<bool> results;
    integrator->ShowReward([&](bool success) { results.push_back(success); });
    // Checked before a frame runs, so the callback has to come from inside ShowReward.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(MaskShown(integrator));
    EXPECT_FALSE(integrator->IsNotificationAdState());
    StepSeconds(1.0f);
    EXPECT_EQ(results.size(), 1u) << "called exactly once";
    // A request that showed no ad leaves the count of rewarded shows alone.
    EXPECT_EQ(qb::RewardShowTimes::Value(), 0);
}

TEST_F(PacingTest, SecondRewardRequestWaitsForItsOwnAd) {
    qb::RewardIntegrator* integrator = ReadyIntegrator();
    std::vector<std::string> calls;
    integrator->ShowReward([&](bool ok) { calls.push_back(ok ? "first:true" : "first:false"); });
    StepSeconds(1.3f);  // watched to the end
    ASSERT_EQ(calls, std::vector<std::string>{"first:true"});
    StepSeconds(0.3f);  // reloaded

    // The first request left its "received" state behind; the second must not take it as its
    // own, and a third ad closed before its reward must not finish it either.
    Sdk().SkipNextReward();
    integrator->ShowReward([&](bool ok) { calls.push_back(ok ? "second:true" : "second:false"); });
    ASSERT_TRUE(Sdk().IsShowingFullScreenAd());
    Step(3);
    EXPECT_EQ(calls.size(), 1u) << "nothing before the second ad ends";
    StepSeconds(1.3f);
    EXPECT_EQ(calls.size(), 1u) << "closed without a reward: the wait goes on";
    // The mask goes away with the ad, although the request itself is still waiting; otherwise the
    // player would be locked out of the screen.
    EXPECT_FALSE(MaskShown(integrator));
    // Gives the 0.1 s reload time to arrive, so the third request has an ad to show.
    StepSeconds(0.3f);

    integrator->ShowReward([&](bool ok) { calls.push_back(ok ? "third:true" : "third:false"); });
    Step(3);
    EXPECT_EQ(calls.size(), 1u);
    StepSeconds(1.3f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:true", "third:true"}))
        << "the replaced second request is never called";
    // The first and third ads paid out and count; the skipped second one does not.
    EXPECT_EQ(qb::RewardShowTimes::Value(), 2);
}

TEST_F(PacingTest, MaskBlocksInputUntilTheInterstitialIsOver) {
    qb::RewardIntegrator* integrator = ReadyIntegrator();
    engine::Canvas* screen = engine::UiFactory::CreateCanvas(engine_, "Screen", 0);
    engine::Button* button = engine::UiFactory::CreateButton(&screen->Object(), "btnNext", "Next");
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    auto click = [&] {
        // Layout has to run first, or the button's rectangle may not be up to date. The press and
        // release are only queued here and are handled in the next step.
        engine_.RunLayout();
        const engine::Vec2 at = button->Object().Transform().ScreenRect().Center();
        engine_.Events().QueuePointer({engine::PointerPhase::Down, at});
        engine_.Events().QueuePointer({engine::PointerPhase::Up, at});
    };

    StepSeconds(20.5f);  // past the default 20 s spacing
    int over = 0;
    integrator->ShowInterstitial([&] { ++over; }, 5);
    ASSERT_TRUE(Sdk().IsShowingFullScreenAd());
    Step(2);
    EXPECT_TRUE(MaskShown(integrator));
    // The ad ends; its hidden event arrives in the routines phase, after this frame's input.
    Sdk().EndCurrentAd();
    // Queued ahead of the frame in which the hidden event arrives. Input is handled first in that
    // frame, so the mask is still up when the press lands.
    click();
    Step();
    EXPECT_EQ(clicks, 0) << "the mask swallowed the press";
    Step();
    EXPECT_FALSE(MaskShown(integrator));
    EXPECT_EQ(over, 1);
    click();
    Step();
    // The same press works once the mask is gone, which shows that the mask and not the button's
    // position stopped the earlier one.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(qb::InterstitialShowTimes::Value(), 1);
}

TEST_F(PacingTest, InterstitialNotDueCallsBackAtOnceAndAttemptRestartsTheTimer) {
    qb::RewardIntegrator* integrator = ReadyIntegrator("init_delay=0,latency=0.1,fill=0");
    qb::InterstitialTimer* timer = qb::InterstitialTimer::Instance();
    timer->StartTimer();
    int over = 0;
    integrator->ShowInterstitial([&] { ++over; }, 5);
    EXPECT_EQ(over, 1) << "not due yet";
    EXPECT_FALSE(MaskShown(integrator));

    StepSeconds(20.5f);
    integrator->ShowInterstitial([&] { ++over; }, 5);
    EXPECT_EQ(over, 2) << "due, but nothing loaded: the fallback finishes the wait";
    // The interval restarts on the attempt, not on a successful show, so a failed load does not
    // lead to a new try at every call.
    EXPECT_FALSE(timer->CanShow_(5)) << "the attempt restarted the interval";
    EXPECT_EQ(qb::InterstitialShowTimes::Value(), 0);
}

}  // namespace
}  // namespace adstest
