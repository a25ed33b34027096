/*
 * Runs the real game in-process and talks to it through JSON commands, checking that sound,
 * vibration, the settings popup and the follow reward work together. Each fixture writes its
 * configuration files in Options() and hands the game the path of the remote one. A test then
 * enters the stage, steps frames so that fetches, fades and clicks can take effect, and reads the
 * outcome from saved prefs and from the state the commands report.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "testkit/TestGame.h"
#include "ui/SettingsManager.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundBgm.h"
#include "ui/SoundManager.h"
#include "ui/ToggleMobileUI.h"

namespace {

using nlohmann::json;

// A follow page on a reserved name that never resolves.
constexpr const char* kFollowUrl = "https://publisher.invalid/follow";

// A fresh install whose remote source turns music on by default.
class RemoteMusicDefaultOnTest : public testkit::TestGame {
protected:
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file. The JSON is therefore complete on disk before the path goes into the options.
    app::AppOptions Options() const override {
        const std::filesystem::path remote = DataDir() / "remote.json";
        std::ofstream(remote) << json({{"BgmDefaultON", true}}).dump();
        app::AppOptions options;
        options.remoteConfig = remote.string();
        return options;
    }
};

// The remote store fetches a moment after the stage opens: the first-start default must wait for
// the fetched value instead of taking the built-in one it shows before.
TEST_F(RemoteMusicDefaultOnTest, TheFirstStartTakesTheFetchedDefault) {
    ASSERT_TRUE(EnterStage());
    // Sixty frames carry the game past the fetch. Reading the prefs sooner could find the default
    // still pending.
    SendOk({{"cmd", "step"}, {"frames", 60}});
    EXPECT_EQ(SendOk({{"cmd", "prefs"}, {"key", "SoundActive"}})["value"], 1);
    EXPECT_EQ(SendOk({{"cmd", "prefs"}, {"key", "AlreadyDefaultBgmOnSet"}})["value"], 1);
    const json sound = SendOk({{"cmd", "sound"}});
    EXPECT_EQ(sound["default_pending"], false);
    EXPECT_EQ(sound["bgm_muted"], false);
    EXPECT_FLOAT_EQ(sound["music"]["volume"].get<float>(), 0.25f);
}

// A player who sets the switch before the fetch has come keeps the choice.
TEST_F(RemoteMusicDefaultOnTest, AChoiceMadeWhileTheDefaultIsPendingIsKept) {
    ASSERT_TRUE(EnterStage());
    // Only two frames, so that the fetch has not come yet. The AwaitingDefault() check below
    // guards this: with the default already settled, the test would no longer cover a choice made
    // early.
    SendOk({{"cmd", "step"}, {"frames", 2}});
    auto* manager = Engine().FindObjectOfType<qb::SettingsManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->AwaitingDefault());
    qb::ToggleMobileUI* toggle = manager->Panel()->SoundToggle();
    // Two flips bring the switch back to off, where it started. The saved 0 must come from the
    // player's choice, since the fetched default would have stored 1.
    toggle->SwitchToggle();
    toggle->SwitchToggle();
    SendOk({{"cmd", "step"}, {"frames", 60}});
    // Proves that the fetched value did arrive and was true. Without this check, a fetch that
    // never happened would also leave the switch at 0.
    EXPECT_EQ(SendOk({{"cmd", "remote"}, {"key", "BgmDefaultON"}})["value"], "true");
    EXPECT_EQ(SendOk({{"cmd", "prefs"}, {"key", "SoundActive"}})["value"], 0);
    EXPECT_EQ(SendOk({{"cmd", "sound"}})["bgm_muted"], true);
}

// The real game in-process on a fresh install, in the stage scene with the consent notice
// accepted. The remote music default stays off, so sound starts off; drawing vibrates.
class SoundInGameTest : public testkit::TestGame {
protected:
    // BgmDefaultON is left out of the remote file, so the muted start tested below rests on the
    // built-in default. The follow address goes into settings.json in the data directory, apart
    // from the remote values.
    app::AppOptions Options() const override {
        std::ofstream(DataDir() / "settings.json") << json({{"follow_url", kFollowUrl}}).dump();
        const std::filesystem::path remote = DataDir() / "remote.json";
        std::ofstream(remote) << json({{"VibrationWithDraw", true}}).dump();
        app::AppOptions options;
        options.remoteConfig = remote.string();
        return options;
    }
    void SetUp() override {
        TestGame::SetUp();
        ASSERT_TRUE(EnterStage());
        SendOk({{"cmd", "step"}, {"frames", 60}});
        // The notice may not be on screen, so the click goes through Send, whose failure is
        // tolerated. The extra frames are spent only when a button was really pressed.
        if (Send({{"cmd", "click"}, {"name", "okButton"}})["ok"] == true)
            SendOk({{"cmd", "step"}, {"frames", 30}});
    }
    // Takes the command by value and adds the "cmd" entry, so callers pass just the arguments, or
    // nothing at all for a plain state query.
    json Sound(json command = json::object()) {
        command["cmd"] = "sound";
        return SendOk(command);
    }
    void OpenSettings() {
        SendOk({{"cmd", "click"}, {"name", "btnSettings"}});
        SendOk({{"cmd", "step"}, {"frames", 2}});
    }
    // A running total since the start, so tests compare two readings instead of expecting a fixed
    // number.
    int Pulses() { return SendOk({{"cmd", "haptics"}})["pulses"].get<int>(); }
    // A stroke across the picture; the drawing pencil pulses while it moves.
    void Scribble() {
        // Makes 41 points from x 200 to x 800 in steps of 15, with y switching between 800 and
        // 820: (200, 800), (215, 820), (230, 800) and so on.
        json points = json::array();
        for (int i = 0; i <= 40; ++i)
            points.push_back({200 + i * 15, 800 + (i % 2) * 20});
        SendOk({{"cmd", "stroke"}, {"points", points}});
        SendOk({{"cmd", "step"}, {"frames", 5}});
    }
    int Coins() {
        // The pref reads as null until a coin total has been saved; that counts as zero coins.
        const json value = SendOk({{"cmd", "prefs"}, {"key", "TotalCoin"}})["value"];
        return value.is_null() ? 0 : value.get<int>();
    }
};

TEST_F(SoundInGameTest, ThePlayersAreMadeOnceAndKeptOutOfTheStageScene) {
    qb::SoundManager* effects = qb::SoundManager::Instance();
    qb::SoundBgm* music = qb::SoundBgm::Instance();
    ASSERT_NE(effects, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(effects->Object().GetScene()->Name(), "DontDestroyOnLoad");
    EXPECT_EQ(music->Object().GetScene()->Name(), "DontDestroyOnLoad");
}

TEST_F(SoundInGameTest, FreshInstallWithTheRemoteDefaultOffStartsMutedAndUnmutesFromTheSwitch) {
    json sound = Sound();
    EXPECT_EQ(sound["switch"], false);
    EXPECT_EQ(sound["bgm_muted"], true);
    // Muted means volume zero, not an unloaded track: the looping clip is already on the channel
    // when the switch is turned on.
    EXPECT_EQ(sound["music"]["clip"], "bgm");
    EXPECT_EQ(sound["music"]["looping"], true);
    EXPECT_EQ(sound["music"]["volume"], 0.0);

    OpenSettings();
    SendOk({{"cmd", "click"}, {"name", "SoundToggle"}});
    sound = Sound();
    EXPECT_EQ(sound["switch"], true);
    EXPECT_EQ(sound["bgm_muted"], false);
    EXPECT_EQ(sound["music"]["playing"], true);
    EXPECT_FLOAT_EQ(sound["music"]["volume"].get<float>(), 0.25f);
}

// Until the merge mode copies the switch, effects are silent whatever the switch says.
TEST_F(SoundInGameTest, EffectsWaitForTheMergeModeToCopyTheSwitch) {
    OpenSettings();
    SendOk({{"cmd", "click"}, {"name", "SoundToggle"}});
    // The switch is on by now, yet the model is still NotSelected, and effects obey the model. The
    // request succeeds but no clip is counted.
    json sound = Sound({{"play", "coin"}});
    EXPECT_EQ(sound["model"], "NotSelected");
    EXPECT_EQ(sound["played_count"], 0);

    // One command both opens the merge mode and plays. The coin is recorded, so the switch must be
    // copied to the model before the play request is handled.
    sound = Sound({{"merge_open", true}, {"play", "coin"}});
    EXPECT_EQ(sound["model"], "On");
    EXPECT_EQ(sound["played"], json::array({"coin"}));
    // Forty frames outlast the half-second fade-in of 30 frames, so the merge player's level has
    // reached its final value.
    SendOk({{"cmd", "step"}, {"frames", 40}});
    EXPECT_FLOAT_EQ(Sound()["music"]["merge_level"].get<float>(), 0.25f);

    // Sent with Send because a refusal is the expected answer: merge_open accepts true but not
    // false.
    const json missing = Send({{"cmd", "sound"}, {"merge_open", false}});
    EXPECT_EQ(missing["ok"], false);
}

TEST_F(SoundInGameTest, ThePanelOpensAndClosesAsAPopupByKey) {
    OpenSettings();
    EXPECT_EQ(SendOk({{"cmd", "popups"}})["open"], json::array({"SETTINGS"}));
    SendOk({{"cmd", "click"}, {"name", "SettingsClose"}});
    EXPECT_EQ(SendOk({{"cmd", "popups"}})["open"], json::array());
    EXPECT_EQ(SendOk({{"cmd", "popups"}, {"open", "SETTINGS"}})["open"], json::array({"SETTINGS"}));
    EXPECT_EQ(SendOk({{"cmd", "popups"}, {"close", "SETTINGS"}})["open"], json::array());
    EXPECT_EQ(Send({{"cmd", "popups"}, {"open", "NO_SUCH_POPUP"}})["ok"], false);
}

TEST_F(SoundInGameTest, PulsesReachTheDesktopStandInAndStopWithVibrationOff) {
    Scribble();
    // Taken as the baseline after the first stroke. An equal total after the second, identical
    // stroke shows that it added no pulse.
    const int withVibration = Pulses();
    EXPECT_GT(withVibration, 0);
    OpenSettings();
    SendOk({{"cmd", "click"}, {"name", "VibrationToggle"}});
    SendOk({{"cmd", "click"}, {"name", "SettingsClose"}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    Scribble();
    EXPECT_EQ(Pulses(), withVibration);
    EXPECT_EQ(SendOk({{"cmd", "haptics"}})["vibration"], false);
}

TEST_F(SoundInGameTest, TheFollowLinkTappedTwicePaysOnceAndHidesItsMark) {
    OpenSettings();
    const int before = Coins();
    ASSERT_EQ(
        Send({{"cmd", "find"}, {"name", "FirstInstagramLinkTapReward"}})["objects"][0]["active"],
        true);
    // Both clicks are sent with no step command between them. The reward must still be paid once:
    // starting from 0 coins the total is 100, not 200.
    SendOk({{"cmd", "click"}, {"name", "InstagramLink"}});
    SendOk({{"cmd", "click"}, {"name", "InstagramLink"}});
    SendOk({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(SendOk({{"cmd", "prefs"}, {"key", "InstagramFollowButtonTapped"}})["value"], 1);
    EXPECT_EQ(
        Send({{"cmd", "find"}, {"name", "FirstInstagramLinkTapReward"}})["objects"][0]["active"],
        false);
}

}  // namespace
