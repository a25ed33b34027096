#include <gtest/gtest.h>

#include "app/run/IsoTime.h"

namespace app {
namespace {

using namespace std::chrono;

TEST(IsoTime, OffsetsNameTheSameInstant) {
    const auto utc = IsoTime::Parse("2024-05-01T09:30:00Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->time_since_epoch(), sys_days{2024y / May / 1}.time_since_epoch() + 9h + 30min);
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
    for (const char* bad :
         {"", "yesterday", "2024-5-1", "2024-13-01", "2023-02-29", "2024-04-31", "2024-05-01T24:00",
          "2024-05-01T10:60", "2024-05-01T10:00:61", "2024-05-01T10", "2024-05-01T10:00:00+2",
          "2024-05-01T10:00:00Zx", "2024-05-01T10:00:00.", "2024-05-01 "})
        EXPECT_FALSE(IsoTime::Parse(bad)) << bad;
}

}  // namespace
}  // namespace app
