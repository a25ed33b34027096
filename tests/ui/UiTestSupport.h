#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "core/GameStores.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "platform/Stores.h"
#include "ui/ModelSoundActive.h"
#include "ui/ModelVibrationActive.h"

namespace qb::uitest {

// A headless engine over in-memory stores with the two switch models registered.
class UiTest : public ::testing::Test {
protected:
    UiTest() {
        GameStores::Set(stores_.get());
        ModelRegistryConfig config;
        config.savables.push_back([] { return std::make_unique<ModelVibrationActive>(); });
        config.savables.push_back([] { return std::make_unique<ModelSoundActive>(); });
        Models::Configure(std::move(config));
    }

    platform::PreferencesStore& Prefs() { return stores_->Prefs(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(1.0f / 60.0f);
    }

    // Declared before the engine: the engine's teardown still saves through the stores.
    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_;
};

}  // namespace qb::uitest
