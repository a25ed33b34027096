/*
 * Builds the SDL renderer behind the Renderer interface, so callers need not name the concrete
 * class.
 */
#include "engine/render/Renderer.h"

#include "engine/render/SdlRenderer.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::CreateHeadless() {
    return SdlRenderer::Headless();
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window) {
    return SdlRenderer::ForWindow(window);
}

}  // namespace engine
