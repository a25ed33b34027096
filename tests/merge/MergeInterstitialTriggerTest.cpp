// The merge mode's interstitials: the first merge once both the screen time and five merges
// are reached, after the tutorial, from the right merge level, never with the no-ads right;
// the counters start again when the ad is over.
#include <gtest/gtest.h>

#include <memory>

#include "MergeScreenFixture.h"
#include "ads/AdCallBacks.h"
#include "ads/AdInitBase.h"
#include "ads/NoAdState.h"
#include "core/Locator.h"
#include "merge/MergeInterstitialTrigger.h"
#include "merge/model/MergeGameEventKind.h"

namespace qb::testing {
namespace {

// A merge ad service that always has an interstitial and counts the ones it shows.
class CountingAds : public AdInitBase {
public:
    // Goes up by one for each interstitial the service is asked to show, so the tests compare it
    // with the exact number expected so far.
    int shown = 0;
    bool IsInitialized() const override { return true; }
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedReady() const override { return true; }
    void HideBanner() override {}

protected:
    void Initialize_() override {}
    void ShowInterstitial_() override { ++shown; }
    void ShowRewarded_(const std::string&, int) override {}
    void ShowBanner_() override {}
};

class MergeInterstitialTriggerTest : public MergeScreenTest {
protected:
    // The service, both limits and the model are set before the trigger component is added, so the
    // trigger starts with them in place. The tests rely on these values: a limit of 60 seconds,
    // and level 3 for both the limit and the player.
    MergeInterstitialTriggerTest() {
        Locator::Register<AdInitBase>(ads_);
        MergeGameConstant::MergeAdsTimeSpan() = 60.0f;
        MergeGameConstant::MergeInterstitialLevel() = 3;
        Model().TutorialEnd = true;
        Model().Lv = 3;
        trigger_ = engine_.CreateObject("MergeGame")->AddComponent<MergeInterstitialTrigger>();
        Step();
    }
    // Takes 60 steps to a second. Adding 0.5 rounds to the nearest step instead of cutting off:
    // 1.5 seconds gives 90.5, so 90 steps.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // Sends only the merge event, so no objects have to be placed on the board.
    void Merges(int n) {
        for (int i = 0; i < n; ++i)
            Send(MergeGameEventKind::OBJECT_MERGE);
    }
    // The ad ends as the ad service reports it, through the callback hub.
    void CloseAd() {
        // CountingAds only counts a shown ad and never ends it, so the inherited running flag is
        // cleared by hand before the closing is announced.
        ads_->IsInterAdRunning = false;
        AdCallBacks::Interstitial::OnClosed().Emit();
    }

    std::shared_ptr<CountingAds> ads_ = std::make_shared<CountingAds>();
    MergeInterstitialTrigger* trigger_ = nullptr;
};

TEST_F(MergeInterstitialTriggerTest, FiveQuickMergesShowNothingTheFirstAfterTheTimeSpanDoes) {
    Merges(5);
    EXPECT_EQ(ads_->shown, 0) << "not a minute on the screen yet";
    Seconds(59);
    Merges(1);
    EXPECT_EQ(ads_->shown, 0);
    // 59 and 1.5 seconds make 60.5, just past the limit of 60, so the next merge, the seventh,
    // opens the ad.
    Seconds(1.5f);
    Merges(1);
    EXPECT_EQ(ads_->shown, 1);
    EXPECT_EQ(trigger_->State(), MergeInterstitialTrigger::AdShowState::Showing);
    // While it shows, merges and time ask for no second one.
    const float frozen = trigger_->_currentTime;
    Seconds(30);
    EXPECT_FLOAT_EQ(trigger_->_currentTime, frozen);
    Merges(3);
    EXPECT_EQ(ads_->shown, 1);

    CloseAd();
    EXPECT_EQ(trigger_->mergeCount, 0);
    EXPECT_FLOAT_EQ(trigger_->_currentTime, 0.0f);
    EXPECT_EQ(trigger_->State(), MergeInterstitialTrigger::AdShowState::NotShowing);
    // 61 seconds meet the time limit alone, so the four merges that follow show that the merge
    // count also began again at zero.
    Seconds(61);
    Merges(4);
    EXPECT_EQ(ads_->shown, 1) << "five merges again";
    Merges(1);
    EXPECT_EQ(ads_->shown, 2);
}

TEST_F(MergeInterstitialTriggerTest, NoneDuringTheTutorial) {
    Model().TutorialEnd = false;
    Seconds(61);
    Merges(10);
    EXPECT_EQ(ads_->shown, 0);
    // Merges are still counted during the tutorial; only the ad is held back.
    EXPECT_EQ(trigger_->mergeCount, 10);
}

TEST_F(MergeInterstitialTriggerTest, BelowTheLevelTheTimeStartsAgain) {
    Model().Lv = 2;
    Seconds(61);
    Merges(5);
    EXPECT_EQ(ads_->shown, 0);
    // The merges below level 3 put the time back to zero but keep their count: later two merges at
    // level 3 are enough for an ad.
    EXPECT_FLOAT_EQ(trigger_->_currentTime, 0.0f);
    Model().Lv = 3;
    Merges(1);
    EXPECT_EQ(ads_->shown, 0) << "the minute starts over";
    Seconds(61);
    Merges(1);
    EXPECT_EQ(ads_->shown, 1);
}

TEST_F(MergeInterstitialTriggerTest, ARewardOrAFailedOpeningStartsTheCountersAgain) {
    Seconds(61);
    Merges(5);
    ASSERT_EQ(ads_->shown, 1);
    ads_->IsInterAdRunning = false;
    AdCallBacks::Rewarded::OnReceivedReward().Emit("merge_adbox", 1);
    EXPECT_EQ(trigger_->State(), MergeInterstitialTrigger::AdShowState::NotShowing);
    EXPECT_FLOAT_EQ(trigger_->_currentTime, 0.0f);
    EXPECT_EQ(trigger_->mergeCount, 5) << "a reward keeps the merges";
    AdCallBacks::Interstitial::OnOpenFailed().Emit();
    EXPECT_EQ(trigger_->mergeCount, 0);
}

TEST_F(MergeInterstitialTriggerTest, NeverWithTheNoAdsRight) {
    engine_.CreateObject("NoAdState")->AddComponent<NoAdState>()->SetPermanentRight(true);
    // Without the right, 61 seconds and eight merges would show an ad, so the test stops here if
    // the right did not take hold.
    ASSERT_TRUE(NoAdState::IsNoAd());
    Seconds(61);
    Merges(8);
    EXPECT_EQ(ads_->shown, 0);
}

TEST_F(MergeInterstitialTriggerTest, TimeCountsOnlyWhileTheScreenIsShown) {
    Seconds(30);
    trigger_->Object().SetActive(false);
    Seconds(60);
    trigger_->Object().SetActive(true);
    // If the 60 hidden seconds counted, the total would be 90 and these five merges would open an
    // ad.
    Merges(5);
    EXPECT_EQ(ads_->shown, 0);
    EXPECT_NEAR(trigger_->_currentTime, 30.0f, 0.1f);
}

}  // namespace
}  // namespace qb::testing
