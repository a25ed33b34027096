#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "merge/board/MergeGamePopButton.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/HapticsService.h"
#include "platform/Stores.h"

// The merge board of the first stage on a canvas of its own, with the shipped content, an
// in-memory store, the merge model and the two wallets in the registry, and a haptics service
// that counts. Input goes through the engine's event system as a finger's would.
class BoardSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    BoardSceneTest() {
        qb::GameStores::Set(stores_.get());
        platform::HapticsService::Install(&haptics_);
        qb::MergeGameConstant::MergeLvupCount() = {1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
        model_ = std::make_shared<qb::ModelMergeGame>(qb::MergeContent::Load(engine_.Assets()));
        qb::ModelRegistryConfig config;
        config.scriptableSavables = {model_, wallet_, coins_};
        qb::Models::Configure(std::move(config));
        qb::Models::GetModel<qb::ModelMergeGame>();  // loaded: tests may set its fields first
        busId_ = qb::GameEvents::OnEvent().Connect(
            [this](const qb::GameEvent& e) { bus_.push_back(e.Clone()); });
    }
    ~BoardSceneTest() override {
        qb::GameEvents::OnEvent().Disconnect(busId_);
        platform::HapticsService::Uninstall(&haptics_);
    }

    // The board in a 1000 x 1400 area under a canvas, loaded, and the box button beneath it.
    void Build() {
        canvas_ = engine::UiFactory::CreateCanvas(engine_, "MergeGame", 10);
        engine::GameObject* area = canvas_->Object().CreateChild("boardArea");
        area->Transform().Place({0, 0}, {540, 880}, {1000, 1400});
        board_ = qb::MergeGameStageManager::Create(area);
        pop_ = qb::MergeGamePopButton::Create(&canvas_->Object(), 200);
        pop_->Object().Transform().Place({0, 0}, {540, 1720}, {200, 200});
        pop_->addBox = [this] { ++boxesAdded_; };
        board_->SetPopButton(pop_);
        board_->Load();
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    qb::ModelMergeGame& Model() { return *model_; }
    qb::MergeBoard& Board() { return model_->GetStageObjectData(); }
    qb::MergeGameStageGrid* Cell(int x, int y) { return board_->GetGrid({x, y}); }
    engine::Vec2 Centre(int x, int y) { return Cell(x, y)->ScreenCentre(); }
    qb::MergeCell At(int x, int y) { return Board()[y][x]; }

    // Writes a record (or nothing) into a cell and draws it.
    void Put(int x, int y, qb::MergeCell data) {
        Cell(x, y)->SetData(std::move(data));
        Cell(x, y)->UpdateView();
    }
    static qb::MergeGameStageObjectData Obj(const std::string& kind, int lv, int count = 1) {
        qb::MergeGameStageObjectData d;
        d.Kind = kind;
        d.Lv = lv;
        d.Count = count;
        return d;
    }
    // Whether the cell holds an object of that kind, level and count (the view's own flags
    // aside).
    ::testing::AssertionResult Holds(int x, int y, const std::string& kind, int lv, int count = 1) {
        const qb::MergeCell cell = At(x, y);
        if (!cell)
            return ::testing::AssertionFailure() << x << "," << y << " is empty";
        if (cell->Kind != kind || cell->Lv != lv || cell->Count != count)
            return ::testing::AssertionFailure()
                   << x << "," << y << " holds " << cell->Kind << " level " << cell->Lv << " count "
                   << cell->Count;
        return ::testing::AssertionSuccess();
    }
    // Empties every cell that is not under a lock space.
    void ClearOpenCells() {
        for (int y = 0; y < board_->Rows(); ++y)
            for (int x = 0; x < 6; ++x)
                if (!At(x, y) || !At(x, y)->IsLock)
                    Put(x, y, std::nullopt);
    }

    void Pointer(engine::PointerPhase phase, engine::Vec2 at) {
        engine_.Events().QueuePointer({phase, at, 0});
        Step();
    }
    // Down and up one frame apart, as the driver's click.
    void Tap(engine::Vec2 at) {
        Pointer(engine::PointerPhase::Down, at);
        Pointer(engine::PointerPhase::Up, at);
    }
    void TapCell(int x, int y) { Tap(Centre(x, y)); }
    // Down, `seconds` of frames, up: the driver's hold.
    void Hold(engine::Vec2 at, float seconds) {
        Pointer(engine::PointerPhase::Down, at);
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 1; i < frames; ++i)
            Step();
        Pointer(engine::PointerPhase::Up, at);
    }
    // Down, one move a frame along the line, up at the end: the driver's drag.
    void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 20) {
        Pointer(engine::PointerPhase::Down, from);
        for (int i = 1; i <= moves; ++i)
            Pointer(engine::PointerPhase::Move,
                    engine::Vec2::Lerp(from, to, static_cast<float>(i) / moves));
        Pointer(engine::PointerPhase::Up, to);
    }

    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : bus_)
            n += e.Name == name;
        return n;
    }
    std::vector<const qb::GameEvent*> Events(const std::string& name) const {
        std::vector<const qb::GameEvent*> out;
        for (const auto& e : bus_)
            if (e.Name == name)
                out.push_back(&e);
        return out;
    }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_{
        engine::Engine::Config{.seed = 7, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    platform::HapticsService haptics_;
    std::shared_ptr<qb::ModelMergeGame> model_;
    std::shared_ptr<qb::ModelWallet> wallet_ = std::make_shared<qb::ModelWallet>();
    std::shared_ptr<qb::ModelWalletDouble> coins_ = std::make_shared<qb::ModelWalletDouble>();
    engine::Canvas* canvas_ = nullptr;
    qb::MergeGameStageManager* board_ = nullptr;
    qb::MergeGamePopButton* pop_ = nullptr;
    int boxesAdded_ = 0;
    std::vector<qb::GameEvent> bus_;
    engine::Signal<const qb::GameEvent&>::Id busId_ = 0;
};
