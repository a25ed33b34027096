/*
 * Checks how an argument list becomes either a set of options or a reason to stop. Each test hands
 * CommandLine::Parse a vector of strings and first looks at exitCode: empty means the program may
 * go on with the parsed options, a value means it should end with that code and show the message.
 * The options are compared only when no code is set, and the message only when one is.
 */
#include <gtest/gtest.h>

#include "app/run/CommandLine.h"
#include "app/run/IsoTime.h"

namespace app {
namespace {

TEST(CommandLine, DefaultsWithoutArguments) {
    const auto r = CommandLine::Parse(std::vector<std::string>{});
    ASSERT_FALSE(r.exitCode);
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.frames);
    EXPECT_EQ(r.options.windowWidth, 540);
    EXPECT_EQ(r.options.windowHeight, 960);
}

TEST(CommandLine, ReadsEveryOption) {
    // The frame count is part of this list for a reason: --report and --screenshot are both
    // refused without --frames, as the table of bad values below shows.
    const auto r = CommandLine::Parse(std::vector<std::string>{"--headless",
                                                               "--data-dir",
                                                               "/tmp/qb",
                                                               "--seed",
                                                               "18446744073709551615",
                                                               "--remote-config",
                                                               "cfg.json",
                                                               "--lang",
                                                               "zh-Hans",
                                                               "--now",
                                                               "2024-05-01T09:30:00Z",
                                                               "--ads",
                                                               "fill=0.5,latency=2",
                                                               "--frames",
                                                               "120",
                                                               "--report",
                                                               "--screenshot",
                                                               "a.png",
                                                               "--demo",
                                                               "out",
                                                               "--from-notification",
                                                               "--window-size",
                                                               "720x1280"});
    ASSERT_FALSE(r.exitCode) << r.message;
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, "/tmp/qb");
    // 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit number. Reading the seed
    // through a signed integer or a double on the way would overflow or round it.
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.remoteConfig, "cfg.json");
    EXPECT_EQ(o.language, "zh-Hans");
    EXPECT_EQ(o.now, IsoTime::Parse("2024-05-01T09:30:00Z"));
    EXPECT_EQ(o.ads, "fill=0.5,latency=2");
    EXPECT_EQ(o.frames, 120);
    EXPECT_TRUE(o.report);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.demoDir, "out");
    EXPECT_TRUE(o.fromNotification);
    EXPECT_EQ(o.windowWidth, 720);
    EXPECT_EQ(o.windowHeight, 1280);
}

TEST(CommandLine, BadValuesStopWithCodeTwoAndNameTheOption) {
    // Each row pairs the arguments with a text the message must contain. That text is not always
    // the option that was passed: --report alone must name --frames, the option the user has to
    // add.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "many"}, "--seed"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--now", "yesterday"}, "--now"},
        {{"--now", "2024-02-30T10:00:00"}, "--now"},
        {{"--window-size", "540"}, "--window-size"},
        {{"--window-size", "0x960"}, "--window-size"},
        {{"--window-size", "540x960x2"}, "--window-size"},
        {{"--lang", "e n"}, "--lang"},
        {{"--report"}, "--frames"},  // measuring needs a frame count
        {{"--screenshot", "x.png"}, "--frames"},
        {{"--driver", "--frames", "5"}, "--driver"},  // a driver session has no fixed length
        {{"--no-such-flag"}, "--no-such-flag"},
    };
    for (const auto& [args, mention] : cases) {
        const auto r = CommandLine::Parse(args);
        // This has to be an ASSERT, because the next line dereferences exitCode. The loop ends at
        // the first row that parses without an error, and args.front() in the output tells which
        // option it was.
        ASSERT_TRUE(r.exitCode) << args.front();
        EXPECT_EQ(*r.exitCode, CommandLine::kUsageError) << args.front();
        EXPECT_NE(r.message.find(mention), std::string::npos) << args.front() << ": " << r.message;
    }
}

TEST(CommandLine, HelpStopsWithCodeZeroAndListsOptions) {
    const auto r = CommandLine::Parse(std::vector<std::string>{"--help"});
    ASSERT_TRUE(r.exitCode);
    // Help also stops the program, but with 0, so a caller can tell it from a usage error.
    EXPECT_EQ(*r.exitCode, 0);
    EXPECT_NE(r.message.find("--screenshot"), std::string::npos);
}

}  // namespace
}  // namespace app
