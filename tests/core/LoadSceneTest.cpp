/*
 * Drives LoadSceneScript frame by frame through a small loading scene. The script waits for the ad
 * SDK or its timeout, then fills the bar while the game scene loads, then swaps bar and label for
 * the start button, and a click opens the game scene. Start builds the engine, services and both
 * scenes, and the tests then step fixed frames of 1/60 s, so each wait is measured in simulated
 * time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/LoadSceneScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "platform/PlatformServices.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// A loading scene reduced to what the script drives, and a game scene with a marker object.
class LoadScene : public ::testing::Test {
protected:
    // The widget and script pointers are filled in by the Loading scene's builder, so they are
    // null until that scene is built. The timeout is captured by value, which keeps the builder
    // independent of this call's locals.
    void Start(platform::AdSdkOptions ads, float timeout = 5.0f) {
        engine_ = std::make_unique<engine::Engine>();
        services_ = std::make_unique<platform::PlatformServices>(engine_->MainThread(), "", ads);
        engine_->RegisterScene("Loading", [this, timeout](engine::Scene&) {
            auto* canvas = engine::UiFactory::CreateCanvas(engine::Engine::Current(), "Loading");
            fill_ = engine::UiFactory::CreateImage(&canvas->Object(), "fill");
            button_ = engine::UiFactory::CreateButton(&canvas->Object(), "buttonStart", "Start");
            label_ = &engine::UiFactory::CreateText(&canvas->Object(), "loadingText", "Loading")
                          ->Object();
            // The fields are set after the component is added, so the script cannot count on them
            // while it is being added.
            script_ = canvas->Object().AddComponent<qb::LoadSceneScript>();
            script_->_firstGameSceneName = "Game";
            script_->_progressBar = fill_;
            script_->_buttonStart = button_;
            script_->_loadingText = label_;
            script_->adInitTimeoutSeconds = timeout;
        });
        engine_->RegisterScene(
            "Game", [](engine::Scene&) { engine::Engine::Current().CreateObject("GameMarker"); });
        engine_->LoadScene("Loading");
        services_->Ads().Initialize("");
    }
    void TearDown() override {
        // Left to the destructor, members would go in reverse order, services first. The explicit
        // resets take the engine and its scene objects down while the services still exist.
        engine_.reset();
        services_.reset();
    }
    // Frames until the start button shows (or the limit).
    int FramesUntilButton(int limit) {
        // Counting starts at 1, so the result times kStep is the simulated time that has passed;
        // -1 means the limit ran out.
        for (int i = 1; i <= limit; ++i) {
            engine_->Step(kStep);
            EXPECT_LE(fill_->fillAmount, 1.0f) << "the bar never shows more than full";
            if (button_->Object().ActiveInHierarchy())
                return i;
        }
        return -1;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::PlatformServices> services_;
    qb::LoadSceneScript* script_ = nullptr;
    engine::Image* fill_ = nullptr;
    engine::Button* button_ = nullptr;
    engine::GameObject* label_ = nullptr;
};

}  // namespace

TEST(LoadSceneRates, SlowFirstThenFaster) {
    struct Case {
        // A boundary belongs to the faster band: 0.099 still gives 0.1, but 0.1 already gives 0.3.
        // A full bar has rate 0.
        float amount, rate;
    } cases[] = {{0.0f, 0.1f}, {0.099f, 0.1f}, {0.1f, 0.3f}, {0.29f, 0.3f},
                 {0.3f, 0.5f}, {0.99f, 0.5f},  {1.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(qb::LoadSceneScript::Rate(c.amount), c.rate) << c.amount;
}

TEST_F(LoadScene, StartButtonWaitsForAFullBarAndALoadedScene) {
    Start(platform::AdSdkOptions{.initDelaySeconds = 0.0f});
    int frames = FramesUntilButton(600);
    ASSERT_GT(frames, 0);
    // 1 s to 0.1, about 0.67 s to 0.3, 1.4 s to full: at least about 3.07 s of frames.
    EXPECT_GE(frames * kStep, 3.05f);
    // About 0.23 s above the computed 3.07 s, or some 14 frames, is left for start-up and for
    // rounding to whole frames.
    EXPECT_LE(frames * kStep, 3.3f);
    EXPECT_TRUE(script_->GameSceneLoaded());
    EXPECT_FALSE(fill_->Object().ActiveInHierarchy()) << "the bar goes when the button comes";
    EXPECT_FALSE(label_->ActiveInHierarchy());
    // The scene counts as loaded although its builder, which creates GameMarker, has not run.
    EXPECT_EQ(engine_->FindByName("GameMarker"), nullptr) << "the game scene waits for Start";
}

TEST_F(LoadScene, StartOpensTheGameScene) {
    Start(platform::AdSdkOptions{.initDelaySeconds = 0.0f});
    ASSERT_GT(FramesUntilButton(600), 0);
    button_->Click();
    button_->Click();  // a second tap changes nothing
    // The scene change gets two frames to complete before it is checked.
    engine_->Step(kStep);
    engine_->Step(kStep);
    EXPECT_NE(engine_->FindByName("GameMarker"), nullptr);
    // This looks for the canvas object that the builder named "Loading", not for the scene itself.
    EXPECT_EQ(engine_->FindByName("Loading"), nullptr) << "the loading scene is unloaded";
    EXPECT_EQ(engine_->ActiveScene().Name(), "Game");
}

TEST_F(LoadScene, WaitsForTheAdSdkBeforeLoading) {
    Start(platform::AdSdkOptions{.initDelaySeconds = 1.0f});
    // 50 frames are about 0.83 s, short of the 1 s delay; the 20 after them bring it to about 1.17
    // s. The default timeout of 5 s plays no part.
    for (int i = 0; i < 50; ++i)
        engine_->Step(kStep);
    EXPECT_FALSE(script_->LoadingStarted());
    EXPECT_FLOAT_EQ(script_->Amount(), 0.0f);
    for (int i = 0; i < 20; ++i)
        engine_->Step(kStep);
    EXPECT_TRUE(script_->LoadingStarted());
}

TEST_F(LoadScene, AnSdkThatNeverReportsIsWaitedForAtMostTheTimeout) {
    Start(platform::AdSdkOptions{.initNever = true}, 2.0f);
    // 110 frames are about 1.83 s, just under the 2 s timeout, and 130 are about 2.17 s, just over
    // it.
    for (int i = 0; i < 110; ++i)
        engine_->Step(kStep);
    EXPECT_FALSE(script_->LoadingStarted());
    for (int i = 0; i < 20; ++i)
        engine_->Step(kStep);
    EXPECT_TRUE(script_->LoadingStarted());
    bool logged = false;
    for (const auto& line : engine::Log::Recent())
        logged = logged || line.text.find("did not report its initialisation") != std::string::npos;
    EXPECT_TRUE(logged);
    // After the timeout loading runs on to the end, so an SDK that stays silent does not block the
    // game.
    EXPECT_GT(FramesUntilButton(600), 0);
}
