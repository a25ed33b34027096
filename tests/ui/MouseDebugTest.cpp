/*
 * Checks that synthetic mouse calls fail cleanly while SDL video is down, and that under the dummy
 * driver they put button events in SDL's queue. The desktop tests act through MouseDebug and then
 * read the queue back with ButtonEvents. That helper takes out what it returns, so a second read
 * sees only what came after the first.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "ui/MouseDebug.h"

namespace qb::promotest {
namespace {

TEST(MouseDebugTest, WithoutADesktopEveryCallIsHarmless) {
    // The refusals below depend on video being down, so a process where it already runs skips the
    // test instead of failing it.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "a video subsystem is already running in this process";
    engine::Vec2 at{-1, -1};
    EXPECT_FALSE(MouseDebug::GetCursorPos(at));
    EXPECT_EQ(at.x, -1);  // left as it was
    EXPECT_FALSE(MouseDebug::SetCursorPos(10, 20));
    EXPECT_FALSE(MouseDebug::ClickOnPosition(10, 20));
}

// On SDL's dummy video driver: no display needed, but a real event queue.
class MouseDebugDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Drops whatever start-up queued, so later counts cover the test's own events.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    std::vector<SDL_Event> ButtonEvents() {
        SDL_PumpEvents();
        std::vector<SDL_Event> events(8);
        // SDL_GETEVENT removes the events it copies, and the type range leaves mouse motion in the
        // queue. An error returns -1, which the clamp below turns into an empty list.
        int n = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                               SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP);
        events.resize(static_cast<std::size_t>(std::max(n, 0)));
        return events;
    }
};

TEST_F(MouseDebugDesktopTest, AClickIsALeftPressThenARelease) {
    ASSERT_TRUE(MouseDebug::ClickOnPosition(120, 340));
    std::vector<SDL_Event> events = ButtonEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, SDL_MOUSEBUTTONDOWN);
    EXPECT_EQ(events[1].type, SDL_MOUSEBUTTONUP);
    for (const SDL_Event& e : events) {
        EXPECT_EQ(e.button.button, SDL_BUTTON_LEFT);
        EXPECT_EQ(e.button.x, 120);  // no window has the mouse: desktop and window agree
        EXPECT_EQ(e.button.y, 340);
    }
}

TEST_F(MouseDebugDesktopTest, OnlyTheLeftPressAndReleaseFlagsAreSent) {
    for (int flags : {0, 1, 6, 8, 16}) {
        SCOPED_TRACE(flags);
        EXPECT_FALSE(MouseDebug::mouse_event(flags, 5, 5));
    }
    EXPECT_TRUE(ButtonEvents().empty());
    EXPECT_TRUE(MouseDebug::mouse_event(MouseDebug::MOUSEEVENTF_LEFTDOWN, 5, 5));
    EXPECT_TRUE(MouseDebug::mouse_event(MouseDebug::MOUSEEVENTF_LEFTUP, 5, 5));
    EXPECT_EQ(ButtonEvents().size(), 2u);
}

}  // namespace
}  // namespace qb::promotest
