#include <gtest/gtest.h>

#include "drawing/GlobalConfig.h"

namespace {

// The level label follows the device language: Chinese for zh, English otherwise.
TEST(GlobalConfig, TheDayLabelFollowsTheLanguage) {
    qb::GlobalConfig::SetLanguage("zh");
    EXPECT_EQ(qb::GlobalConfig::DAY(12), "第12天");
    qb::GlobalConfig::SetLanguage("es");
    EXPECT_EQ(qb::GlobalConfig::DAY(12), "Day 12");
}

}  // namespace
