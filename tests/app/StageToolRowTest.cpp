#include <gtest/gtest.h>

#include <vector>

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

namespace {

using app::StageToolRow;

// Laid out over the parts on show: the first at the left margin, the last at the right one,
// equal gaps between, never narrower than the badges need, and the full row where it always
// was, give or take the pixel the equal gaps move it.
TEST(StageToolRowTest, TheRowClosesUpOverThePartsItShows) {
    struct Case {
        const char* name;
        StageToolRow::Shown shown;
    };
    const Case kCases[] = {
        {"every part", {true, true, true, true}},
        {"no room yet", {true, false, true, true}},
        {"no inks yet", {true, true, false, true}},
        {"album and hint", {true, false, false, true}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto rects = StageToolRow::Layout(c.shown);
        std::vector<engine::Rect> shown;
        for (int i = 0; i < StageToolRow::kPartCount; ++i) {
            EXPECT_FLOAT_EQ(rects[i].w, StageToolRow::Parts()[i].w) << "parts keep their size";
            if (c.shown[i])
                shown.push_back(rects[i]);
        }
        EXPECT_FLOAT_EQ(shown.front().x, StageToolRow::kLeft);
        EXPECT_FLOAT_EQ(shown.back().x + shown.back().w, StageToolRow::kRight);
        const float firstGap = shown[1].x - (shown[0].x + shown[0].w);
        EXPECT_GE(firstGap, 36.0f);
        for (std::size_t i = 1; i + 1 < shown.size(); ++i)
            EXPECT_NEAR(shown[i + 1].x - (shown[i].x + shown[i].w), firstGap, 0.01f)
                << "no hole where a hidden part would stand";
    }
    const auto full = StageToolRow::Layout({true, true, true, true});
    for (int i = 0; i < StageToolRow::kPartCount; ++i)
        EXPECT_NEAR(full[i].x, StageToolRow::Parts()[i].x, 2.0f) << "part " << i;
    // Before level 31 the inks follow the album at the row's common gap, not a slot later.
    const auto noRoom = StageToolRow::Layout({true, false, true, true});
    EXPECT_LT(noRoom[StageToolRow::Inks].x, StageToolRow::kInks.x);
}

}  // namespace
