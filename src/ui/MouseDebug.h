#pragma once

#include "engine/Component.h"
#include "engine/Vec2.h"

namespace qb {

// Desktop cursor helpers for trying the game by hand: read and move the system cursor and
// click at a screen point as if the left button were pressed there. Positions are desktop
// pixels. Without a video subsystem (headless runs, a device) every call does nothing and
// says so by its result.
class MouseDebug : public engine::Component {
public:
    // The mouse_event flags the click sends, in order.
    static constexpr int MOUSEEVENTF_LEFTDOWN = 2;
    static constexpr int MOUSEEVENTF_LEFTUP = 4;

    // False when there is no desktop cursor to read.
    static bool GetCursorPos(engine::Vec2& position);
    static bool SetCursorPos(int x, int y);
    // Moves the cursor to (x, y), then queues a left press and a left release there. True
    // when both reached the event queue.
    static bool ClickOnPosition(int x, int y);
    // Queues one left-button event (MOUSEEVENTF_LEFTDOWN or MOUSEEVENTF_LEFTUP) at (x, y).
    static bool mouse_event(int flags, int x, int y);
};

}  // namespace qb
