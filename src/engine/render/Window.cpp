/*
 * Create ignores its arguments and returns null, so callers get no window.
 */
#include "engine/render/Window.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const std::string&, int, int) {
    return nullptr;
}

}  // namespace engine
