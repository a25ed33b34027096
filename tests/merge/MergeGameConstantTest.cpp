/*
 * Checks how pattern text becomes the list held in MergeGameConstant and how a level picks its
 * weights from it. The list is static and shared, so each test sets its own patterns before
 * reading any.
 */
#include <gtest/gtest.h>

#include "merge/model/MergeGameConstant.h"

using namespace qb;

TEST(BoxPatterns, ParsesLevelsAsNumbersOrTextAndPicksTheFirstCoveringLevel) {
    ASSERT_TRUE(MergeGameConstant::SetMergeBoxPattern(
        R"([{"Level":3,"Percent":"100,0"},{"Level":"9","Percent":"60,40"}])"));
    ASSERT_EQ(MergeGameConstant::MergeBoxPatternList().size(), 2u);
    EXPECT_EQ(MergeGameConstant::GetMergeBoxPattern(1), (std::vector<int>{100, 0}));
    EXPECT_EQ(MergeGameConstant::GetMergeBoxPattern(3), (std::vector<int>{100, 0}));
    // Level 4 lies beyond the first entry's 3, so the entry for 9 is the first to cover it.
    EXPECT_EQ(MergeGameConstant::GetMergeBoxPattern(4), (std::vector<int>{60, 40}));
    EXPECT_EQ(MergeGameConstant::GetMergeBoxPattern(50), (std::vector<int>{60, 40}))
        << "beyond every level the last pattern applies";
}

TEST(BoxPatterns, TextThatDoesNotParseKeepsThePreviousPatterns) {
    ASSERT_TRUE(MergeGameConstant::SetMergeBoxPattern(R"([{"Level":3,"Percent":"1,2"}])"));
    for (const char* bad : {"not json", R"({"Level":3})", R"([{"Level":"x","Percent":"1"}])",
                            R"([{"Level":1,"Percent":"1,two"}])", R"([{"Percent":"1"}])"}) {
        EXPECT_FALSE(MergeGameConstant::SetMergeBoxPattern(bad)) << bad;
        ASSERT_EQ(MergeGameConstant::MergeBoxPatternList().size(), 1u) << bad;
        EXPECT_EQ(MergeGameConstant::MergeBoxPatternList()[0].Percent, (std::vector<int>{1, 2}));
    }
    // Clears the shared list itself; without patterns there is no last one to fall back on.
    MergeGameConstant::MergeBoxPatternList().clear();
    EXPECT_TRUE(MergeGameConstant::GetMergeBoxPattern(1).empty());
}
