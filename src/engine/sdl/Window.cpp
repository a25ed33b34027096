/*
 * Ties the Window factory to its SDL implementation, keeping SdlWindow out of Window.h.
 */
#include "engine/sdl/Window.h"

#include "engine/sdl/SdlWindow.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const std::string& title, int width, int height) {
    return SdlWindow::Open(title, width, height);
}

}  // namespace engine
