/*
 * Boots the ad and analytics objects together and checks what a player would notice: the
 * placeholder, the pauses, the reward callback and the banner. A test calls Boot() with an option
 * string for the ads, acts through the game's own singletons and steps the clock where time has to
 * pass. Analytics are checked through the files the services write, not through objects in memory.
 */
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AdsFixture.h"
#include "ads/AdPrefabs.h"
#include "ads/MAXAdInit.h"
#include "ads/RewardIntegrator.h"
#include "analytics/FirebaseEventSender.h"
#include "analytics/UserEventSender.h"
#include "core/prefs/RewardShowTimes.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsServices.h"
#include "platform/Settings.h"

namespace adstest {
namespace {

// The game's start-up as the app wires it: settings with unit ids, both analytics sets, the
// ad start-up objects from their templates and the merge ad service in the locator.
class AdSceneTest : public AdsTest {
protected:
    void Boot(const std::string& adOptions) {
        StartServices(adOptions);
        settings_ = platform::Settings::FromJson({{"interstitial_ad_unit_id", "inter-unit"},
                                                  {"rewarded_ad_unit_ids", {"reward-unit-0"}},
                                                  {"banner_ad_unit_id", "banner-unit"}});
        analytics_ = std::make_unique<platform::AnalyticsServices>(Services().Analytics(),
                                                                   dir_.Path(), settings_);
        auto service = qb::MAXAdInit::Create(settings_);
        service->Initialize();
        // Registered before the templates below are instantiated, so the objects they create can
        // already find the service in the locator.
        qb::Locator::Register<qb::AdInitBase>(service);
        qb::RegisterAdPrefabs(settings_);
        for (const char* name :
             {"MaxManager", "NoAdState", "RewardIntegrator", "InterstitialTimer", "AdWatchCounter"})
            engine_.Prefabs().Instantiate(name);
        engine_.CreateObject("UserEventSender")->AddComponent<qb::UserEventSender>();
        engine_.CreateObject("FirebaseEventSender")->AddComponent<qb::FirebaseEventSender>();
        engine_.CreateObject("Game")->AddComponent<PauseRecorder>(pauses_);
        // The tests set a latency of 0.1 s, well inside these 0.8 s, so start-up requests can be
        // answered before the test acts.
        StepSeconds(0.8f);
    }
    // The lines written to a service's file.
    std::vector<nlohmann::json> FileEvents(const char* service) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir_.Path() / "analytics" / (std::string(service) + ".jsonl"));
        // One JSON object per line. A file that does not exist yields no lines, so Count() then
        // gives 0.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // Events of that name; with `format`, only those whose "ad_format" parameter (or custom
    // field, for design events) has it.
    static int Count(const std::vector<nlohmann::json>& lines, const std::string& name,
                     const char* format = nullptr) {
        int n = 0;
        for (const auto& line : lines) {
            const nlohmann::json& params = line.at("params");
            // Custom values may sit one level deeper, under "fields"; picking the object here lets
            // one lookup serve both shapes.
            const nlohmann::json& fields = params.contains("fields") ? params["fields"] : params;
            // The condition adds 0 or 1. A line without "ad_format" reads as an empty string and
            // so matches no named format.
            n += line.at("name") == name && (!format || fields.value("ad_format", "") == format);
        }
        return n;
    }
    // Releases the analytics while the settings and the base fixture's services and folder still
    // exist.
    ~AdSceneTest() override { analytics_.reset(); }

    platform::Settings settings_;
    std::unique_ptr<platform::AnalyticsServices> analytics_;
    std::vector<bool> pauses_;
};

TEST_F(AdSceneTest, RewardedAdPausesShowsThePlaceholderAndPaysTheReward) {
    Boot("init_delay=0,latency=0.1,show_seconds=2");
    std::vector<bool> results;
    // Each call of the callback adds an entry, so a reward paid twice would show up as two
    // results.
    qb::RewardIntegrator::Instance()->ShowReward([&](bool ok) { results.push_back(ok); });

    // No time has passed since ShowReward(), so the placeholder and the pause must both be there
    // at once.
    engine::GameObject* placeholder = engine_.FindByName("adPlaceholder");
    ASSERT_NE(placeholder, nullptr);
    engine::GameObject* title = placeholder->FindDeep("adTitle");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->text, "Advertisement");
    EXPECT_EQ(pauses_, std::vector<bool>{true});
    StepSeconds(1.0f);
    EXPECT_TRUE(results.empty()) << "still watching";

    // 1.0 s and 1.2 s make 2.2 s, just past the 2 s the ad is shown.
    StepSeconds(1.2f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(pauses_, (std::vector<bool>{true, false}));
    EXPECT_EQ(qb::RewardShowTimes::Value(), 1);
    EXPECT_EQ(qb::Models::GetModel<qb::ModelAdWatchData>().GetTotalRewardCount(), 1);

    const auto primary = FileEvents("firebase");
    // The banner on screen since start-up pays its own impressions; these are the ad's.
    EXPECT_EQ(Count(primary, "ad_impression", "REWARDED"), 2);
    EXPECT_EQ(Count(primary, "rwd_times_1"), 1);
    // The second service has its own event name and gets one impression for the ad, where the
    // first file holds two.
    EXPECT_EQ(Count(FileEvents(platform::SecondAnalyticsService::kServiceName), "adImpression",
                    "REWARDED"),
              1);
}

TEST_F(AdSceneTest, WithoutFillTheFallbackRunsAtOnce) {
    Boot("init_delay=0,latency=0.1,fill=0");
    std::vector<bool> results;
    qb::RewardIntegrator::Instance()->ShowReward([&](bool ok) { results.push_back(ok); });
    // Checked without stepping the clock: the callback must have run inside ShowReward() itself.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(engine_.FindByName("adPlaceholder"), nullptr);
    EXPECT_TRUE(pauses_.empty());
}

TEST_F(AdSceneTest, GrantingTheNoAdsRightHidesTheBannerTheSameFrame) {
    Boot("init_delay=0,latency=0.1");
    qb::IAdManager::Instance()->ShowBanner();
    engine::GameObject* banner = engine_.FindByName("adBanner");
    ASSERT_NE(banner, nullptr);
    // The banner has to be visible first, or the check after the grant would prove nothing.
    ASSERT_TRUE(banner->ActiveInHierarchy());
    qb::NoAdState::Instance()->SetPermanentRight(true);
    // No step in between, so hiding cannot wait for a later update.
    EXPECT_FALSE(banner->ActiveInHierarchy());
    StepSeconds(1.0f);
    qb::IAdManager::Instance()->ShowBanner();  // the next stage start
    engine::GameObject* again = engine_.FindByName("adBanner");
    // Either outcome is fine, a banner that is gone or one that is only inactive; the null test
    // comes first to guard the call.
    EXPECT_TRUE(again == nullptr || !again->ActiveInHierarchy());
}

}  // namespace
}  // namespace adstest
