#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "TempDirectory.h"
#include "app/AppOptions.h"
#include "app/Driver.h"
#include "app/GameRunner.h"

namespace testkit {

// The application's game built in-process, headless, on a fresh data directory, driven through
// the same driver commands the binary answers on stdin.
//
//   TEST_F(TestGame, StartButtonIsShown) {
//       auto reply = Send({{"cmd", "find"}, {"name", "buttonStart"}});
//       EXPECT_EQ(reply["objects"].size(), 1u);
//   }
class TestGame : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Override to change the options (the data directory and --headless are set regardless).
    virtual app::AppOptions Options() const { return {}; }

    nlohmann::json Send(const nlohmann::json& command);
    // Sends and fails the test (non-fatally) unless the reply is ok.
    nlohmann::json SendOk(const nlohmann::json& command);

    app::GameRunner& Runner() { return *runner_; }
    app::Driver& Driver() { return runner_->GetDriver(); }
    engine::Engine& Engine() { return runner_->GameEngine(); }
    const std::filesystem::path& DataDir() const { return dataDir_.Path(); }

private:
    TempDirectory dataDir_;
    std::unique_ptr<app::GameRunner> runner_;
};

}  // namespace testkit
