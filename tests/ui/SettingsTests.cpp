/*
 * Checks the settings screen and its toggle switch, with sound judged by whether the whole audio
 * system is muted. Build creates the screen with hooks for the music default, the coins and the
 * opener, and steps once before the test acts. The tests then work the switches, the gear and the
 * follow link, and compare the stored preferences, the coins and the opened addresses. The toggle
 * tests need no settings screen and drive a single switch directly.
 */
#include "UiTestSupport.h"
#include "core/InstagramFollowButtonTapped.h"
#include "core/SoundActive.h"
#include "core/VibrationActive.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/UrlOpener.h"
#include "ui/CoinRewardManager.h"
#include "ui/SettingsManager.h"
#include "ui/SettingsPanel.h"
#include "ui/SettingsUi.h"
#include "ui/ToggleMobileUI.h"

namespace qb::uitest {

namespace {

class SettingsTest : public UiTest {
protected:
    // No follow address is given in the hooks, so the link uses the default one. Stored values
    // that a test depends on must be set before this call, because its step runs the start-up.
    SettingsUi::Built Build(bool bgmDefaultOn) {
        engine::GameObject* root = engine_.CreateObject("screen");
        SettingsUi::Hooks hooks;
        hooks.bgmDefaultOn = [bgmDefaultOn] { return bgmDefaultOn; };
        hooks.addCoins = [this](int n) {
            coins_ += n;
            // Accepting the coins is what allows the reward to be marked as taken.
            return true;
        };
        hooks.urlOpener = &opener_;
        SettingsUi::Built built = SettingsUi::Build(root, root, 990, 212, std::move(hooks));
        Step();
        return built;
    }
    int coins_ = 0;
    platform::UrlOpener opener_;
};

TEST_F(SettingsTest, FreshInstallWithRemoteMusicDefaultOffStartsMuted) {
    SettingsUi::Built built = Build(false);
    EXPECT_FALSE(SoundActive::Value());
    EXPECT_TRUE(engine_.Audio().Muted());
    EXPECT_FALSE(built.panel->SoundToggle()->Value());
    // The first start leaves a 1 under this key, and the next test relies on that mark to make the
    // remote default have no effect. Reading with -1 shows a missing key as such.
    EXPECT_EQ(Prefs().GetInt(SettingsManager::KEY, -1), 1);
}

TEST_F(SettingsTest, RemoteDefaultAppliesOnlyOnTheFirstStart) {
    Prefs().SetInt(SettingsManager::KEY, 1);
    // On is chosen because it is the opposite of the remote default passed below, so a default
    // applied by mistake would show.
    SoundActive::SetValue(true);
    Build(false);
    EXPECT_TRUE(SoundActive::Value());
    EXPECT_FALSE(engine_.Audio().Muted());
}

TEST_F(SettingsTest, FreshInstallWithRemoteMusicDefaultOnPlaysTheLoop) {
    Build(true);
    EXPECT_TRUE(SoundActive::Value());
    EXPECT_FALSE(engine_.Audio().Muted());
    EXPECT_EQ(engine_.Audio().Music().CurrentClip(), "bgm");
}

TEST_F(SettingsTest, TogglesWriteTheSwitchesAndMuteAtOnce) {
    SettingsUi::Built built = Build(true);
    built.panel->Show();
    Step();
    // Sound starts on here, so this call turns it off; the mute is checked without a Step in
    // between, since it has to take effect at once.
    built.panel->SoundToggle()->SwitchToggle();
    built.panel->VibrationToggle()->SwitchToggle();
    EXPECT_FALSE(SoundActive::Value());
    EXPECT_FALSE(VibrationActive::Value());
    EXPECT_TRUE(engine_.Audio().Muted());
    // The stored preference is read as well as the switch's own value, so the change must have
    // reached the preferences and not just memory.
    EXPECT_EQ(Prefs().GetInt("SoundActive", -1), 0);
    EXPECT_EQ(Prefs().GetInt("VibrationActive", -1), 0);
    built.panel->SoundToggle()->SwitchToggle();
    EXPECT_TRUE(SoundActive::Value());
    EXPECT_FALSE(engine_.Audio().Muted());
}

TEST_F(SettingsTest, GearOpensAndCloseHidesThePanel) {
    SettingsUi::Built built = Build(true);
    EXPECT_FALSE(built.panel->IsShown());
    built.button->Click();
    EXPECT_TRUE(built.panel->IsShown());
    // Closing follows the opening with no Step between them, so both must take effect within the
    // click itself.
    built.panel->CloseButton()->Click();
    EXPECT_FALSE(built.panel->IsShown());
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
    ASSERT_EQ(opener_.Opened().size(), 2u);
    // The address comes from the reward manager's default, since the fixture's hooks leave it out.
    EXPECT_EQ(opener_.Opened()[0], CoinRewardManager::kDefaultFollowUrl);
}

TEST_F(SettingsTest, FollowRewardAlreadyTakenShowsNoMarkAndPaysNothing) {
    // The flag is set before the screen exists, so the missing mark is the result of start-up and
    // not of a tap.
    InstagramFollowButtonTapped::SetValue(true);
    SettingsUi::Built built = Build(true);
    EXPECT_FALSE(built.panel->InstagramRewardActive());
    built.panel->InstagramLink()->Click();
    EXPECT_EQ(coins_, 0);
}

TEST_F(SettingsTest, FollowRewardWaitsWhenNoCounterCanTakeIt) {
    engine::GameObject* root = engine_.CreateObject("screen");
    // Empty hooks mean that there is no coin counter, so the tap finds nobody to take the coins
    // and the reward must stay open.
    SettingsUi::Built built = SettingsUi::Build(root, root, 0, 0, {});
    Step();
    built.panel->InstagramLink()->Click();
    EXPECT_FALSE(InstagramFollowButtonTapped::Value());
    EXPECT_TRUE(built.panel->InstagramRewardActive());
}

class ToggleTest : public UiTest {
protected:
    ToggleMobileUI* MakeToggle() {
        engine::GameObject* object = engine_.CreateObject("toggle");
        auto* image = object->AddComponent<engine::Image>();
        engine::GameObject* knob = object->CreateChild("knob");
        // The knob's authored place sets the travel: its absolute value, 35, is used as the on
        // position and -35 as the off position.
        knob->Transform().anchoredPosition.x = -35.0f;
        auto* toggle = object->AddComponent<ToggleMobileUI>();
        toggle->backgroundImage = image;
        toggle->handle = knob;
        return toggle;
    }
};

TEST_F(ToggleTest, StartDrawsAtOnceFromTheAbsoluteKnobPosition) {
    ToggleMobileUI* toggle = MakeToggle();
    // The value is set before the first step, so start-up has to draw the on state directly, with
    // both the knob and the colour in place after one step.
    toggle->SetValue(true);
    Step();
    EXPECT_FLOAT_EQ(toggle->HandlePosX(), 35.0f);
    EXPECT_FLOAT_EQ(toggle->handle->Transform().anchoredPosition.x, 35.0f);
    EXPECT_EQ(toggle->backgroundImage->color, ToggleMobileUI::OnBgColor());
}

TEST_F(ToggleTest, SwitchTwiceReturnsAndNotifiesTwiceAndAnimates) {
    ToggleMobileUI* toggle = MakeToggle();
    Step();
    std::vector<bool> seen;
    toggle->OnValueChanged.Connect([&](bool v) { seen.push_back(v); });
    toggle->SwitchToggle();
    // Few enough steps to catch the knob on its way; the 30 that follow are enough for it to
    // arrive exactly at 35.
    Step(3);
    const float mid = toggle->handle->Transform().anchoredPosition.x;
    EXPECT_GT(mid, -35.0f);
    EXPECT_LT(mid, 35.0f);
    Step(30);
    EXPECT_FLOAT_EQ(toggle->handle->Transform().anchoredPosition.x, 35.0f);
    toggle->SwitchToggle();
    Step(30);
    // The whole list is compared, so an extra or repeated notification would fail as well as a
    // wrong value.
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
    // Read straight after SetValue: a value set by code moves the knob without an animation and
    // without telling the listeners.
    EXPECT_FLOAT_EQ(toggle->handle->Transform().anchoredPosition.x, 35.0f);
}

}  // namespace

}  // namespace qb::uitest
