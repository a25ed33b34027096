// A tap that merges on a full merge board: the pointer's press and release through the event
// system (its raycasts), the merge (partner search, counts, the level-up with its effects and
// the leftover's pop), both cells redrawn, and the frame drawn by the headless software renderer
// at 1080 x 1920. Also the merge rule alone, and a frame of the full board with nothing tapped.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/Renderers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "merge/board/MergeBoardRules.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/model/MergeContent.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/Stores.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const char* const kKinds[] = {"Bag", "Shell", "Fishing", "Explore"};

qb::MergeGameStageObjectData Obj(const std::string& kind, int lv, int count) {
    qb::MergeGameStageObjectData d;
    d.Kind = kind;
    d.Lv = lv;
    d.Count = count;
    return d;
}

// Stage 1 with every lock space open and every cell that takes an object holding one: kinds
// and levels vary cell to cell, counts short of their need, so each level has a far partner.
struct FullBoard {
    std::unique_ptr<platform::Stores> stores = platform::Stores::OpenInMemory();
    engine::Engine engine{engine::Engine::Config{.seed = 5, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    std::unique_ptr<engine::Renderer> renderer;
    std::shared_ptr<qb::ModelMergeGame> model;
    qb::MergeGameStageManager* board = nullptr;
    // The tapped cell and its partner, and what they hold before the tap.
    qb::GridPos tapped{0, 7};
    qb::GridPos partner{5, 0};
    qb::MergeCell tappedBefore, partnerBefore;

    FullBoard() {
        qb::GameStores::Set(stores.get());
        model = std::make_shared<qb::ModelMergeGame>(qb::MergeContent::Load(engine.Assets()));
        qb::ModelRegistryConfig config;
        config.scriptableSavables = {model, std::make_shared<qb::ModelWallet>(),
                                     std::make_shared<qb::ModelWalletDouble>()};
        qb::Models::Configure(std::move(config));
        qb::Models::GetModel<qb::ModelMergeGame>();
        model->TutorialEnd = true;
        model->Lv = qb::ModelMergeGame::LastLockCurrentLv;
        model->LockState.assign(qb::ModelMergeGame::lockNum, false);
        qb::MergeBoard& cells = model->GetStageObjectData();
        const qb::MergeMap& ground = model->GetStageMacData();
        qb::MapObjListScriptable tiles{model->GetMapObjList()};
        int n = 0;
        for (int y = 0; y < static_cast<int>(cells.size()); ++y)
            for (int x = 0; x < 6; ++x) {
                if (!qb::MergeBoardRules::IsPlaceable(ground, tiles, {x, y}))
                    continue;
                cells[y][x] = Obj(kKinds[n % 4], 1 + (n / 4) % 3, 1);
                ++n;
            }
        // The tapped object and its partner at opposite corners, one short of a level-up.
        cells[tapped.y][tapped.x] = Obj("Shell", 4, 2);
        cells[partner.y][partner.x] = Obj("Shell", 4, 2);

        renderer = engine::CreateHeadlessRenderer();
        if (renderer)
            engine.SetRenderer(renderer.get());
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas(engine, "MergeGame", 10);
        engine::GameObject* area = canvas->Object().CreateChild("boardArea");
        area->Transform().Place({0, 0}, {540, 900}, {1052, 1420});
        board = qb::MergeGameStageManager::Create(area);
        board->Load();
        engine.Step(kFrame);
        tappedBefore = cells[tapped.y][tapped.x];
        partnerBefore = cells[partner.y][partner.x];
    }
    ~FullBoard() {
        engine.SetRenderer(nullptr);
        qb::GameStores::Set(nullptr);
    }

    void Tap() {
        const engine::Vec2 at = board->GetGrid(tapped)->ScreenCentre();
        engine.Events().QueuePointer({engine::PointerPhase::Down, at, 0});
        engine.Step(kFrame);
        engine.Events().QueuePointer({engine::PointerPhase::Up, at, 0});
        engine.Step(kFrame);
    }
    // Puts the two objects back (the leftover of the level-up lands in the partner's cell).
    void Restore() {
        for (auto [pos, data] :
             {std::pair{tapped, tappedBefore}, std::pair{partner, partnerBefore}}) {
            qb::MergeGameStageGrid* grid = board->GetGrid(pos);
            grid->IsAnimation = false;
            grid->SetData(data);
            grid->UpdateView();
        }
    }
};

void BM_MergeTapOnAFullBoard(benchmark::State& state) {
    FullBoard scene;
    if (!scene.renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    int merges = 0;
    for (auto _ : state) {
        scene.Tap();
        scene.renderer->RenderFrame(scene.engine);
        state.PauseTiming();
        merges += scene.model->GetStageObjectData()[scene.tapped.y][scene.tapped.x]->Lv == 5;
        scene.Restore();
        state.ResumeTiming();
    }
    state.counters["merged"] = benchmark::Counter(merges, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MergeTapOnAFullBoard)->Unit(benchmark::kMillisecond);

// The same tap without drawing: events, the merge and both redraws.
void BM_MergeTapNoRender(benchmark::State& state) {
    FullBoard scene;
    for (auto _ : state) {
        scene.Tap();
        state.PauseTiming();
        scene.Restore();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeTapNoRender)->Unit(benchmark::kMicrosecond);

// The rules alone: the partner search from one corner and the merge's outcome.
void BM_MergeRuleOnAFullBoard(benchmark::State& state) {
    FullBoard scene;
    const qb::MergeBoard& cells = scene.model->GetStageObjectData();
    const qb::ModelMergeObjectDatas& settings = scene.model->GetObjectDatas();
    const qb::MergePowers none;
    for (auto _ : state) {
        auto partner = qb::MergeBoardRules::FindMergePartner(cells, scene.tapped, settings);
        auto outcome =
            qb::MergeBoardRules::Merge(*cells[scene.tapped.y][scene.tapped.x],
                                       *cells[partner->y][partner->x], 3, none, [] { return 99; });
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_MergeRuleOnAFullBoard)->Unit(benchmark::kMicrosecond);

// A frame of the full board at rest: update and software render.
void BM_FullBoardFrame(benchmark::State& state) {
    FullBoard scene;
    if (!scene.renderer) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    for (auto _ : state) {
        scene.engine.Step(kFrame);
        scene.renderer->RenderFrame(scene.engine);
    }
}
BENCHMARK(BM_FullBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace
