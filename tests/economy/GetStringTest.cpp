/*
 * Checks the text shown for an amount against one table. Zero, values below 1000 and all finite
 * negatives show as rounded whole numbers. From 1000 up the amount is divided by 1000 until it is
 * below that, then shown with one decimal and a suffix, or with a power of ten once the suffixes
 * run out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "economy/WalletView.h"

namespace qb {
namespace {

TEST(GetString, FormatsEveryAmountByTheOneTable) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double amount;
        std::string shown;
        const char* why;
    };
    // 1234567 takes two divisions to 1.234567 and shows as 1.2M. 999999 takes one, to 999.999, and
    // rounding to 1000.0 does not move it on to the next suffix. 1150 is the delicate row: 1.15 is
    // held in binary slightly below the half, so plain one-decimal formatting would give 1.1.
    const std::vector<Case> cases = {
        {0, "0", "zero"},
        {999, "999", "the largest plain value"},
        {999.4, "999", "whole below a thousand"},
        {999.5, "1000", "rounds up without gaining a suffix"},
        {0.5, "1", "a half rounds away from zero"},
        {1e-300, "0", "a crumb shows as nothing"},
        {12.9, "13", "plain values round to the nearest"},
        {1000, "1.0K", "the first suffix"},
        {1500, "1.5K", "one decimal"},
        {1250, "1.3K", "an exact half rounds away from zero"},
        {1150, "1.2K", "halves are those of the amount as written, not of its binary form"},
        {1049.999, "1.0K", "just below the half"},
        {999999, "1000.0K", "the suffix is chosen before rounding and kept"},
        {1234567, "1.2M", "millions"},
        {1e9, "1.0B", "billions"},
        {1e12, "1.0T", "trillions"},
        {1e44, "100.0Td", "the last named suffix"},
        {1e45, "1.0e+45", "from the fifteenth division on, a power of ten"},
        {2.5e50, "250.0e+48", "the power is three times the divisions"},
        {std::numeric_limits<double>::max(), "179.8e+306", "the largest double"},
        {-5000, "-5000", "negative values are never divided"},
        {-1234567, "-1234567", "and show whole"},
        {-0.4, "0", "a negative that rounds to nothing shows no sign"},
        {-2.5, "-3", "negative halves round away from zero too"},
        {kInf, "Infinity", "infinity"},
        {-kInf, "Infinity", "negative infinity"},
        {std::nan(""), "Infinity", "not a number"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WalletView::GetString(c.amount), c.shown) << c.why << " (" << c.amount << ")";
}

}  // namespace
}  // namespace qb
