#include <gtest/gtest.h>

#include <string>

#include "testkit/DriverSession.h"
#include "testkit/TempDirectory.h"

namespace {

// The binary's loading screen in the language given on the command line.
std::string StartLabel(const char* lang) {
    testkit::TempDirectory dir;
    testkit::DriverSession game(dir.Path(), {"--lang", lang});
    game.SendOk({{"cmd", "step"}, {"frames", 300}});
    return game.SendOk(
        {{"cmd", "text"}, {"path", "LoadSceneScript/buttonStart/face/Label"}})["text"];
}

TEST(LocalizedBinary, TheStartButtonFollowsTheLanguageOfTheCommandLine) {
    EXPECT_EQ(StartLabel("es"), "Empezar");
    EXPECT_EQ(StartLabel("fr"), "Commencer");
    EXPECT_EQ(StartLabel("ja"), "Start");
}

}  // namespace
