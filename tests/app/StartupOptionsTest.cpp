/*
 * Starts the game with a fixed seed and clock, then checks that time, random draws and storage
 * follow the options and the data directory.
 */
#include <gtest/gtest.h>

#include "app/run/IsoTime.h"
#include "engine/Engine.h"
#include "platform/Stores.h"
#include "testkit/TestGame.h"

namespace {

using testkit::TestGame;

class StartupOptions : public TestGame {
protected:
    app::AppOptions Options() const override {
        app::AppOptions o;
        o.seed = 1234;
        o.now = app::IsoTime::Parse("2024-03-10T08:00:00");
        return o;
    }
};

TEST_F(StartupOptions, FixTheClockAndSeedAndUseTheDataDirectory) {
    EXPECT_EQ(Engine().Clock().Now(), app::IsoTime::Parse("2024-03-10T08:00:00"));
    // Stepping frames must not advance the fixed time.
    SendOk({{"cmd", "step"}, {"frames", 30}});
    EXPECT_EQ(Engine().Clock().Now(), app::IsoTime::Parse("2024-03-10T08:00:00"));

    // Compares against a fresh generator, so any draw during start-up or the 30 frames would shift
    // the sequence and fail here.
    engine::Random same(1234);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Engine().Rng().Range(0, 1'000'000), same.Range(0, 1'000'000));

    EXPECT_TRUE(std::filesystem::exists(DataDir() / "log.txt"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "save.db"));
    EXPECT_FALSE(Runner().GetStores().IsInMemory());
}

}  // namespace
