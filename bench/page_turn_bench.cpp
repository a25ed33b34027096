// The page turn between stages on the headless renderer: a frame drawn mid-turn (the capture
// in strips, the flap, the shadows) against the same frame with no page turning, and the
// start of a turn (the screen drawn afresh and captured).
#include <benchmark/benchmark.h>

#include <memory>

#include "drawing/extras/BookInfinity.h"
#include "drawing/extras/StageFlip.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace {

struct Scene {
    engine::Engine engine;
    std::unique_ptr<engine::Renderer> renderer = engine::CreateHeadlessRenderer();
    qb::BookInfinity* book = nullptr;
    qb::StageFlip* flip = nullptr;

    Scene() {
        engine.SetRenderer(renderer.get());
        engine::GameObject* screen = &engine::UiFactory::CreateCanvas(engine, "Screen")->Object();
        engine::UiFactory::CreateImage(screen, "stage", engine::Color::Hex(0xA9D6F2))
            ->Object()
            .Transform()
            .Stretch();
        engine::GameObject* layer =
            &engine::UiFactory::CreateCanvas(engine, "PageTurn", 27000)->Object();
        engine::GameObject* object = layer->CreateChild("BookInfinity");
        book = object->AddComponent<qb::BookInfinity>();
        flip = object->AddComponent<qb::StageFlip>();
        engine.Step(1.0f / 60);
    }
    ~Scene() { engine.SetRenderer(nullptr); }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0f / 60);
    }
};

void BM_FrameWithoutTurn(benchmark::State& state) {
    Scene scene;
    if (!scene.renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    for (auto _ : state)
        scene.renderer->RenderFrame(scene.engine);
}
BENCHMARK(BM_FrameWithoutTurn)->Unit(benchmark::kMillisecond);

void BM_FrameMidTurn(benchmark::State& state) {
    Scene scene;
    if (!scene.renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    scene.flip->FlipRightPage();
    scene.Steps(27);  // about halfway along the arc
    for (auto _ : state)
        scene.renderer->RenderFrame(scene.engine);
}
BENCHMARK(BM_FrameMidTurn)->Unit(benchmark::kMillisecond);

void BM_TurnStart(benchmark::State& state) {
    Scene scene;
    if (!scene.renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    for (auto _ : state) {
        scene.book->DragRightPageToPoint(scene.book->ebr);
        state.PauseTiming();
        scene.book->ReleasePage();
        scene.Steps(12);  // falls back and lets the capture go
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TurnStart)->Unit(benchmark::kMillisecond);

}  // namespace
