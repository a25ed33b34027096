#include <gtest/gtest.h>

#include "StageFlowFixture.h"
#include "core/prefs/ClearedStageLevel.h"

namespace drawingtest {
namespace {

using nlohmann::json;

// A rewarded ad pauses the game (a save pass) and counts its reward as it closes; a quit a
// moment later must still write that count.
TEST_F(StageFlowTest, AQuitJustAfterAnAdClosesKeepsItsCounters) {
    qb::ClearedStageLevel::SetValue(5);  // the hint costs a rewarded ad from level 5
    Enter();
    SendOk({{"cmd", "click"}, {"name", "btnHint"}});
    ASSERT_TRUE(Active("adPlaceholder"));
    for (int i = 0; i < 120 && Active("adPlaceholder"); ++i)
        StepSeconds(1.0f / 60);
    ASSERT_FALSE(Active("adPlaceholder"));
    StepSeconds(2.0f / 60);

    Runner().Shutdown();
    const json stored = SendOk({{"cmd", "store"}, {"key", "AD_DATA"}})["value"];
    ASSERT_TRUE(stored.is_object()) << stored.dump();
    EXPECT_EQ(stored.value("reward", 0), 1) << stored.dump();
}

}  // namespace
}  // namespace drawingtest
