#pragma once

#include <memory>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

// The SDL2 renderers behind the engine's Renderer interface.
//
// Offscreen software renderer of the reference size (1080 x 1920). Needs no display. nullptr
// when SDL cannot create it (logged).
std::unique_ptr<Renderer> CreateHeadlessRenderer();
// Hardware (or software fallback) renderer for a window; the canvas is scaled to fit it,
// letterboxed. nullptr when no renderer can be made (logged). Destroy it before the window.
std::unique_ptr<Renderer> CreateWindowRenderer(SDL_Window* window);

}  // namespace engine
