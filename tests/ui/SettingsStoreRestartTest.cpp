/*
 * Checks which settings survive a restart by running several sessions over one store folder. A
 * session opens the stores, registers the two savable models, builds an engine with the settings
 * panel, and hands all of it to the test body. What the first session writes through the switches
 * or the follow link is then read by the next one. The coin total and the list of opened addresses
 * live in the fixture, so they add up across sessions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GameStores.h"
#include "core/Models.h"
#include "core/prefs/InstagramFollowButtonTapped.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "platform/HapticsService.h"
#include "platform/Stores.h"
#include "platform/UrlOpener.h"
#include "testkit/TempDirectory.h"
#include "ui/CoinRewardManager.h"
#include "ui/ModelSoundActive.h"
#include "ui/ModelVibrationActive.h"
#include "ui/SettingsManager.h"
#include "ui/SettingsPanel.h"
#include "ui/SettingsUi.h"
#include "ui/SoundManager.h"
#include "ui/SwitchModelSync.h"
#include "ui/TapticActiveManager.h"
#include "ui/ToggleMobileUI.h"

namespace qb::uitest {

namespace {

// Each session opens the store file in the same folder, as a relaunch of the game does, builds
// the settings and the effect player, runs the body and closes everything again.
class SettingsStoreRestartTest : public ::testing::Test {
protected:
    // What a test body may use. The engine and the objects created in it end with the session, so
    // the pointers must not be kept for a later Run; opener and coins refer to the fixture and
    // stay valid.
    struct Session {
        engine::Engine& engine;
        SettingsUi::Built built;
        SoundManager* effects;
        platform::UrlOpener& opener;
        int& coins;
    };

    // The order matters: the stores are opened and the models configured before the engine creates
    // the Models component. The inner block destroys the engine while the stores are still open.
    void Run(const std::function<void(Session&)>& body) {
        std::unique_ptr<platform::Stores> stores = platform::Stores::Open(dir_.Path());
        GameStores::Set(stores.get());
        ModelRegistryConfig config;
        config.savables.push_back([] { return std::make_unique<ModelVibrationActive>(); });
        config.savables.push_back([] { return std::make_unique<ModelSoundActive>(); });
        Models::Configure(std::move(config));
        {
            engine::Engine engine;
            engine.CreateObject("Models")->AddComponent<Models>();
            engine::GameObject* root = engine.CreateObject("screen");
            SettingsUi::Hooks hooks;
            // Music defaults to on, so in a fresh folder a single toggle of the sound switch turns
            // it off.
            hooks.bgmDefaultOn = [] { return true; };
            // Returning true reports that the coins were taken, which lets the reward be marked as
            // paid.
            hooks.addCoins = [this](int n) {
                coins_ += n;
                return true;
            };
            hooks.urlOpener = &opener_;
            hooks.followUrl = "https://publisher.invalid/follow";
            Session session{engine, SettingsUi::Build(root, root, 990, 212, std::move(hooks)),
                            engine.CreateObject("SoundManager")->AddComponent<SoundManager>(),
                            opener_, coins_};
            engine.Step(1.0f / 60.0f);
            session.built.panel->Show();
            engine.Step(1.0f / 60.0f);
            body(session);
        }
    }

    // Shared by the sessions of one test, which is what makes a second Run a relaunch and not a
    // fresh install.
    testkit::TempDirectory dir_;
    platform::UrlOpener opener_;
    int coins_ = 0;
};

TEST_F(SettingsStoreRestartTest, BothSwitchesOffStayOffAfterARestart) {
    Run([](Session& s) {
        s.built.panel->SoundToggle()->SwitchToggle();
        s.built.panel->VibrationToggle()->SwitchToggle();
        // The switches and the models are separate values. This copy is what gives the models
        // their Off states, which the second session checks.
        SwitchModelSync::CopySwitchesToModels();
    });
    platform::HapticsService haptics;
    // Installed after the first session, so the pulse count covers the second session alone.
    platform::HapticsService::Install(&haptics);
    Run([&haptics](Session& s) {
        EXPECT_FALSE(s.built.panel->SoundToggle()->Value());
        EXPECT_FALSE(s.built.panel->VibrationToggle()->Value());
        EXPECT_TRUE(s.built.manager->BgmMuted());
        EXPECT_FLOAT_EQ(s.engine.Audio().Music().Volume(), 0.0f);
        // The merge mode's copies were kept too: effects stay silent before it opens again.
        EXPECT_EQ(Models::GetModel<ModelSoundActive>().ActiveState(), SoundState::Off);
        EXPECT_EQ(Models::GetModel<ModelVibrationActive>().ActiveState(), VibrationState::Off);
        s.effects->Play("coin");
        EXPECT_TRUE(s.engine.Audio().PlayedClips().empty());
        TapticActiveManager::Impact();
        EXPECT_EQ(haptics.PulseCount(), 0);
    });
    // The service is a local of this test, so it is uninstalled before it goes out of scope.
    platform::HapticsService::Uninstall(&haptics);
}

TEST_F(SettingsStoreRestartTest, TheFollowRewardIsPaidOncePerInstallationAcrossRestarts) {
    Run([](Session& s) {
        EXPECT_TRUE(s.built.panel->InstagramRewardActive());
        s.built.panel->InstagramLink()->Click();
    });
    Run([](Session& s) {
        EXPECT_FALSE(s.built.panel->InstagramRewardActive());
        s.built.panel->InstagramLink()->Click();
    });
    // Two taps in two sessions pay one reward but open the address twice: the paid mark is stored,
    // while the link goes on working.
    EXPECT_EQ(coins_, CoinRewardManager::INSTA_RWD);
    EXPECT_EQ(opener_.Opened().size(), 2u);
}

}  // namespace

}  // namespace qb::uitest
