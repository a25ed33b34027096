/*
 * Opens a resizable desktop window and turns SDL events into calls on the engine. PumpEvents
 * drains SDL's queue through HandleEvent, which deals with quit, window and key events directly
 * and offers the rest to MouseInput and then TouchInput; a result from either is queued as pointer
 * input in canvas coordinates. The close request, the pause state and the finger in use are kept
 * between events, so the order of events matters.
 */
#include "engine/sdl/SdlWindow.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
constexpr int kMinWidth = 180;
constexpr int kMinHeight = 320;
}  // namespace

// Members are destroyed in reverse order: subsystems_ is declared before window_, so the window
// goes before the video subsystem it depends on.
SdlWindow::SdlWindow() : subsystems_(true) {}
SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (!w->subsystems_.Ok())
        return nullptr;
    w->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(width, kMinWidth), std::max(height, kMinHeight),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN));
    if (!w->window_) {
        Log::Error(std::string("window failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_.get(), kMinWidth, kMinHeight);
    return w;
}

bool SdlWindow::PumpEvents(Engine& engine, const Renderer& renderer) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event, engine, renderer);
    // The queue is emptied even after a close request. Nothing here clears the flag, so once this
    // returns false it keeps doing so.
    return !closeRequested_;
}

void SdlWindow::HandleEvent(const SDL_Event& event, Engine& engine, const Renderer& renderer) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            return;
        case SDL_WINDOWEVENT:
            if (window_ && event.window.windowID == SDL_GetWindowID(window_.get()))
                HandleWindowEvent(event.window, engine);
            return;
        case SDL_KEYDOWN:
            // A held key repeats; only the first press counts, as on a phone's key.
            if (!event.key.repeat)
                engine.Keys().QueueKeyDown(SDL_GetKeyName(event.key.keysym.sym));
            return;
        default:
            break;
    }
    auto input = MouseInput(event, renderer);
    if (!input)
        input = TouchInput(event, renderer);
    if (input)
        engine.Events().QueuePointer(*input);
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag lets a repeated minimise pass without sending a second pause.
            if (!paused_)
                engine.SendApplicationPause(true);
            paused_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // Restore also follows un-maximising; only a minimise is a pause to end.
            if (paused_)
                engine.SendApplicationPause(false);
            paused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            engine.SendApplicationFocus(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine.SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closeRequested_ = true;
            break;
        default:
            break;
    }
}

std::optional<PointerInput> SdlWindow::MouseInput(const SDL_Event& event,
                                                  const Renderer& renderer) const {
    auto at = [&](int x, int y) {
        return renderer.WindowToCanvas({static_cast<float>(x), static_cast<float>(y)});
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return std::nullopt;
            return PointerInput{
                event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                at(event.button.x, event.button.y), 0};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                return std::nullopt;
            return PointerInput{PointerPhase::Move, at(event.motion.x, event.motion.y), 0};
        default:
            return std::nullopt;
    }
}

// The first finger to go down is held in finger_ until it lifts. If finger 7 is down and 8 joins,
// 8 is ignored; after 7 lifts, 8 still sends nothing until it goes down anew, because only a down
// event can claim the empty slot.
std::optional<PointerInput> SdlWindow::TouchInput(const SDL_Event& event,
                                                  const Renderer& renderer) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERUP &&
        event.type != SDL_FINGERMOTION)
        return std::nullopt;
    const SDL_TouchFingerEvent& f = event.tfinger;
    if (event.type == SDL_FINGERDOWN && !finger_)
        finger_ = f.fingerId;
    if (!finger_ || *finger_ != f.fingerId)
        return std::nullopt;  // extra fingers are ignored
    // Finger positions are fractions of the window.
    int w = 0, h = 0;
    if (window_)
        SDL_GetWindowSize(window_.get(), &w, &h);
    // WindowToCanvas takes a window position, so in a window 400 wide a finger at 0.25 is first
    // turned into x = 100. Without a window the size stays 0 and a touch is mapped from the
    // window's origin.
    Vec2 canvas =
        renderer.WindowToCanvas({f.x * static_cast<float>(w), f.y * static_cast<float>(h)});
    PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                         : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                      : PointerPhase::Move;
    // Released only after the finger check above, so the lift itself is still delivered.
    if (phase == PointerPhase::Up)
        finger_.reset();
    return PointerInput{phase, canvas, 0};
}

}  // namespace engine
