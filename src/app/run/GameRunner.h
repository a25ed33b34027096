#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/Driver.h"
#include "app/run/AppEvent.h"
#include "app/run/AppOptions.h"
#include "engine/RunContext.h"

namespace engine {
class Engine;
class Renderer;
class Window;
}  // namespace engine

namespace platform {
class Stores;
}

namespace app {

class CoreCommands;
class GameCommands;
class GameServices;
class MeasurementReport;

// Builds the running game from the options (log, engine, stores, renderer, scenes, driver) and
// runs it in the mode they ask for: a real-time window, a fixed-step headless run of N frames,
// or a driver session. Tests build one in-process and step it through the driver.
class GameRunner {
public:
    static constexpr float kFrameStep = 1.0f / 60.0f;

    explicit GameRunner(AppOptions options);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // Runs the mode the options ask for; returns the process exit code.
    int Run();

    engine::Engine& GameEngine() { return *engine_; }
    Driver& GetDriver() { return driver_; }
    platform::Stores& GetStores() { return *stores_; }
    const AppOptions& Options() const { return options_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // One fixed 1/60 s frame.
    void StepFrame();
    // Draws the current frame; false when no renderer could be made.
    bool RenderFrame();
    // The renderer, made on first need when headless; nullptr when none can be made.
    engine::Renderer* EnsureRenderer();
    // Draws the current frame and writes it as PNG; the reason on failure.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
    // Whether a screenshot may be written to `file`: a name without NUL, and either no file
    // there yet or a regular file that is a PNG. `error` says why not.
    static bool CheckScreenshotTarget(const std::filesystem::path& file, std::string& error);

    // Application events go to every component, then to the hooks below.
    void SendAppEvent(AppEvent event);
    // Runs at every application-quit event, after the components saw it: models save here.
    void AddQuitHandler(std::function<void()> handler);
    void AddPauseHandler(std::function<void(bool paused)> handler);
    void AddFocusHandler(std::function<void(bool focused)> handler);
    // The quit sequence at exit, once: quit event, quit handlers, log flush.
    void Shutdown();

private:
    void Build();
    void RegisterScenes();
    int RunFrames(int frames);
    int RunDriver();
    int RunPaced();
    int RunWindow();
    bool FinishFrames(MeasurementReport* report);

    // The run's state (registries, current services, tuning values): first made, last gone, so
    // a second game in the process starts from a clean one.
    engine::ScopedRunContext context_;
    AppOptions options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<platform::Stores> stores_;  // outlives the engine: OnDestroy may save
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<GameServices> services_;      // dies before the engine: its workers post to it
    std::unique_ptr<engine::Window> window_;      // window mode only
    std::unique_ptr<engine::Renderer> renderer_;  // made on first need when headless
    bool rendererTried_ = false;
    Driver driver_;
    std::unique_ptr<CoreCommands> commands_;
    std::unique_ptr<GameCommands> gameCommands_;
    std::vector<std::function<void()>> quitHandlers_;
    std::vector<std::function<void(bool)>> pauseHandlers_;
    std::vector<std::function<void(bool)>> focusHandlers_;
    bool shutDown_ = false;
};

}  // namespace app
