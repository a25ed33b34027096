/*
 * Checks both directions of the time conversion: Parse gives an optional instant, empty for
 * malformed or out-of-range text, and FormatLocal writes an instant back as local text in whole
 * seconds. Text without an offset counts as local time, so exact UTC instants are expected just
 * where the input carries Z or an offset.
 */
#include <gtest/gtest.h>

#include "app/run/IsoTime.h"

namespace app {
namespace {

using namespace std::chrono;

TEST(IsoTime, OffsetsNameTheSameInstant) {
    const auto utc = IsoTime::Parse("2024-05-01T09:30:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->time_since_epoch(), sys_days{2024y / May / 1}.time_since_epoch() + 9h + 30min);
    // An offset is taken off the written time: 11:30 minus +2h and 04:30 minus -5h both give 09:30
    // UTC.
    for (const char* same : {"2024-05-01T11:30:00+02:00", "2024-05-01T04:30:00-0500",
                             "2024-05-01 09:30:00z", "2024-05-01T09:30Z"})
        EXPECT_EQ(IsoTime::Parse(same), utc) << same;
    EXPECT_EQ(IsoTime::Parse("2024-05-01T09:30:00.250Z"), *utc + 250ms);
}

TEST(IsoTime, LocalTimeRoundTrips) {
    for (const char* text : {"2024-05-01T09:30:15", "2023-12-31T23:59:59", "2024-02-29T00:00:00"})
        EXPECT_EQ(IsoTime::FormatLocal(IsoTime::Parse(text).value()), text);
    EXPECT_EQ(IsoTime::FormatLocal(IsoTime::Parse("2024-05-01").value()), "2024-05-01T00:00:00");
}

TEST(IsoTime, RejectsWhatIsNotAValidTime) {
    // A date alone parses, but a time needs at least hours and minutes, and nothing may trail.
    for (const char* bad :
         {"", "yesterday", "2024-5-1", "2024-13-01", "2023-02-29", "2024-04-31", "2024-05-01T24:00",
          "2024-05-01T10:60", "2024-05-01T10:00:61", "2024-05-01T10", "2024-05-01T10:00:00+2",
          "2024-05-01T10:00:00Zx", "2024-05-01T10:00:00.", "2024-05-01 "})
        EXPECT_FALSE(IsoTime::Parse(bad)) << bad;
}

// The clock's range is 1970 to 2200: beyond it the clock's nanosecond count would wrap (year
// 9999 once read as 1734), so such times are refused, with the offset applied first.
TEST(IsoTime, TimesOutsideTheClocksRangeAreRefused) {
    EXPECT_EQ(IsoTime::Parse("1970-01-01T00:00:00Z"), IsoTime::Earliest());
    EXPECT_EQ(IsoTime::Parse("2200-12-31T23:59:59Z"), IsoTime::Latest());
    EXPECT_EQ(IsoTime::Earliest().time_since_epoch(), system_clock::duration::zero());
    EXPECT_EQ(IsoTime::Latest(), sys_days{2201y / January / 1} - 1s);
    // 23:59:59-01:00 on the last day is already 00:59:59 UTC in 2201. The entries without an
    // offset lie years outside, so the machine's zone cannot change their result.
    for (const char* outside :
         {"9999-12-31T23:59:59Z", "0000-01-01T00:00:00Z", "1600-01-01", "1969-12-31T23:59:59Z",
          "2201-01-01T00:00:00Z", "2200-12-31T23:59:59-01:00", "1970-01-01T00:30:00+01:00",
          "2262-04-12T00:00:00Z", "1677-09-21T00:00:00Z", "9999-12-31", "1000-01-01T00:00"})
        EXPECT_FALSE(IsoTime::Parse(outside)) << outside;
    EXPECT_TRUE(IsoTime::InRange(*IsoTime::Parse("2100-06-15T12:00:00")));
    EXPECT_FALSE(IsoTime::InRange(IsoTime::Latest() + 1s));
    EXPECT_FALSE(IsoTime::InRange(IsoTime::Earliest() - 1ns));
}

}  // namespace
}  // namespace app
