#include "app/run/GameRunner.h"

#include <signal.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/driver/CoreCommands.h"
#include "app/driver/PerfCommand.h"
#include "app/driver/DriverLoop.h"
#include "app/driver/GameCommands.h"
#include "app/driver/StdinLineReader.h"
#include "app/run/AutoplayDemo.h"
#include "app/run/MeasurementReport.h"
#include "app/wiring/GameServices.h"
#include "core/GameStores.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/Window.h"
#include "platform/DataDirectory.h"
#include "platform/Stores.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Catching SIGINT/SIGTERM needs a flag a signal handler may write; it is only ever read as a
// request to run the normal quit sequence (so models save on Ctrl+C too).
volatile std::sig_atomic_t g_quitSignal = 0;
void OnQuitSignal(int) {
    g_quitSignal = 1;
}

void InstallQuitSignals() {
    // No SA_RESTART: a driver blocked reading stdin must wake up and leave through the quit path.
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::filesystem::path ResolveDataDir(const std::filesystem::path& requested) {
    if (!requested.empty())
        return requested;
    std::filesystem::path dir = platform::DataDirectory::Default();
    if (dir.empty()) {
        std::error_code ec;
        dir = std::filesystem::temp_directory_path(ec) / "quillbrook";
    }
    return dir;
}

}  // namespace

GameRunner::GameRunner(AppOptions options)
    : options_(std::move(options)), dataDir_(ResolveDataDir(options_.dataDir)) {
    Build();
}

GameRunner::~GameRunner() {
    if (engine_)
        engine_->SetRenderer(nullptr);
    // Services first (their worker threads post to the engine), then the engine (its components
    // may still save into the stores while they are destroyed), then the stores.
    services_.reset();
    engine_.reset();
    qb::GameStores::Set(nullptr);
}

void GameRunner::Build() {
    platform::DataDirectory::Ensure(dataDir_);
    engine::Log::Init(dataDir_ / "log.txt");
    engine::Log::Info("quillbrook " QB_VERSION " starting; data in " + dataDir_.string());
    stores_ = platform::Stores::Open(dataDir_);
    engine::Engine::Config config;
    config.seed = options_.seed;
    if (!options_.headless)
        config.audioOutput = engine::SdlAudioOutput::Factory();
    engine_ = std::make_unique<engine::Engine>(config);
    if (options_.now)
        engine_->SetClock(std::make_unique<engine::ManualClock>(*options_.now));
    commands_ = std::make_unique<CoreCommands>(*this);
    commands_->Register(driver_);
    PerfCommand::Register(driver_, *this);
    services_ = std::make_unique<GameServices>(*engine_, *stores_, options_, dataDir_);
    gameCommands_ = std::make_unique<GameCommands>(*stores_, *services_);
    gameCommands_->Register(driver_);
    RegisterScenes();
}

void GameRunner::RegisterScenes() {
    services_->RegisterScenes(*engine_);
    engine_->LoadScene(GameServices::kFirstScene);
}

engine::Renderer* GameRunner::EnsureRenderer() {
    if (!renderer_ && !rendererTried_) {
        rendererTried_ = true;
        renderer_ = engine::CreateHeadlessRenderer();
        if (!renderer_)
            engine::Log::Error("no renderer available: frames cannot be drawn");
        engine_->SetRenderer(renderer_.get());
    }
    return renderer_.get();
}

void GameRunner::StepFrame() {
    engine_->Step(kFrameStep);
}

bool GameRunner::RenderFrame() {
    engine::Renderer* renderer = EnsureRenderer();
    if (!renderer)
        return false;
    renderer->RenderFrame(*engine_);
    return true;
}

namespace {

// True when `file` holds a PNG (its eight-byte signature); a file that cannot be read is not one.
bool IsPngFile(const std::filesystem::path& file) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(file, std::ios::binary);
    unsigned char head[8] = {};
    return in.read(reinterpret_cast<char*>(head), sizeof head) &&
           std::equal(std::begin(head), std::end(head), std::begin(kSignature));
}

}  // namespace

bool GameRunner::CheckScreenshotTarget(const std::filesystem::path& file, std::string& error) {
    const std::string& name = file.native();
    if (name.empty() || name.find('\0') != std::string::npos) {
        error = "a screenshot file name must be non-empty and hold no NUL character";
        return false;
    }
    if (!file.has_filename()) {
        error = "a screenshot needs a file name, not a folder: " + name;
        return false;
    }
    // Only a new file, or one that is already a PNG, is written: a screenshot never replaces a
    // document, a link or a device the process happens to be able to write.
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) {
        error = "cannot look at " + name + ": " + ec.message();
        return false;
    }
    if (std::filesystem::exists(status)) {
        if (!std::filesystem::is_regular_file(status) || !IsPngFile(file)) {
            error = "will not write over " + name + ": it is there and is not a PNG file";
            return false;
        }
    }
    return true;
}

bool GameRunner::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    if (!CheckScreenshotTarget(file, error))
        return false;
    if (!RenderFrame()) {
        error = "no renderer in this build";
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the target under a name of its own, then renamed over it: a reader never
    // sees half a picture, and a failed write leaves what was there.
    std::filesystem::path temporary = file;
    temporary.replace_filename("." + file.filename().string() + "." + std::to_string(::getpid()) +
                               ".tmp");
    if (!renderer_->SavePng(temporary)) {
        std::filesystem::remove(temporary, ec);
        error = "could not write " + file.string();
        return false;
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        error = "could not write " + file.string();
        return false;
    }
    return true;
}

void GameRunner::AddQuitHandler(std::function<void()> handler) {
    quitHandlers_.push_back(std::move(handler));
}
void GameRunner::AddPauseHandler(std::function<void(bool)> handler) {
    pauseHandlers_.push_back(std::move(handler));
}
void GameRunner::AddFocusHandler(std::function<void(bool)> handler) {
    focusHandlers_.push_back(std::move(handler));
}

void GameRunner::SendAppEvent(AppEvent event) {
    // A failing hook must not stop the others (a save that throws still lets the rest save).
    auto each = [](auto& handlers, auto... args) {
        for (auto& h : handlers) {
            try {
                h(args...);
            } catch (const std::exception& e) {
                engine::Log::Exception(e, "application event hook");
            }
        }
    };
    switch (event) {
        case AppEvent::Pause:
        case AppEvent::Resume: {
            const bool paused = event == AppEvent::Pause;
            engine_->SendApplicationPause(paused);
            each(pauseHandlers_, paused);
            break;
        }
        case AppEvent::FocusLost:
        case AppEvent::FocusGained: {
            const bool focused = event == AppEvent::FocusGained;
            engine_->SendApplicationFocus(focused);
            each(focusHandlers_, focused);
            break;
        }
        case AppEvent::Quit:
            engine_->SendApplicationQuit();
            each(quitHandlers_);
            break;
    }
}

void GameRunner::Shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    SendAppEvent(AppEvent::Quit);
    engine::Log::Info("quillbrook quit");
    engine::Log::Shutdown();
}

int GameRunner::Run() {
    InstallQuitSignals();
    if (!options_.demoDir.empty()) {
        // The demo plays headless through the driver's commands, then quits.
        const int code = AutoplayDemo(*this).Run(options_.demoDir);
        Shutdown();
        return code;
    }
    int code = 0;
    if (!options_.headless)
        code = RunWindow();
    else if (options_.driver)
        code = RunDriver();
    else if (options_.frames)
        code = RunFrames(*options_.frames);
    else
        code = RunPaced();
    Shutdown();
    return code;
}

int GameRunner::RunFrames(int frames) {
    // Report mode draws every frame, since drawing is half of what it measures.
    MeasurementReport report;
    for (int i = 0; i < frames && !g_quitSignal; ++i) {
        const auto start = Clock::now();
        StepFrame();
        if (options_.report) {
            report.AddUpdate(MillisecondsSince(start));
            const auto renderStart = Clock::now();
            if (RenderFrame())
                report.AddRender(MillisecondsSince(renderStart));
        }
    }
    return FinishFrames(options_.report ? &report : nullptr) ? 0 : 1;
}

bool GameRunner::FinishFrames(MeasurementReport* report) {
    bool ok = true;
    if (!options_.screenshot.empty()) {
        std::string error;
        ok = SaveScreenshot(options_.screenshot, error);
        if (ok)
            engine::Log::Info("screenshot written to " + options_.screenshot.string());
        else
            engine::Log::Error("screenshot failed: " + error);
    }
    if (report) {
        report->SetPeakMemoryKiB(MeasurementReport::PeakResidentKiB());
        report->SetMode(options_.headless ? "headless" : "window");
        std::cout << report->Format() << std::flush;
    }
    return ok;
}

int GameRunner::RunDriver() {
    engine::Log::Info("driver ready");
    DriverLoop(driver_, std::cin, std::cout).Run([] { return g_quitSignal != 0; });
    return 0;
}

int GameRunner::RunPaced() {
    // Headless without a frame count: the game keeps real time until it is asked to stop.
    auto next = Clock::now();
    const auto step =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameStep));
    while (!g_quitSignal) {
        StepFrame();
        next += step;
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace app

namespace app {
namespace {

constexpr double kMaxCatchUpSeconds = 0.25;  // after a stall, skip time rather than spiral

// Driver lines that arrived since the last frame, answered on the main thread.
void AnswerPending(StdinLineReader& input, DriverLoop& loop) {
    while (auto line = input.Next())
        if (!loop.Answer(*line))
            return;
}

}  // namespace

int GameRunner::RunWindow() {
    window_ = engine::Window::Create("Quillbrook", options_.windowWidth, options_.windowHeight);
    if (window_)
        renderer_ = engine::CreateWindowRenderer(window_->Handle());
    rendererTried_ = true;
    if (!window_ || !renderer_) {
        engine::Log::Error("cannot open a window (is a display available?); try --headless");
        return 1;
    }
    engine_->SetRenderer(renderer_.get());
    std::unique_ptr<StdinLineReader> input;
    if (options_.driver)
        input = std::make_unique<StdinLineReader>();
    DriverLoop loop(driver_, std::cin, std::cout);

    MeasurementReport report;
    int framesRun = 0;
    double pending = 0;
    auto last = Clock::now();
    const bool limited = options_.frames.has_value();
    while (!g_quitSignal && !driver_.QuitRequested()) {
        if (!window_->PumpEvents(*engine_, *renderer_))
            break;
        if (input)
            AnswerPending(*input, loop);
        const auto now = Clock::now();
        pending += std::min(std::chrono::duration<double>(now - last).count(), kMaxCatchUpSeconds);
        last = now;
        // Fixed steps against the real clock keep the game's pace independent of the display.
        while (pending >= kFrameStep && !(limited && framesRun >= *options_.frames)) {
            const auto start = Clock::now();
            StepFrame();
            report.AddUpdate(MillisecondsSince(start));
            ++framesRun;
            pending -= kFrameStep;
        }
        if (limited && framesRun >= *options_.frames)
            break;
        const auto renderStart = Clock::now();
        renderer_->RenderFrame(*engine_);
        report.AddRender(MillisecondsSince(renderStart));
        renderer_->Present();
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(kFrameStep / 2)));
    }
    const bool finished = FinishFrames(options_.report ? &report : nullptr);
    return finished ? 0 : 1;
}

}  // namespace app
