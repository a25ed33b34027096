/*
 * Plays the stage scene from a fresh or prepared install and checks what the player gets for a
 * stroke: coins, the next level, hints, ads, presents, the stroke's echo and the rating dialog.
 * Tests that need an earlier history write the saved values before Enter, because the scene picks
 * its level from them. After that they draw, click and let game time pass through the fixture,
 * then read the scene or the saved values. Subclasses of the fixture change the remote values of a
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "StageFlowFixture.h"
#include "core/GameStores.h"
#include "core/prefs/ClearedStageLevel.h"
#include "core/prefs/SoundActive.h"
#include "core/prefs/TotalCoin.h"
#include "drawing/CoinFlightPlan.h"
#include "drawing/DiamondAnimator.h"
#include "drawing/HintBtn.h"
#include "drawing/ImageSet.h"
#include "drawing/LineDrawer.h"
#include "drawing/StageManager.h"
#include "drawing/StrokeEcho.h"
#include "drawing/TotalCoinObserver.h"
#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace drawingtest {
namespace {

// The lookup is not checked for null, so this may be used only after Enter, when the stage scene
// and its button exist.
const qb::HintBtn& Hint(engine::Engine& engine) {
    return *engine.FindByName("btnHint")->GetComponent<qb::HintBtn>();
}

TEST_F(StageFlowTest, FreshInstallOpensOnDayOneWithNoCoins) {
    Enter();
    EXPECT_EQ(Text("dayText"), "Day 1");
    EXPECT_EQ(Text("totalCoinText"), "0");
    EXPECT_EQ(ClearedLevel(), 0);
    EXPECT_TRUE(Active("btnHint"));
    EXPECT_FALSE(Active("btnNext"));
    EXPECT_FALSE(Active("btnNextAds"));
}

TEST_F(StageFlowTest, SolvingLevelOneAndPressingNextPaysTenCoinsAndOpensDayTwo) {
    Enter();
    Solve();
    EXPECT_TRUE(Manager().IsSucceeded());
    EXPECT_EQ(ClearedLevel(), 1);
    EXPECT_FALSE(Active("btnNext")) << "the next button waits a second";
    StepSeconds(1.1f);
    EXPECT_TRUE(Active("btnNext"));
    EXPECT_FALSE(Active("btnNextAds")) << "the ten-times bonus starts at cleared level 3";
    SendOk({{"cmd", "click"}, {"name", "btnNext"}});
    // The wait covers the coin flight and the set-up of the next level; the total and the day text
    // are final only after both.
    StepSeconds(2.5f);
    EXPECT_EQ(Text("totalCoinText"), "10");
    EXPECT_EQ(qb::TotalCoin::Value(), 10);
    EXPECT_EQ(Text("dayText"), "Day 2");
    // The level was counted when it was solved. Pressing next must not count it a second time.
    EXPECT_EQ(ClearedLevel(), 1);
    EXPECT_FALSE(Manager().IsSucceeded());
}

TEST_F(StageFlowTest, SecondWrongStrokeShakesTheHintButtonAndTheFirstDoesNot) {
    Enter();
    WrongStroke();
    EXPECT_EQ(Manager().WrongCount(), 1);
    // One miss is forgiven: the button stays still at a count of 1 and starts to shake at 2.
    EXPECT_EQ(Hint(Engine()).State(), qb::HintBtn::NORMAL);
    WrongStroke();
    EXPECT_EQ(Manager().WrongCount(), 2);
    EXPECT_EQ(Hint(Engine()).State(), qb::HintBtn::SHAKE);
    EXPECT_FALSE(Manager().IsSucceeded());
}

qb::StrokeEcho& Echo(engine::Engine& engine) {
    return *engine.FindByName("strokeEcho")->GetComponent<qb::StrokeEcho>();
}

TEST_F(StageFlowTest, AMissShakesOffInTheWarningTintWithATapAndNeverBlocksTheNextStroke) {
    Enter();
    // The switch is set here rather than left at its default, since the test checks both the
    // sounding and the silent miss.
    qb::SoundActive::SetValue(true);
    const int pulsesBefore = SendOk({{"cmd", "haptics"}})["pulses"];
    WrongStroke();
    qb::StrokeEcho& echo = Echo(Engine());
    EXPECT_EQ(echo.CurrentState(), qb::StrokeEcho::State::Missing);
    // WrongStroke passes three points, and the echo must hold just those.
    EXPECT_EQ(echo._line->PointCount(), 3u) << "the refused stroke stays on show";
    StepSeconds(0.1f);
    const engine::Color tint = echo.CurrentColour();
    EXPECT_GT(tint.r, tint.g) << "tinted towards the warning red";
    EXPECT_GT(std::abs(echo.CurrentOffset()), 1.0f) << "shaking";
    EXPECT_GE(SendOk({{"cmd", "haptics"}})["pulses"].get<int>(), pulsesBefore + 1);
    const auto played = SendOk({{"cmd", "sound"}})["played"];
    EXPECT_NE(std::find(played.begin(), played.end(), "miss"), played.end()) << played.dump();

    // With the sound switch off the miss is silent.
    qb::SoundActive::SetValue(false);
    // The running count is compared, not the list of names, because "miss" is already in that list
    // from the first stroke.
    const int playedBefore = SendOk({{"cmd", "sound"}})["played_count"];
    WrongStroke();
    EXPECT_EQ(SendOk({{"cmd", "sound"}})["played_count"].get<int>(), playedBefore);

    // The answer drawn straight away is judged as usual while the miss still fades.
    StrokeThrough(AnswerStroke());
    // No time is stepped between the second miss and this stroke beyond the single frame each
    // stroke takes, so the echo goes straight from Missing to Accepting.
    EXPECT_TRUE(Manager().IsSucceeded());
    EXPECT_EQ(echo.CurrentState(), qb::StrokeEcho::State::Accepting);
}

TEST_F(StageFlowTest, TheAcceptedStrokeStaysInItsInkAndFadesOverThePiece) {
    Enter();
    StrokeThrough(AnswerStroke());
    qb::StrokeEcho& echo = Echo(Engine());
    ASSERT_EQ(echo.CurrentState(), qb::StrokeEcho::State::Accepting);
    EXPECT_GT(echo._line->PointCount(), 10u);
    StepSeconds(0.3f);
    EXPECT_GT(echo.CurrentColour().a, 0.3f) << "still visible over the finished piece";
    EXPECT_FLOAT_EQ(echo.CurrentOffset(), 0.0f);
    // Together with the 0.3 s already passed this goes beyond the end of the fade, so the echo
    // must be idle and its points dropped.
    StepSeconds(qb::StrokeEcho::kAcceptSeconds);
    EXPECT_EQ(echo.CurrentState(), qb::StrokeEcho::State::Idle);
    EXPECT_EQ(echo._line->PointCount(), 0u);
}

TEST_F(StageFlowTest, StrokesAfterSuccessAreIgnored) {
    Enter();
    Solve();
    WrongStroke();
    // The wrong stroke after success leaves the count at 0. The current level already reads 2
    // although next was not pressed, because solving raised the cleared level to 1.
    EXPECT_EQ(Manager().WrongCount(), 0);
    EXPECT_EQ(Manager().CurrentLevel(), 2);
}

TEST_F(StageFlowTest, HintIsFreeOnTheFirstFourLevels) {
    Enter();
    SendOk({{"cmd", "click"}, {"name", "btnHint"}});
    EXPECT_TRUE(Manager().CurrentImageSetModel()->AnswerLine->Object().ActiveInHierarchy());
    EXPECT_FALSE(Active("btnHint"));
    // The name must not be found at all, which is stricter than an inactive placeholder: the free
    // hint does not bring up an ad.
    EXPECT_EQ(Engine().FindByName("adPlaceholder"), nullptr);
}

TEST_F(StageFlowTest, TheHintCarriesTheVideoBadgeFromTheFirstPaidLevel) {
    Enter();
    // The list ends by going from level 12 back to 3, so the badge has to be taken off again and
    // not only put on.
    for (auto [level, paid] :
         {std::pair{1, false}, {4, false}, {5, true}, {12, true}, {3, false}}) {
        Manager().Init(level);
        EXPECT_EQ(Active("hintAdBadge"), paid) << "level " << level;
    }
}

TEST_F(StageFlowTest, HintFromLevelFiveWaitsForARewardedAd) {
    // Four cleared levels make level 5 the current one, the first level whose hint is paid for
    // with an ad.
    qb::ClearedStageLevel::SetValue(4);
    Enter();
    ASSERT_EQ(Manager().CurrentLevel(), 5);
    const engine::GameObject& line = Manager().CurrentImageSetModel()->AnswerLine->Object();
    SendOk({{"cmd", "click"}, {"name", "btnHint"}});
    EXPECT_FALSE(line.ActiveInHierarchy());
    EXPECT_TRUE(Active("adPlaceholder")) << "a rewarded ad is on screen";
    // The fixture's ads show for 0.5 s, so 1.5 s is enough for the ad to end and the hint to
    // follow.
    StepSeconds(1.5f);
    EXPECT_TRUE(line.ActiveInHierarchy()) << "the hint shows once the ad is over";
}

TEST_F(StageFlowTest, CoinsNearTheTopStopThereInsteadOfWrappingNegative) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // Five below the largest int, a reward of ten would overflow by five. The total must stop at
    // the top, on the counter's side as well as in the saved value.
    qb::TotalCoin::SetValue(kTop - 5);
    Enter();
    SolveAndNext();
    EXPECT_EQ(qb::TotalCoin::Value(), kTop);
    EXPECT_EQ(SendOk({{"cmd", "prefs"}, {"key", "TotalCoin"}})["value"], kTop) << "and saved so";
}

TEST_F(StageFlowTest, TenTimesBonusOnTopOf250EndsAt350Through251To341) {
    qb::TotalCoin::SetValue(250);
    qb::ClearedStageLevel::SetValue(3);
    Enter();
    Solve();
    StepSeconds(1.1f);
    ASSERT_TRUE(Active("btnNextAds"));
    // With the bonus button on show, the plain next button moves to its second position to make
    // room.
    EXPECT_EQ(Engine().FindByName("btnNext")->Transform().anchoredPosition,
              Manager().nextLevelAdsButtonPos);
    // Declared before the subscription, because the callback writes into it by reference and
    // locals are destroyed in reverse order.
    std::vector<int> counts;
    // Subscribing delivers the current total first. Skip(1) drops that 250, so the list begins
    // with the first change.
    engine::Subscription watch = qb::TotalCoinObserver::Singleton()->Coin.Skip(1).Subscribe(
        [&counts](const int& c) { counts.push_back(c); });
    SendOk({{"cmd", "click"}, {"name", "btnNextAds"}});
    StepSeconds(4.0f);
    // The first landing shows 251, and each step then adds ten up to 341. The last step adds only
    // the remaining nine and ends at 350, which makes eleven values for 100 coins.
    std::vector<int> expected;
    for (int v = 251; v <= 341; v += 10)
        expected.push_back(v);
    expected.push_back(350);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(Text("totalCoinText"), "350");
    EXPECT_EQ(qb::TotalCoin::Value(), 350);
    EXPECT_EQ(Text("dayText"), "Day 5");
}

class NoTenTimes : public StageFlowTest {
    nlohmann::json Remote() const override {
        // A first-show level of -1 switches the bonus off altogether; it is not a level that every
        // player has passed.
        return {{"HintAnimationDelay", 0}, {"Clear10xAdsFirstShow", -1}};
    }
};

TEST_F(NoTenTimes, TenTimesButtonNeverShows) {
    // Twenty cleared levels are far beyond the usual start at 3, so only the remote value can keep
    // the button away.
    qb::ClearedStageLevel::SetValue(20);
    Enter();
    Solve();
    StepSeconds(1.1f);
    EXPECT_TRUE(Active("btnNext"));
    EXPECT_FALSE(Active("btnNextAds"));
    EXPECT_EQ(Engine().FindByName("btnNext")->Transform().anchoredPosition,
              Manager().nextLevelAdsButtonPosDefault);
}

// Interstitials come between levels once the cleared level reaches InterstitialFirstShow.
class Interstitials : public StageFlowTest {
protected:
    // The start level comes from a member, so a subclass can change it in its constructor without
    // repeating the other values. That works because the remote values are asked for after the
    // fixture is constructed.
    nlohmann::json Remote() const override {
        return {{"HintAnimationDelay", 0},
                {"InterstitialFirstShow", firstShow},
                {"InterstitialInterval", 0},
                {"InterstitialIntervalList", "0:0"}};
    }
    // Whether an ad placeholder showed while the next level was being reached.
    bool AdBetweenLevels() {
        Solve();
        StepSeconds(1.2f);
        SendOk({{"cmd", "click"}, {"name", "btnNext"}});
        bool seen = false;
        // The loop looks every 0.25 s for 6 s. An ad stays for 0.5 s, so a step this short cannot
        // jump over it, and the loop runs on after a find so that the next level is reached either
        // way.
        for (int i = 0; i < 24; ++i) {
            StepSeconds(0.25f);
            seen = seen || Active("adPlaceholder");
        }
        return seen;
    }
    int firstShow = 10;
};

TEST_F(Interstitials, NoneBelowInterstitialFirstShow) {
    // Solving raises the cleared level from 5 to 6, still below the 10 where interstitials start,
    // and the next day is 7.
    qb::ClearedStageLevel::SetValue(5);
    Enter();
    EXPECT_FALSE(AdBetweenLevels());
    EXPECT_EQ(Text("dayText"), "Day 7");
}

class InterstitialsFromTheStart : public Interstitials {
protected:
    // The member belongs to the base class, so it is assigned in the body; an initializer list can
    // only set a class's own members.
    InterstitialsFromTheStart() { firstShow = 1; }
};

TEST_F(InterstitialsFromTheStart, OneBetweenLevelsOnceReached) {
    qb::ClearedStageLevel::SetValue(5);
    Enter();
    StepSeconds(1.0f);  // the pacing clock started with the scene
    // The history is the same as in the test without ads: cleared level 6 now lies above a start
    // of 1, so the remote value alone makes the difference.
    EXPECT_TRUE(AdBetweenLevels());
    EXPECT_EQ(Text("dayText"), "Day 7") << "the next level follows the interstitial";
}

// Hooks of the extras that record what the flow asked for.
struct ExtrasLog {
    std::vector<int> stories;
    std::vector<int> panelsPrepared;
    int panelsShown = 0;
};

// The hooks keep a reference to the log, so the log must exist for as long as the flow may call
// them. Each entry is the cleared level at the moment of the call, which tells the test when a
// hook ran and not just how often.
qb::StageExtras Recording(ExtrasLog& log) {
    qb::StageExtras extras;
    extras.miniStoryView = [&log](std::function<void()> done) {
        log.stories.push_back(qb::ClearedStageLevel::Value());
        // Called at once, as if the story had already been watched. The flow hands over its
        // continuation here and would not reach the next level without it.
        done();
    };
    extras.prepareSkinGetPanel = [&log] {
        log.panelsPrepared.push_back(qb::ClearedStageLevel::Value());
    };
    extras.showSkinGetPanel = [&log] { ++log.panelsShown; };
    extras.isUnlockCompleted = [] { return false; };
    return extras;
}

TEST_F(StageFlowTest, ReplayingAnEarlierLevelPaysAgainWithoutStoryOrSkinPanel) {
    qb::ClearedStageLevel::SetValue(5);
    Enter();
    ExtrasLog log;
    Manager().SetExtras(Recording(log));
    Manager().Init(3);  // what choosing the third entry of the level list does
    EXPECT_EQ(Text("dayText"), "Day 3");
    SolveAndNext();
    EXPECT_EQ(Text("totalCoinText"), "10");
    // A replay must not pull the cleared level down to 3. The reward is paid again, but the day
    // that follows is 4, the one after the replayed level, and not 7.
    EXPECT_EQ(ClearedLevel(), 5);
    EXPECT_TRUE(log.stories.empty());
    EXPECT_TRUE(log.panelsPrepared.empty()) << "level 3 holds a present, but it was won before";
    EXPECT_EQ(Text("dayText"), "Day 4");
}

class FivePerPresent : public StageFlowTest {
    nlohmann::json Remote() const override {
        return {{"HintAnimationDelay", 0},
                {"SkinProgressCount", 5},
                {"InterstitialFirstShow", 100},
                {"Clear10xAdsFirstShow", -1},
                // The merge mode's entry popup would open over level 10.
                {"MergeGameEnable", false}};
    }
};

TEST_F(FivePerPresent, PresentsAtLevelsThreeEightAndThirteen) {
    Enter();
    ExtrasLog log;
    Manager().SetExtras(Recording(log));
    for (int level = 1; level <= 13; ++level) {
        // Checked before each solve, so the loop stops at the first level that did not follow on
        // instead of failing on all the later ones.
        ASSERT_EQ(Manager().CurrentLevel(), level);
        SolveAndNext();
    }
    // The first present is at level 3 and the next ones follow at the configured distance: 3 + 5 =
    // 8 and 8 + 5 = 13. The last level of the loop is therefore itself a present level.
    EXPECT_EQ(log.panelsPrepared, (std::vector<int>{3, 8, 13}));
    EXPECT_EQ(log.panelsShown, 3);
    EXPECT_EQ(log.stories.size(), 13u) << "every first clear passes through the story hook";
    // Thirteen plain rewards of ten. The bonus is switched off for this run, so no level pays
    // more.
    EXPECT_EQ(Text("totalCoinText"), "130");
}

class ShortStageList : public StageFlowTest {
    nlohmann::json Remote() const override {
        return {{"HintAnimationDelay", 0}, {"StageIdList", "5,6,7"}};
    }
};

TEST_F(ShortStageList, LevelsBeyondTheListWrapAround) {
    qb::ClearedStageLevel::SetValue(3);
    Enter();
    EXPECT_EQ(Manager().stageId, 5) << "level 4 wraps to the first entry";
    EXPECT_EQ(Manager().CurrentImageSet()->imgBefore->sprite, "stages/005");
    // The entry is the level less one, modulo the three ids. Level 9 gives 8 % 3 = 2, the third
    // entry, stage 7; level 7 gives 6 % 3 = 0 and starts again at stage 5.
    for (auto [level, stage] : {std::pair{5, 6}, {6, 7}, {7, 5}, {9, 7}}) {
        Manager().Init(level);
        EXPECT_EQ(Manager().stageId, stage) << "level " << level;
    }
}

class UnknownStageIds : public StageFlowTest {
    nlohmann::json Remote() const override {
        return {{"HintAnimationDelay", 0}, {"StageIdList", "500,3"}};
    }
};

TEST_F(UnknownStageIds, AnIdWithoutAStageFallsBackToTheLevelsPlaceInTheAuthoredList) {
    Enter();
    EXPECT_EQ(Manager().stageId, 1) << "500 is not authored; level 1 shows the first stage";
    Manager().Init(2);
    EXPECT_EQ(Manager().stageId, 3);
    // 500 again, at a level past the end of the authored list twice over: its place wraps too.
    const int count = static_cast<int>(Manager().ImageSetModelList().size());
    // This level is always odd, so the two-entry list gives 500 again. With 200 authored stages it
    // is level 403: its place is 402 % 200 = 2, the third stage. The 3 expected here comes from
    // the authored list, not from the second entry of the remote one.
    Manager().Init(2 * count + 3);
    EXPECT_EQ(Manager().stageId, 3);
}

TEST_F(StageFlowTest, TapInsideTheSurfaceGivesTwoSamples) {
    Enter();
    std::vector<qb::DrawResult> results;
    engine::Subscription watch = qb::LineDrawer::Singleton()->OnDrawEnd().Subscribe(
        [&results](const qb::DrawResult& r) { results.push_back(r); });
    SendOk({{"cmd", "pointer"}, {"phase", "down"}, {"x", 300}, {"y", 700}});
    SendOk({{"cmd", "pointer"}, {"phase", "up"}, {"x", 300}, {"y", 700}});
    StepSeconds(1.0f / 60);
    ASSERT_EQ(results.size(), 1u);
    // Down and up each add a sample even though the pointer never moved. Both lie on the same
    // point, so the length is zero, and the tap still counts as one wrong stroke.
    EXPECT_EQ(results[0].TotalCount, 2);
    EXPECT_FLOAT_EQ(results[0].Distance, 0);
    EXPECT_EQ(Manager().WrongCount(), 1);
}

}  // namespace
}  // namespace drawingtest

namespace drawingtest {
namespace {

// Every step of the counter during a coin flight taps the device once: ten coins one by one
// for the plain reward, ten steps of ten and the remainder for the ten-times reward.
TEST_F(StageFlowTest, EachCoinStepOfAFlightGivesOnePulse) {
    // Steps are changes of the counter, not coins: the ten-times reward is a hundred coins but
    // only eleven steps.
    struct Case {
        const char* button;
        int steps;
    };
    qb::ClearedStageLevel::SetValue(3);
    // Rated before: the one-time rating dialog would come up over the second level's stroke.
    qb::GameStores::Prefs().SetInt("ALREADY_RATED", 1);
    Enter();
    // The order matters for the totals. The plain reward on level 4 takes the counter from 0 to 10
    // one by one; the bonus on level 5 then goes 11, 21 and so on to 101, and ends at 110.
    for (const Case c : {Case{"btnNext", 10}, Case{"btnNextAds", 11}}) {
        SCOPED_TRACE(c.button);
        Solve();
        StepSeconds(1.2f);
        ASSERT_TRUE(Active(c.button));
        int steps = 0;
        engine::Subscription watch = qb::TotalCoinObserver::Singleton()->Coin.Skip(1).Subscribe(
            [&steps](const int&) { ++steps; });
        const int before = SendOk({{"cmd", "haptics"}})["pulses"];
        SendOk({{"cmd", "click"}, {"name", c.button}});
        StepSeconds(4.0f);
        // The subscription is ended inside the pass, so the callback is gone before its counter
        // leaves scope and the next pass counts only its own flight.
        watch.Dispose();
        // Taken as a difference, since earlier strokes and clicks may have pulsed the device too.
        const int pulses = SendOk({{"cmd", "haptics"}})["pulses"].get<int>() - before;
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(pulses, c.steps);
    }
}

}  // namespace
}  // namespace drawingtest

namespace drawingtest {
namespace {

// The flight keeps its clock (the first coin lands 0.4 + 0.05 + 0.7 s after the press), pops the
// counter once per landing coin and settles it again; the ten-times flight pops harder and
// bursts with its own, richer sound.
TEST_F(StageFlowTest, EveryLandingPopsTheCounterAndTheTenTimesFlightIsBiggerAndRicher) {
    struct Case {
        const char* button;
        int coins;
        qb::CoinFlightStyle style;
    };
    qb::ClearedStageLevel::SetValue(3);
    qb::GameStores::Prefs().SetInt("ALREADY_RATED", 1);  // no rating dialog over level 5
    Enter();
    qb::SoundActive::SetValue(true);
    // The flight and the counter are looked up once and used in both passes, so they have to
    // survive the change of level between them.
    auto& flight = *Engine().FindByName("dAnim")->GetComponent<qb::DiamondAnimator>();
    engine::GameObject& counter = *Engine().FindByName("coinCounter");
    float plainPeak = 0;
    for (const Case c : {Case{"btnNext", 10, qb::CoinFlightStyle::Plain()},
                         Case{"btnNextAds", 100, qb::CoinFlightStyle::TenTimes()}}) {
        SCOPED_TRACE(c.button);
        Solve();
        StepSeconds(1.2f);
        ASSERT_TRUE(Active(c.button));
        const int coinsBefore = Coins();
        const int popsBefore = flight.PopCount();
        const int playedBefore = SendOk({{"cmd", "sound"}})["played_count"];
        SendOk({{"cmd", "click"}, {"name", c.button}});
        float peak = 0;
        float firstLanding = -1;
        // 240 frames are 4 s, stepped one at a time because a pop rises and settles within a few
        // frames; a longer step would miss the peak and blur the time of the first landing.
        for (int frame = 1; frame <= 240; ++frame) {
            SendOk({{"cmd", "step"}, {"frames", 1}});
            peak = std::max(peak, counter.Transform().localScale.x);
            // The first change of the shown total marks the landing; -1 means not landed yet, so
            // later changes do not overwrite the time.
            if (firstLanding < 0 && Coins() != coinsBefore)
                firstLanding = static_cast<float>(frame) / 60;
        }
        EXPECT_EQ(flight.PopCount() - popsBefore, c.coins) << "one pop per landing coin";
        EXPECT_EQ(Coins(), coinsBefore + c.coins);
        EXPECT_NEAR(peak, c.style.popScale, 0.03f);
        EXPECT_FLOAT_EQ(counter.Transform().localScale.x, 1.0f) << "settled after the flight";
        const auto sound = SendOk({{"cmd", "sound"}});
        const auto& played = sound["played"];
        EXPECT_NE(std::find(played.begin(), played.end(), c.style.burstSound), played.end())
            << played.dump();
        // More than one sound for the plain flight and more than ten for the ten-times one, so the
        // burst alone does not satisfy the check.
        EXPECT_GT(sound["played_count"].get<int>() - playedBefore, c.coins / 10);
        if (c.coins == 10) {
            // The sum is 1.15 s, which is frame 69, and two frames either way are allowed.
            EXPECT_NEAR(firstLanding, 0.4f + 0.05f + 0.7f, 2.0f / 60) << "the old clock";
            plainPeak = peak;
        } else {
            // Compares with the peak kept from the plain pass, so the plain case has to stay first
            // in the list.
            EXPECT_GT(peak, plainPeak + 0.1f);
        }
        // Leaves time for the next level to be set up before the second pass draws on it.
        StepSeconds(2.0f);
    }
}

}  // namespace
}  // namespace drawingtest

namespace drawingtest {
namespace {

// Clearing the rating level brings up the store's rating dialog over the stage; the driver finds
// its parts by their one name each and rates through it; the game's next button works after.
TEST_F(StageFlowTest, TheRatingLevelBringsUpTheStoresDialogWhichTheDriverCanRateThrough) {
    // Solving level 4 raises the cleared level to 4, which is where the dialog comes up.
    // ALREADY_RATED is left unset here, unlike in the flight tests that must keep the dialog away.
    qb::ClearedStageLevel::SetValue(3);
    Enter();
    Solve();
    StepSeconds(2.0f);
    for (const char* name : {"ratingDialog", "ratingStar1", "ratingStar5", "ratingSubmitButton",
                             "ratingNotNowButton"}) {
        const auto found = SendOk({{"cmd", "find"}, {"name", name}})["objects"];
        // Exactly one match is required, as the clicks below address the parts by name alone.
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_TRUE(found[0]["active"].get<bool>()) << name;
    }
    // The index after the newest log line, taken before the clicks, so the search below sees only
    // what rating wrote.
    const auto since = SendOk({{"cmd", "log"}})["lines"].back()["index"].get<int>() + 1;
    SendOk({{"cmd", "click"}, {"name", "ratingStar5"}});
    SendOk({{"cmd", "click"}, {"name", "ratingSubmitButton"}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    // The dialog must be gone from the scene, not merely hidden, or it could still lie over the
    // next button.
    EXPECT_TRUE(SendOk({{"cmd", "find"}, {"name", "ratingDialog"}})["objects"].empty());
    const auto lines = SendOk({{"cmd", "log"}, {"since", since}})["lines"];
    EXPECT_NE(lines.dump().find("the player rated 5 stars"), std::string::npos) << lines.dump();
    EXPECT_EQ(SendOk({{"cmd", "prefs"}, {"key", "ALREADY_RATED"}})["value"], 1);
    const int before = Coins();
    SendOk({{"cmd", "click"}, {"name", "btnNext"}});
    StepSeconds(3.0f);
    // Ten more coins show that the click reached the game's own button once the dialog had closed.
    EXPECT_EQ(Coins(), before + 10);
}

}  // namespace
}  // namespace drawingtest

namespace drawingtest {
namespace {

// The accepted line keeps the ink the player drew with: unchanged while the finished piece comes
// in under it, then only ever fainter until it is gone at 0.8 s.
TEST_F(StageFlowTest, TheAcceptedLineHoldsThePlayersInkThenMeltsSteadilyIntoThePiece) {
    Enter();
    const engine::Color chosen = engine::Color::Hex(0x3D7FD6);
    // Set before the stroke, so that the line is drawn in this ink and the echo has a colour to
    // keep that differs from a default.
    qb::LineDrawer::Instance()->_lineRenderer->color = chosen;  // as a chosen ink sets it
    StrokeThrough(AnswerStroke());
    qb::StrokeEcho& echo = Echo(Engine());
    ASSERT_EQ(echo.CurrentState(), qb::StrokeEcho::State::Accepting);
    // Starts above any possible opacity, so the first frame passes the check that the line never
    // grows stronger.
    float last = 2;
    int fullFrames = 0;
    // The cap of 60 frames is 1 s, a little over the 0.8 s the line lasts. An echo that never ends
    // leaves the loop here and fails the check for Idle below instead of hanging the test.
    for (int frame = 0; frame < 60 && echo.CurrentState() == qb::StrokeEcho::State::Accepting;
         ++frame) {
        const engine::Color shown = echo.CurrentColour();
        EXPECT_FLOAT_EQ(shown.r, chosen.r);
        EXPECT_FLOAT_EQ(shown.b, chosen.b);
        EXPECT_LE(shown.a, last) << "frame " << frame;
        if (shown.a == chosen.a)
            ++fullFrames;
        last = shown.a;
        SendOk({{"cmd", "step"}, {"frames", 1}});
    }
    // 15 frames are 0.25 s, slightly less than the 0.3 s the ink is held, which leaves room for
    // the frames that pass around the stroke itself.
    EXPECT_GE(fullFrames, 15) << "a beat at full ink before the fade";
    EXPECT_EQ(echo.CurrentState(), qb::StrokeEcho::State::Idle);
    struct Point {
        float seconds, opacity;
    };
    // Full until 0.3 s, then a straight fall over the next 0.5 s: at 0.55 s half of it has passed,
    // so 0.5 is left. Past the end, as at 2 s, the value stays at 0 and does not go negative.
    for (const Point p :
         {Point{0, 1}, Point{0.3f, 1}, Point{0.55f, 0.5f}, Point{0.8f, 0}, Point{2, 0}})
        EXPECT_NEAR(qb::StrokeEcho::AcceptedOpacity(p.seconds), p.opacity, 1e-5f) << p.seconds;
}

}  // namespace
}  // namespace drawingtest
