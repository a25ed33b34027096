/*
 * Checks that drawing on the stage reaches the haptics service and that the vibration setting cuts
 * it off. The fixture starts the game with the remote switch on, installs its own service and
 * enters the stage; the test then compares pulse totals around two equal strokes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/prefs/VibrationActive.h"
#include "drawing/LineDrawer.h"
#include "platform/HapticsService.h"
#include "testkit/TempDirectory.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;

// The stage screen with the remote switch that lets drawing vibrate.
class StageHapticsTest : public testkit::TestGame {
protected:
    app::AppOptions Options() const override {
        const std::filesystem::path file = remoteDir_.Path() / "remote.json";
        std::ofstream(file) << json({{"VibrationWithDraw", true}}).dump();
        app::AppOptions options;
        options.remoteConfig = file.string();
        return options;
    }
    void SetUp() override {
        TestGame::SetUp();
        // Installed after the game has started but before the stage opens, so the pulses of the
        // strokes land in the instance whose count the test reads.
        platform::HapticsService::Install(&haptics_);
        ASSERT_TRUE(EnterStage());
        SendOk({{"cmd", "step"}, {"frames", 60}});
        if (Send({{"cmd", "click"}, {"name", "okButton"}})["ok"] == true)
            SendOk({{"cmd", "step"}, {"frames", 30}});
    }
    // A stroke across the picture; the drawing pencil pulses while it moves.
    void Scribble() {
        json points = json::array();
        for (int i = 0; i <= 40; ++i)
            points.push_back({200 + i * 15, 800 + (i % 2) * 20});
        SendOk({{"cmd", "stroke"}, {"points", points}});
        SendOk({{"cmd", "step"}, {"frames", 5}});
    }

    testkit::TempDirectory remoteDir_;
    platform::HapticsService haptics_;
};

TEST_F(StageHapticsTest, DrawingPulsesWithVibrationOnAndNotWithItOff) {
    ASSERT_NE(qb::LineDrawer::Singleton(), nullptr);
    // Checked first, so that a drawer with no haptic hook fails here and is not mistaken for a
    // pencil that does not pulse.
    EXPECT_TRUE(static_cast<bool>(qb::LineDrawer::Singleton()->hapticImpact));
    Scribble();
    const int withVibration = haptics_.PulseCount();
    EXPECT_GT(withVibration, 0);

    qb::VibrationActive::SetValue(false);
    Scribble();
    EXPECT_EQ(haptics_.PulseCount(), withVibration);
}

}  // namespace
