/*
 * Builds settings from JSON documents in memory and checks which follow address comes out. A
 * missing key, a value of the wrong type or a document that is not an object gives the empty
 * default, and the environment variable wins over the file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Settings.h"

namespace {

using nlohmann::json;

// The follow address is configuration: settings.json's "follow_url", overridden by QB_FOLLOW_URL.
class FollowUrlSettingTest : public ::testing::Test {
protected:
    // Cleared before as well as after, so a value inherited from the shell cannot override the
    // documents under test.
    void SetUp() override { unsetenv("QB_FOLLOW_URL"); }
    void TearDown() override { unsetenv("QB_FOLLOW_URL"); }
};

TEST_F(FollowUrlSettingTest, ReadFromTheFileWithAnEmptyDefault) {
    struct Case {
        json doc;
        std::string expected;
    };
    const Case cases[] = {
        {json::object(), ""},
        {{{"follow_url", "https://publisher.invalid/follow"}}, "https://publisher.invalid/follow"},
        {{{"follow_url", 42}}, ""},  // the wrong type is logged and ignored
        {json::array(), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::Settings::FromJson(c.doc).FollowUrl(), c.expected) << c.doc.dump();
}

TEST_F(FollowUrlSettingTest, TheEnvironmentOverridesTheFile) {
    setenv("QB_FOLLOW_URL", "https://other.invalid/page", 1);
    const json doc = {{"follow_url", "https://publisher.invalid/follow"}};
    EXPECT_EQ(platform::Settings::FromJson(doc).FollowUrl(), "https://other.invalid/page");
}

}  // namespace
