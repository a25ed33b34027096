#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "StoreLogProbe.h"
#include "StoreTempDir.h"
#include "platform/DataDirectory.h"

namespace {

using platform::DataDirectory;

// Sets or clears one environment variable for the scope, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectoryTest, DefaultFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/p", "/xdg/data/quillbrook"},
        {nullptr, "/home/p", "/home/p/.local/share/quillbrook"},
        {"", "/home/p", "/home/p/.local/share/quillbrook"},
        {"relative/dir", "/home/p", "/home/p/.local/share/quillbrook"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataDirectory::Default(), std::filesystem::path(c.expected));
    }
}

TEST(DataDirectoryTest, EnsureCreatesNestedFoldersAndReportsFailure) {
    platform::testing::StoreTempDir dir;
    EXPECT_TRUE(DataDirectory::Ensure(dir.Path() / "x" / "y"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "x" / "y"));
    EXPECT_TRUE(DataDirectory::Ensure(dir.Path() / "x"));  // already there

    std::ofstream(dir.Path() / "plain") << "x";
    platform::testing::StoreLogProbe log;
    EXPECT_FALSE(DataDirectory::Ensure(dir.Path() / "plain"));
    EXPECT_FALSE(DataDirectory::Ensure(dir.Path() / "plain" / "sub"));
    EXPECT_EQ(log.ErrorCount(), 2u);
}

}  // namespace
