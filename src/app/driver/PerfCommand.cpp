/*
 * Measures the screen on show by stepping and drawing a number of frames in a row, timing the two
 * halves of each frame separately. Run sets two renderer switches for the measurement, feeds the
 * times to a MeasurementReport, puts the switches back and answers with summaries and render
 * counts. The frames are real steps, so the game moves on while it is measured.
 */
#include "app/driver/PerfCommand.h"

#include <chrono>
#include <vector>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "app/run/GameRunner.h"
#include "app/run/MeasurementReport.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace app {
namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

json SummaryJson(const MeasurementReport::Summary& s) {
    return {{"median", s.median}, {"p99", s.p99}, {"max", s.max}};
}

}  // namespace

void PerfCommand::Register(Driver& driver, GameRunner& runner) {
    // The runner is captured by reference and must outlive the registered command.
    driver.RegisterCommand("perf", [&runner](const json& c) { return Run(runner, c); });
}

json PerfCommand::Run(GameRunner& runner, const json& command) {
    const CommandFields f(command);
    // 60 frames when the field is absent; the bounds given are 1 and kMaxFrames.
    const long long frames = f.OptionalInteger("frames", 1, kMaxFrames).value_or(60);
    const bool reference = f.OptionalBool("reference_shapes").value_or(false);
    const bool layers = f.OptionalBool("cached_layers").value_or(true);
    engine::Renderer* renderer = runner.EnsureRenderer();
    if (!renderer)
        throw DriverError("no renderer in this build");
    renderer->SetReferenceShapes(reference);
    renderer->SetCachedLayers(layers);
    MeasurementReport report;
    // The raster counts keep running between commands, so the reply gives differences: 40 before
    // and 55 after means 15 for this run.
    const engine::Renderer::SpriteRasters rastersBefore = renderer->SpriteRasterCounts();
    for (long long i = 0; i < frames; ++i) {
        const auto start = Clock::now();
        runner.StepFrame();
        report.AddUpdate(MillisecondsSince(start));
        // A second start time keeps the update, and the recording of it, out of the render time.
        const auto renderStart = Clock::now();
        runner.RenderFrame();
        report.AddRender(MillisecondsSince(renderStart));
    }
    // Sets the fixed values false and true, not whatever was set before the command.
    renderer->SetReferenceShapes(false);
    renderer->SetCachedLayers(true);
    const engine::Renderer::SpriteRasters rasters = renderer->SpriteRasterCounts();
    const auto& time = runner.GameEngine().Time();
    // The draw calls, objects and drawn pixels belong to the last frame alone, unlike the times
    // and raster counts, which cover the whole run.
    return {{"frames", frames},
            {"update_ms", SummaryJson(report.Update())},
            {"render_ms", SummaryJson(report.Render())},
            {"draw_calls", renderer->DrawCallsLastFrame()},
            {"objects", renderer->ShownObjectsLastFrame()},
            {"drawn_pixels", renderer->DrawnAreaLastFrame()},
            {"sprites_rasterised", rasters.atDraw - rastersBefore.atDraw},
            {"sprites_ahead", rasters.ahead - rastersBefore.ahead},
            {"time", time.time},
            {"frame", time.frame}};
}

}  // namespace app
