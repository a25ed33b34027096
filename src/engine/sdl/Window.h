#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Engine;
class Renderer;

// The desktop window: a resizable portrait window, mouse as the pointer, and window events
// turned into application events (minimise -> pause, focus -> focus, close -> quit).
class Window {
public:
    // A shown, resizable window of about width x height (a portrait size, e.g. 540 x 960).
    // nullptr when there is no display or SDL cannot open one (logged).
    static std::unique_ptr<Window> Create(const std::string& title, int width, int height);
    virtual ~Window() = default;

    virtual SDL_Window* Handle() const = 0;
    // Drains SDL events into the engine. Returns false once the user asked to close.
    virtual bool PumpEvents(Engine& engine, const Renderer& renderer) = 0;
};

}  // namespace engine
