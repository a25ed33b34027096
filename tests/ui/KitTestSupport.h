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

namespace qb::kittest {

// A headless engine over in-memory stores with an empty model registry, shared by the widget
// tests. Suites that need models configure them in their own constructor; every test runs in
// a run context of its own, so nothing of it reaches the next.
class KitTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    KitTest() { GameStores::Set(stores_.get()); }

    platform::PreferencesStore& Prefs() { return stores_->Prefs(); }
    engine::Engine& Engine() { return engine_; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kFrame);
    }
    // Steps whole frames until at least `seconds` of engine time have passed.
    void StepSeconds(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.999f);
        Step(frames);
    }

    // A screen root: a canvas stretched over the reference canvas.
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        return &engine::UiFactory::CreateCanvas(engine_, name, sortOrder)->Object();
    }

    // Declared before the engine: the engine's teardown still saves through the stores.
    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::Engine engine_;
};

}  // namespace qb::kittest
