#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "merge/model/MergeContent.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/Stores.h"

namespace qb::testing {

// What the merge popups' scene tests share: an engine over the shipped assets, an in-memory
// store, the merge model over the shipped content with the two wallets (empty) in the
// registry, a popup manager, and the merge screen's popup canvas ("MergePopUps").
class MergePopupSceneBase : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    MergePopupSceneBase() {
        GameStores::Set(stores_.get());
        model_ = std::make_shared<ModelMergeGame>(MergeContent::Load(engine_.Assets()));
        ModelRegistryConfig config;
        config.scriptableSavables = {model_, wallet_, coins_};
        Models::Configure(std::move(config));
        Models::GetModel<ModelMergeGame>();
        engine_.CreateObject("PopUpManager")->AddComponent<PopUpManager>();
        canvas_ = engine::UiFactory::CreateCanvas(engine_, "MergePopUps", 70);
    }
    ~MergePopupSceneBase() override { GameStores::Set(nullptr); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_{
        engine::Engine::Config{.seed = 7, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    std::shared_ptr<ModelMergeGame> model_;
    std::shared_ptr<ModelWallet> wallet_ = std::make_shared<ModelWallet>();
    std::shared_ptr<ModelWalletDouble> coins_ = std::make_shared<ModelWalletDouble>();
    engine::Canvas* canvas_ = nullptr;
};

}  // namespace qb::testing
