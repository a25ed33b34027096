#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "StageFlowFixture.h"
#include "core/prefs/ClearedStageLevel.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace drawingtest {
namespace {

// Interstitials from the first level and long ads, so a scene change can come while one shows.
class SceneUnloadDuringAd : public StageFlowTest {
protected:
    nlohmann::json Remote() const override {
        return {{"HintAnimationDelay", 0},
                {"InterstitialFirstShow", 1},
                {"InterstitialInterval", 0},
                {"InterstitialIntervalList", "0:0"},
                {"Clear10xAdsFirstShow", 1}};
    }
    std::string Ads() const override { return "init_delay=0,latency=0,show_seconds=30"; }
    // With an attribution key, a resume logs no error of its own.
    void PrepareDataDir(const std::filesystem::path& dataDir) override {
        std::ofstream(dataDir / "settings.json")
            << nlohmann::json{{"attribution_api_key", "TESTKEY0123456789ABCDEFGHIJKLMNO"}}.dump();
    }
};

// The stage hands its callbacks to the long-lived ad layer; when the stage scene is gone by
// the time the ad ends, they must find it gone and do nothing (the sanitizer build would see a
// freed stage being used).
TEST_F(SceneUnloadDuringAd, AnAdEndingAfterTheStageSceneIsGoneTouchesNothingOfIt) {
    struct Case {
        const char* name;
        std::function<void()> startAd;
    };
    const Case cases[] = {
        {"hint",
         [this] {
             SendOk({{"cmd", "click"}, {"name", "btnHint"}});
         }},
        {"ten times",
         [this] {
             Solve();
             StepSeconds(1.2f);
             SendOk({{"cmd", "click"}, {"name", "btnNextAds"}});
         }},
        {"interstitial",
         [this] {
             Solve();
             StepSeconds(1.2f);
             SendOk({{"cmd", "click"}, {"name", "btnNext"}});
             StepSeconds(3.0f);  // the coins fly, then the interstitial check
         }},
    };
    Engine().RegisterScene("Elsewhere", [](engine::Scene&) {
        engine::Engine::Current().CreateObject("ElsewhereRoot");
    });
    qb::ClearedStageLevel::SetValue(5);
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!InStage()) {
            Engine().LoadScene("Stage");
            StepSeconds(1.0f);
        }
        c.startAd();
        ASSERT_TRUE(Active("adPlaceholder")) << "an ad is on screen";
        const std::size_t errorsBefore = engine::Log::ErrorCount();
        Engine().LoadScene("Elsewhere");
        StepSeconds(0.1f);
        ASSERT_EQ(Engine().FindByName("StageManager"), nullptr) << "the stage scene is gone";
        SendOk({{"cmd", "ads"}, {"finish", true}});
        StepSeconds(2.0f);
        EXPECT_FALSE(Active("adPlaceholder"));
        EXPECT_NE(Engine().FindByName("ElsewhereRoot"), nullptr);
        EXPECT_EQ(Engine().FindByName("StageManager"), nullptr) << "nothing rebuilt the stage";
        EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore) << "an error was logged";
    }
}

}  // namespace
}  // namespace drawingtest
