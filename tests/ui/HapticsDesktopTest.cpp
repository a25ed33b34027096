#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "platform/HapticsDesktop.h"

namespace {

// The desktop stand-in counts every pulse and keeps the times of the recent ones only.
TEST(HapticsDesktop, CountsEveryPulseAndKeepsTheRecentTimes) {
    engine::Engine engine;
    platform::HapticsDesktop haptics;
    const int total = static_cast<int>(platform::HapticsDesktop::kKept) + 10;
    for (int i = 0; i < total; ++i) {
        engine.Step(1.0f / 60.0f);
        haptics.LightImpact();
    }
    EXPECT_EQ(haptics.PulseCount(), total);
    ASSERT_EQ(haptics.RecentPulses().size(), platform::HapticsDesktop::kKept);
    EXPECT_LT(haptics.RecentPulses().front(), haptics.RecentPulses().back());
    // The oldest kept is the eleventh pulse, sent after eleven frames.
    EXPECT_NEAR(haptics.RecentPulses().front(), 11.0 / 60.0, 1e-4);
}

// Installed services leave when they go, so a pulse never reaches a freed service.
TEST(HapticsDesktop, AGoneServiceIsNoLongerInstalled) {
    auto haptics = std::make_unique<platform::HapticsDesktop>();
    platform::HapticsService::Install(haptics.get());
    EXPECT_EQ(&platform::HapticsService::Installed(), haptics.get());
    haptics.reset();
    platform::HapticsService::Installed().LightImpact();  // the fallback takes it
    platform::HapticsService other;
    platform::HapticsService::Install(&other);
    platform::HapticsService::Uninstall(nullptr);
    EXPECT_EQ(&platform::HapticsService::Installed(), &other);
    platform::HapticsService::Uninstall(&other);
    EXPECT_NE(&platform::HapticsService::Installed(), &other);
}

}  // namespace
