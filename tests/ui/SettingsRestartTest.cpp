#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "testkit/DriverSession.h"
#include "testkit/TempDirectory.h"

namespace {

using nlohmann::json;
using testkit::DriverSession;

// Boots into the stage screen and opens the settings panel.
void OpenSettings(DriverSession& game) {
    ASSERT_GE(game.StepUntilActive("buttonStart", 900), 0);
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    ASSERT_GE(game.StepUntilActive("btnSettings", 300), 0);
    // A first start takes the music default once the remote fetch has settled (here it fails:
    // there is no source), a fraction of a second after the stage opens.
    game.SendOk({{"cmd", "step"}, {"frames", 30}});
    // The consent notice covers the screen on the first start.
    // (Other screens name a button okButton too: any active one is the notice's.)
    for (const json& consent :
         game.SendOk({{"cmd", "find"}, {"name", "okButton"}}).value("objects", json::array()))
        if (consent.value("active", false)) {
            game.SendOk({{"cmd", "click"}, {"path", consent["path"]}});
            break;
        }
    game.SendOk({{"cmd", "click"}, {"name", "btnSettings"}});
    ASSERT_GE(game.StepUntilActive("SoundToggle", 30), 0);
    game.SendOk({{"cmd", "step"}, {"frames", 2}});
}

json Pref(DriverSession& game, const std::string& key) {
    return game.Send({{"cmd", "prefs"}, {"key", key}})["value"];
}

// The knob's centre relative to its track's centre: right of it means on.
bool KnobRight(DriverSession& game, const std::string& toggle) {
    const json track = game.Find(toggle)["rect"];
    json knob;
    const json found = game.Send({{"cmd", "find"}, {"name", "Handle"}});
    for (const json& o : found["objects"])
        if (o["path"].get<std::string>().find(toggle + "/") != std::string::npos)
            knob = o["rect"];
    EXPECT_FALSE(knob.is_null()) << toggle;
    if (knob.is_null())
        return false;
    return knob[0].get<double>() + knob[2].get<double>() / 2 >
           track[0].get<double>() + track[2].get<double>() / 2;
}

void Quit(DriverSession& game) {
    game.SendOk({{"cmd", "quit"}});
    EXPECT_EQ(game.Process().Wait(), 0);
}

TEST(SettingsRestart, SwitchesSurviveARelaunchAndTheRemoteDefaultAppliesOnce) {
    testkit::TempDirectory dir;
    {
        // A fresh install: the remote music default is off, so sound starts off.
        DriverSession game(dir.Path());
        OpenSettings(game);
        EXPECT_EQ(Pref(game, "SoundActive"), 0);
        EXPECT_EQ(Pref(game, "AlreadyDefaultBgmOnSet"), 1);
        EXPECT_FALSE(KnobRight(game, "SoundToggle"));
        EXPECT_TRUE(KnobRight(game, "VibrationToggle"));
        game.SendOk({{"cmd", "click"}, {"name", "SoundToggle"}});
        game.SendOk({{"cmd", "click"}, {"name", "VibrationToggle"}});
        game.SendOk({{"cmd", "step"}, {"frames", 30}});
        Quit(game);
    }
    {
        DriverSession game(dir.Path());
        OpenSettings(game);
        EXPECT_EQ(Pref(game, "SoundActive"), 1);
        EXPECT_EQ(Pref(game, "VibrationActive"), 0);
        EXPECT_TRUE(KnobRight(game, "SoundToggle"));
        EXPECT_FALSE(KnobRight(game, "VibrationToggle"));
        game.SendOk({{"cmd", "click"}, {"name", "SoundToggle"}});
        Quit(game);
    }
    {
        DriverSession game(dir.Path());
        OpenSettings(game);
        EXPECT_EQ(Pref(game, "SoundActive"), 0);
        EXPECT_EQ(Pref(game, "VibrationActive"), 0);
        EXPECT_FALSE(KnobRight(game, "SoundToggle"));
        Quit(game);
    }
}

}  // namespace
