#include <gtest/gtest.h>

#include "app/screens/StageToolRow.h"

namespace {

// The tool row from level 31 on holds all four parts. Each keeps a gap to its neighbour wide
// enough for the badges that stand out of a button's corner (up to 18 px), and the row keeps
// off the screen's edges.
TEST(StageToolRowTest, PartsKeepClearGapsAndStayOnScreen) {
    constexpr float kScreenWidth = 1080;
    constexpr float kMinGap = 36;
    constexpr float kMinMargin = 40;
    const auto parts = app::StageToolRow::Parts();
    EXPECT_GE(parts.front().x, kMinMargin);
    EXPECT_LE(parts.back().x + parts.back().w, kScreenWidth - kMinMargin);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const float gap = parts[i + 1].x - (parts[i].x + parts[i].w);
        EXPECT_GE(gap, kMinGap) << "between part " << i << " and part " << i + 1;
        EXPECT_FLOAT_EQ(parts[i].Center().y, parts[i + 1].Center().y) << "one line";
    }
}

}  // namespace
