#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdCallBacks.h"
#include "ads/AdInitBase.h"
#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Locator.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "merge/board/MergeGameStageGrid.h"
#include "merge/board/MergeGameStageManager.h"
#include "merge/boxes/MergeGameBoxManager.h"
#include "merge/boxes/MergeGameBoxSpace.h"
#include "merge/houses/MergeGameEffect.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeTutorialGate.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/HapticsService.h"
#include "platform/Stores.h"

namespace qb::testing {

// A merge ad service that records the rewarded ads asked for; the test plays the ad's end
// through the callback hub, as the real service reports it.
class RecordingAds : public AdInitBase {
public:
    std::vector<std::string> asked;
    bool IsInitialized() const override { return true; }
    bool IsInterstitialReady() const override { return true; }
    bool IsRewardedReady() const override { return true; }
    void HideBanner() override {}

    void Reward(const std::string& name) {
        AdCallBacks::Rewarded::OnReceivedReward().Emit(name, 1);
        AdCallBacks::Rewarded::OnClosed().Emit(name);
    }

protected:
    void Initialize_() override {}
    void ShowInterstitial_() override {}
    void ShowRewarded_(const std::string& name, int) override { asked.push_back(name); }
    void ShowBanner_() override {}
};

// The first stage's board with the box row under it and the screen's effect host, on a canvas
// named "MergeGame", over the shipped content, an in-memory store, the merge model and the two
// wallets in the registry, and a recording ad service. Taps go through the engine's event
// system as a finger's would.
class BoxRowTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    BoxRowTest() {
        GameStores::Set(stores_.get());
        platform::HapticsService::Install(&haptics_);
        MergeGameConstant::MergeLvupCount() = {1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
        MergeGameConstant::SetMergeBoxPattern(
            R"([{"Level":2,"Percent":"100,0,0,0"},{"Level":999,"Percent":"35,30,20,15"}])");
        model_ = std::make_shared<ModelMergeGame>(MergeContent::Load(engine_.Assets()));
        ModelRegistryConfig config;
        config.scriptableSavables = {model_, wallet_, coins_};
        Models::Configure(std::move(config));
        Models::GetModel<ModelMergeGame>();
        Locator::Register<AdInitBase>(ads_);
        busId_ = GameEvents::OnEvent().Connect(
            [this](const GameEvent& e) { bus_.push_back(e.Clone()); });
    }
    ~BoxRowTest() override {
        GameEvents::OnEvent().Disconnect(busId_);
        platform::HapticsService::Uninstall(&haptics_);
    }

    void Build() {
        canvas_ = engine::UiFactory::CreateCanvas(engine_, "MergeGame", 10);
        engine::GameObject* area = canvas_->Object().CreateChild("boardArea");
        area->Transform().Place({0, 0}, {540, 800}, {1000, 1300});
        board_ = MergeGameStageManager::Create(area);
        engine::GameObject* row = canvas_->Object().CreateChild("boxArea");
        row->Transform().Place({0, 0}, {540, 1560}, {1020, 170});
        boxes_ = MergeGameBoxManager::Create(row);
        boxes_->SetStageManager(board_);
        effect_ = MergeGameEffect::Create(&canvas_->Object());
        effect_->WireBoard(board_->hooks);
        board_->Load();
        boxes_->Load();
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    ModelMergeGame& Model() { return *model_; }
    MergeBoxList& List() { return model_->GetBoxList(); }
    MergeGameBoxSpace* Slot(int column) { return boxes_->SlotOfColumn(column); }
    MergeBoard& Board() { return model_->GetStageObjectData(); }
    MergeCell At(int x, int y) { return Board()[y][x]; }
    int Bottom() { return board_->Rows() - 1; }

    void Tap(engine::Vec2 at) {
        engine_.Events().QueuePointer({engine::PointerPhase::Down, at, 0});
        Step();
        engine_.Events().QueuePointer({engine::PointerPhase::Up, at, 0});
        Step();
    }
    void TapBox(int column) { Tap(Slot(column)->Object().Transform().ScreenRect().Center()); }

    // Empties every cell not under a lock space (and draws it).
    void ClearOpenCells() {
        for (int y = 0; y < board_->Rows(); ++y)
            for (int x = 0; x < 6; ++x)
                if (!At(x, y) || !At(x, y)->IsLock) {
                    board_->GetGrid({x, y})->SetData(std::nullopt);
                    board_->GetGrid({x, y})->UpdateView();
                }
    }
    // Fills every free open cell with a level-1 object of `kind`.
    void FillOpenCells(const std::string& kind) {
        for (int y = 0; y < board_->Rows(); ++y)
            for (int x = 0; x < 6; ++x)
                if (!At(x, y)) {
                    MergeGameStageObjectData d;
                    d.Kind = kind;
                    board_->GetGrid({x, y})->SetData(d);
                    board_->GetGrid({x, y})->UpdateView();
                }
    }
    static MergeGameBoxData KindBox(const std::string& kind, int count) {
        MergeGameBoxData b;
        b.Kind = kind;
        b.Count = count;
        return b;
    }
    int Sent(const std::string& name) const {
        int n = 0;
        for (const auto& e : bus_)
            n += e.Name == name;
        return n;
    }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_{
        engine::Engine::Config{.seed = 7, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    platform::HapticsService haptics_;
    std::shared_ptr<ModelMergeGame> model_;
    std::shared_ptr<ModelWallet> wallet_ = std::make_shared<ModelWallet>();
    std::shared_ptr<ModelWalletDouble> coins_ = std::make_shared<ModelWalletDouble>();
    std::shared_ptr<RecordingAds> ads_ = std::make_shared<RecordingAds>();
    engine::Canvas* canvas_ = nullptr;
    MergeGameStageManager* board_ = nullptr;
    MergeGameBoxManager* boxes_ = nullptr;
    MergeGameEffect* effect_ = nullptr;
    std::vector<GameEvent> bus_;
    engine::Signal<const GameEvent&>::Id busId_ = 0;
};

}  // namespace qb::testing
