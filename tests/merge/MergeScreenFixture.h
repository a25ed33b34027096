#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Models.h"
#include "core/PopUpBase.h"
#include "core/PopUpManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "merge/MergeGame.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/MergePopUpInputs.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/Stores.h"
#include "ui/ModelSoundActive.h"
#include "ui/ModelVibrationActive.h"

namespace qb::testing {

// A popup that only answers its key (and, for the offline bonus, keeps what it was handed).
class KeyPopUp : public PopUpBase, public IMergeOfflineBonusInput, public IMergeWorldMapInput {
public:
    explicit KeyPopUp(std::string key) : key_(std::move(key)) {
        OnOpen.Connect([this](const std::string&) { ++opened; });
    }
    std::string Key() const override { return key_; }
    void SetOfflineBonus(double c, int m) override {
        coins = c;
        minutes = m;
    }
    void SetIsComplete(bool c) override { isComplete = c; }
    int opened = 0;
    double coins = -1;
    int minutes = -1;
    int isComplete = -1;

private:
    std::string key_;
};

// A headless engine on the shipped assets with a manual wall clock and in-memory stores, a
// registry holding the merge model (and the switch models the screen copies into), a popup
// manager, the game bus recorded, and a merge controller on a screen root named "MergeGame"
// with its buttons, whose board and boxes are stand-in hooks counting their calls.
class MergeScreenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    MergeScreenTest() {
        auto clock = std::make_unique<engine::ManualClock>(
            engine::WallClock::TimePoint(std::chrono::hours(24 * 365 * 55)));
        clock_ = clock.get();
        engine_.SetClock(std::move(clock));
        MergeGameConstant::MergeLvupCount() = {1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
        ConfigureRegistry();
        engine_.CreateObject("Models")->AddComponent<Models>();
        busId_ = GameEvents::OnEvent().Connect(
            [this](const GameEvent& e) { bus_.push_back(e.Clone()); });
        const auto lines = engine::Log::Recent();
        logMark_ = lines.empty() ? 0 : lines.back().index + 1;
        engine_.CreateObject("PopUpManager")->AddComponent<PopUpManager>();
    }
    ~MergeScreenTest() override { GameEvents::OnEvent().Disconnect(busId_); }

    void ConfigureRegistry() {
        ModelRegistryConfig config;
        config.scriptableSavables.push_back(
            std::make_shared<ModelMergeGame>(MergeContent::Load(engine_.Assets())));
        config.savables.push_back([] { return std::make_unique<ModelSoundActive>(); });
        config.savables.push_back([] { return std::make_unique<ModelVibrationActive>(); });
        Models::Configure(std::move(config));
    }

    ModelMergeGame& Model() { return Models::GetModel<ModelMergeGame>(); }

    // A popup registered under `key`, closed.
    KeyPopUp* AddPopUp(const std::string& key) {
        engine::GameObject* object = engine_.CreateObject(key);
        auto* popUp = object->AddComponent<KeyPopUp>(key);
        object->SetActive(false);
        PopUpManager::Instance()->AddPopups({popUp});
        return popUp;
    }

    engine::Button* MakeButton(engine::GameObject* parent, const char* name) {
        engine::GameObject* object = parent->CreateChild(name);
        return object->AddComponent<engine::Button>();
    }

    // The controller on an inactive root with every button and the shop hand, its board and
    // boxes answered by counting hooks.
    MergeGame* MakeGame() {
        engine::GameObject* root = engine_.CreateObject("MergeGame");
        root->SetActive(false);
        MergeGame* game = root->AddComponent<MergeGame>();
        game->_backButton = MakeButton(root, "backButton");
        game->_journalButton = MakeButton(root, "journalButton");
        game->_workerButton = MakeButton(root, "workerButton");
        game->_expertButton = MakeButton(root, "expertButton");
        game->_coinBoostButton = MakeButton(root, "coinBoostButton");
        game->_resetButton = MakeButton(root, "resetButton");
        game->_shopButton = MakeButton(root, "shopButton");
        game->_shopHand = root->CreateChild("shopHand");
        game->parts.loadBoard = [this] { ++calls_["loadBoard"]; };
        game->parts.loadBoxes = [this] { ++calls_["loadBoxes"]; };
        game->parts.initAnim = [this] { ++calls_["initAnim"]; };
        game->parts.isHouse = [this] { return hasHouse_; };
        game->parts.setGoalPicture = [this](const std::string& sprite) { goal_ = sprite; };
        return game;
    }

    static bool Shown(const engine::Button* button) { return button->Object().ActiveSelf(); }

    int Sent(std::string_view name) const {
        int n = 0;
        for (const GameEvent& e : bus_)
            if (e.Name == name)
                ++n;
        return n;
    }
    static void Send(const char* name, const char* param = nullptr, int value = 0) {
        auto params = std::make_shared<GameParams>();
        if (param)
            (*params)[param] = value;
        GameEvents::Send(name, params);
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : engine::Log::Recent(logMark_))
            if (line.text.find(part) != std::string::npos)
                return true;
        return false;
    }
    void AdvanceMinutes(int minutes) { clock_->Advance(std::chrono::minutes(minutes)); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }

    // An in-memory store pair behind GameStores, set before the engine and cleared after it
    // (the engine's teardown still saves the models).
    struct ScopedStores {
        std::unique_ptr<platform::Stores> stores = platform::Stores::OpenInMemory();
        ScopedStores() { GameStores::Set(stores.get()); }
        ~ScopedStores() { GameStores::Set(nullptr); }
    };
    ScopedStores stores_;
    engine::Engine engine_{
        engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    engine::ManualClock* clock_ = nullptr;
    std::vector<GameEvent> bus_;
    engine::Signal<const GameEvent&>::Id busId_ = 0;
    std::size_t logMark_ = 0;
    std::map<std::string, int> calls_;
    bool hasHouse_ = false;
    std::string goal_;
};

}  // namespace qb::testing
