/*
 * Gives each configuration test its own engine, platform services, in-memory stores and temporary
 * directory. Tests write a document, point the service at its path, and then alternate between
 * waiting for workers and stepping frames until the result shows. Log checks count from a mark, so
 * lines from set-up or earlier steps can be left out.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/GameStores.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/PlatformServices.h"
#include "platform/Stores.h"

// An engine, the platform services and an in-memory store, with helpers to run the fetch.
class RemoteConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run in parallel from sharing a directory.
        dir_ = std::filesystem::temp_directory_path() /
               ("qb-config-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        engine_ = std::make_unique<engine::Engine>(
            engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
        // The services are given the engine's main thread, so the engine has to exist first.
        services_ = std::make_unique<platform::PlatformServices>(engine_->MainThread(), dir_);
        stores_ = platform::Stores::OpenInMemory();
        qb::GameStores::Set(stores_.get());
        ClearLog();
    }
    void TearDown() override {
        // Workers must finish before the engine, the services and the directory they may be using
        // go away.
        services_->RemoteConfig().WaitForWorkers();
        engine_.reset();
        services_.reset();
        stores_.reset();
        std::filesystem::remove_all(dir_);
    }

    platform::RemoteConfigService& Service() { return services_->RemoteConfig(); }

    std::string WriteDocument(const std::string& json) {
        auto path = dir_ / "remote.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. A second call in the same test replaces the first document.
        std::ofstream(path) << json;
        return path.string();
    }

    // Steps frames, letting worker threads finish between them, until `done` or the limit.
    template <typename Pred>
    bool RunUntil(Pred done, int maxFrames = 120) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // default of 120 frames amounts to two simulated seconds.
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            Service().WaitForWorkers();
            engine_->Step(1.0f / 60.0f);
        }
        // The last frame may have met the condition, so it is tested once more.
        return done();
    }
    void RunFrames(int frames) {
        // The condition is never met, so exactly this many frames run.
        RunUntil([] { return false; }, frames);
    }

    // Later Logged() calls see only lines from now on.
    void ClearLog() {
        // If the newest line has index 41, the mark becomes 42 and that line no longer counts; an
        // empty log starts at 0.
        logMark_ = engine::Log::Recent().empty() ? 0 : engine::Log::Recent().back().index + 1;
    }

    bool Logged(const std::string& needle) const {
        for (const auto& line : engine::Log::Recent(logMark_))
            if (line.text.find(needle) != std::string::npos)
                return true;
        return false;
    }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::PlatformServices> services_;
    std::unique_ptr<platform::Stores> stores_;
    std::size_t logMark_ = 0;
};
