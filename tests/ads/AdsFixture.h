#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/AdCallBacks.h"
#include "ads/AdStates.h"
#include "ads/AdUnits.h"
#include "ads/MaxManager.h"
#include "ads/ModelAdWatchData.h"
#include "ads/NoAdState.h"
#include "core/GameStores.h"
#include "core/Locator.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "platform/AdMediationSdk.h"
#include "platform/AdSdkOptions.h"
#include "platform/PlatformServices.h"
#include "platform/Stores.h"
#include "testkit/TempDirectory.h"

namespace adstest {

constexpr float kStep = 1.0f / 60.0f;

// Unit ids of the tests: made up here, as the settings of a real run would hold them.
inline qb::AdUnits TestUnits() {
    return qb::AdUnits("inter-unit", {"reward-unit-0", "reward-unit-1"}, "banner-unit");
}

// Records the application pause events that reach the components.
class PauseRecorder : public engine::Component {
public:
    explicit PauseRecorder(std::vector<bool>& journal) : journal_(journal) {}

protected:
    void OnApplicationPause(bool paused) override { journal_.push_back(paused); }

private:
    std::vector<bool>& journal_;
};

// One engine, in-memory stores and the platform stand-ins over a temporary data folder; the
// callback hub and the locator belong to the test's run context.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        qb::GameStores::Set(stores_.get());
        qb::ModelRegistryConfig registry;
        registry.savables.push_back([] { return std::make_unique<qb::ModelAdWatchData>(); });
        qb::Models::Configure(std::move(registry));
    }
    ~AdsTest() override { services_.reset(); }

    // Fast ads: initialised at once, loads in 0.1 s, placeholders up for 1 s.
    void StartServices(const std::string& adOptions = "init_delay=0,latency=0.1,show_seconds=1") {
        services_ = std::make_unique<platform::PlatformServices>(
            engine_.MainThread(), dir_.Path(), platform::AdSdkOptions::Parse(adOptions));
    }
    platform::AdMediationSdk& Sdk() { return services_->Ads(); }
    platform::PlatformServices& Services() { return *services_; }

    qb::MaxManager* AddMaxManager(qb::AdUnits units = TestUnits()) {
        auto* manager = engine_.CreateObject("MaxManager")->AddComponent<qb::MaxManager>();
        manager->SetAndroidAdUnits(std::move(units));
        return manager;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Step(kStep);
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }

    platform::PreferencesStore& Prefs() { return stores_->Prefs(); }

    // Names of the primary service's events so far.
    std::vector<std::string> PrimaryEvents() {
        std::vector<std::string> names;
        for (const auto& e : services_->Analytics().Recent())
            names.push_back(e.name);
        return names;
    }
    int CountPrimary(const std::string& name) {
        int n = 0;
        for (const auto& e : PrimaryEvents())
            n += e == name;
        return n;
    }

    // Declared in the order they must outlive each other: the engine's teardown still saves
    // models into the stores, and the services go before the engine.
    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    testkit::TempDirectory dir_;
    engine::Engine engine_;
    std::unique_ptr<platform::PlatformServices> services_;
};

}  // namespace adstest
