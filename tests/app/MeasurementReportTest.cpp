/*
 * Checks how timing samples become a count, median, 99th percentile and maximum, and how the
 * report prints them beside peak memory. Samples go in through AddUpdate and AddRender, and Format
 * describes what has been added so far.
 */
#include <gtest/gtest.h>

#include "app/run/MeasurementReport.h"

namespace app {
namespace {

TEST(MeasurementReport, SummariesUseMedianNearestRankAndMax) {
    struct Case {
        std::vector<double> samples;
        double median, p99, max;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i)
        hundred.push_back(i);  // unsorted on purpose
    std::vector<double> twoHundred = hundred;
    for (int i = 101; i <= 200; ++i)
        twoHundred.push_back(i);
    // An even count averages the two middle values: 1, 2, 3, 4 gives 2.5. The p99 is a real sample
    // at rank ceil(0.99 n): rank 4 of 4, 99 of 100, 198 of 200.
    const std::vector<Case> cases = {
        {{7}, 7, 7, 7},           {{4, 1, 3, 2}, 2.5, 4, 4},     {{5, 1, 9}, 5, 9, 9},
        {hundred, 50.5, 99, 100}, {twoHundred, 100.5, 198, 200},
    };
    for (const auto& c : cases) {
        const auto s = MeasurementReport::Summarise(c.samples);
        EXPECT_EQ(s.count, c.samples.size());
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.p99, c.p99);
        EXPECT_DOUBLE_EQ(s.max, c.max);
    }
    // No samples is valid input and reports a zero count.
    EXPECT_EQ(MeasurementReport::Summarise({}).count, 0u);
}

TEST(MeasurementReport, BlockNamesBothTimingsAndMemory) {
    MeasurementReport report;
    for (double ms : {1.0, 2.0, 3.0})
        report.AddUpdate(ms);
    report.SetPeakMemoryKiB(2048);
    std::string text = report.Format();
    EXPECT_NE(text.find("3 frames"), std::string::npos) << text;
    EXPECT_NE(text.find("median    2.000 ms"), std::string::npos) << text;
    EXPECT_NE(text.find("not measured"), std::string::npos) << text;  // no render samples
    EXPECT_NE(text.find("2.0 MiB"), std::string::npos) << text;
    report.AddRender(10.0);
    // The earlier text is a snapshot, so it must be formatted again to show the render sample.
    text = report.Format();
    EXPECT_NE(text.find("render (RenderFrame)   median   10.000 ms"), std::string::npos) << text;
    EXPECT_GT(MeasurementReport::PeakResidentKiB(), 0);
}

}  // namespace
}  // namespace app
