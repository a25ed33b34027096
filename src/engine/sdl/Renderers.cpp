/*
 * Forwards both factory functions to SdlRenderer, so callers need only the Renderer interface.
 */
#include "engine/sdl/Renderers.h"

#include "engine/sdl/SdlRenderer.h"

namespace engine {

std::unique_ptr<Renderer> CreateHeadlessRenderer() {
    return SdlRenderer::Headless();
}

std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window) {
    return SdlRenderer::ForWindow(window);
}

}  // namespace engine
