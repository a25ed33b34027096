#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;
using testkit::TestGame;

constexpr const char* kButtonPath = "LoadSceneScript/buttonStart";

// The start button as the loading scene shows it once the bar is full. A press is seen by
// its effect: the stage scene replaces the loading scene.
class StartButton : public TestGame {
protected:
    void SetUp() override {
        TestGame::SetUp();
        ASSERT_GE(StepUntilStartButton(), 0);
    }
    // Whether a press went through, after the frames a scene switch may take.
    bool Opened() {
        SendOk({{"cmd", "step"}, {"frames", 2}});
        return InStage();
    }
};

// The distinct colours of a sparse grid over a PNG; 0 when it does not load.
std::size_t ColoursIn(const std::filesystem::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded)
        return 0;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image->h; y += 7) {
        const auto* row = static_cast<const std::uint32_t*>(image->pixels) + y * image->pitch / 4;
        for (int x = 0; x < image->w; x += 7)
            colours.insert(row[x]);
    }
    SDL_FreeSurface(image);
    return colours.size();
}

TEST_F(StartButton, DriverClickGoesThroughTheEventSystem) {
    const json reply = SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    // The label on the face does not catch rays: the press lands on the face, inside the
    // button, and the button takes it.
    EXPECT_EQ(reply["hit"], std::string(kButtonPath) + "/face");
    EXPECT_TRUE(Opened());
    EXPECT_NE(Engine().FindByName("StageManager"), nullptr);
    EXPECT_EQ(Engine().FindByName("buttonStart"), nullptr) << "the loading scene is unloaded";
}

// The first frame drawn with the stage scene already shows the level: its label and picture
// are set up by then, so the swap shows no bare screen in between.
TEST_F(StartButton, TheFirstStageFrameShowsTheLevel) {
    SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    for (int frame = 0; frame < 10 && !InStage(); ++frame)
        SendOk({{"cmd", "step"}});
    ASSERT_TRUE(InStage());
    EXPECT_EQ(SendOk({{"cmd", "text"}, {"name", "dayText"}})["text"], "Day 1");
    const json picture = SendOk({{"cmd", "find"}, {"name", "stage_001"}})["objects"];
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture[0]["active"], true);
}

TEST_F(StartButton, ClickByPathOpensTheStage) {
    SendOk({{"cmd", "click"}, {"path", kButtonPath}});
    EXPECT_TRUE(Opened());
}

TEST_F(StartButton, OnlyAPressAndReleaseOverTheButtonCounts) {
    const engine::Rect r = Engine().FindByName("buttonStart")->Transform().ScreenRect();
    auto pointer = [&](const char* phase, float x, float y) {
        SendOk({{"cmd", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}});
    };
    pointer("down", 40, 40);  // on the backdrop
    pointer("up", 40, 40);
    EXPECT_FALSE(Opened());
    SendOk({{"cmd", "stroke"}, {"points", {{r.Center().x, r.Center().y}, {r.Center().x, 40}}}});
    EXPECT_FALSE(Opened()) << "released away from the button";
    pointer("down", r.x + 5, r.y + r.h / 2);  // the button's left edge
    pointer("up", r.x + 5, r.y + r.h / 2);
    EXPECT_TRUE(Opened());
}

TEST_F(StartButton, ReportsTextAndInteractability) {
    EXPECT_EQ(SendOk({{"cmd", "text"}, {"path", std::string(kButtonPath) + "/face/Label"}})["text"],
              "Start");
    EXPECT_EQ(SendOk({{"cmd", "text"}, {"name", "title"}})["text"], "Quillbrook");
    json button = SendOk({{"cmd", "find"}, {"name", "buttonStart"}})["objects"][0];
    EXPECT_EQ(button["interactable"], true);
    EXPECT_NE(std::find(button["components"].begin(), button["components"].end(), "Button"),
              button["components"].end());

    Engine().FindByName("buttonStart")->GetComponent<engine::Button>()->interactable = false;
    button = SendOk({{"cmd", "find"}, {"name", "buttonStart"}})["objects"][0];
    EXPECT_EQ(button["interactable"], false);
    SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    EXPECT_FALSE(Opened());
}

TEST_F(StartButton, LoadingAndStageScreensDrawWithoutLoggingErrors) {
    // Errors of the services' start-up (no keys, no remote source) are not drawing errors:
    // count only what drawing each screen adds (e.g. a missing sprite or font).
    std::size_t errorsBefore = engine::Log::ErrorCount();
    const auto loading = DataDir() / "loading.png";
    SendOk({{"cmd", "screenshot"}, {"file", loading.string()}});
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
    // A drawn screen has a backdrop, text and a button: many colours, not one flat fill.
    EXPECT_GT(ColoursIn(loading), 20u);

    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "step"}, {"frames", 30}});
    errorsBefore = engine::Log::ErrorCount();
    const auto stage = DataDir() / "stage.png";
    SendOk({{"cmd", "screenshot"}, {"file", stage.string()}});
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
    EXPECT_GT(ColoursIn(stage), 5u);
}

TEST_F(StartButton, AFirstStartWithoutOptionalSettingsLogsNoError) {
    // No attribution key, no remote source: set-up choices the log mentions, not faults.
    const std::size_t errorsBefore = engine::Log::ErrorCount();
    ASSERT_TRUE(EnterStage());
    SendOk({{"cmd", "app"}, {"event", "pause"}});
    SendOk({{"cmd", "app"}, {"event", "resume"}});
    SendOk({{"cmd", "step"}, {"seconds", 2}});
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
}

}  // namespace
