/*
 * Tests the text parsers for whole numbers, lists, number and text pairs, and interstitial times.
 * Table cases pair each input with its expected result, unreadable input included.
 */
#include <gtest/gtest.h>

#include "config/InterstitialTimeDataList.h"
#include "core/util/ValueParsing.h"

using namespace qb;

// Spaces around the number and a leading plus are accepted, but a fraction is refused, not cut
// off. "99999999999" is all digits yet too large for a 32-bit int, so it gives no value either.
TEST(ValueParsing, WholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    } cases[] = {{"12", 12},
                 {" -3 ", -3},
                 {"+4", 4},
                 {"7.9", std::nullopt},
                 {"x", std::nullopt},
                 {"", std::nullopt},
                 {"99999999999", std::nullopt},
                 {"1 2", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ValueParsing::ParseInt(c.text), c.expected) << c.text;
}

TEST(ValueParsing, IntListsKeepTheReadablePieces) {
    EXPECT_EQ(ValueParsing::ParseIntList("5;x;10"), (std::vector<int>{5, 10}));
    EXPECT_EQ(ValueParsing::ParseIntList("1, 2 ,3"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(ValueParsing::ParseIntList("x").empty());
    // Both ";" and "," separate pairs. "2:b:c" has one colon too many and "x:y" has no number, so
    // both are dropped; "3:" stays with empty text, leaving two pairs.
    auto pairs = ValueParsing::ParseIntStringPairList("1:a;2:b:c,x:y,3:");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], (std::pair<int, std::string>{1, "a"}));
    EXPECT_EQ(pairs[1], (std::pair<int, std::string>{3, ""}));
}

// Each part falls back on its own: with defaults 0 and 20, "5:x" becomes {5, 20} and ":7" becomes
// {0, 7}. Empty text gives one entry of pure defaults, not an empty list.
TEST(InterstitialTimes, ParsingFillsMissingPartsFromTheDefaults) {
    InterstitialTimeData defaults{0, 20};
    struct Case {
        const char* text;
        std::vector<InterstitialTimeData> expected;
    } cases[] = {
        {"3:30,10:15", {{3, 30}, {10, 15}}},
        {"abc:40", {{0, 40}}},
        {"", {{0, 20}}},
        {"5", {{5, 20}}},
        {"5:x,:7", {{5, 20}, {0, 7}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InterstitialTimeDataList::Parse(c.text, defaults).Datas, c.expected) << c.text;
    EXPECT_EQ(InterstitialTimeDataList{}.ToText(), "0:20");
    EXPECT_EQ(InterstitialTimeDataList::Parse("3:30,10:15", defaults).ToText(), "3:30,10:15");
}
