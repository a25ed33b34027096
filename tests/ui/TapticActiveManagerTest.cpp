/*
 * Checks that each impact sends one pulse to the installed haptics service while vibration is on,
 * as it is by default, and none while it is off.
 */
#include "UiTestSupport.h"
#include "core/prefs/VibrationActive.h"
#include "platform/HapticsService.h"
#include "ui/TapticActiveManager.h"

namespace qb::uitest {

namespace {

class TapticTest : public UiTest {
protected:
    TapticTest() { platform::HapticsService::Install(&haptics_); }
    platform::HapticsService haptics_;
};

TEST_F(TapticTest, VibrationOnByDefaultSendsOnePulsePerImpact) {
    TapticActiveManager::Impact();
    TapticActiveManager::Impact();
    EXPECT_EQ(haptics_.PulseCount(), 2);
}

TEST_F(TapticTest, VibrationOffSendsNoPulse) {
    VibrationActive::SetValue(false);
    TapticActiveManager::Impact();
    EXPECT_EQ(haptics_.PulseCount(), 0);
    // Turning vibration back on works at once, and the impact refused earlier is not made up for:
    // the total is 1.
    VibrationActive::SetValue(true);
    TapticActiveManager::Impact();
    EXPECT_EQ(haptics_.PulseCount(), 1);
}

}  // namespace

}  // namespace qb::uitest
