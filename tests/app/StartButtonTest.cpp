#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;
using testkit::TestGame;

class StartButton : public TestGame {
protected:
    // "start pressed" lines logged since the test began.
    int Presses() {
        int count = 0;
        for (const auto& line : engine::Log::Recent(logStart_))
            if (line.text == "start pressed")
                ++count;
        return count;
    }
    void SetUp() override {
        TestGame::SetUp();
        logStart_ = SendOk({{"cmd", "log"}})["next"].get<std::size_t>();
    }

private:
    std::size_t logStart_ = 0;
};

TEST_F(StartButton, DriverClickGoesThroughTheEventSystem) {
    const json reply = SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    EXPECT_EQ(Presses(), 1);
    // The label on the button does not catch rays: the press lands on the button itself.
    EXPECT_EQ(reply["hit"], "BootScreen/buttonStart");
    SendOk({{"cmd", "click"}, {"path", "BootScreen/buttonStart"}});
    EXPECT_EQ(Presses(), 2);
}

TEST_F(StartButton, OnlyAPressAndReleaseOverTheButtonCounts) {
    const engine::Rect r = Engine().FindByName("buttonStart")->Transform().ScreenRect();
    auto pointer = [&](const char* phase, float x, float y) {
        SendOk({{"cmd", "pointer"}, {"phase", phase}, {"x", x}, {"y", y}});
    };
    pointer("down", 40, 40);  // on the backdrop
    pointer("up", 40, 40);
    EXPECT_EQ(Presses(), 0);
    pointer("down", r.x + 5, r.y + r.h / 2);  // the button's left edge
    pointer("up", r.x + 5, r.y + r.h / 2);
    EXPECT_EQ(Presses(), 1);
    SendOk({{"cmd", "stroke"}, {"points", {{r.Center().x, r.Center().y}, {r.Center().x, 40}}}});
    EXPECT_EQ(Presses(), 1) << "released away from the button";
}

TEST_F(StartButton, ReportsTextAndInteractability) {
    EXPECT_EQ(SendOk({{"cmd", "text"}, {"path", "BootScreen/buttonStart/Label"}})["text"], "Start");
    EXPECT_EQ(SendOk({{"cmd", "text"}, {"name", "title"}})["text"], "Quillbrook");
    json button = SendOk({{"cmd", "find"}, {"name", "buttonStart"}})["objects"][0];
    EXPECT_EQ(button["interactable"], true);
    EXPECT_NE(std::find(button["components"].begin(), button["components"].end(), "Button"),
              button["components"].end());

    Engine().FindByName("buttonStart")->GetComponent<engine::Button>()->interactable = false;
    button = SendOk({{"cmd", "find"}, {"name", "buttonStart"}})["objects"][0];
    EXPECT_EQ(button["interactable"], false);
    SendOk({{"cmd", "click"}, {"name", "buttonStart"}});
    EXPECT_EQ(Presses(), 0);
}

TEST_F(StartButton, BootScreenDrawsWithoutLoggingErrors) {
    const std::size_t errorsBefore = engine::Log::ErrorCount();
    SendOk({{"cmd", "step"}, {"frames", 3}});
    SendOk({{"cmd", "screenshot"}, {"file", (DataDir() / "boot.png").string()}});
    EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);  // e.g. a missing sprite or font
}

}  // namespace
