#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiFactory.h"
#include "localization/Localizer.h"
#include "merge/MergeBoardSceneBase.h"
#include "merge/houses/MergeGameBatchGage.h"
#include "merge/houses/MergeGameCoinObject.h"
#include "merge/model/MergePowers.h"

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
class HouseSceneTest : public MergeBoardSceneBase {
protected:
    HouseSceneTest() : MergeBoardSceneBase(3) {
        Localizer::SetDeviceLanguage("en");
        LoadModel();
        MergePowers::Install(powers_);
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

    double Coins() { return coins_->GetCount(CurrencyKindDouble::MergeCoin); }
    int Cash() { return wallet_->GetCount(CurrencyKind::MergeCash); }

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
    void TapCell(int x, int y) { Tap(Cell(x, y)->ScreenCentre()); }

    std::shared_ptr<BoostPowers> powers_ = std::make_shared<BoostPowers>();
    MergeGameBatchGage* gage_ = nullptr;
};

}  // namespace qb::testing
