/*
 * Drives the whole game for the stage flow tests by sending it driver commands and reading the
 * replies. Options prepares the run, Enter must come before the helpers that need the stage scene,
 * and strokes, clicks and waits then go through the same command channel.
 */
#include "StageFlowFixture.h"

#include <fstream>

#include "DrawingTestSupport.h"
#include "drawing/StageManager.h"
#include "engine/Engine.h"
#include "engine/fx/LineRenderer.h"

namespace drawingtest {

app::AppOptions StageFlowTest::Options() const {
    app::AppOptions options;
    const std::filesystem::path file = remoteDir_.Path() / "remote.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed on.
    std::ofstream(file) << Remote().dump();
    options.remoteConfig = file.string();
    options.ads = Ads();
    options.seed = 7;
    return options;
}

void StageFlowTest::Enter() {
    ASSERT_TRUE(EnterStage());
    // The notice is clicked only if it is active, since a click on a missing button would fail the
    // test.
    StepSeconds(0.5f);
    if (Active("okButton"))
        SendOk({{"cmd", "click"}, {"name", "okButton"}});
    StepSeconds(0.5f);
    ASSERT_NE(qb::StageManager::Singleton(), nullptr);
}

qb::StageManager& StageFlowTest::Manager() {
    return *qb::StageManager::Singleton();
}

std::vector<engine::Vec2> StageFlowTest::AnswerStroke() {
    const qb::ImageSetModel* model = Manager().CurrentImageSetModel();
    EXPECT_NE(model, nullptr);
    if (!model)
        return {};
    return Sampled(model->AnswerLine->ScreenPoints(), 8);
}

nlohmann::json StageFlowTest::StrokeThrough(const std::vector<engine::Vec2>& points) {
    nlohmann::json list = nlohmann::json::array();
    for (engine::Vec2 p : points)
        list.push_back({p.x, p.y});
    nlohmann::json reply = SendOk({{"cmd", "stroke"}, {"points", list}});
    StepSeconds(1.0f / 60);  // the frame that publishes the result
    return reply;
}

void StageFlowTest::StepSeconds(float seconds) {
    SendOk({{"cmd", "step"}, {"seconds", seconds}});
}

std::string StageFlowTest::Text(const char* name) {
    return SendOk({{"cmd", "text"}, {"name", name}}).value("text", "");
}

bool StageFlowTest::Active(const char* name) {
    const nlohmann::json reply = Send({{"cmd", "find"}, {"name", name}});
    for (const auto& o : reply.value("objects", nlohmann::json::array()))
        if (o.value("active", false))
            return true;
    return false;
}

int StageFlowTest::Coins() {
    return std::stoi(Text("totalCoinText"));
}

// A fresh install has no saved value, and anything that is not a number reads as 0.
int StageFlowTest::ClearedLevel() {
    const nlohmann::json v = SendOk({{"cmd", "prefs"}, {"key", "ClearedLevel"}})["value"];
    return v.is_number() ? v.get<int>() : 0;
}

void StageFlowTest::SolveAndNext() {
    Solve();
    // The next button appears a second after success, so the click has to wait for it.
    StepSeconds(1.2f);
    SendOk({{"cmd", "click"}, {"name", "btnNext"}});
    StepSeconds(2.5f);
}

}  // namespace drawingtest
