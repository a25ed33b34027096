/*
 * Drives qb::MaxManager against the simulated ad SDK behind Sdk(), with time moved on by hand
 * through Step and StepSeconds. A typical test starts the services with an option string, adds the
 * manager, waits for the first loads, then calls the show methods and compares fallback counts
 * with the SDK's state. The visibility switches live in Prefs(), so tests that need one off store
 * it before the manager exists. The delays in the options decide how far time must advance before
 * a result can be checked.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"

namespace adstest {
namespace {

using qb::AdListenerArg;

class MaxManagerTest : public AdsTest {
protected:
    // Services up, facade started, first loads done.
    qb::MaxManager* Ready(
        const std::string& adOptions = "init_delay=0,latency=0.1,show_seconds=1") {
        StartServices(adOptions);
        qb::MaxManager* manager = AddMaxManager();
        // With no init delay and 0.1 s of latency, 0.3 s is enough for the first loads to come in,
        // so a test can assert readiness straight after.
        StepSeconds(0.3f);
        return manager;
    }
};

TEST_F(MaxManagerTest, InterstitialSwitchOffFallsBackWhileRewardedStillShows) {
    Prefs().SetInt(qb::IAdManager::INTER_VISIBLE, 0);
    qb::MaxManager* ads = Ready();
    // The switch is 0 and the ad still counts as ready: readiness tells about the load, while the
    // switch takes effect when showing.
    ASSERT_TRUE(ads->IsInterstitialReady());
    ASSERT_TRUE(ads->IsRewardedAdReady(0));

    int interFallbacks = 0;
    ads->ShowInterstitial([&] { ++interFallbacks; });
    // No frame runs between the call and this check, so the fallback has to be called inside
    // ShowInterstitial itself.
    EXPECT_EQ(interFallbacks, 1);
    EXPECT_FALSE(Sdk().IsShowingFullScreenAd());
    EXPECT_FALSE(ads->IsShowingVideoAd());

    int rewardFallbacks = 0;
    ads->ShowReward([&] { ++rewardFallbacks; });
    EXPECT_EQ(rewardFallbacks, 0);
    EXPECT_TRUE(Sdk().IsShowingFullScreenAd());
    EXPECT_TRUE(ads->IsShowingVideoAd());
}

TEST_F(MaxManagerTest, InterstitialShowsWhenSwitchOnAndFallsBackWhenNotReady) {
    StartServices("init_delay=0,latency=0.1,show_seconds=1,fill=0");
    qb::MaxManager* ads = AddMaxManager();
    StepSeconds(0.3f);
    int fallbacks = 0;
    ads->ShowInterstitial([&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1) << "nothing loaded: the fallback runs at once";

    // The load failed near 0.1 s and it is now 0.3 s. The retry starts near 3.1 s and arrives near
    // 3.2 s, well before the 3.8 s at which the next step ends.
    Sdk().SetFill(true);
    StepSeconds(3.5f);  // the retry 3 s after the failure now fills
    ASSERT_TRUE(ads->IsInterstitialReady());
    ads->ShowInterstitial([&] { ++fallbacks; });
    EXPECT_EQ(fallbacks, 1);
    EXPECT_TRUE(Sdk().IsShowingFullScreenAd());
}

TEST_F(MaxManagerTest, BannerSwitchOffShowsNothingAlsoOnLaterLoads) {
    Prefs().SetInt(qb::IAdManager::BANNER_VISIBLE, 0);
    qb::MaxManager* ads = Ready("init_delay=0,latency=0.1,banner_refresh=0.5");
    ads->ShowBanner();
    EXPECT_FALSE(Sdk().IsBannerShowing("banner-unit"));
    int loads = 0;
    // The returned handle has to stay alive for the count to go on, since dropping it ends the
    // listening.
    auto counting = ads->AddOnBannerAdLoadedEventListener(
        [&](const std::string&, const AdListenerArg&) { ++loads; });
    StepSeconds(2.0f);
    EXPECT_GE(loads, 2) << "the banner kept reloading";
    EXPECT_FALSE(Sdk().IsBannerShowing("banner-unit"));
    // With the switch off the banner object is not even created, rather than created and hidden.
    EXPECT_EQ(engine_.FindByName("adBanner"), nullptr);
}

TEST_F(MaxManagerTest, BannerSwitchOnShowsAgainOnEachLoad) {
    qb::MaxManager* ads = Ready("init_delay=0,latency=0.1,banner_refresh=0.5");
    ads->ShowBanner();
    ads->ShowBanner();  // a second stage start
    ASSERT_TRUE(Sdk().IsBannerShowing("banner-unit"));
    // Hiding through the SDK goes round the manager, so the banner can return just by the
    // manager's own reaction to a load. The 1 s that follows covers at least one 0.5 s refresh.
    Sdk().HideBanner("banner-unit");
    StepSeconds(1.0f);
    EXPECT_TRUE(Sdk().IsBannerShowing("banner-unit")) << "a banner load shows it again";
    engine::GameObject* banner = engine_.FindByName("adBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveInHierarchy());
}

TEST_F(MaxManagerTest, RewardedListenerOfIndexZeroHearsNothingOfIndexOne) {
    qb::MaxManager* ads = Ready();
    std::vector<std::string> heard0, heard1;
    // Declared after the two vectors the listeners write to, so the subscriptions are destroyed
    // first and no callback can reach a dead vector.
    std::vector<engine::Subscription> keep;
    auto record = [](std::vector<std::string>& into, const char* what) {
        return [&into, what](const std::string& unit, const AdListenerArg&) {
            into.push_back(std::string(what) + ":" + unit);
        };
    };
    // The first loads are over before these listeners exist, so the one "loaded" entry expected
    // below is the reload after the ad closes.
    for (int index : {0, 1}) {
        auto& into = index == 0 ? heard0 : heard1;
        keep.push_back(ads->AddOnRewardedAdLoadedEventListener(record(into, "loaded"), index));
        keep.push_back(ads->AddOnRewardedAdDisplayedEventListener(record(into, "shown"), index));
        keep.push_back(
            ads->AddOnRewardedAdReceivedRewardEventListener(record(into, "reward"), index));
        keep.push_back(ads->AddOnRewardedAdDismissedEventListener(record(into, "hidden"), index));
    }
    ads->ShowReward({}, {}, 1);
    StepSeconds(1.5f);  // watched to the end, then reloaded
    EXPECT_TRUE(heard0.empty());
    EXPECT_EQ(heard1, (std::vector<std::string>{"shown:reward-unit-1", "reward:reward-unit-1",
                                                "hidden:reward-unit-1", "loaded:reward-unit-1"}));
}

TEST_F(MaxManagerTest, RewardedIndexBeyondTheListFallsBack) {
    qb::MaxManager* ads = Ready();
    // The fixture sets up two rewarded units, so 1 is the last valid index, 2 is the first one
    // past the end, and a negative index is refused as well.
    EXPECT_TRUE(ads->HasRewared(1));
    EXPECT_FALSE(ads->HasRewared(2));
    EXPECT_FALSE(ads->HasRewared(-1));
    int fallbacks = 0;
    ads->ShowReward([&] { ++fallbacks; }, {}, 2);
    EXPECT_EQ(fallbacks, 1);
    EXPECT_FALSE(Sdk().IsShowingFullScreenAd());
}

TEST_F(MaxManagerTest, FailedLoadsRetryEveryThreeSecondsWithoutLimit) {
    StartServices("init_delay=0,latency=0.1,fill=0");
    AddMaxManager();
    int interFailures = 0;
    std::vector<int> rewardFailures(2, 0);
    Sdk().Interstitial.OnAdLoadFailed.Connect(
        [&](const std::string&, const platform::AdError&) { ++interFailures; });
    Sdk().Rewarded.OnAdLoadFailed.Connect([&](const std::string& unit, const platform::AdError&) {
        // The comparison yields 0 or 1 and serves as the index: "reward-unit-1" counts in slot 1,
        // the other unit in slot 0.
        ++rewardFailures[unit == "reward-unit-1"];
    });
    StepSeconds(0.5f);
    EXPECT_EQ(interFailures, 1);
    StepSeconds(2.4f);  // t = 2.9: the retry is not due before 3.1
    EXPECT_EQ(interFailures, 1);
    // The clock ends at 0.5 + 2.4 + 9.0 = 11.9 s. Failures fall at 0.1, 3.2, 6.3 and 9.4 s, which
    // makes four; a fifth would come at 12.5 s.
    StepSeconds(9.0f);  // retried 3 s after each failure: failing again at 3.2, 6.3 and 9.4 s
    EXPECT_EQ(interFailures, 4);
    EXPECT_EQ(rewardFailures, (std::vector<int>{4, 4}));
}

TEST_F(MaxManagerTest, AdIsShownOnceThenReloadedAfterItCloses) {
    qb::MaxManager* ads = Ready();
    ads->ShowReward({}, {}, 0);
    // Readiness drops at the moment of showing, before the ad has closed.
    EXPECT_FALSE(ads->IsRewardedAdReady(0)) << "a shown ad is used up";
    StepSeconds(1.2f);
    EXPECT_FALSE(ads->IsShowingVideoAd());
    StepSeconds(0.3f);
    EXPECT_TRUE(ads->IsRewardedAdReady(0));
}

TEST_F(MaxManagerTest, WritingTheInterstitialSwitchBeforeReadingItStoresIt) {
    Prefs().SetInt(qb::IAdManager::INTER_VISIBLE, 0);
    // No services are started and no frame runs here: the switch is read and written through the
    // preferences alone.
    qb::MaxManager* ads = AddMaxManager();
    ads->SetIsInterVisible(true);
    // The default of -1 differs from both valid values, so a key that was never written cannot
    // pass as a stored switch.
    EXPECT_EQ(Prefs().GetInt(qb::IAdManager::INTER_VISIBLE, -1), 1);
    EXPECT_TRUE(ads->IsInterVisible());
    ads->ChangeInterstitialVisible(false);
    EXPECT_EQ(Prefs().GetInt(qb::IAdManager::INTER_VISIBLE, -1), 0);
}

TEST_F(MaxManagerTest, PaidImpressionIsReportedAsAdImpression) {
    qb::MaxManager* ads = Ready();
    ads->ShowInterstitial({});
    Step(2);
    auto events = Services().Analytics().Recent();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "ad_impression");
    const auto& p = events[0].params;
    EXPECT_EQ(p.at("ad_platform"), "AppLovin");
    EXPECT_EQ(p.at("ad_source"), "Placeholder");
    EXPECT_EQ(p.at("ad_unit_name"), "inter-unit");
    EXPECT_EQ(p.at("ad_placement"), "");
    EXPECT_EQ(p.at("ad_format"), "INTER");
    EXPECT_EQ(p.at("currency"), "USD");
    // The type is checked apart from the amount, because the value must be reported as a number
    // and not as text.
    ASSERT_TRUE(p.at("value").is_number_float());
    EXPECT_GT(p.at("value").get<double>(), 0.0);
}

TEST_F(MaxManagerTest, FormatsWithoutAUnitAreNeverLoadedOrShown) {
    StartServices();
    qb::MaxManager* ads = AddMaxManager(qb::AdUnits("", {}, ""));
    int loads = 0;
    Sdk().Interstitial.OnAdLoaded.Connect(
        [&](const std::string&, const platform::AdInfo&) { ++loads; });
    Sdk().Rewarded.OnAdLoaded.Connect(
        [&](const std::string&, const platform::AdInfo&) { ++loads; });
    StepSeconds(0.5f);
    // Initialisation still completes when there is no unit to load.
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(loads, 0);
    int fallbacks = 0;
    ads->ShowInterstitial([&] { ++fallbacks; });
    ads->ShowReward([&] { ++fallbacks; });
    ads->ShowBanner();
    EXPECT_EQ(fallbacks, 2);
    EXPECT_EQ(engine_.FindByName("adBanner"), nullptr);
}

TEST_F(MaxManagerTest, FacadeStartedAfterTheSdkInitialisedStillInitialises) {
    StartServices();
    // The SDK comes up before the manager exists, so waiting for the initialised event alone would
    // leave the manager waiting for good; it also has to look at the current state.
    Sdk().Initialize("");
    Step(2);
    ASSERT_TRUE(Sdk().IsInitialized());
    qb::MaxManager* ads = AddMaxManager();
    StepSeconds(0.3f);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_TRUE(ads->IsInterstitialReady());
}

TEST_F(MaxManagerTest, ListenerRemovedWithItsHandleIsNotCalled) {
    qb::MaxManager* ads = Ready();
    int calls = 0;
    {
        // The handle dies at the closing brace, before the ad is shown, and takes the listener
        // with it.
        auto handle = ads->AddOnRewardedAdDisplayedEventListener(
            [&](const std::string&, const AdListenerArg&) { ++calls; }, 0);
    }
    ads->ShowReward({}, {}, 0);
    StepSeconds(1.5f);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace adstest
