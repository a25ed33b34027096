#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdCallBacks.h"
#include "ads/AdInitBase.h"
#include "core/Locator.h"
#include "engine/ui/UiFactory.h"
#include "merge/MergeBoardSceneBase.h"
#include "merge/boxes/MergeGameBoxManager.h"
#include "merge/boxes/MergeGameBoxSpace.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergeTutorialGate.h"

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
class BoxRowTest : public MergeBoardSceneBase {
protected:
    BoxRowTest() : MergeBoardSceneBase(7) {
        MergeGameConstant::SetMergeBoxPattern(
            R"([{"Level":2,"Percent":"100,0,0,0"},{"Level":999,"Percent":"35,30,20,15"}])");
        LoadModel();
        Locator::Register<AdInitBase>(ads_);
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

    MergeBoxList& List() { return model_->GetBoxList(); }
    MergeGameBoxSpace* Slot(int column) { return boxes_->SlotOfColumn(column); }
    int Bottom() { return board_->Rows() - 1; }
    void TapBox(int column) { Tap(Slot(column)->Object().Transform().ScreenRect().Center()); }

    // Fills every free open cell with a level-1 object of `kind`.
    void FillOpenCells(const std::string& kind) {
        for (int y = 0; y < board_->Rows(); ++y)
            for (int x = 0; x < 6; ++x)
                if (!At(x, y)) {
                    MergeGameStageObjectData d;
                    d.Kind = kind;
                    Put(x, y, d);
                }
    }
    static MergeGameBoxData KindBox(const std::string& kind, int count) {
        MergeGameBoxData b;
        b.Kind = kind;
        b.Count = count;
        return b;
    }

    std::shared_ptr<RecordingAds> ads_ = std::make_shared<RecordingAds>();
    MergeGameBoxManager* boxes_ = nullptr;
};

}  // namespace qb::testing
