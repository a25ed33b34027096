#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "testkit/TestGame.h"

namespace {

using nlohmann::json;
using testkit::TestGame;

// Records the application events a component receives.
class EventProbe : public engine::Component {
public:
    std::vector<std::string>* seen = nullptr;

protected:
    void OnApplicationPause(bool paused) override { seen->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override {
        seen->push_back(focused ? "focus_gained" : "focus_lost");
    }
    void OnApplicationQuit() override { seen->push_back("quit"); }
};

class AppEvents : public TestGame {
protected:
    // What the probe and the hooks saw. A member, so it outlives the game: TearDown shuts the
    // game down, which sends one more quit to both.
    std::vector<std::string> seen;
};

TEST_F(AppEvents, ReachComponentsThenHooksInOrder) {
    Engine().CreateObject("probe")->AddComponent<EventProbe>()->seen = &seen;
    Runner().AddPauseHandler([&](bool p) { seen.push_back(p ? "hook pause" : "hook resume"); });
    Runner().AddFocusHandler([&](bool f) { seen.push_back(f ? "hook gained" : "hook lost"); });
    Runner().AddQuitHandler([&] { seen.push_back("hook quit"); });
    SendOk({{"cmd", "step"}});  // the probe wakes up

    for (const char* event : {"pause", "resume", "focus_lost", "focus_gained", "quit"})
        EXPECT_EQ(SendOk({{"cmd", "app"}, {"event", event}})["event"], event);
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "hook pause", "resume", "hook resume",
                                              "focus_lost", "hook lost", "focus_gained",
                                              "hook gained", "quit", "hook quit"}));
    // The quit event alone does not end the session; the quit command does.
    EXPECT_FALSE(Driver().QuitRequested());
}

TEST_F(AppEvents, ShutdownRunsQuitHooksOnceEvenIfOneThrows) {
    int saves = 0;
    Runner().AddQuitHandler([] { throw std::runtime_error("disk full"); });
    Runner().AddQuitHandler([&] { ++saves; });
    Runner().Shutdown();
    Runner().Shutdown();
    EXPECT_EQ(saves, 1);
}

}  // namespace
