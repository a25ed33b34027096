#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "StoreFiles.h"
#include "testkit/DriverSession.h"
#include "testkit/TempDirectory.h"

namespace {

using nlohmann::json;
using platform::testing::SetAsideFiles;
using testkit::DriverSession;

bool Active(DriverSession& game, const std::string& name);

// Boots into the stage screen and answers the consent notice when it shows: it covers the
// screen until it is answered.
void EnterStage(DriverSession& game) {
    ASSERT_GE(game.StepUntilActive("buttonStart", 900), 0);
    game.SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    ASSERT_GE(game.StepUntilActive("dayText", 300), 0);
    game.SendOk({{"cmd", "step"}, {"frames", 30}});
    if (Active(game, "okButton")) {
        game.SendOk({{"cmd", "click"}, {"name", "okButton"}});
        game.SendOk({{"cmd", "step"}, {"frames", 2}});
    }
}

// Whether any object of that name is active (several popups have an okButton).
bool Active(DriverSession& game, const std::string& name) {
    const json found = game.Send({{"cmd", "find"}, {"name", name}});
    for (const json& object : found.value("objects", json::array()))
        if (object.value("active", false))
            return true;
    return false;
}

json Pref(DriverSession& game, const std::string& key) {
    return game.Send({{"cmd", "prefs"}, {"key", key}})["value"];
}

void Quit(DriverSession& game) {
    game.SendOk({{"cmd", "quit"}});
    EXPECT_EQ(game.Process().Wait(), 0);
}

// Two games on one data folder used to overwrite each other's progress without a word. The
// second one now plays on a copy of the first one's save, tells the player on screen, and what
// it changes never reaches the file.
TEST(SecondGameTest, ASecondGameOnTheFolderSaysSoAndSavesNothing) {
    testkit::TempDirectory dir;
    DriverSession first(dir.Path());
    EnterStage(first);
    EXPECT_FALSE(Active(first, "SaveWarning"));
    first.SendOk({{"cmd", "app"}, {"event", "pause"}});  // a save pass
    // A value the first start of an install saves.
    const json bannerSetting = Pref(first, "BANNER_VISIBLE");
    ASSERT_FALSE(bannerSetting.is_null());

    DriverSession second(dir.Path());
    EnterStage(second);
    EXPECT_TRUE(second.LogHas("another game is running on"));
    ASSERT_TRUE(Active(second, "SaveWarning"));
    const json words = second.Send({{"cmd", "text"}, {"name", "saveWarningText"}});
    EXPECT_NE(words.value("text", ""), "");
    EXPECT_NE(words.value("text", ""), "save_in_use");  // the table's words, not the key
    EXPECT_TRUE(second.LogHas("save notice: shown (save_in_use)"));
    // It read the first game's save.
    EXPECT_EQ(Pref(second, "BANNER_VISIBLE"), bannerSetting);
    const json press = second.SendOk({{"cmd", "click"}, {"name", "saveWarningOk"}});
    EXPECT_EQ(press.value("hit", ""), "StageManager/SaveWarning/noticePanel/saveWarningOk/face");
    second.SendOk({{"cmd", "step"}, {"frames", 2}});
    EXPECT_FALSE(Active(second, "SaveWarning"));
    Quit(second);
    Quit(first);
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());

    // Alone on the folder, the next game saves as usual and has nothing to tell.
    DriverSession next(dir.Path());
    EnterStage(next);
    EXPECT_FALSE(Active(next, "SaveWarning"));
    EXPECT_FALSE(next.LogHas("nothing will be saved"));
    Quit(next);
}

}  // namespace
