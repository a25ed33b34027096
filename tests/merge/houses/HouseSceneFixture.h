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
#include "localization/Localizer.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/houses/MergeGameBatchGage.h"
#include "merge/houses/MergeGameCoinObject.h"
#include "merge/houses/MergeGameEffect.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergePowers.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/HapticsService.h"
#include "platform/Stores.h"

namespace qb::testing {

// Powers with a coin boost that can be switched on and chosen coin percentages.
class BoostPowers : public MergePowers {
public:
    bool boosting = false;
    int goldUp = 0;
    int coinMulti = 0;
    bool IsCoinBoostActive() const override { return boosting; }
    std::string CoinBoostTimeText() const override { return boosting ? "10m 30s" : ""; }
    int GetMergeBoostValue(MergeBoostKind kind, int, const std::string&) const override {
        return kind == MergeBoostKind::GoldUp ? goldUp : 0;
    }
    int GetExpertValue(MergeGameExpertPowerKind kind) const override {
        return kind == MergeGameExpertPowerKind::CoinMulti ? coinMulti : 0;
    }
};

// The first stage's board with its open cells cleared, the level gauge and the screen's effect
// host wired to it as the merge screen wires them, on a canvas named "MergeGame", over the
// shipped content, an in-memory store, the merge model and the two wallets (empty) in the
// registry.
class HouseSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    HouseSceneTest() {
        GameStores::Set(stores_.get());
        platform::HapticsService::Install(&haptics_);
        Localizer::SetDeviceLanguage("en");
        MergeGameConstant::MergeLvupCount() = {1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
        model_ = std::make_shared<ModelMergeGame>(MergeContent::Load(engine_.Assets()));
        ModelRegistryConfig config;
        config.scriptableSavables = {model_, wallet_, coins_};
        Models::Configure(std::move(config));
        Models::GetModel<ModelMergeGame>();
        MergePowers::Install(powers_);
        busId_ = GameEvents::OnEvent().Connect(
            [this](const GameEvent& e) { bus_.push_back(e.Clone()); });
    }
    ~HouseSceneTest() override {
        GameEvents::OnEvent().Disconnect(busId_);
        platform::HapticsService::Uninstall(&haptics_);
    }

    void Build() {
        canvas_ = engine::UiFactory::CreateCanvas(engine_, "MergeGame", 10);
        gage_ = MergeGameBatchGage::Create(&canvas_->Object());
        gage_->Object().Transform().Place(
            {0, 0}, {300, 110}, {MergeGameBatchGage::kWidth, MergeGameBatchGage::kHeight});
        engine::GameObject* area = canvas_->Object().CreateChild("boardArea");
        area->Transform().Place({0, 0}, {540, 900}, {1000, 1300});
        board_ = MergeGameStageManager::Create(area);
        effect_ = MergeGameEffect::Create(&canvas_->Object());
        effect_->gage = gage_->Target();
        effect_->WireBoard(board_->hooks);
        board_->Load();
        ClearOpenCells();
        Step();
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
    double Coins() { return coins_->GetCount(CurrencyKindDouble::MergeCoin); }
    int Cash() { return wallet_->GetCount(CurrencyKind::MergeCash); }

    void Put(int x, int y, MergeCell data) {
        Cell(x, y)->SetData(std::move(data));
        Cell(x, y)->UpdateView();
    }
    // A house of `kind` at house level `houseLv` on (x, y), and its coin panel.
    MergeGameCoinObject* House(int x, int y, int houseLv = 1, const std::string& kind = "Bag") {
        MergeGameStageObjectData d;
        d.Kind = kind;
        d.Lv = MergeGameStageObjectData::HouseLv;
        d.Count = houseLv;
        Put(x, y, d);
        return Panel(x, y);
    }
    // The cell's live coin panel (a redraw replaces it), or nullptr.
    MergeGameCoinObject* Panel(int x, int y) {
        for (auto* panel : Cell(x, y)->Object().GetComponentsInChildren<MergeGameCoinObject>(true))
            if (!panel->IsGone())
                return panel;
        return nullptr;
    }
    void ClearOpenCells() {
        for (int y = 0; y < board_->Rows(); ++y)
            for (int x = 0; x < 6; ++x)
                if (!At(x, y) || !At(x, y)->IsLock)
                    Put(x, y, std::nullopt);
    }

    void Tap(engine::Vec2 at) {
        engine_.Events().QueuePointer({engine::PointerPhase::Down, at, 0});
        Step();
        engine_.Events().QueuePointer({engine::PointerPhase::Up, at, 0});
        Step();
    }
    void Tap(engine::GameObject* o) { Tap(o->Transform().ScreenRect().Center()); }
    void TapCell(int x, int y) { Tap(Cell(x, y)->ScreenCentre()); }

    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : bus_)
            n += e.Name == name;
        return n;
    }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_{
        engine::Engine::Config{.seed = 3, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    platform::HapticsService haptics_;
    std::shared_ptr<ModelMergeGame> model_;
    std::shared_ptr<ModelWallet> wallet_ = std::make_shared<ModelWallet>();
    std::shared_ptr<ModelWalletDouble> coins_ = std::make_shared<ModelWalletDouble>();
    std::shared_ptr<BoostPowers> powers_ = std::make_shared<BoostPowers>();
    engine::Canvas* canvas_ = nullptr;
    MergeGameBatchGage* gage_ = nullptr;
    MergeGameStageManager* board_ = nullptr;
    MergeGameEffect* effect_ = nullptr;
    std::vector<GameEvent> bus_;
    engine::Signal<const GameEvent&>::Id busId_ = 0;
};

}  // namespace qb::testing
