#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "StageFlowFixture.h"
#include "core/prefs/ClearedStageLevel.h"

namespace drawingtest {
namespace {

using nlohmann::json;

// The real start-up on a fresh install, with interstitials between every level and the
// ten-times bonus offered: one level paid through a rewarded ad, the next through an
// interstitial, the banner up all along. Every paid impression must reach all three
// services, and the interstitial load results must reach analytics.
class AdAnalyticsEndToEnd : public StageFlowTest {
protected:
    json Remote() const override {
        return {{"HintAnimationDelay", 0},
                {"InterstitialFirstShow", 1},
                {"InterstitialInterval", 0},
                {"InterstitialIntervalList", "0:0"},
                {"Clear10xAdsFirstShow", 1}};
    }

    void PrepareDataDir(const std::filesystem::path& dataDir) override {
        std::ofstream(dataDir / "settings.json")
            << json{{"attribution_api_key", "TESTKEY0123456789ABCDEFGHIJKLMNO"}}.dump();
    }

    // Event name → count in one service's log.
    std::map<std::string, int> Counts(const char* service) {
        std::map<std::string, int> counts;
        const json reply = SendOk({{"cmd", "events"}, {"service", service}});
        for (const auto& e : reply["events"])
            ++counts[e.value("name", "")];
        return counts;
    }

    // Ad formats of the second service's "adImpression" design events.
    std::map<std::string, int> ImpressionFormats() {
        std::map<std::string, int> formats;
        const json reply = SendOk({{"cmd", "events"}, {"service", "gameanalytics"}});
        for (const auto& e : reply["events"])
            if (e.value("name", "") == "adImpression")
                ++formats[e["params"]["fields"].value("ad_format", "")];
        return formats;
    }

    void WaitForNextLevel(const char* dayLabel) {
        // The solved page turns away over the next level; strokes wait for it.
        for (int i = 0; i < 40 && (Text("dayText") != dayLabel || Active("PageTurn")); ++i)
            StepSeconds(0.25f);
        ASSERT_EQ(Text("dayText"), dayLabel);
    }
};

TEST_F(AdAnalyticsEndToEnd, EveryPaidImpressionReachesEveryService) {
    qb::ClearedStageLevel::SetValue(5);
    Enter();
    StepSeconds(1.0f);

    Solve();
    StepSeconds(1.2f);
    ASSERT_TRUE(Active("btnNextAds"));
    SendOk({{"cmd", "click"}, {"name", "btnNextAds"}});  // a rewarded ad
    WaitForNextLevel("Day 7");
    StepSeconds(1.0f);

    Solve();
    StepSeconds(1.2f);
    SendOk({{"cmd", "click"}, {"name", "btnNext"}});  // an interstitial comes first
    WaitForNextLevel("Day 8");
    StepSeconds(1.0f);

    const std::map<std::string, int> formats = ImpressionFormats();
    EXPECT_GE(formats.count("BANNER"), 1u) << "the banner's impression";
    EXPECT_GE(formats.count("INTER"), 1u) << "the interstitial's impression";
    EXPECT_GE(formats.count("REWARDED"), 1u) << "the rewarded ad's impression";

    auto primary = Counts("firebase");
    auto second = Counts("gameanalytics");
    auto attribution = Counts("tenjin");
    const int paid = second["adImpression"];
    ASSERT_GE(paid, 3);
    // The facade reports each impression once and the tracker once more.
    EXPECT_EQ(primary["ad_impression"], 2 * paid);
    EXPECT_EQ(second["ltv_gain"], paid);
    EXPECT_EQ(attribution["ad_impression"], paid);
    EXPECT_GE(primary["INTER_LOADED"], 1);
    EXPECT_GE(second["INTER_LOADED"], 1);
    EXPECT_EQ(second["initialize"], 1) << "the second service starts once the SDK is up";
}

// The first interstitial load fails (the facade retries it), the first show fails.
class AdFailuresEndToEnd : public AdAnalyticsEndToEnd {
protected:
    std::string Ads() const override {
        return "init_delay=0,latency=0,show_seconds=0.5,fail_loads=1";
    }
};

TEST_F(AdFailuresEndToEnd, InterstitialLoadAndDisplayFailuresAreReported) {
    qb::ClearedStageLevel::SetValue(5);
    Enter();
    StepSeconds(5.0f);  // the failed load is retried after a fixed delay
    SendOk({{"cmd", "ads"}, {"fail_shows", 1}});
    Solve();
    StepSeconds(1.2f);
    SendOk({{"cmd", "click"}, {"name", "btnNext"}});
    WaitForNextLevel("Day 7");
    StepSeconds(0.5f);

    auto primary = Counts("firebase");
    EXPECT_GE(primary["INTER_LOAD_FAILED"], 1);
    EXPECT_EQ(primary["INTER_DISPLAY_FAILED"], 1);
}

}  // namespace
}  // namespace drawingtest
