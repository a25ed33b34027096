#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/RemoteConfigDataStore.h"
#include "core/GameStores.h"
#include "core/Locator.h"
#include "core/PopUpManager.h"
#include "drawing/extras/RewardedAd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "platform/Stores.h"

namespace extrastest {

constexpr float kStep = 1.0f / 60.0f;

// A rewarded ad the test answers by hand: requests queue up until Grant or Fail.
class FakeRewardedAd {
public:
    qb::RewardedAd::Request Request() {
        return [this](qb::RewardedAd::Callback cb) { pending_.push_back(std::move(cb)); };
    }
    int Requests() const { return requests_ + static_cast<int>(pending_.size()); }
    bool HasPending() const { return !pending_.empty(); }
    void Grant() { Answer(true); }
    void Fail() { Answer(false); }

private:
    void Answer(bool ok) {
        ASSERT_FALSE(pending_.empty()) << "no rewarded ad was asked for";
        auto cb = std::move(pending_.front());
        pending_.erase(pending_.begin());
        ++requests_;
        cb(ok);
    }
    std::vector<qb::RewardedAd::Callback> pending_;
    int requests_ = 0;
};

// One engine with the real assets, in-memory stores, and a stage-like canvas to build on.
class ExtrasTest : public ::testing::Test {
protected:
    ExtrasTest() { qb::GameStores::Set(stores_.get()); }

    engine::GameObject* Screen() {
        if (!screen_)
            screen_ = &engine::UiFactory::CreateCanvas(engine_, "StageManager")->Object();
        return screen_;
    }
    // An empty place on the screen, as the stage screen keeps for the extras' parts.
    engine::GameObject* Slot(const std::string& name, engine::Vec2 centre, engine::Vec2 size) {
        engine::GameObject* slot = Screen()->CreateChild(name);
        slot->Transform().Place({0, 0}, centre, size);
        return slot;
    }
    // The full-screen layer the panels go on.
    engine::GameObject* Panels() {
        if (!panels_) {
            panels_ = Screen()->CreateChild("panels");
            panels_->Transform().Stretch();
        }
        return panels_;
    }
    qb::PopUpManager* AddPopUpManager() {
        return engine_.CreateObject("PopUpManager")->AddComponent<qb::PopUpManager>();
    }
    // The remote store with its defaults; values may be set on it directly (no fetch runs:
    // there is no remote-config service in these tests).
    qb::RemoteConfigDataStore* AddRemoteStore() {
        return engine_.CreateObject("RemoteConfigDataStore")
            ->AddComponent<qb::RemoteConfigDataStore>();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kStep);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }

    // A press and release at the object's centre, through the event system.
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        engine_.RunLayout();
        const engine::Vec2 centre = object->Transform().ScreenRect().Center();
        engine_.Events().QueuePointer({engine::PointerPhase::Down, centre, 0});
        engine_.Events().QueuePointer({engine::PointerPhase::Up, centre, 0});
        Step();
    }
    // A finger drag from `from` to `to` over `frames` frames.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 12) {
        engine_.Events().QueuePointer({engine::PointerPhase::Down, from, 0});
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine_.Events().QueuePointer(
                {engine::PointerPhase::Move, engine::Vec2::Lerp(from, to, float(i) / frames), 0});
            Step();
        }
        engine_.Events().QueuePointer({engine::PointerPhase::Up, to, 0});
        Step();
    }

    platform::PreferencesStore& Prefs() { return stores_->Prefs(); }

    engine::Engine engine_{
        engine::Engine::Config{.seed = 7, .assetsRoot = QB_SOURCE_DIR "/assets"}};
    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    engine::GameObject* screen_ = nullptr;
    engine::GameObject* panels_ = nullptr;
};

}  // namespace extrastest
