#include "TestGame.h"

namespace testkit {

void TestGame::SetUp() {
    app::AppOptions options = Options();
    options.headless = true;
    options.dataDir = dataDir_.Path();
    runner_ = std::make_unique<app::GameRunner>(std::move(options));
}

void TestGame::TearDown() {
    if (runner_)
        runner_->Shutdown();
    runner_.reset();
}

nlohmann::json TestGame::Send(const nlohmann::json& command) {
    return runner_->GetDriver().Handle(command);
}

nlohmann::json TestGame::SendOk(const nlohmann::json& command) {
    nlohmann::json reply = Send(command);
    EXPECT_EQ(reply.value("ok", false), true) << command.dump() << " -> " << reply.dump();
    return reply;
}

}  // namespace testkit
