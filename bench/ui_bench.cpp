// One frame of a UI scene of about 2,000 objects: a scroll view whose content is a column of
// rows (horizontal groups) of buttons, each with an icon and a label.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

constexpr int kRows = 80;
constexpr int kButtonsPerRow = 8;  // each button: itself, an icon and a label

// The result is a hand-kept tally, not a figure asked of the engine: 4 objects outside the rows,
// then 80 rows of 1 + 8 * 3, which makes 2,004.
int BuildScene(engine::Engine& e) {
    using engine::UiFactory;
    engine::Canvas* canvas = UiFactory::CreateCanvas(e, "Canvas");
    engine::ScrollRect* scroll =
        UiFactory::CreateScrollView(&canvas->Object(), "list", {1000, 1800});
    auto* column = scroll->content->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 10;
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    // Lets the content's height follow its rows, so the list outgrows the 1,800-high view and has
    // something to scroll.
    scroll->content->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::Fit::PreferredSize;
    int objects = 4;
    for (int r = 0; r < kRows; ++r) {
        engine::Image* rowImage =
            UiFactory::CreateImage(scroll->content, "row", {}, {}, {1000, 120});
        auto* row = rowImage->Object().AddComponent<engine::HorizontalLayoutGroup>();
        row->spacing = 8;
        // Eight buttons fill the row closely: 8 * 115 + 7 gaps of 8 + 8 of padding takes 984 of
        // the 1,000 across, and 112 + 8 takes the full 120 down.
        row->padding = {4, 4, 4, 4};
        ++objects;
        for (int b = 0; b < kButtonsPerRow; ++b) {
            engine::Button* button =
                UiFactory::CreateButton(&rowImage->Object(), "btn", "Item", {115, 112});
            engine::Image* icon =
                UiFactory::CreateImage(&button->Object(), "icon", {}, {}, {40, 40});
            // Keeps the icon out of raycasts, so a pointer over it finds the button.
            icon->raycastTarget = false;
            objects += 3;
        }
    }
    // One step here gives the new scene its first frame, which keeps that cost out of the timed
    // loops.
    e.Step(1.0f / 60);
    return objects;
}

void BM_UiFrame(benchmark::State& state) {
    engine::Engine e;
    const int objects = BuildScene(e);
    for (auto _ : state) {
        e.Step(1.0f / 60);
        benchmark::DoNotOptimize(e.Events().RaycastAll({540, 960}));
    }
    state.counters["objects"] = objects;
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

// Nothing in the scene changes between iterations, so this times RunLayout on a tree that has
// already had a frame.
void BM_UiLayoutRebuild(benchmark::State& state) {
    engine::Engine e;
    BuildScene(e);
    for (auto _ : state)
        e.RunLayout();
}
BENCHMARK(BM_UiLayoutRebuild)->Unit(benchmark::kMicrosecond);

void BM_UiRaycastAll(benchmark::State& state) {
    engine::Engine e;
    BuildScene(e);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.Events().RaycastAll({540, 960}));
}
BENCHMARK(BM_UiRaycastAll)->Unit(benchmark::kMicrosecond);

// A drag across the list: the event phase (raycast, hover, drag delivery) on top of the frame.
void BM_UiFrameWhileDragging(benchmark::State& state) {
    engine::Engine e;
    BuildScene(e);
    // The press has to be handled before the loop for the moves to count as a drag. No Up follows,
    // so it stays held throughout.
    e.Events().QueuePointer({engine::PointerPhase::Down, {540, 1500}, 0});
    e.Step(1.0f / 60);
    float y = 1500;
    for (auto _ : state) {
        // Falls 5 a frame from 1500 to 300 over 240 frames, then jumps back to 1500 in one, so
        // every iteration moves the pointer.
        y = y > 300 ? y - 5 : 1500;
        e.Events().QueuePointer({engine::PointerPhase::Move, {540, y}, 0});
        e.Step(1.0f / 60);
    }
}
BENCHMARK(BM_UiFrameWhileDragging)->Unit(benchmark::kMicrosecond);

}  // namespace
