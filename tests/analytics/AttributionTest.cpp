/*
 * Tests when the attribution service is connected and that its key stays out of logs and event
 * files. TenjinManager follows the platform's ad SDK, while TenjinConnect follows the registered
 * AdEventSource and has an on-off switch; both connect again at each resume and forward paid
 * impressions. Tests bring these sources up in different orders, then compare ConnectCount with
 * the number of ad_impression events, which must not grow with the number of connections.
 */
#include <fstream>

#include "AnalyticsFixture.h"
#include "analytics/GameAnalyticsInitializer.h"
#include "analytics/TenjinConnect.h"
#include "analytics/TenjinManager.h"

namespace qb::testing {
namespace {

using AttributionTest = AnalyticsTest;

// One fixed impression for all tests, so its value of 0.02 can be looked up again in the
// attribution log.
AdRevenuePaid Impression() {
    return AdRevenuePaid{AdType::Rewarded, "AppLovin", "NetA", "u",
                         "hint",           "REWARDED", 0.02,   "USD"};
}

TEST_F(AttributionTest, TheManagerConnectsOnceTheSdkIsUpAndAgainAtEveryResume) {
    // The ad source reports itself as not initialised for the whole test, so the connection can
    // only come from the platform SDK being up.
    auto ads = RegisterAdSource(false);
    Add<TenjinManager>("TenjinManager");
    Step();
    EXPECT_FALSE(analytics_->Attribution().IsConnected());

    platform_->Ads().Initialize("");
    // Waits up to 240 frames, 4 s at 60 frames per second, and stops as soon as the connection is
    // made.
    for (int i = 0; i < 240 && !analytics_->Attribution().IsConnected(); ++i)
        Step();
    ASSERT_TRUE(platform_->Ads().IsInitialized());
    EXPECT_EQ(analytics_->Attribution().ConnectCount(), 1);
    EXPECT_TRUE(Logged("TenjinConnect"));

    engine_->SendApplicationPause(true);
    engine_->SendApplicationPause(false);
    engine_->SendApplicationPause(true);
    engine_->SendApplicationPause(false);
    // One connection at the start plus one for each of the two resumes.
    EXPECT_EQ(analytics_->Attribution().ConnectCount(), 3);

    // Reconnecting never doubles the revenue reports.
    ads->OnAdRevenuePaid.Emit(Impression());
    EXPECT_EQ(Named(Attribution(), "ad_impression").size(), 1u);
    EXPECT_EQ(Named(Attribution(), "ad_impression")[0].params.at("impression").at("value"), 0.02);
}

TEST_F(AttributionTest, BothConnectorsTogetherReportEachImpressionOnce) {
    auto ads = RegisterAdSource(true);
    // The SDK is up before either connector is added, so both connect in their first frame and the
    // count is 2.
    platform_->Ads().Initialize("");
    for (int i = 0; i < 240 && !platform_->Ads().IsInitialized(); ++i)
        Step();
    Add<TenjinManager>("TenjinManager");
    Add<TenjinConnect>("TenjinConnect", true);
    Step();
    EXPECT_EQ(analytics_->Attribution().ConnectCount(), 2);
    ads->OnAdRevenuePaid.Emit(Impression());
    EXPECT_EQ(Named(Attribution(), "ad_impression").size(), 1u);
}

TEST_F(AttributionTest, TheMergeConnectorWaitsForTheAdServiceAndHonoursItsSwitch) {
    auto ads = RegisterAdSource(false);
    Add<TenjinConnect>("TenjinConnect", true);
    Step();
    engine_->SendApplicationPause(false);  // a resume before the SDK is up waits as well
    EXPECT_FALSE(analytics_->Attribution().IsConnected());
    // The flag is set before the event, so a listener that asks IsInitialized gets a matching
    // answer.
    ads->initialized = true;
    ads->OnSdkInitialized.Emit();
    EXPECT_EQ(analytics_->Attribution().ConnectCount(), 1);
    ads->OnSdkInitialized.Emit();
    // A repeated initialised event does not connect again; the resume below does.
    EXPECT_EQ(analytics_->Attribution().ConnectCount(), 1);
    engine_->SendApplicationPause(false);
    EXPECT_EQ(analytics_->Attribution().ConnectCount(), 2);
}

TEST_F(AttributionTest, WithTheSwitchOffTheMergeConnectorNeverConnects) {
    auto ads = RegisterAdSource(true);
    Add<TenjinConnect>("TenjinConnect", false);
    Step();
    engine_->SendApplicationPause(false);
    // Both occasions on which the connector would otherwise connect, a resume and the initialised
    // event, are tried with the switch off.
    ads->OnSdkInitialized.Emit();
    EXPECT_EQ(analytics_->Attribution().ConnectCount(), 0);
    TenjinConnect::SendCustomEvent("tutorial", "done");
    // Custom events are recorded even though the service was never connected.
    EXPECT_EQ(Attribution().back().params.at("value"), "done");
}

TEST_F(AttributionTest, AMissingOrMalformedKeyLeavesTheServiceUnconnectedAndUnlogged) {
    for (const std::string key : {"", "testkey0123456789abcdefghijklmno", "TOO_SHORT_KEY"}) {
        // The old services are released before new ones are built with this round's key.
        analytics_.reset();
        analytics_ = std::make_unique<platform::AnalyticsServices>(
            platform_->Analytics(), "",
            platform::Settings::FromJson({{"attribution_api_key", key}}));
        RegisterAdSource(true);
        Add<TenjinConnect>("TenjinConnect", true);
        Step();
        EXPECT_FALSE(analytics_->Attribution().IsConnected()) << key;
        EXPECT_TRUE(Logged("not connected")) << key;
        // An empty search text is found in every line, so the check makes sense only for a key
        // with characters in it.
        if (!key.empty()) {
            EXPECT_FALSE(Logged(key)) << key;
        }
        // Removes this round's connector, so the next round tests only the one it adds itself.
        engine_->Destroy(engine_->FindByName("TenjinConnect"));
        Step();
    }
}

TEST_F(AttributionTest, TheKeyNeverReachesTheEventFiles) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // directory.
    const auto dir =
        std::filesystem::temp_directory_path() / ("qb-analytics-" + std::to_string(::getpid()));
    analytics_.reset();
    analytics_ = std::make_unique<platform::AnalyticsServices>(
        platform_->Analytics(), dir,
        platform::Settings::FromJson({{"attribution_api_key", kTestAttributionKey}}));
    RegisterAdSource(true);
    Add<TenjinConnect>("TenjinConnect", true);
    Add<GameAnalyticsInitializer>("GameAnalyticsInitializer");
    Step();
    ASSERT_TRUE(analytics_->Attribution().IsConnected());
    EXPECT_TRUE(analytics_->Second().IsInitialized());
    // A recognisable event that has to turn up in the files.
    TenjinManager::SendCustomEvent("Reach_200");
    std::string text;
    for (const char* service : {"tenjin", "gameanalytics"}) {
        // The files are read while the services are still running, so events must reach the disk
        // without waiting for shutdown.
        std::ifstream in(dir / "analytics" / (std::string(service) + ".jsonl"));
        text.append(std::istreambuf_iterator<char>(in), {});
    }
    // Proves that the files were found and hold events; with empty text the next check would pass
    // without testing anything.
    EXPECT_NE(text.find("Reach_200"), std::string::npos);
    EXPECT_EQ(text.find(analytics_->AttributionApiKey()), std::string::npos);
    EXPECT_FALSE(Logged(analytics_->AttributionApiKey()));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qb::testing
