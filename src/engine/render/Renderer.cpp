#include "engine/render/Renderer.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::CreateHeadless() { return nullptr; }
std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window*) { return nullptr; }

}  // namespace engine
