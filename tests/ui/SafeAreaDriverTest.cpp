/*
 * Steers the device's safe area through the game's command driver and checks where the screens end
 * up. Each test sends JSON commands to a game running in the same process, then asks for an
 * object's rectangle by name and compares it in canvas units. Content roots must shrink to the
 * safe area while backgrounds keep the full 1080 x 1920. The reading belongs to the process and
 * not to the game, so it is reset after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/SafeAreaProvider.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

// The game in-process with the device's safe area steered by the driver; the process-wide
// reading is put back afterwards.
class SafeAreaDriver : public testkit::TestGame {
protected:
    void TearDown() override {
        // The game goes down first, so the reset that follows does not refit a running screen.
        // Without the reset, an inset would carry over into the next test.
        TestGame::TearDown();
        platform::SafeAreaProvider::Installed().Reset();
    }
    // The object's rectangle as the driver reports it.
    json RectOf(const std::string& name) {
        json reply = SendOk({{"cmd", "find"}, {"name", name}});
        if (reply["objects"].empty()) {
            ADD_FAILURE() << "no object " << name;
            return json::array();
        }
        return reply["objects"][0]["rect"];
    }
    static void ExpectRect(const json& rect, float x, float y, float w, float h) {
        // A fatal assertion leaves only this helper, which must return void for it. It keeps the
        // reads below from indexing a short array, but the calling test goes on.
        ASSERT_EQ(rect.size(), 4u);
        EXPECT_NEAR(rect[0].get<double>(), x, 1e-2);
        EXPECT_NEAR(rect[1].get<double>(), y, 1e-2);
        EXPECT_NEAR(rect[2].get<double>(), w, 1e-2);
        EXPECT_NEAR(rect[3].get<double>(), h, 1e-2);
    }
};

TEST_F(SafeAreaDriver, TheDesktopReadingLeavesTheLoadingScreenWhole) {
    SendOk({{"cmd", "step"}, {"frames", 2}});
    const json reply = SendOk({{"cmd", "safe_area"}});
    EXPECT_EQ(reply["screen"], json({1080.0, 1920.0}));
    EXPECT_EQ(reply["insets"],
              json({{"left", 0.0}, {"top", 0.0}, {"right", 0.0}, {"bottom", 0.0}}));
    EXPECT_EQ(reply["safe_areas"], 1);
    ExpectRect(RectOf("LoadSceneScript"), 0, 0, 1080, 1920);
}

TEST_F(SafeAreaDriver, AnInsetMovesTheLoadingScreenAtOnceAndResetPutsItBack) {
    SendOk({{"cmd", "step"}, {"frames", 2}});
    // No step follows, so the fit has to be in place when the reply arrives. The screen matches
    // the canvas, so the scale is 1: y is 120 / 2 = 60 and the height is 1920 - 60 - 60 = 1800.
    SendOk({{"cmd", "safe_area"}, {"top", 120}, {"bottom", 60}});
    // The bottom bar counts whole, the top inset half.
    ExpectRect(RectOf("LoadSceneScript"), 0, 60, 1080, 1800);
    ExpectRect(RectOf("LoadingBackground"), 0, 0, 1080, 1920);  // no bands round the screen
    SendOk({{"cmd", "safe_area"}, {"reset", true}});
    ExpectRect(RectOf("LoadSceneScript"), 0, 0, 1080, 1920);
}

TEST_F(SafeAreaDriver, RefusesBadReadingsAndKeepsTheLastGoodOne) {
    // A good reading goes in first, so the end of the test can tell "kept" from "reset to none".
    SendOk({{"cmd", "safe_area"}, {"left", 40}});
    // Covers a negative inset, a screen without width, values of the wrong type, and insets that
    // use up the height: 1000 + 920 = 1920.
    const json bad[] = {
        {{"cmd", "safe_area"}, {"top", -5}},
        {{"cmd", "safe_area"}, {"screen", {0, 100}}},
        {{"cmd", "safe_area"}, {"left", "wide"}},
        {{"cmd", "safe_area"}, {"top", 1000}, {"bottom", 920}},
        {{"cmd", "safe_area"}, {"screen", "tall"}},
    };
    for (const json& command : bad) {
        // Uses Send because a refusal is the expected reply here.
        const json reply = Send(command);
        EXPECT_EQ(reply["ok"], false) << command.dump();
        EXPECT_NE(reply["error"].get<std::string>().find("safe_area: "), std::string::npos);
    }
    const json reading = SendOk({{"cmd", "safe_area"}});
    EXPECT_EQ(reading["insets"]["left"], 40.0);
    // A left inset counts whole, so x is 40 and the width 1080 - 40 = 1040.
    ExpectRect(RectOf("LoadSceneScript"), 40, 0, 1040, 1920);
}

TEST_F(SafeAreaDriver, TheStageScreenFitsAndItsBackgroundStaysWhole) {
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"frames", 2}});
    for (const char* root : {"StageManager", "UniqueManager", "StageEffects", "StageBackground"})
        ExpectRect(RectOf(root), 0, 0, 1080, 1920);
    // A 2000-pixel-high phone with an 80-pixel notch and a 40-pixel bar.
    const json reply =
        SendOk({{"cmd", "safe_area"}, {"screen", {1080, 2000}}, {"top", 80}, {"bottom", 40}});
    EXPECT_EQ(reply["safe_areas"], 4) << "the stage screen's three and the merge screen's";
    // Canvas units per pixel, 0.96. The 80-pixel notch counts half and the 40-pixel bar whole, so
    // both edges move 40 * 0.96 = 38.4 units, which leaves a height of 1920 - 76.8 = 1843.2.
    const float s = 1920.0f / 2000.0f;
    for (const char* root : {"StageManager", "UniqueManager", "StageEffects"})
        ExpectRect(RectOf(root), 0, 40 * s, 1080, 1920 - 80 * s);
    ExpectRect(RectOf("StageBackground"), 0, 0, 1080, 1920);
}

}  // namespace
