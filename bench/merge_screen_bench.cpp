// The busiest merge screen: every lock space open and all 48 cells of the first stage's board
// filled, half of them houses paying merge coins (coin panels with their cycle bars, coin
// pop-ups rising) and a dozen experience tokens always in flight to the level gauge. One
// frame's update, and the frame drawn by the software renderer at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/screens/MergeScreen.h"
#include "app/wiring/EconomyWiring.h"
#include "app/wiring/MergeWiring.h"
#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "merge/MergeGame.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/houses/MergeGameEffect.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/Stores.h"
#include "ui/ModelSoundActive.h"
#include "ui/ModelVibrationActive.h"
#include "ui/SoundManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTokens = 12;
const char* const kKinds[] = {"Bag", "Shell", "Fishing", "Explore"};

struct BusyMergeScreen {
    std::unique_ptr<platform::Stores> stores = platform::Stores::OpenInMemory();
    engine::Engine engine{engine::Engine::Config{.seed = 7, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    std::unique_ptr<engine::Renderer> renderer = engine::CreateHeadlessRenderer();
    qb::MergeGame* game = nullptr;
    qb::MergeGameStageManager* board = nullptr;
    int tick = 0;

    BusyMergeScreen() {
        qb::GameStores::Set(stores.get());
        engine.SetRenderer(renderer.get());
        qb::MergeGameConstant::MergeLvupCount() = {1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
        qb::ModelRegistryConfig registry;
        app::EconomyWiring::AddModels(registry);
        app::MergeWiring::AddModels(registry);
        registry.savables.push_back([] { return std::make_unique<qb::ModelSoundActive>(); });
        registry.savables.push_back([] { return std::make_unique<qb::ModelVibrationActive>(); });
        qb::Models::Configure(std::move(registry));
        engine.CreateObject("Models")->AddComponent<qb::Models>();
        engine.CreateObject("PopUpManager")->AddComponent<qb::PopUpManager>();
        engine.CreateObject("SoundManager")->AddComponent<qb::SoundManager>();
        game = app::MergeScreen::Build(engine);
        Fill();
        game->Open();
        board = engine.FindObjectOfType<qb::MergeGameStageManager>();
        for (int i = 0; i < 90; ++i)  // the arrival animations settle
            engine.Step(kFrame);
        KeepBusy();
    }
    ~BusyMergeScreen() {
        engine.SetRenderer(nullptr);
        qb::GameStores::Set(nullptr);
    }

    // Every cell filled: houses on one checker colour, objects of levels 1 to 4 on the other,
    // no two alike next to each other; every payout cycle at a different point.
    void Fill() {
        qb::ModelMergeGame& model = qb::Models::GetModel<qb::ModelMergeGame>();
        model.EndTutorial();
        model.Lv = 8;
        model.LockState.assign(qb::ModelMergeGame::lockNum, false);
        qb::MergeBoard cells = model.GetStageObjectData();
        for (std::size_t y = 0; y < cells.size(); ++y)
            for (std::size_t x = 0; x < cells[y].size(); ++x) {
                qb::MergeGameStageObjectData d;
                d.Kind = kKinds[(x + 2 * y) % 4];
                const bool house = (x + y) % 2 == 0;
                d.Lv = house ? qb::MergeGameStageObjectData::HouseLv : 1 + (x + y / 2) % 4;
                d.Count = house ? 1 + static_cast<int>(x * 7 + y * 3) % 30 : 1;
                d.coinTimer = static_cast<float>((x * 11 + y * 5) % 55);
                cells[y][x] = d;
            }
        model.SetStageObjectData(cells);
        for (auto& row : model.GetStageMacData())
            for (int& tile : row)
                tile = 0;
    }

    // Tokens leave the cells in turn, so a dozen are always in flight, and every few frames a
    // house's coins pop up.
    void KeepBusy() {
        qb::MergeGameEffect* effects = qb::MergeGameEffect::Instance();
        if (!effects || !board)
            return;
        const auto& rows = board->GetGridData();
        for (int guard = 0; effects->TokensFlying() < kTokens && guard < kTokens; ++guard) {
            ++tick;
            const auto& row = rows[tick % rows.size()];
            effects->EffectXP(1, row[(tick / 3) % row.size()]->ScreenCentre());
        }
        if (tick % 4 == 0)
            effects->EffectCoin(66, rows[tick % rows.size()][tick % 6]->ScreenCentre());
    }
};

void BM_BusyMergeScreenUpdate(benchmark::State& state) {
    BusyMergeScreen screen;
    for (auto _ : state) {
        screen.KeepBusy();
        screen.engine.Step(kFrame);
    }
    qb::MergeGameEffect* effects = qb::MergeGameEffect::Instance();
    state.counters["tokens"] = effects ? effects->TokensFlying() : 0;
    state.counters["coinPopups"] = effects ? effects->CoinsShowing() : 0;
}
BENCHMARK(BM_BusyMergeScreenUpdate)->Unit(benchmark::kMillisecond);

void BM_BusyMergeScreenRender(benchmark::State& state) {
    BusyMergeScreen screen;
    if (!screen.renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    // QB_BENCH_SHOT=FILE keeps a picture of the frame measured.
    if (const char* shot = std::getenv("QB_BENCH_SHOT")) {
        screen.renderer->RenderFrame(screen.engine);
        screen.renderer->SavePng(shot);
    }
    for (auto _ : state) {
        state.PauseTiming();
        screen.KeepBusy();
        screen.engine.Step(kFrame);
        state.ResumeTiming();
        screen.renderer->RenderFrame(screen.engine);
    }
}
BENCHMARK(BM_BusyMergeScreenRender)->Unit(benchmark::kMillisecond);

}  // namespace
