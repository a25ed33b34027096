/*
 * Gives the analytics tests a complete set of services without a screen or files: in-memory
 * stores, an engine, the platform layer and the three event logs built on it. Tests add components
 * with Add, move frames with Step, raise ad events through the registered fake source and then
 * read the logs or the engine log. The services depend on each other, so they are built from the
 * stores upwards, and the engine goes first when they are taken down.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "analytics/AdEventSource.h"
#include "analytics/ModelUserProperty.h"
#include "analytics/UserProperty.h"
#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Locator.h"
#include "core/ModelScreenSequence.h"
#include "core/Models.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/AnalyticsServices.h"
#include "platform/PlatformServices.h"
#include "platform/Stores.h"

namespace qb::testing {

// A well-formed attribution key made up for the tests.
inline constexpr const char* kTestAttributionKey = "TESTKEY0123456789ABCDEFGHIJKLMNO";

// The merge-mode ad service as analytics hears it, steered by the test.
class FakeAdEventSource : public AdEventSource {
public:
    // Setting this raises no event; a test that wants the change to be noticed emits
    // OnSdkInitialized itself.
    bool initialized = false;
    bool IsInitialized() const override { return initialized; }
};

// A headless engine, in-memory stores, the platform and analytics services (events in memory)
// and a model registry holding the user-property model.
class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() {
        ModelRegistryConfig config;
        config.unsavables.push_back([] { return std::make_unique<ModelScreenSequence>(); });
        config.savables.push_back([] { return std::make_unique<ModelUserProperty>(); });
        Models::Configure(std::move(config));
        // Passes a plain pointer; stores_ keeps the ownership. The member is filled before the
        // constructor body runs, so it is ready here.
        GameStores::Set(stores_.get());
        engine_ = std::make_unique<engine::Engine>(
            engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
        platform_ = std::make_unique<platform::PlatformServices>(engine_->MainThread(), "");
        analytics_ = std::make_unique<platform::AnalyticsServices>(
            platform_->Analytics(), "",
            platform::Settings::FromJson({{"attribution_api_key", kTestAttributionKey}}));
        // One past the newest line: if that has index 41, Logged searches from 42 and ignores what
        // earlier tests wrote.
        logMark_ = engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index + 1;
    }
    ~AnalyticsTest() override {
        // The components go while the services they use still exist. Leaving this to the members'
        // own order would destroy the engine after analytics_ and platform_.
        engine_.reset();
        analytics_.reset();
        platform_.reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_->Step(1.0f / 60.0f);
    }
    template <class T, class... Args>
    T* Add(const std::string& name, Args&&... args) {
        return engine_->CreateObject(name)->AddComponent<T>(std::forward<Args>(args)...);
    }
    std::shared_ptr<FakeAdEventSource> RegisterAdSource(bool initialized) {
        auto source = std::make_shared<FakeAdEventSource>();
        // Set before registering, so whoever looks the source up sees the intended state from the
        // start.
        source->initialized = initialized;
        Locator::Register<AdEventSource>(source);
        return source;
    }

    UserProperty& Record() { return Models::GetModel<ModelUserProperty>().Data; }

    // Returned by value, as are the two logs below: events sent later do not show up in a list
    // already taken.
    std::vector<platform::AnalyticsService::Event> Primary() const {
        return platform_->Analytics().Recent();
    }
    std::vector<platform::AnalyticsService::Event> Second() const {
        return analytics_->Second().Log().Recent();
    }
    std::vector<platform::AnalyticsService::Event> Attribution() const {
        return analytics_->Attribution().Log().Recent();
    }
    static std::vector<std::string> Names(
        const std::vector<platform::AnalyticsService::Event>& events) {
        std::vector<std::string> names;
        for (const auto& e : events)
            names.push_back(e.name);
        return names;
    }
    // Keeps order and repeats, so the size of the result tells how often the event was sent.
    static std::vector<platform::AnalyticsService::Event> Named(
        const std::vector<platform::AnalyticsService::Event>& events, const std::string& name) {
        std::vector<platform::AnalyticsService::Event> out;
        std::copy_if(events.begin(), events.end(), std::back_inserter(out),
                     [&](const auto& e) { return e.name == name; });
        return out;
    }
    // Looks for part of a line. The mark stays where the constructor put it, so a line from any
    // earlier point of the same test matches too.
    bool Logged(const std::string& needle) const {
        for (const auto& line : engine::Log::Recent(logMark_))
            if (line.text.find(needle) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<platform::Stores> stores_ = platform::Stores::OpenInMemory();
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::PlatformServices> platform_;
    std::unique_ptr<platform::AnalyticsServices> analytics_;
    std::size_t logMark_ = 0;
};

}  // namespace qb::testing
