#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameStores.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "platform/Stores.h"

namespace qb::promotest {

// A headless engine over in-memory stores with an empty model registry, for the link, clip,
// progress-bar and network-warning widgets.
class PromotionFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    PromotionFixture() { GameStores::Set(stores_.get()); }

    engine::Engine& Engine() { return engine_; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    // A screen root: a canvas stretched over the reference canvas.
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        return &engine::UiFactory::CreateCanvas(engine_, name, sortOrder)->Object();
    }

    // Declared before the engine: the engine's teardown still saves through the stores.
    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_;
};

}  // namespace qb::promotest
