#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "merge/model/MergeContent.h"
#include "merge/model/MergeGameConstant.h"
#include "merge/model/ModelMergeGame.h"
#include "platform/Stores.h"

// A headless engine on the shipped assets with a manual wall clock, an in-memory store pair
// and the shipped merge content, for the merge model's rule tests.
class MergeModelTest : public ::testing::Test {
protected:
    static constexpr std::chrono::system_clock::time_point kStart{
        std::chrono::hours(24 * 365 * 55)};

    MergeModelTest() {
        qb::GameStores::Set(stores_.get());
        auto clock = std::make_unique<engine::ManualClock>(kStart);
        clock_ = clock.get();
        engine_.SetClock(std::move(clock));
        // The experience table and box patterns the remote defaults ship with.
        qb::MergeGameConstant::MergeLvupCount() = {1, 3, 5, 8, 12, 16, 20, 25, 30, 36, 42};
        busId_ = qb::GameEvents::OnEvent().Connect(
            [this](const qb::GameEvent& e) { bus_.push_back(e.Clone()); });
    }
    ~MergeModelTest() override {
        qb::GameEvents::OnEvent().Disconnect(busId_);
        qb::GameStores::Set(nullptr);
    }

    qb::MergeContent Content() { return qb::MergeContent::Load(engine_.Assets()); }
    // A fresh model over the store as it is now, loaded.
    std::unique_ptr<qb::ModelMergeGame> Loaded() {
        auto model = std::make_unique<qb::ModelMergeGame>(Content());
        model->Load();
        return model;
    }
    platform::SaveStore& Store() { return stores_->Save(); }
    void AdvanceMinutes(double minutes) {
        clock_->Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double, std::ratio<60>>(minutes)));
    }
    // Log lines of errors written since the test began that contain `text`.
    bool LoggedError(const std::string& text) const {
        for (const auto& line : engine::Log::Recent(logStart_))
            if (line.level == "error" && line.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_{
        engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    engine::ManualClock* clock_ = nullptr;
    std::vector<qb::GameEvent> bus_;
    engine::Signal<const qb::GameEvent&>::Id busId_ = 0;
    std::size_t logStart_ =
        engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index + 1;
};
