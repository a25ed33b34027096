/*
 * Boots the game inside the test process and drives it frame by frame. SetUp builds the runner
 * from the test's options, the helpers send driver commands or step frames until a wanted state
 * appears, and TearDown shuts the runner down before the data directory goes away.
 */
#include "TestGame.h"

#include "app/screens/LoadingScreen.h"
#include "app/screens/StageScreen.h"
#include "engine/Engine.h"

namespace testkit {

void TestGame::SetUp() {
    app::AppOptions options = Options();
    options.headless = true;
    options.dataDir = dataDir_.Path();
    if (options.ads.empty())
        options.ads = kDefaultAds;
    // Must come before the runner is built, so that files a test places here exist at boot.
    PrepareDataDir(dataDir_.Path());
    runner_ = std::make_unique<app::GameRunner>(std::move(options));
}

void TestGame::TearDown() {
    // runner_ is still empty when SetUp threw before creating it.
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

int TestGame::StepUntilStartButton(int maxFrames) {
    for (int frames = 0;; ++frames) {
        // Looked up afresh each frame, as the button may not exist yet or may sit under an
        // inactive parent.
        const engine::GameObject* button = Engine().FindByName(app::LoadingScreen::kStartButton);
        if (button && button->ActiveInHierarchy())
            return frames;
        if (frames == maxFrames)
            break;
        runner_->StepFrame();
    }
    ADD_FAILURE() << "the start button did not show within " << maxFrames << " frames";
    return -1;
}

bool TestGame::InStage() {
    return Engine().ActiveScene().Name() == app::StageScreen::kSceneName;
}

bool TestGame::EnterStage(int maxFrames) {
    if (StepUntilStartButton() < 0)
        return false;
    const nlohmann::json reply =
        SendOk({{"cmd", "click"}, {"name", app::LoadingScreen::kStartButton}});
    // SendOk has already recorded the failure, so stepping further would only add a second one.
    if (reply.value("ok", false) != true)
        return false;
    for (int frames = 0; frames < maxFrames && !InStage(); ++frames)
        runner_->StepFrame();
    EXPECT_TRUE(InStage()) << "the stage scene was not active " << maxFrames
                           << " frames after the start button was pressed";
    return InStage();
}

}  // namespace testkit
