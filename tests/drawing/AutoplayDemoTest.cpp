#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/run/AutoplayDemo.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestGame.h"

namespace drawingtest {
namespace {

class AutoplayDemoTest : public testkit::TestGame {
protected:
    testkit::TempDirectory out_;
};

TEST_F(AutoplayDemoTest, PlaysSixLevelsWritesScreenshotsAndSummary) {
    const int code = app::AutoplayDemo(Runner()).Run(out_.Path());
    {
        std::ifstream in(out_.Path() / "summary.json");
        ASSERT_EQ(code, 0) << in.rdbuf();
    }
    for (int level = 1; level <= 6; ++level)
        EXPECT_TRUE(
            std::filesystem::exists(out_.Path() / ("level_" + std::to_string(level) + ".png")))
            << level;
    std::ifstream in(out_.Path() / "summary.json");
    const nlohmann::json summary = nlohmann::json::parse(in);
    ASSERT_EQ(summary["levels"].size(), 6u);
    // The drawing part's figures; the demo then plays on to the merge mode, and the summary's
    // own figures are those it leaves the game with.
    EXPECT_EQ(summary["drawing"]["clearedLevel"], 6);
    EXPECT_EQ(summary["drawing"]["day"], "Day 7");
    EXPECT_EQ(summary["tenTimesUsed"], true);
    // Five plain levels pay 10 each, the one with the ten-times bonus 100.
    EXPECT_EQ(summary["drawing"]["coins"], "150");
    EXPECT_EQ(summary["clearedLevel"], 6 + summary["merge"]["levels"].size());
    EXPECT_EQ(summary["day"], "Day " + std::to_string(summary["clearedLevel"].get<int>() + 1));
    int tenTimes = 0;
    for (const auto& level : summary["levels"])
        tenTimes += level.value("tenTimes", false);
    EXPECT_EQ(tenTimes, 1);
    // The merge part plays stage 1 to its end and passes the world map into stage 2.
    EXPECT_EQ(summary["merge"].value("stage", 0), 2) << summary["merge"].value("error", "");
    EXPECT_EQ(summary["merge"].value("stageOneLevel", 0), 11);
    bool levelEnd = false;
    for (const auto& e : summary["events"])
        levelEnd = levelEnd || e.value("name", "") == "level_end";
    EXPECT_TRUE(levelEnd) << summary["events"].dump();
}

}  // namespace
}  // namespace drawingtest
