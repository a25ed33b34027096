/*
 * Checks the settings screen and its toggle switch inside one engine. The settings tests build the
 * screen with hooks for the remote music default, the coin counter and the URL opener, step once,
 * then press the controls and compare the switches, the stored preferences, the music volume and
 * the coins. Here the sound switch silences the music through its volume and leaves the audio
 * system unmuted. The toggle tests use a bare switch made of an image and a knob, and look at its
 * position, colour and notifications.
 */
#include <string>

#include "UiTestSupport.h"
#include "core/PopUpManager.h"
#include "core/prefs/InstagramFollowButtonTapped.h"
#include "core/prefs/SoundActive.h"
#include "core/prefs/VibrationActive.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/UrlOpener.h"
#include "ui/CoinRewardManager.h"
#include "ui/MusicLevels.h"
#include "ui/SettingsManager.h"
#include "ui/SettingsPanel.h"
#include "ui/SettingsUi.h"
#include "ui/ToggleMobileUI.h"

namespace qb::uitest {

namespace {

// A follow page on a reserved name that never resolves.
constexpr const char* kFollowUrl = "https://publisher.invalid/follow";

class SettingsTest : public UiTest {
protected:
    // The installed follow address is static and outlives the fixture, so it is cleared here;
    // otherwise an address installed by one test would reach the next.
    ~SettingsTest() override { CoinRewardManager::InstallFollowUrl({}); }

    // Builds the screen with the fixture's coin counter and opener, then steps once so that the
    // start-up work is done before a test looks. Preferences that should count as already stored
    // must be written before this call.
    SettingsUi::Built Build(bool bgmDefaultOn, std::string followUrl = kFollowUrl) {
        engine::GameObject* root = engine_.CreateObject("screen");
        SettingsUi::Hooks hooks;
        hooks.bgmDefaultOn = [bgmDefaultOn] { return bgmDefaultOn; };
        // True means that the coins were taken. Without a counter the reward stays open, as
        // FollowRewardWaitsWhenNoCounterCanTakeIt shows.
        hooks.addCoins = [this](int n) {
            coins_ += n;
            return true;
        };
        hooks.urlOpener = &opener_;
        hooks.followUrl = std::move(followUrl);
        SettingsUi::Built built = SettingsUi::Build(root, root, 990, 212, std::move(hooks));
        Step();
        return built;
    }
    float MusicVolume() { return engine_.Audio().Music().Volume(); }

    int coins_ = 0;
    platform::UrlOpener opener_;
};

TEST_F(SettingsTest, FreshInstallWithRemoteMusicDefaultOffStartsMuted) {
    SettingsUi::Built built = Build(false);
    EXPECT_FALSE(SoundActive::Value());
    EXPECT_TRUE(built.manager->BgmMuted());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    EXPECT_FALSE(built.panel->SoundToggle()->Value());
    // The stored 1 marks the remote default as applied. The fallback of -1 keeps a key that was
    // never written apart from a stored 0.
    EXPECT_EQ(Prefs().GetInt(SettingsManager::KEY, -1), 1);
}

TEST_F(SettingsTest, RemoteDefaultAppliesOnlyOnTheFirstStart) {
    // Written before Build, this makes the start look like a later one, so the remote default of
    // off must not replace the player's own choice of on.
    Prefs().SetInt(SettingsManager::KEY, 1);
    SoundActive::SetValue(true);
    SettingsUi::Built built = Build(false);
    EXPECT_TRUE(SoundActive::Value());
    EXPECT_FALSE(built.manager->BgmMuted());
    EXPECT_FLOAT_EQ(MusicVolume(), SettingsManager::kMusicVolume);
}

TEST_F(SettingsTest, FreshInstallWithRemoteMusicDefaultOnPlaysTheLoop) {
    Build(true);
    EXPECT_TRUE(SoundActive::Value());
    EXPECT_EQ(engine_.Audio().Music().CurrentClip(), "bgm");
    EXPECT_TRUE(engine_.Audio().Music().Looping());
    EXPECT_FLOAT_EQ(MusicVolume(), SettingsManager::kMusicVolume);
}

// The switch mutes the drawing music at once and nothing else: effects and the merge music
// follow the sound model, which takes the switch only when the merge mode opens.
TEST_F(SettingsTest, SoundToggleMutesOnlyTheMusicAndWritesTheSwitches) {
    SettingsUi::Built built = Build(true);
    built.panel->Show();
    Step();
    // The music default is on, so this first toggle turns sound off; the second one further down
    // turns it on again and must bring the full music volume back.
    built.panel->SoundToggle()->SwitchToggle();
    built.panel->VibrationToggle()->SwitchToggle();
    EXPECT_FALSE(SoundActive::Value());
    EXPECT_FALSE(VibrationActive::Value());
    EXPECT_TRUE(built.manager->BgmMuted());
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    // The mute is made by the music volume alone, so the audio system as a whole must stay
    // unmuted.
    EXPECT_FALSE(engine_.Audio().Muted());
    // The model still has no selection after the toggle, which shows that the switch does not
    // write to it.
    EXPECT_EQ(Models::GetModel<ModelSoundActive>().ActiveState(), SoundState::NotSelected);
    EXPECT_EQ(Prefs().GetInt("SoundActive", -1), 0);
    EXPECT_EQ(Prefs().GetInt("VibrationActive", -1), 0);
    built.panel->SoundToggle()->SwitchToggle();
    EXPECT_TRUE(SoundActive::Value());
    EXPECT_FALSE(built.manager->BgmMuted());
    EXPECT_FLOAT_EQ(MusicVolume(), SettingsManager::kMusicVolume);
}

TEST_F(SettingsTest, GearOpensAndCloseHidesThePanel) {
    SettingsUi::Built built = Build(true);
    EXPECT_FALSE(built.panel->IsShown());
    built.button->Click();
    EXPECT_TRUE(built.panel->IsShown());
    Step();
    built.panel->CloseButton()->Click();
    EXPECT_FALSE(built.panel->IsShown());
}

TEST_F(SettingsTest, PanelIsAPopupTheManagerOpensAndListsByKey) {
    auto* popUps = engine_.CreateObject("PopUpManager")->AddComponent<PopUpManager>();
    SettingsUi::Built built = Build(true);
    EXPECT_EQ(built.panel->Object().Name(), SettingsPanel::kPopUpKey);
    ASSERT_EQ(popUps->Get<SettingsPanel>(SettingsPanel::kPopUpKey), built.panel);
    built.button->Click();
    Step();
    // The panel was opened by the gear and not through the manager, yet the manager lists it under
    // its key, so both routes share one open state.
    EXPECT_EQ(popUps->OpenList(), std::vector<std::string>{SettingsPanel::kPopUpKey});
    built.panel->CloseButton()->Click();
    EXPECT_FALSE(built.panel->IsShown());
    EXPECT_TRUE(popUps->OpenList().empty());
    // Opens the panel that was just closed, this time by its key, and the built panel itself must
    // show.
    popUps->Open(SettingsPanel::kPopUpKey);
    EXPECT_TRUE(built.panel->IsShown());
}

TEST_F(SettingsTest, FollowLinkTwicePaysOnceAndOpensTheAddressEachTime) {
    SettingsUi::Built built = Build(true);
    built.panel->Show();
    Step();
    EXPECT_TRUE(built.panel->InstagramRewardActive());
    built.panel->InstagramLink()->Click();
    built.panel->InstagramLink()->Click();
    EXPECT_EQ(coins_, CoinRewardManager::INSTA_RWD);
    EXPECT_FALSE(built.panel->InstagramRewardActive());
    EXPECT_TRUE(InstagramFollowButtonTapped::Value());
    // The reward is paid on the first tap only, but both taps reach the opener.
    ASSERT_EQ(opener_.Opened().size(), 2u);
    EXPECT_EQ(opener_.Opened()[0], kFollowUrl);
}

TEST_F(SettingsTest, TheInstalledFollowAddressIsUsedWhenTheScreenGivesNone) {
    // Installed before the screen is built, this is the address the link must open, and it earns
    // the reward like one given through the hooks.
    CoinRewardManager::InstallFollowUrl(kFollowUrl);
    SettingsUi::Built built = Build(true, "");
    built.panel->Show();
    Step();
    EXPECT_TRUE(built.panel->InstagramLink()->Object().ActiveSelf());
    built.panel->InstagramLink()->Click();
    ASSERT_EQ(opener_.Opened().size(), 1u);
    EXPECT_EQ(opener_.Opened()[0], kFollowUrl);
    EXPECT_EQ(coins_, CoinRewardManager::INSTA_RWD);
}

// No address, or one the opener must refuse: the link hides, and a tap (by code) opens nothing
// and pays nothing, so the reward waits for a link that works.
TEST_F(SettingsTest, WithoutAUsableFollowAddressTheLinkHidesAndPaysNothing) {
    // The passes share one opener and one coin total, so a payment or an opened address in one
    // pass would also fail those after it.
    for (const char* url : {"", "ftp://publisher.invalid/follow", "javascript:alert(1)",
                            "file:///etc/passwd", "https://"}) {
        SCOPED_TRACE(url);
        SettingsUi::Built built = Build(true, "");
        built.reward->SetFollowUrl(url);
        // The link is switched on again before the tap, so that a hidden link cannot be the reason
        // why nothing happens.
        built.panel->InstagramLink()->Object().SetActive(true);
        built.reward->OnLinkClicked();
        EXPECT_TRUE(opener_.Opened().empty());
        EXPECT_EQ(coins_, 0);
        EXPECT_FALSE(InstagramFollowButtonTapped::Value());
        EXPECT_TRUE(built.panel->InstagramRewardActive());
    }
    // In the loop the link was made active by hand, so its hiding is checked on a separate screen
    // that is left as it was built.
    SettingsUi::Built hidden = Build(true, "");
    EXPECT_FALSE(hidden.panel->InstagramLink()->Object().ActiveSelf());
}

TEST_F(SettingsTest, FollowRewardAlreadyTakenShowsNoMarkAndPaysNothing) {
    // Set before Build, so the screen starts as on an installation where the reward has already
    // been paid.
    InstagramFollowButtonTapped::SetValue(true);
    SettingsUi::Built built = Build(true);
    EXPECT_FALSE(built.panel->InstagramRewardActive());
    built.panel->InstagramLink()->Click();
    EXPECT_EQ(coins_, 0);
}

TEST_F(SettingsTest, FollowRewardWaitsWhenNoCounterCanTakeIt) {
    engine::GameObject* root = engine_.CreateObject("screen");
    // The hooks are filled here and not by the fixture's Build, because that one supplies
    // addCoins, and this case needs it to be absent.
    SettingsUi::Hooks hooks;
    hooks.urlOpener = &opener_;
    hooks.followUrl = kFollowUrl;
    SettingsUi::Built built = SettingsUi::Build(root, root, 0, 0, std::move(hooks));
    Step();
    built.panel->InstagramLink()->Click();
    // The tap must not use up the reward: the flag stays false and the mark stays visible, so it
    // can still be paid later.
    EXPECT_FALSE(InstagramFollowButtonTapped::Value());
    EXPECT_TRUE(built.panel->InstagramRewardActive());
}

class ToggleTest : public UiTest {
protected:
    // Makes a switch with its knob at -35, the off side. The image and the knob are assigned
    // before the first Step, so the toggle has both when it starts.
    ToggleMobileUI* MakeToggle() {
        engine::GameObject* object = engine_.CreateObject("toggle");
        auto* image = object->AddComponent<engine::Image>();
        engine::GameObject* knob = object->CreateChild("knob");
        knob->Transform().anchoredPosition.x = -35.0f;
        auto* toggle = object->AddComponent<ToggleMobileUI>();
        toggle->backgroundImage = image;
        toggle->handle = knob;
        return toggle;
    }
};

TEST_F(ToggleTest, StartDrawsAtOnceFromTheAbsoluteKnobPosition) {
    ToggleMobileUI* toggle = MakeToggle();
    toggle->SetValue(true);
    Step();
    // The distance is the absolute value of the knob's authored x: -35 gives 35, and on and off
    // are then +35 and -35.
    EXPECT_FLOAT_EQ(toggle->HandlePosX(), 35.0f);
    // One step is enough to reach the end position, so the first drawing does not slide.
    EXPECT_FLOAT_EQ(toggle->handle->Transform().anchoredPosition.x, 35.0f);
    EXPECT_EQ(toggle->backgroundImage->color, ToggleMobileUI::OnBgColor());
}

TEST_F(ToggleTest, SwitchTwiceReturnsAndNotifiesTwiceAndAnimates) {
    ToggleMobileUI* toggle = MakeToggle();
    Step();
    std::vector<bool> seen;
    toggle->OnValueChanged.Connect([&](bool v) { seen.push_back(v); });
    toggle->SwitchToggle();
    Step(3);
    // Three steps after the switch the knob must be strictly between its two ends, which shows
    // that SwitchToggle animates and does not jump.
    const float mid = toggle->handle->Transform().anchoredPosition.x;
    EXPECT_GT(mid, -35.0f);
    EXPECT_LT(mid, 35.0f);
    Step(30);
    EXPECT_FLOAT_EQ(toggle->handle->Transform().anchoredPosition.x, 35.0f);
    toggle->SwitchToggle();
    Step(30);
    // One notification for each switch and none from the animation steps, with the new value
    // passed each time.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(toggle->Value());
    EXPECT_FLOAT_EQ(toggle->handle->Transform().anchoredPosition.x, -35.0f);
    EXPECT_EQ(toggle->backgroundImage->color, ToggleMobileUI::OffBgColor());
}

TEST_F(ToggleTest, SetValueDoesNotNotify) {
    ToggleMobileUI* toggle = MakeToggle();
    Step();
    int calls = 0;
    toggle->OnValueChanged.Connect([&](bool) { ++calls; });
    toggle->SetValue(true);
    EXPECT_EQ(calls, 0);
    // No Step comes between SetValue and this check: the knob is placed at once, unlike the slide
    // after SwitchToggle.
    EXPECT_FLOAT_EQ(toggle->handle->Transform().anchoredPosition.x, 35.0f);
}

}  // namespace

}  // namespace qb::uitest
