#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>

#include "StoreLogProbe.h"
#include "engine/Engine.h"
#include "platform/HttpFetch.h"
#include "platform/JsonLimits.h"
#include "platform/RemoteConfigService.h"
#include "testkit/TempDirectory.h"

namespace {

using platform::JsonLimits;
using platform::RemoteConfigService;
using Status = RemoteConfigService::FetchStatus;

std::string Nested(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonLimitsTest, NestingDepthCountsArraysAndObjectsOutsideStrings) {
    struct Case {
        std::string text;
        std::size_t depth;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"7", 0},
        {"[]", 1},
        {R"({"a": [1, {"b": []}]})", 4},
        {R"({"a": "[[[[{{{{"})", 1},          // brackets in a string
        {R"({"a": "\"[[[", "b": [[]]})", 3},  // an escaped quote does not end the string
        {R"({"a": "\\", "b": [[]]})", 3},     // an escaped backslash does
        {"]]]][[", 2},                        // stray closers never go below zero
        {Nested(64), 64},
        {Nested(65), 65},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonLimits::NestingDepth(c.text, 1000), c.depth) << c.text.substr(0, 40);
    // Past the limit the scan stops and says so.
    EXPECT_EQ(JsonLimits::NestingDepth(Nested(100000), 64), 65u);
}

TEST(JsonLimitsTest, ParseRefusesDocumentsDeeperThanTheLimit) {
    std::string error;
    const auto shallow = JsonLimits::Parse(Nested(64), error);
    ASSERT_TRUE(shallow.has_value()) << error;
    EXPECT_TRUE(shallow->is_array());
    EXPECT_FALSE(JsonLimits::Parse(Nested(65), error).has_value());
    EXPECT_NE(error.find("deeper than 64"), std::string::npos) << error;
    EXPECT_FALSE(JsonLimits::Parse(R"({"a": )" + Nested(100000) + "}", error).has_value());
    EXPECT_NE(error.find("deeper than 64"), std::string::npos) << error;
    EXPECT_FALSE(JsonLimits::Parse("{not json", error).has_value());
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

TEST(RedactedUrlTest, UserInfoQueryAndFragmentAreHidden) {
    struct Case {
        std::string url;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"https://example.invalid/config.json", "https://example.invalid/config.json"},
        {"https://ann:s3cret@example.invalid/c.json", "https://***@example.invalid/c.json"},
        {"https://ann@example.invalid", "https://***@example.invalid"},
        {"http://example.invalid/c.json?key=abc&x=1", "http://example.invalid/c.json?***"},
        {"http://u:p@example.invalid:8080/a?token=t#frag", "http://***@example.invalid:8080/a?***"},
        {"http://example.invalid/a#frag", "http://example.invalid/a#***"},
        {"http://example.invalid?k=v", "http://example.invalid?***"},
        // An '@' in the path or the query is not user-info.
        {"http://example.invalid/a@b?c@d", "http://example.invalid/a@b?***"},
        {"config/remote.json", "config/remote.json"},  // a file path is shown as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::RedactedUrl(c.url), c.shown) << c.url;
}

class RemoteSourceLimits : public ::testing::Test {
protected:
    // Fetches `source` to the end and runs the completion's log line.
    Status Fetch(const std::string& source) {
        service_->SetSource(source);
        service_->FetchAsync({});
        service_->WaitForWorkers();
        engine_.Step(1.0f / 60.0f);
        return service_->LastFetchStatus();
    }
    std::string InDir(const std::string& name) const { return (dir_.Path() / name).string(); }

    testkit::TempDirectory dir_;
    engine::Engine engine_;
    std::unique_ptr<RemoteConfigService> service_ =
        std::make_unique<RemoteConfigService>(engine_.MainThread());
};

TEST_F(RemoteSourceLimits, AFileSourceMustBeARegularFileOfAtMostSixteenMiB) {
    ASSERT_EQ(::mkfifo(InDir("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_.Path() / "folder");
    {
        // Sparse: 17 MiB long, next to nothing on disk.
        std::ofstream big(InDir("big.json"), std::ios::binary);
        big << "{}";
    }
    ASSERT_EQ(::truncate(InDir("big.json").c_str(), 17 << 20), 0);
    struct Case {
        std::string name;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"pipe", "not a regular file"},  // once blocked the start for good
        {"folder", "not a regular file"},
        {"big.json", "larger than 16 MiB"},
        {"missing.json", "not readable"},
    };
    for (const auto& c : cases) {
        platform::testing::StoreLogProbe log;
        EXPECT_EQ(Fetch(InDir(c.name)), Status::Failure) << c.name;
        EXPECT_NE(service_->LastError().find(c.error), std::string::npos)
            << c.name << ": " << service_->LastError();
        EXPECT_TRUE(log.ErrorWith("remote config", c.error)) << c.name;
    }
    // A regular file just under the cap is read.
    std::ofstream(InDir("ok.json")) << R"({"RoomCost": 250})";
    EXPECT_EQ(Fetch(InDir("ok.json")), Status::Success);
}

TEST_F(RemoteSourceLimits, ADocumentNestedTooDeepFailsTheFetchAndKeepsTheActiveValues) {
    std::ofstream(InDir("good.json")) << R"({"RoomCost": 250})";
    ASSERT_EQ(Fetch(InDir("good.json")), Status::Success);
    bool activated = false;
    service_->ActivateAsync([&activated](bool ok) { activated = ok; });
    engine_.Step(1.0f / 60.0f);
    ASSERT_TRUE(activated);

    for (const std::size_t depth : {65u, 20000u, 100000u}) {
        std::ofstream(InDir("deep.json")) << R"({"RoomCost": 9, "Deep": )" + Nested(depth) + "}";
        platform::testing::StoreLogProbe log;
        EXPECT_EQ(Fetch(InDir("deep.json")), Status::Failure) << depth;
        EXPECT_TRUE(log.ErrorWith("nested deeper than 64")) << depth;
        EXPECT_EQ(service_->GetValue("RoomCost").StringValue(), "250") << depth;
    }
    // 64 levels is still a document.
    std::ofstream(InDir("deep.json")) << R"({"RoomCost": 9, "Deep": )" + Nested(63) + "}";
    EXPECT_EQ(Fetch(InDir("deep.json")), Status::Success);
}

TEST_F(RemoteSourceLimits, AnAddressIsLoggedWithoutItsCredentials) {
    // Nothing listens on port 1 of the loopback: the fetch fails at once and logs the address.
    platform::testing::StoreLogProbe log;
    EXPECT_EQ(Fetch("http://ann:s3cret@127.0.0.1:1/remote.json?key=topsecret#tok"),
              Status::Failure);
    EXPECT_TRUE(log.ErrorWith("http://***@127.0.0.1:1/remote.json?***"));
    for (const auto& line : engine::Log::Recent())
        for (const char* secret : {"s3cret", "topsecret", "ann:", "#tok"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    EXPECT_EQ(service_->LastError().find("s3cret"), std::string::npos);
    // Other schemes are refused the same way.
    EXPECT_EQ(Fetch("ftp://bob:hunter2@127.0.0.1/x?k=v"), Status::Failure);
    EXPECT_NE(service_->LastError().find("ftp://***@127.0.0.1/x?***"), std::string::npos)
        << service_->LastError();
}

}  // namespace
