/*
 * Sets up a small running game for each expert test and offers helpers to steer it. The
 * constructor makes the in-memory stores current, hands the engine a clock, starts recording bus
 * events and then registers an expert model beside the wallet. Tests act on expert_ and coins_,
 * and look at the outcome through Events(), LoggedError(), Store() or a second model from
 * Reloaded(). AssetOf() builds a small asset in code for tests that need exact powers or pools.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/ModelRegistryConfig.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "merge/experts/MergeGameExpertData.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "platform/Stores.h"

// A headless engine on the shipped assets, an in-memory store pair, a manual clock, the double
// wallet and an expert model over `Asset()` (the shipped file unless a test passes its own),
// and the game bus recorded.
class ExpertTest : public ::testing::Test {
protected:
    using Rare = qb::MergeGameExpertRare;
    using Power = qb::MergeGameExpertPowerKind;

    ExpertTest() {
        qb::GameStores::Set(stores_.get());
        // 55 years of 365 days after the epoch, 18 December 2024 in UTC, so no test depends on the
        // day it runs.
        auto clock = std::make_unique<engine::ManualClock>(
            std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 55)));
        // The pointer is taken before the move because the engine owns the clock from then on.
        clock_ = clock.get();
        engine_.SetClock(std::move(clock));
        // Connected before Register(), so events sent while the model is set up are recorded too.
        busId_ = qb::GameEvents::OnEvent().Connect(
            [this](const qb::GameEvent& e) { bus_.push_back(e.Clone()); });
        Register(std::make_shared<qb::ModelMergeGameExpert>(ShippedAsset()));
    }
    ~ExpertTest() override {
        // The handler captures this fixture, so it has to leave the bus before the members are
        // destroyed.
        qb::GameEvents::OnEvent().Disconnect(busId_);
        qb::GameStores::Set(nullptr);
    }

    std::shared_ptr<qb::MergeGameExpertAsset> ShippedAsset() {
        return std::make_shared<qb::MergeGameExpertAsset>(
            qb::MergeGameExpertAsset::Load(engine_.Assets()));
    }
    // Replaces the registered expert model (and keeps the wallet).
    void Register(std::shared_ptr<qb::ModelMergeGameExpert> model) {
        expert_ = std::move(model);
        qb::ModelRegistryConfig config;
        config.scriptableSavables = {expert_, coins_};
        qb::Models::Configure(std::move(config));
        qb::Models::GetModel<qb::ModelMergeGameExpert>();
    }
    // A model over the store as it is now, loaded.
    std::unique_ptr<qb::ModelMergeGameExpert> Reloaded() {
        // This model is not registered and shares no state with expert_: changes expert_ has not
        // yet written to the store do not show up in it.
        auto m = std::make_unique<qb::ModelMergeGameExpert>(ShippedAsset());
        m->Load();
        return m;
    }

    double Coins() { return coins_->GetCount(qb::CurrencyKindDouble::MergeCoin); }
    // Spends the whole balance and then adds v, so the wallet ends at v and not at the old sum
    // plus v. Zero empties it.
    void SetCoins(double v) {
        const double now = Coins();
        if (now > 0) {
            ASSERT_TRUE(coins_->TryUse(qb::CurrencyKindDouble::MergeCoin, now));
        }
        if (v > 0)
            coins_->Add(qb::CurrencyKindDouble::MergeCoin, v);
    }
    std::vector<qb::GameEvent> Events(const std::string& name) const {
        std::vector<qb::GameEvent> out;
        for (const qb::GameEvent& e : bus_)
            if (e.Name == name)
                out.push_back(e);
        return out;
    }
    bool LoggedError(const std::string& text) const {
        for (const auto& line : engine::Log::Recent(logStart_))
            if (line.level == "error" && line.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    platform::SaveStore& Store() { return stores_->Save(); }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_{
        engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    // Owned by engine_; valid as long as the engine keeps this clock.
    engine::ManualClock* clock_ = nullptr;
    std::shared_ptr<qb::ModelWalletDouble> coins_ = std::make_shared<qb::ModelWalletDouble>();
    std::shared_ptr<qb::ModelMergeGameExpert> expert_;
    std::vector<qb::GameEvent> bus_;
    engine::Signal<const qb::GameEvent&>::Id busId_ = 0;
    // Initialised after the engine, so lines from its start are left out, while lines from the
    // constructor body, such as complaints about the shipped asset, count.
    std::size_t logStart_ =
        engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index + 1;
};

// A small asset written in the test: experts of the given rarities and powers, each rarity's
// pool holding its experts in ID order.
struct TestExpert {
    int id;
    qb::MergeGameExpertRare rare;
    std::vector<qb::MergeGameExpertPower> powers;
};

// Fills the lists directly, without the checks of FromJson. The rarity serves as the pool's index,
// so it must be one of the real rarities.
inline std::shared_ptr<qb::MergeGameExpertAsset> AssetOf(const std::vector<TestExpert>& experts) {
    auto a = std::make_shared<qb::MergeGameExpertAsset>();
    for (const TestExpert& e : experts) {
        qb::MergeGameExpertData d;
        d.ID = e.id;
        d.rare = e.rare;
        d.PowerList = e.powers;
        d.NameKey = "merge_expert_name_test";
        d.Icon = "sprites/merge/Expert/test";
        a->datas.DataList.push_back(d);
        a->gachas[static_cast<std::size_t>(e.rare)].DataList.push_back(e.id);
    }
    return a;
}
