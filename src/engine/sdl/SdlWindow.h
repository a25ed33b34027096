#pragma once

#include <SDL2/SDL_events.h>

#include <memory>
#include <optional>

#include "engine/sdl/SdlPtr.h"
#include "engine/sdl/SdlSubsystems.h"
#include "engine/sdl/Window.h"
#include "engine/ui/PointerInput.h"

namespace engine {

// The SDL desktop window. The left mouse button and the first finger on a touch screen act as
// the one pointer; every mouse motion is a Move so hover enter and exit work without a press.
// Touch-synthesised mouse events are ignored so a tap is not delivered twice. Key presses go
// to the engine's keyboard by SDL's key name ("L" arrives as "l").
class SdlWindow final : public Window {
public:
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height);
    ~SdlWindow() override;

    SDL_Window* Handle() const override { return window_.get(); }
    bool PumpEvents(Engine& engine, const Renderer& renderer) override;

    // Applies one SDL event (PumpEvents drains the queue through this; tests feed it directly).
    void HandleEvent(const SDL_Event& event, Engine& engine, const Renderer& renderer);
    bool CloseRequested() const { return closeRequested_; }

private:
    SdlWindow();
    void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine);
    std::optional<PointerInput> MouseInput(const SDL_Event& event, const Renderer& renderer) const;
    std::optional<PointerInput> TouchInput(const SDL_Event& event, const Renderer& renderer);

    SdlSubsystems subsystems_;
    WindowPtr window_;
    bool closeRequested_ = false;
    bool paused_ = false;                 // a minimise was reported and its restore not yet
    std::optional<SDL_FingerID> finger_;  // the finger acting as the pointer
};

}  // namespace engine
