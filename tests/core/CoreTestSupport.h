#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/WallClock.h"
#include "platform/Stores.h"

namespace qb::testing {

// An in-memory store pair behind GameStores for the life of the object.
struct ScopedGameStores {
    std::unique_ptr<platform::Stores> stores = platform::Stores::OpenInMemory();
    ScopedGameStores() { GameStores::Set(stores.get()); }
    ~ScopedGameStores() { GameStores::Set(nullptr); }
    ScopedGameStores(const ScopedGameStores&) = delete;
    ScopedGameStores& operator=(const ScopedGameStores&) = delete;
};

constexpr float kFrame = 1.0f / 60.0f;

// A headless engine with a manual wall clock over in-memory stores. The registries (bus,
// locator, model configuration) belong to the test's run context and go with it.
class CoreTest : public ::testing::Test {
protected:
    CoreTest() {
        auto clock = std::make_unique<engine::ManualClock>(
            engine::WallClock::TimePoint(std::chrono::hours(24 * 365 * 50)));
        clock_ = clock.get();
        engine_.SetClock(std::move(clock));
    }

    platform::Stores& Stores() { return *stores_.stores; }
    void Advance(std::chrono::milliseconds ms) { clock_->Advance(ms); }

    // Declared before the engine: the engine's teardown still saves through the stores.
    ScopedGameStores stores_;
    engine::Engine engine_;
    engine::ManualClock* clock_ = nullptr;
};

}  // namespace qb::testing
