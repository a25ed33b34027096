/*
 * Checks the journal's rules as free functions: discovery rewards, the pages and buttons of each
 * family, and the scrolling and snapping of its lists. Pages and buttons are both derived from one
 * set of seen item names, so the spelling of those names ties the tests together. Scroll positions
 * for snapping run from 0 to 1, and a snap is two calls: one picks the target, the other moves a
 * frame's share towards it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "merge/journal/MergeJournalRules.h"

namespace qb {
namespace {

namespace R = MergeJournalRules;

TEST(MergeJournalRulesTest, DiscoveriesPayFiveCashBelowLevelFourAndTenFromIt) {
    struct Case {
        int lv;
        int cash;
    };
    for (const Case& c : {Case{0, 5}, Case{1, 5}, Case{2, 5}, Case{3, 5}, Case{4, 10}, Case{5, 10}})
        EXPECT_EQ(R::DiscoveryCash(c.lv), c.cash) << "level " << c.lv;
}

// Levels 0, 1 and 3 seen out of 6: 3/6, a half-full bar, the button on level 3.
TEST(MergeJournalRulesTest, APageCountsTheSeenLevelsAndTheButtonShowsTheHighest) {
    // "Bagx_4" begins like the family's names but belongs to another kind; matching on the prefix
    // "Bag" alone would count it. Level 2 is missing, so the button's 3 is the highest level seen,
    // not the end of an unbroken run.
    const std::set<std::string> seen = {"Bag_0", "Bag_1", "Bag_3", "Shell_5", "Bagx_4"};
    const R::Page page = R::PageOf("Bag", 6, seen);
    EXPECT_EQ(page.collected, (std::vector<bool>{true, true, false, true, false, false}));
    EXPECT_EQ(R::PageText(page), "3/6");
    EXPECT_FLOAT_EQ(page.fill, 0.5f);
    const R::ButtonLook button = R::ButtonOf("Bag", 6, seen);
    EXPECT_TRUE(button.seen);
    EXPECT_EQ(button.lv, 3);
}

TEST(MergeJournalRulesTest, AFamilyNeverSeenShowsNothingAndItsButtonASilhouetteOfLevelZero) {
    const std::set<std::string> seen = {"Shell_5"};
    const R::Page page = R::PageOf("Bag", 6, seen);
    EXPECT_EQ(R::PageText(page), "0/6");
    EXPECT_FLOAT_EQ(page.fill, 0.0f);
    const R::ButtonLook button = R::ButtonOf("Bag", 6, seen);
    EXPECT_FALSE(button.seen);
    // Level 0 is also a valid seen level, so only the seen flag tells the two apart.
    EXPECT_EQ(button.lv, 0);
    // A page with no level images: nothing to fill.
    EXPECT_FLOAT_EQ(R::PageOf("Bag", 0, seen).fill, 0.0f);
    // The page counts entries while the button takes the highest level, so a lone "Shell_5" gives
    // 1 on one and 5 on the other.
    EXPECT_EQ(R::PageText(R::PageOf("Shell", 6, seen)), "1/6");
    EXPECT_EQ(R::ButtonOf("Shell", 6, seen).lv, 5);
}

TEST(MergeJournalRulesTest, ScrollingGoesToTheLastPlaceOfTheFamilyOrTheFirstWhenAbsent) {
    const std::vector<std::string> kinds = {"Bag", "Shell", "Fishing", "Explore"};
    EXPECT_EQ(R::ScrollIndex(kinds, "Bag"), 0);
    EXPECT_EQ(R::ScrollIndex(kinds, "Fishing"), 2);
    // Each place is 220 further in the negative direction, so index 2 lies at -440.
    EXPECT_FLOAT_EQ(R::ScrollPosition(R::ScrollIndex(kinds, "Fishing")), -440.0f);
    EXPECT_EQ(R::ScrollIndex(kinds, "Nothing"), 0);
    EXPECT_EQ(R::ScrollIndex(kinds, ""), 0);
    EXPECT_EQ(R::ScrollIndex({"Bag", "Shell", "Bag"}, "Bag"), 2);
    EXPECT_EQ(R::ScrollIndex({}, "Bag"), 0);
}

// Five segments are 0, 0.25, 0.5, 0.75, 1: 0.3 settles on 0.25, 0.375 (exactly half way)
// on 0.5, the even segment.
TEST(MergeJournalRulesTest, SnappingGoesToTheNearestSegmentAndHalvesToTheEvenOne) {
    struct Case {
        float p;
        int segments;
        float target;
    };
    // The position is scaled by segments - 1 before rounding: 0.625 × 4 = 2.5 goes to 2, giving
    // 0.5. Positions outside 0 to 1 end on the nearest end, and with one segment or none the
    // target is 0, as there is no gap to divide by.
    for (const Case& c :
         {Case{0.3f, 5, 0.25f}, Case{0.375f, 5, 0.5f}, Case{0.125f, 5, 0.0f}, Case{0.625f, 5, 0.5f},
          Case{0.876f, 5, 1.0f}, Case{-0.2f, 5, 0.0f}, Case{1.4f, 5, 1.0f}, Case{0.5f, 2, 0.0f},
          Case{0.51f, 2, 1.0f}, Case{0.7f, 1, 0.0f}, Case{0.7f, 0, 0.0f}}) {
        EXPECT_FLOAT_EQ(R::SnapTarget(c.p, c.segments), c.target)
            << c.p << " over " << c.segments << " segments";
    }
}

TEST(MergeJournalRulesTest, ASnapStepMovesTenTimesTheFrameShareAndNeverOvershoots) {
    // The share is 10 × 0.02 = 0.2 of the remaining 0.05, a move of 0.01.
    EXPECT_FLOAT_EQ(R::SnapStep(0.3f, 0.25f, 0.02f), 0.3f - 0.05f * 0.2f);
    EXPECT_FLOAT_EQ(R::SnapStep(0.3f, 0.25f, 0.5f), 0.25f);  // a long frame lands exactly
    EXPECT_FLOAT_EQ(R::SnapStep(0.3f, 0.25f, 0.0f), 0.3f);
    EXPECT_FLOAT_EQ(R::SnapStep(0.3f, 0.25f, -1.0f), 0.3f);
    // Settling from 0.3 over frames of a sixtieth converges on the target.
    float p = 0.3f;
    // Each frame closes a sixth of the remaining distance. The target is picked again from the
    // moved position and must stay 0.25 throughout.
    for (int i = 0; i < 120; ++i)
        p = R::SnapStep(p, R::SnapTarget(p, 5), 1.0f / 60);
    EXPECT_NEAR(p, 0.25f, 1e-4f);
}

TEST(MergeJournalRulesTest, SyncedSnapsFindTheFirstStepAtOrAboveThePosition) {
    struct Case {
        float p;
        float interval;
        int count;
        float target;
    };
    // Steps are percentages that include their upper edge but not their lower one: 0.25 stays in
    // the first step and 0.26 goes on to 0.5. A position that no step covers gives 0, not the last
    // step.
    for (const Case& c :
         {Case{0.1f, 25, 4, 0.25f}, Case{0.25f, 25, 4, 0.25f}, Case{0.26f, 25, 4, 0.5f},
          Case{1.0f, 25, 4, 1.0f}, Case{0.0f, 25, 4, 0.0f},  // no step has 0 above its lower edge
          Case{1.2f, 25, 4, 0.0f},                           // past the last step
          Case{0.6f, 25, 2, 0.0f},                           // only two steps
          Case{0.6f, 25, 0, 0.0f}, Case{0.6f, 25, -3, 0.0f}}) {
        EXPECT_FLOAT_EQ(R::SyncedSnapTarget(c.p, c.interval, c.count), c.target)
            << c.p << " in steps of " << c.interval << "% x" << c.count;
    }
}

TEST(MergeJournalRulesTest, PaddingCentresTheEndItemsAndTruncates) {
    EXPECT_EQ(R::Padding(900, 220), 340);
    EXPECT_EQ(R::Padding(901, 220), 340);  // 340.5 truncated
    EXPECT_EQ(R::Padding(1080, 220), 430);
    // An item wider than its view gets a negative padding, (200 - 220) / 2, with no clamp at 0.
    EXPECT_EQ(R::Padding(200, 220), -10);
}

TEST(MergeJournalRulesTest, ItemNamesAreTheKindAndTheLevel) {
    EXPECT_EQ(R::ItemName("Bag", 3), "Bag_3");
    // The underscore keeps a kind that ends in a digit apart from its level.
    EXPECT_EQ(R::ItemName("Object5", 0), "Object5_0");
}

}  // namespace
}  // namespace qb
