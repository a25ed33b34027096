/*
 * Drives the ad SDK through its public calls and checks the events, objects and state that result.
 * Three plain tests cover option parsing, link opening and the settings document without an
 * engine. The others share a fixture: Initialised() starts the services and the SDK, Record()
 * hooks the events of both full-screen formats, and the test then runs frames of 1/60 s and
 * compares journal_ with the expected order. The services have to exist before Sdk() is touched,
 * and Record() has to come before the calls whose events it should hear.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "platform/AdPlaceholder.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"

namespace adstest {
namespace {

TEST(AdSdkOptions, ReadsEveryKeyAndKeepsDefaultsForBadValues) {
    auto o = platform::AdSdkOptions::Parse(
        "fill=0,latency=2,show_seconds=4,fail_loads=2,fail_shows=1,skip_reward=3,"
        "banner_refresh=10,network=Mock,immersive_fill=off,consent=required,init=never");
    EXPECT_FALSE(o.fill);
    EXPECT_FLOAT_EQ(o.latencySeconds, 2.0f);
    EXPECT_FLOAT_EQ(o.showSeconds, 4.0f);
    EXPECT_EQ(o.failLoads, 2);
    EXPECT_EQ(o.failShows, 1);
    EXPECT_EQ(o.skipRewards, 3);
    EXPECT_FLOAT_EQ(o.bannerRefreshSeconds, 10.0f);
    EXPECT_EQ(o.networkName, "Mock");
    EXPECT_FALSE(o.immersiveFill);
    EXPECT_EQ(o.consent, platform::AdSdkOptions::Consent::Required);
    EXPECT_TRUE(o.initNever);

    const platform::AdSdkOptions defaults;
    // Each string is parsed alone and all the compared fields must still equal a default object,
    // so a bad value may not spill over into another key. The list has negative, non-numeric,
    // fractional and oversized numbers, a zero refresh time, unknown words, an unknown key and a
    // key without an equals sign. A stored NaN would be caught as well, because NaN compares equal
    // to nothing.
    for (const char* bad :
         {"latency=-1", "latency=abc", "latency=nan", "latency=inf", "fail_loads=-2",
          "fail_loads=1.5", "fail_loads=99999999999", "banner_refresh=0", "fill=maybe",
          "network=", "consent=ask", "init=later", "bogus=1", "latency"}) {
        auto parsed = platform::AdSdkOptions::Parse(bad);
        EXPECT_FLOAT_EQ(parsed.latencySeconds, defaults.latencySeconds) << bad;
        EXPECT_EQ(parsed.failLoads, defaults.failLoads) << bad;
        EXPECT_FLOAT_EQ(parsed.bannerRefreshSeconds, defaults.bannerRefreshSeconds) << bad;
        EXPECT_EQ(parsed.fill, defaults.fill) << bad;
        EXPECT_EQ(parsed.networkName, defaults.networkName) << bad;
        EXPECT_EQ(parsed.consent, defaults.consent) << bad;
        EXPECT_EQ(parsed.initNever, defaults.initNever) << bad;
    }
}

TEST(UrlOpenerTest, AcceptsOnlyHttpAndHttpsLinks) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched without regard to case, and a port, query and fragment are accepted.
    // Refused are other schemes, a missing // or host, a user name before the host, a space, a
    // line break, an empty string and a bare host name.
    const Case cases[] = {
        {"https://quillbrook.example/privacy", true},
        {"HTTP://quillbrook.example", true},
        {"http://quillbrook.example:8080/a?b#c", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://quillbrook.example", false},
        {"https:quillbrook.example", false},
        {"https://", false},
        {"https://user@quillbrook.example", false},
        {"https://quillbrook.example/a b", false},
        {"https://quillbrook.example/\n", false},
        {"", false},
        {"quillbrook.example", false},
    };
    platform::UrlOpener opener;
    for (const Case& c : cases)
        EXPECT_EQ(opener.Open(c.url), c.allowed) << c.url;
    // Just the three accepted rows are recorded as opened, so a new accepted row in the table
    // needs this count raised with it.
    EXPECT_EQ(opener.Opened().size(), 3u);
}

TEST(AdSettings, UnitIdsComeFromTheSettingsDocument) {
    auto s = platform::Settings::FromJson({{"interstitial_ad_unit_id", "i"},
                                           {"rewarded_ad_unit_ids", {"r0", "r1"}},
                                           {"banner_ad_unit_id", "b"},
                                           {"terms_of_use_url", "https://quillbrook.example/t"}});
    EXPECT_EQ(s.InterstitialAdUnitId(), "i");
    EXPECT_EQ(s.RewardedAdUnitIds(), (std::vector<std::string>{"r0", "r1"}));
    EXPECT_EQ(s.BannerAdUnitId(), "b");
    EXPECT_EQ(s.TermsOfUseUrl(), "https://quillbrook.example/t");
    EXPECT_EQ(s.Describe().find("r0"), std::string::npos) << "unit ids stay out of logs";

    // Values of the wrong JSON type, here a string in place of the list and a number in place of
    // the string, read as empty.
    auto wrong = platform::Settings::FromJson(
        {{"rewarded_ad_unit_ids", "r0"}, {"interstitial_ad_unit_id", 5}});
    EXPECT_TRUE(wrong.RewardedAdUnitIds().empty());
    EXPECT_TRUE(wrong.InterstitialAdUnitId().empty());
    auto units = qb::AdUnits::FromSettings(s);
    EXPECT_EQ(units.Rewarded(1), "r1");
    // The index counts from zero, so with two ids index 2 is past the end and gives an empty id.
    EXPECT_EQ(units.Rewarded(2), "");
}

class AdSdkTest : public AdsTest {
protected:
    // The two frames after Initialize let the zero-delay start finish, so a test can load straight
    // away. A load made before that is answered with a failure.
    void Initialised(const std::string& options = "init_delay=0,latency=0.1,show_seconds=1") {
        StartServices(options);
        Sdk().Initialize("");
        Step(2);
    }
    // Every full-screen event of both formats as "<event>:<unit>", in order.
    void Record() {
        // Both formats offer the same set of events, so one loop hooks them and the unit id alone
        // tells them apart in the journal. Tests therefore need a different id for each format,
        // such as "i" and "r".
        for (auto* ev : {&Sdk().Interstitial, &Sdk().Rewarded}) {
            ev->OnAdLoaded.Connect([this](const std::string& u, const platform::AdInfo&) {
                journal_.push_back("loaded:" + u);
            });
            ev->OnAdLoadFailed.Connect([this](const std::string& u, const platform::AdError&) {
                journal_.push_back("loadFailed:" + u);
            });
            ev->OnAdDisplayed.Connect([this](const std::string& u, const platform::AdInfo&) {
                journal_.push_back("displayed:" + u);
            });
            ev->OnAdDisplayFailed.Connect(
                [this](const std::string& u, const platform::AdError&, const platform::AdInfo&) {
                    journal_.push_back("displayFailed:" + u);
                });
            ev->OnAdRevenuePaid.Connect([this](const std::string& u, const platform::AdInfo&) {
                journal_.push_back("revenue:" + u);
            });
            ev->OnAdReceivedReward.Connect(
                [this](const std::string& u, const platform::AdReward&, const platform::AdInfo&) {
                    journal_.push_back("reward:" + u);
                });
            ev->OnAdHidden.Connect([this](const std::string& u, const platform::AdInfo&) {
                journal_.push_back("hidden:" + u);
            });
        }
    }
    // Follows a banner from its creation until after its load. No frame runs before the first
    // checks, so the house ad has to be there as soon as ShowBanner returns. A failed ASSERT
    // leaves this helper but not the test that called it.
    void ExpectHouseAdThenLoaded(bool loadedAfterLatency) {
        Sdk().CreateBanner("b", platform::BannerPosition::BottomCenter);
        Sdk().ShowBanner("b");
        engine::GameObject* banner = engine_.FindByName("adBanner");
        ASSERT_NE(banner, nullptr);
        engine::GameObject* house = banner->Find("adHouse");
        engine::GameObject* creative = banner->Find("adCreative");
        ASSERT_NE(house, nullptr);
        ASSERT_NE(creative, nullptr);
        EXPECT_TRUE(house->ActiveInHierarchy()) << "the first frame already shows an ad";
        EXPECT_FALSE(creative->ActiveInHierarchy());
        // 0.7 s is 42 frames, past the 30 frames of the 0.5 s latency that the callers set. A
        // longer latency needs a longer wait here.
        StepSeconds(0.7f);
        EXPECT_EQ(creative->ActiveInHierarchy(), loadedAfterLatency);
        // Two flags that differ mean exactly one of the objects is visible, whichever outcome was
        // expected above.
        EXPECT_NE(house->ActiveInHierarchy(), creative->ActiveInHierarchy()) << "one at a time";
    }
    std::vector<std::string> journal_;
};

TEST_F(AdSdkTest, ShowPausesTheGameDrawsThePlaceholderAndResumesAfterTheEvents) {
    Initialised();
    Record();
    std::vector<bool> pauses;
    engine_.CreateObject("Game")->AddComponent<PauseRecorder>(pauses);
    Sdk().LoadRewardedAd("r");
    // 0.2 s is 12 frames, twice the 6 that a latency of 0.1 s takes.
    StepSeconds(0.2f);
    ASSERT_TRUE(Sdk().IsRewardedAdReady("r"));

    Sdk().ShowRewardedAd("r");
    // No frame has run since the show, so the pause must be raised inside the call itself.
    EXPECT_EQ(pauses, std::vector<bool>{true});
    engine::GameObject* placeholder = engine_.FindByName("adPlaceholder");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NE(placeholder->FindDeep("adCloseButton"), nullptr);
    EXPECT_NE(placeholder->FindDeep("adCountdown"), nullptr);
    auto hits = engine_.Events().RaycastAll({540, 1500});
    ASSERT_FALSE(hits.empty());
    // The hit may be a child of the placeholder, such as its button, so the component is looked up
    // through the parents.
    EXPECT_EQ(hits[0].object->GetComponentInParent<platform::AdPlaceholder>() != nullptr, true)
        << "the placeholder is the topmost thing under the pointer";

    // After 30 frames the one-second ad is still up. The 36 below make 66, past its 60, so it
    // closes by itself.
    StepSeconds(0.5f);
    EXPECT_TRUE(Sdk().IsShowingFullScreenAd());
    StepSeconds(0.6f);
    EXPECT_FALSE(Sdk().IsShowingFullScreenAd());
    EXPECT_EQ(engine_.FindByName("adPlaceholder"), nullptr);
    // Revenue is reported ahead of the reward, and the hidden event comes last.
    EXPECT_EQ(journal_, (std::vector<std::string>{"loaded:r", "displayed:r", "revenue:r",
                                                  "reward:r", "hidden:r"}));
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Sdk().IsRewardedAdReady("r")) << "used up";
}

TEST_F(AdSdkTest, CloseButtonEndsARewardedAdWithoutItsReward) {
    // Five seconds keep the ad from running out during the few frames of this test, so the hidden
    // event can only come from the click.
    Initialised("init_delay=0,latency=0.1,show_seconds=5");
    Record();
    Sdk().LoadRewardedAd("r");
    StepSeconds(0.2f);
    Sdk().ShowRewardedAd("r");
    Step();
    engine::GameObject* close = engine_.FindByName("adCloseButton");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->Click();
    Step(2);
    EXPECT_EQ(journal_,
              (std::vector<std::string>{"loaded:r", "displayed:r", "revenue:r", "hidden:r"}));
}

TEST_F(AdSdkTest, SteeringFailsLoadsAndShowsAndSkipsRewards) {
    Initialised();
    Record();
    // One call fails one load: the first LoadInterstitial reports loadFailed and the second
    // succeeds.
    Sdk().FailNextLoads();
    Sdk().LoadInterstitial("i");
    StepSeconds(0.2f);
    Sdk().LoadInterstitial("i");
    StepSeconds(0.2f);
    Sdk().FailNextShows();
    Sdk().ShowInterstitial("i");
    Step(2);
    EXPECT_FALSE(Sdk().IsShowingFullScreenAd());
    Sdk().ShowInterstitial("i");  // the failed one was used up
    Step(2);
    // The two display failures have different causes. The first was ordered by FailNextShows,
    // which also consumed the ad, and the second show found nothing loaded.
    EXPECT_EQ(journal_, (std::vector<std::string>{"loadFailed:i", "loaded:i", "displayFailed:i",
                                                  "displayFailed:i"}));

    journal_.clear();
    // Unlike the one-off steering calls, fill stays off until it is switched back. The frames
    // before SetFill(true) let the first load fail while it is still off.
    Sdk().SetFill(false);
    Sdk().LoadRewardedAd("r");
    StepSeconds(0.2f);
    Sdk().SetFill(true);
    Sdk().LoadRewardedAd("r");
    StepSeconds(0.2f);
    Sdk().SkipNextReward();
    Sdk().ShowRewardedAd("r");
    // Ends the ad without waiting out its second, and reports whether there was one to end, hence
    // false on the repeat.
    EXPECT_TRUE(Sdk().EndCurrentAd());
    EXPECT_FALSE(Sdk().EndCurrentAd());
    Step(2);
    EXPECT_EQ(journal_, (std::vector<std::string>{"loadFailed:r", "loaded:r", "displayed:r",
                                                  "revenue:r", "hidden:r"}));
}

TEST_F(AdSdkTest, SecondShowWhileAnAdIsUpFailsToDisplay) {
    Initialised();
    Record();
    Sdk().LoadInterstitial("i");
    Sdk().LoadRewardedAd("r");
    StepSeconds(0.2f);
    Sdk().ShowInterstitial("i");
    Sdk().ShowRewardedAd("r");
    Step();
    // Both loads are pending together and finish in the order they were requested. The refused
    // show raises just a failure for "r" and leaves the running interstitial alone.
    EXPECT_EQ(journal_, (std::vector<std::string>{"loaded:i", "loaded:r", "displayed:i",
                                                  "revenue:i", "displayFailed:r"}));
    EXPECT_TRUE(Sdk().IsRewardedAdReady("r")) << "the refused ad stays ready";
}

TEST_F(AdSdkTest, LoadsBeforeInitialisationFail) {
    // Initialize is left out here, so the load has to be answered with a failure and not stay
    // pending.
    StartServices();
    Record();
    Sdk().LoadInterstitial("i");
    Step();
    EXPECT_EQ(journal_, std::vector<std::string>{"loadFailed:i"});
}

TEST_F(AdSdkTest, BannerAppearsAndGoesInTheSameFrame) {
    Initialised();
    Sdk().CreateBanner("b", platform::BannerPosition::BottomCenter);
    StepSeconds(0.2f);
    Sdk().ShowBanner("b");
    engine::GameObject* banner = engine_.FindByName("adBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->ActiveInHierarchy());
    // No frame has run since ShowBanner, so layout is run by hand before the rectangle is read.
    engine_.RunLayout();
    const engine::Rect r = banner->Transform().ScreenRect();
    // The strip ends at the bottom edge and spans the width: its top lies at 1920 - 168.75 =
    // 1751.25.
    EXPECT_FLOAT_EQ(r.y + r.h, 1920.0f);
    EXPECT_FLOAT_EQ(r.w, 1080.0f);
    EXPECT_FLOAT_EQ(r.h, 168.75f);
    Sdk().HideBanner("b");
    EXPECT_FALSE(banner->ActiveInHierarchy());
    EXPECT_FALSE(Sdk().IsBannerShowing("b"));
}

// The strip is never an empty box: the house ad shows from the banner's first frame, and the
// loaded ad takes its place; without fill the house ad stays.
TEST_F(AdSdkTest, TheBannerShowsTheHouseAdUntilAnAdHasLoaded) {
    Initialised("init_delay=0,latency=0.5");
    ExpectHouseAdThenLoaded(true);
}

TEST_F(AdSdkTest, ABannerWithoutFillKeepsTheHouseAd) {
    Initialised("init_delay=0,latency=0.5,fill=0");
    ExpectHouseAdThenLoaded(false);
}

TEST_F(AdSdkTest, DescribeCountsUnitsWithoutNamingThem) {
    Initialised();
    Sdk().LoadInterstitial("secret-unit");
    StepSeconds(0.2f);
    // Searching the whole dumped text catches the id as a key as well as a value.
    const std::string text = Sdk().Describe().dump();
    EXPECT_EQ(text.find("secret-unit"), std::string::npos);
    EXPECT_EQ(Sdk().Describe()["interstitial"]["ready"], 1);
}

TEST_F(AdSdkTest, ConsentStandInAnswersOnTheMainThread) {
    StartServices("init_delay=0,latency=0.1,consent=required");
    std::vector<std::string> answers;
    platform::ConsentSdk& consent = Sdk().Consent();
    // Asking for the form before any information update is an error, while the update requested
    // next succeeds. Both answers wait for the next frame and arrive in request order, giving
    // "error", "ok".
    consent.LoadAndShowConsentFormIfRequired(
        [&](const std::optional<std::string>& e) { answers.push_back(e ? "error" : "ok"); });
    consent.RequestConsentInfoUpdate(
        [&](const std::optional<std::string>& e) { answers.push_back(e ? "error" : "ok"); });
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"error", "ok"}));
    EXPECT_EQ(consent.Status(), platform::ConsentStatus::Required);
    EXPECT_FALSE(consent.CanRequestAds());
    // With the status now known to be Required, the same call completes the form and ads may be
    // requested. The callback ignores its argument because only the resulting state is checked.
    consent.LoadAndShowConsentFormIfRequired([&](const std::optional<std::string>&) {});
    Step();
    EXPECT_TRUE(consent.CanRequestAds());
    consent.SetBehaviour(platform::AdSdkOptions::Consent::Fail);
    consent.RequestConsentInfoUpdate(
        [&](const std::optional<std::string>& e) { answers.push_back(e ? "error" : "ok"); });
    Step();
    EXPECT_EQ(answers.back(), "error") << "a failure is never reported as success";
}

}  // namespace
}  // namespace adstest
