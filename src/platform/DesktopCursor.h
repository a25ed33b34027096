#pragma once

#include "engine/Vec2.h"

namespace platform {

// The desktop's system cursor: read it, move it, and queue left-button events at a desktop
// point as the window would receive them. Without a video subsystem (headless runs) every
// call does nothing and says so by its result.
class DesktopCursor {
public:
    static bool Read(engine::Vec2& position);
    static bool Warp(int x, int y);
    // Queues a left press (`down`) or release at desktop pixel (x, y).
    static bool PostLeftButton(bool down, int x, int y);
};

}  // namespace platform
