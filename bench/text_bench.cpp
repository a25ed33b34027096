// Laying out and drawing text that is not cached yet: a stage caption in each shipped language,
// as when a stage or a language shows for the first time. Measures the font runs, the kerning and
// ink-gap pieces and the rasterising together.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <string>

#include "engine/sdl/FontSet.h"
#include "engine/sdl/SdlSubsystems.h"
#include "engine/sdl/TextRenderer.h"

namespace {

struct Caption {
    const char* text;
    const char* family;
};

constexpr Caption kCaptions[] = {
    {"The bridge has a gap! Draw the missing plank.", ""},
    {"Die Brücke hat eine Lücke! Zeichne das fehlende Brett.", ""},
    {"В мосту дыра! Нарисуй недостающую доску.", ""},
    {"桥断了一块！画出缺少的木板。", "NotoSansCJK-SC"},
    {"橋にすき間が！足りない板を描こう。", "NotoSansCJK-JP"},
};

// A fresh renderer each batch, so nothing is cached; the font files stay open.
void BM_TextLayoutCold(benchmark::State& state) {
    engine::SdlSubsystems libs(false);
    engine::FontSet fonts(engine::FontSet::DefaultSearchDirs(QB_SOURCE_DIR "/assets"));
    const Caption& caption = kCaptions[state.range(0)];
    for (auto _ : state) {
        engine::TextRenderer text(nullptr, fonts);
        const auto& block = text.Layout(caption.text, 46, true, 960.0f, caption.family);
        benchmark::DoNotOptimize(block.size.x);
    }
    state.SetLabel(caption.family[0] ? caption.family : "DejaVuSans");
}
BENCHMARK(BM_TextLayoutCold)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_TextRenderCold(benchmark::State& state) {
    engine::SdlSubsystems libs(false);
    engine::FontSet fonts(engine::FontSet::DefaultSearchDirs(QB_SOURCE_DIR "/assets"));
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 1080, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    const Caption& caption = kCaptions[state.range(0)];
    for (auto _ : state) {
        engine::TextRenderer text(renderer, fonts);
        benchmark::DoNotOptimize(text.Render(caption.text, 46, true, 960.0f,
                                             engine::TextAlignH::Center, 0, caption.family));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_TextRenderCold)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
