#pragma once

#include <gtest/gtest.h>

#include <cstdint>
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
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/houses/MergeGameEffect.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/HapticsService.h"
#include "platform/Stores.h"

namespace qb::testing {

// What the board's scene tests share: an engine over the shipped assets, an in-memory store,
// the haptics stand-in, the merge model over the shipped content with the two wallets (empty)
// in the registry, the game events sent, and the first stage's board once a test builds it.
// A fixture sets what the model reads at load (a box pattern, the language) in its own
// constructor and then calls LoadModel().
class MergeBoardSceneBase : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit MergeBoardSceneBase(std::uint64_t seed)
        : engine_{engine::Engine::Config{.seed = seed, .assetsRoot = QB_SOURCE_DIR "/assets"}} {
        GameStores::Set(stores_.get());
        platform::HapticsService::Install(&haptics_);
        MergeGameConstant::MergeLvupCount() = {1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
    }
    ~MergeBoardSceneBase() override {
        GameEvents::OnEvent().Disconnect(busId_);
        platform::HapticsService::Uninstall(&haptics_);
    }

    void LoadModel() {
        model_ = std::make_shared<ModelMergeGame>(MergeContent::Load(engine_.Assets()));
        ModelRegistryConfig config;
        config.scriptableSavables = {model_, wallet_, coins_};
        Models::Configure(std::move(config));
        Models::GetModel<ModelMergeGame>();
        busId_ = GameEvents::OnEvent().Connect(
            [this](const GameEvent& e) { bus_.push_back(e.Clone()); });
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    ModelMergeGame& Model() { return *model_; }
    MergeBoard& Board() { return model_->GetStageObjectData(); }
    MergeCell At(int x, int y) { return Board()[y][x]; }
    MergeGameStageGrid* Cell(int x, int y) { return board_->GetGrid({x, y}); }

    void Put(int x, int y, MergeCell data) {
        Cell(x, y)->SetData(std::move(data));
        Cell(x, y)->UpdateView();
    }
    // Empties every cell not under a lock space (and draws it).
    void ClearOpenCells() {
        for (int y = 0; y < board_->Rows(); ++y)
            for (int x = 0; x < 6; ++x)
                if (!At(x, y) || !At(x, y)->IsLock)
                    Put(x, y, std::nullopt);
    }

    // A finger's tap: down in one frame, up in the next.
    void Tap(engine::Vec2 at) {
        engine_.Events().QueuePointer({engine::PointerPhase::Down, at, 0});
        Step();
        engine_.Events().QueuePointer({engine::PointerPhase::Up, at, 0});
        Step();
    }
    void Tap(engine::GameObject* o) { Tap(o->Transform().ScreenRect().Center()); }

    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : bus_)
            n += e.Name == name;
        return n;
    }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_;
    platform::HapticsService haptics_;
    std::shared_ptr<ModelMergeGame> model_;
    std::shared_ptr<ModelWallet> wallet_ = std::make_shared<ModelWallet>();
    std::shared_ptr<ModelWalletDouble> coins_ = std::make_shared<ModelWalletDouble>();
    engine::Canvas* canvas_ = nullptr;
    MergeGameStageManager* board_ = nullptr;
    MergeGameEffect* effect_ = nullptr;
    std::vector<GameEvent> bus_;
    engine::Signal<const GameEvent&>::Id busId_ = 0;
};

}  // namespace qb::testing
