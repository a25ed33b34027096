/*
 * Every call first checks that SDL's video subsystem is up, since there is no mouse or window to
 * ask without it. Reading and warping use desktop pixels as they are. A posted button is shifted
 * into window coordinates and queued.
 */
#include "platform/DesktopCursor.h"

#include <SDL2/SDL.h>

namespace platform {
namespace {

bool HasDesktop() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

bool DesktopCursor::Read(engine::Vec2& position) {
    if (!HasDesktop())
        return false;
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    position = {static_cast<float>(x), static_cast<float>(y)};
    return true;
}

bool DesktopCursor::Warp(int x, int y) {
    return HasDesktop() && SDL_WarpMouseGlobal(x, y) == 0;
}

bool DesktopCursor::PostLeftButton(bool down, int x, int y) {
    if (!HasDesktop())
        return false;
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // The game reads button events in window coordinates; the point is a desktop one.
    SDL_Window* window = SDL_GetMouseFocus();
    int wx = 0, wy = 0;
    // With no focused window the origin stays (0, 0). With one at (100, 50), desktop point (130,
    // 90) becomes (30, 40).
    if (window) {
        SDL_GetWindowPosition(window, &wx, &wy);
        event.button.windowID = SDL_GetWindowID(window);
    }
    event.button.x = x - wx;
    event.button.y = y - wy;
    return SDL_PushEvent(&event) == 1;
}

}  // namespace platform
