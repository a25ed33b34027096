// The suites' main: every test runs in a run context of its own (engine::RunContext), so the
// registries, current services, signals and tuning values one test leaves behind are gone before
// the next starts, without resetting them by hand.
#include <gtest/gtest.h>

#include <memory>

#include "engine/RunContext.h"

namespace {

class FreshRunPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        context_ = std::make_unique<engine::ScopedRunContext>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { context_.reset(); }

private:
    std::unique_ptr<engine::ScopedRunContext> context_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshRunPerTest);
    return RUN_ALL_TESTS();
}
