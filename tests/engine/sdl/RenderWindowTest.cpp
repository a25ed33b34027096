/*
 * Drives a real SDL window and its renderer, and checks the mapping from window pixels to canvas
 * pixels, the drawn and saved pictures, and the engine callbacks that window and mouse events lead
 * to. The fixture builds an engine, a window, a renderer and a canvas whose probe draws known
 * shapes; Frames then runs the ordinary loop over them. The event tests hand made-up SDL events
 * straight to the window, and two recording components keep what reaches the engine. Without a
 * display the tests are skipped.
 */
#include <SDL2/SDL_image.h>

#include <cstdlib>

#include "engine/sdl/RenderFixture.h"
#include "engine/sdl/Renderers.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "testkit/TempDirectory.h"

namespace engine::test {
namespace {

// Records the application events the window turns window events into.
class AppEventLog : public Component {
public:
    std::vector<std::string> events;

protected:
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
};

// Records where presses and releases land, in canvas pixels.
class PressLog : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::vector<Vec2> downs, ups;
    void OnPointerDown(PointerEventData& d) override { downs.push_back(d.position); }
    void OnPointerUp(PointerEventData& d) override { ups.push_back(d.position); }
};

class RenderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // An empty DISPLAY counts as none. The skip leaves SetUp at once, so the pointers stay
        // null and the test body does not run; TearDown still does, and resetting null pointers
        // does nothing.
        if (!display || !*display)
            GTEST_SKIP() << "no DISPLAY (run under xvfb-run)";
        engine_ = std::make_unique<Engine>();
        window_ = Window::Create("render test", 540, 960);
        ASSERT_NE(window_, nullptr);
        renderer_ = CreateWindowRenderer(window_->Handle());
        ASSERT_NE(renderer_, nullptr);
        GameObject* canvas = engine_->CreateObject("canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<DrawProbe>()->draw = [](RenderContext& ctx) {
            ctx.DrawSprite({.dst = {0, 0, 540, 960}, .tint = Color::Hex(0xFF0000)});
            // The text box starts at y 1000, below the rows 100 and 900 that the pixel checks
            // read, so glyph shapes cannot change their results.
            ctx.DrawText({.text = "窗口 window", .rect = {0, 1000, 1080, 200}});
            // Two strokes that meet at (1000, 100). Being half transparent, they would darken the
            // corner twice if each were blended onto the frame by itself.
            const Vec2 line[] = {{600, 100}, {1000, 100}, {1000, 300}};
            ctx.DrawPolyline(line, 40, Color::Black().WithAlpha(0.5f));  // via a scratch layer
        };
        log_ = canvas->AddComponent<AppEventLog>();
    }
    void TearDown() override {
        renderer_.reset();  // before its window
        window_.reset();
        engine_.reset();
    }
    // Events are pumped before the step, so the step already sees what they changed, and the frame
    // is rendered from the state after it. The result of PumpEvents is ignored here, so a closed
    // window does not end the loop.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            window_->PumpEvents(*engine_, *renderer_);
            engine_->Step(1.0f / 60);
            renderer_->RenderFrame(*engine_);
            renderer_->Present();
        }
    }
    // Allows one canvas pixel of rounding; at half scale that is half a window pixel.
    void ExpectNear(Vec2 a, Vec2 b) {
        EXPECT_NEAR(a.x, b.x, 1.0f);
        EXPECT_NEAR(a.y, b.y, 1.0f);
    }

    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    AppEventLog* log_ = nullptr;
};

TEST_F(RenderWindow, MapsWindowPixelsToTheLetterboxedCanvas) {
    Frames(3);
    ExpectNear(renderer_->WindowToCanvas({0, 0}), {0, 0});
    // The canvas is 1080 x 1920 and the window 540 x 960, so the scale is 0.5 with no bars: 270 /
    // 0.5 = 540 and 480 / 0.5 = 960.
    ExpectNear(renderer_->WindowToCanvas({270, 480}), {540, 960});
    ExpectNear(renderer_->WindowToCanvas({540, 960}), {1080, 1920});
    // Wider than portrait: bars left and right, the canvas centred between them.
    SDL_SetWindowSize(window_->Handle(), 740, 960);
    // X applies a resize asynchronously; wait until the drawable has the new size.
    SDL_Renderer* sdl = SDL_GetRenderer(window_->Handle());
    int w = 0, h = 0;
    // Each turn pumps events, which lets the resize arrive, then waits 10 ms. The limit of 100
    // turns keeps a window system that ignores the request from hanging the test.
    for (int i = 0; i < 100 && w != 740; ++i) {
        Frames(1);
        SDL_Delay(10);
        SDL_GetRendererOutputSize(sdl, &w, &h);
    }
    ASSERT_EQ(w, 740) << "the window system refused the resize";
    // The height still limits the scale to 0.5, so the picture stays 540 wide and each bar is (740
    // - 540) / 2 = 100. Window x 370 gives (370 - 100) / 0.5 = 540, and x 50 gives -100.
    ExpectNear(renderer_->WindowToCanvas({100, 0}), {0, 0});
    ExpectNear(renderer_->WindowToCanvas({370, 480}), {540, 960});
    EXPECT_LT(renderer_->WindowToCanvas({50, 480}).x, 0);  // in the bar: outside the canvas
}

TEST_F(RenderWindow, FramesAreDrawnAtWindowScaleAndSavedAtReferenceSize) {
    Frames(2);
    // The red quarter of the canvas, read back through the window mapping.
    auto inside = renderer_->ReadPixel({500, 900});
    // Sixty pixels right of the red edge at 540, on the white background. Red and white both have
    // a full red channel, so the green one tells them apart.
    auto outside = renderer_->ReadPixel({600, 900});
    ASSERT_TRUE(inside && outside);
    EXPECT_EQ(inside->R8(), 255);
    EXPECT_EQ(inside->G8(), 0);
    EXPECT_EQ(outside->G8(), 255);
    auto line = renderer_->ReadPixel({800, 100});
    auto joint = renderer_->ReadPixel({1000, 100});
    ASSERT_TRUE(line && joint);
    // Black at half alpha over white leaves about 255 / 2, with a little room for rounding.
    EXPECT_NEAR(line->R8(), 128, 3);
    // Equal values show that the overlap at the corner was blended once, as one shape.
    EXPECT_EQ(joint->R8(), line->R8());
    EXPECT_EQ(renderer_->ReadPixel({100, 100})->R8(), 255);  // drawing went back to the frame
    // A folder of this run's own: suites of several builds run this test at the same time.
    testkit::TempDirectory dir;
    const auto file = dir.Path() / "shot.png";
    ASSERT_TRUE(renderer_->SavePng(file));
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    SDL_FreeSurface(png);
    EXPECT_NE(renderer_->CaptureScreen(), 0u);
}

TEST_F(RenderWindow, WindowEventsBecomeApplicationEvents) {
    // The cast is unchecked: it holds only while Window::Create returns an SdlWindow.
    auto& window = static_cast<SdlWindow&>(*window_);
    // Calls the handler directly, past SDL's queue, so the order of events does not depend on the
    // window system.
    auto send = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window.Handle());
        e.window.event = what;
        window.HandleEvent(e, *engine_, *renderer_);
    };
    send(SDL_WINDOWEVENT_RESTORED);  // not minimised: no resume
    send(SDL_WINDOWEVENT_MINIMIZED);
    send(SDL_WINDOWEVENT_RESTORED);
    send(SDL_WINDOWEVENT_FOCUS_LOST);
    send(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Five events give four entries, since the first restore adds none. The queue has not been
    // pumped by the test yet, so real focus events waiting there are not mixed in.
    EXPECT_EQ(log_->events, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
    EXPECT_TRUE(window.PumpEvents(*engine_, *renderer_));
    send(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(window.PumpEvents(*engine_, *renderer_));
    EXPECT_FALSE(window.PumpEvents(*engine_, *renderer_));  // stays closed
}

TEST_F(RenderWindow, MouseButtonsArriveAsPointerEventsInCanvasPixels) {
    // An image over the canvas's top-left quarter: window (0..270, 0..480) at half scale.
    GameObject* canvas = engine_->FindByName("canvas");
    canvas->Transform().Stretch();
    GameObject* target = canvas->CreateChild("target");
    target->Transform().Stretch();
    target->Transform().SetAnchors({0, 0}, {0.5f, 0.5f});
    target->AddComponent<Image>();
    auto* presses = target->AddComponent<PressLog>();
    Frames(1);
    auto& window = static_cast<SdlWindow&>(*window_);
    auto button = [&](Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        e.button.button = which;
        e.button.x = x;
        e.button.y = y;
        window.HandleEvent(e, *engine_, *renderer_);
    };
    button(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT);  // not the pointer
    button(SDL_MOUSEBUTTONUP, 100, 50, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 100, 50);
    button(SDL_MOUSEBUTTONUP, 100, 50);
    button(SDL_MOUSEBUTTONDOWN, 400, 50);  // right half of the window: not on the image
    button(SDL_MOUSEBUTTONUP, 400, 50);
    // The lists are read only after a step, so the checks do not depend on whether a press is
    // delivered at once or with the next frame.
    engine_->Step(1.0f / 60);
    // Of the four pairs' worth of input sent, only the left click inside the image may be
    // recorded, once down and once up.
    ASSERT_EQ(presses->downs.size(), 1u);
    ASSERT_EQ(presses->ups.size(), 1u);
    // Window (100, 50) at scale 0.5 is canvas (200, 100).
    ExpectNear(presses->downs[0], {200, 100});
}

}  // namespace
}  // namespace engine::test
