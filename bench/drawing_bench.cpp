// The cost of one drag sample of a stroke: the answer-area raycast, the measurement and the
// appends (sample list and line renderer), on a stroke that grows to 2,000 samples, inside the
// real stage content (24 stages of answer areas under the drawing surface).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/GameStores.h"
#include "drawing/LineDrawer.h"
#include "drawing/UniqueObject.h"
#include "engine/Engine.h"
#include "engine/ui/PointerEventData.h"
#include "platform/Stores.h"

namespace {

constexpr int kStrokeSamples = 2000;

void BM_DragSample(benchmark::State& state) {
    auto stores = platform::Stores::OpenInMemory();
    qb::GameStores::Set(stores.get());
    {
        engine::Engine engine;
        qb::UniqueObject::Build(nullptr);
        engine.Step(1.0f / 60);
        qb::LineDrawer* drawer = qb::LineDrawer::Singleton();
        engine::PointerEventData data;
        auto begin = [&] {
            data.position = {300, 900};
            drawer->OnPointerEnter(data);
            drawer->OnPointerDown(data);
        };
        begin();
        int samples = 1;
        for (auto _ : state) {
            // A wave across the picture, in and out of the answer areas.
            data.position = {100.0f + static_cast<float>(samples % 800),
                             700.0f + static_cast<float>((samples * 7) % 400)};
            drawer->OnDrag(data);
            if (++samples == kStrokeSamples) {
                state.PauseTiming();
                begin();
                samples = 1;
                state.ResumeTiming();
            }
        }
        state.counters["samples"] = static_cast<double>(drawer->Positions().size());
    }
    qb::GameStores::Set(nullptr);
}
BENCHMARK(BM_DragSample);

}  // namespace
