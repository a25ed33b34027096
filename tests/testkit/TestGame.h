#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "TempDirectory.h"
#include "app/driver/Driver.h"
#include "app/run/AppOptions.h"
#include "app/run/GameRunner.h"

namespace testkit {

// The application's game built in-process, headless, on a fresh data directory, driven through
// the same driver commands the binary answers on stdin. It boots like the real game: the
// loading scene first, the start button once the bar is full, the stage scene after a press.
//
//   TEST_F(TestGame, StartButtonIsShown) {
//       ASSERT_TRUE(StepUntilStartButton());
//       auto reply = Send({{"cmd", "find"}, {"name", "buttonStart"}});
//       EXPECT_EQ(reply["objects"][0]["active"], true);
//   }
class TestGame : public ::testing::Test {
protected:
    // Ad options used when a test's Options() sets none: the SDK stand-in reports at once, so
    // loading starts on the first frame instead of after the default half second.
    static constexpr const char* kDefaultAds = "init_delay=0";

    void SetUp() override;
    void TearDown() override;
    // Override to change the options (the data directory and --headless are set regardless;
    // empty ads options become kDefaultAds).
    virtual app::AppOptions Options() const { return {}; }
    // Override to put files (settings.json, a save) into the fresh data directory before boot.
    virtual void PrepareDataDir(const std::filesystem::path& /*dataDir*/) {}

    nlohmann::json Send(const nlohmann::json& command);
    // Sends and fails the test (non-fatally) unless the reply is ok.
    nlohmann::json SendOk(const nlohmann::json& command);

    // Steps single frames until the loading scene shows the start button. Returns the frames
    // stepped, or -1 (and a test failure) when it is not shown within `maxFrames`.
    int StepUntilStartButton(int maxFrames = 600);
    // Waits for the start button, presses it through the event system (the driver's click)
    // and steps until the stage scene is the active one. False (and a test failure) when it
    // does not get there within `maxFrames` after the press.
    bool EnterStage(int maxFrames = 120);
    // True when the stage scene is the active scene.
    bool InStage();

    app::GameRunner& Runner() { return *runner_; }
    app::Driver& Driver() { return runner_->GetDriver(); }
    engine::Engine& Engine() { return runner_->GameEngine(); }
    const std::filesystem::path& DataDir() const { return dataDir_.Path(); }

private:
    TempDirectory dataDir_;
    std::unique_ptr<app::GameRunner> runner_;
};

}  // namespace testkit
