/*
 * Forwards cursor reads, moves and left-button events to the platform's desktop cursor, passing
 * its success or failure back; flags other than the two left-button ones are rejected first.
 */
#include "ui/MouseDebug.h"

#include "platform/DesktopCursor.h"

namespace qb {

bool MouseDebug::GetCursorPos(engine::Vec2& position) {
    return platform::DesktopCursor::Read(position);
}

bool MouseDebug::SetCursorPos(int x, int y) {
    return platform::DesktopCursor::Warp(x, y);
}

bool MouseDebug::mouse_event(int flags, int x, int y) {
    if (flags != MOUSEEVENTF_LEFTDOWN && flags != MOUSEEVENTF_LEFTUP)
        return false;
    return platform::DesktopCursor::PostLeftButton(flags == MOUSEEVENTF_LEFTDOWN, x, y);
}

bool MouseDebug::ClickOnPosition(int x, int y) {
    SetCursorPos(x, y);  // a desktop that refuses warps still gets the click
    // The release is posted only if the press was.
    return mouse_event(MOUSEEVENTF_LEFTDOWN, x, y) && mouse_event(MOUSEEVENTF_LEFTUP, x, y);
}

}  // namespace qb
