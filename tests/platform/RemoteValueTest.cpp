/*
 * Checks that RemoteValue reads fetched text as a long long by dropping the fraction, and throws
 * RemoteValueError when the result would not fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/RemoteValue.h"

namespace {

using platform::RemoteValue;
using platform::RemoteValueError;
using platform::RemoteValueSource;

// A whole-number reading of a fetched text: its whole part when that fits, else refused.
TEST(RemoteValue, WholeNumberReadingsFitOrAreRefused) {
    struct Case {
        const char* text;
        long long expected;
    };
    // The last entry is 2^63 - 1024, the largest double below the upper limit.
    const std::vector<Case> fit = {{"42", 42},
                                   {" 42.9 ", 42},
                                   {"-7.9", -7},
                                   {"1e3", 1000},
                                   {"-9223372036854775808", -9223372036854775807LL - 1},
                                   {"9.2233720368547748e18", 9223372036854774784LL}};
    for (const auto& c : fit)
        EXPECT_EQ(RemoteValue(c.text, RemoteValueSource::Remote).LongValue(), c.expected) << c.text;
    // 9223372036854775807 is itself a valid long long but is refused: as a double it rounds up to
    // 2^63, one past the top.
    for (const char* text : {"9223372036854775808", "9223372036854775807", "1.5e32", "-1e19",
                             "1e308", "-1.7976931348623157e308"})
        EXPECT_THROW((void)RemoteValue(text, RemoteValueSource::Remote).LongValue(),
                     RemoteValueError)
            << text;
}

}  // namespace
