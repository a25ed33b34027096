#include <gtest/gtest.h>

#include "RunContextSlots.h"
#include "engine/RunContext.h"

namespace enginetest {
namespace {
int& Current() {
    struct Slot {
        int value = 0;
    };
    return engine::RunContext::Current().Get<Slot>().value;
}
}  // namespace

int& SlotOfThisFile() {
    return Current();
}

namespace {

// Alike in name, different types: each file's slot is its own, whatever the compiler names them.
TEST(RunContext, SlotsOfLikeNamedTypesInDifferentFilesAreApart) {
    engine::ScopedRunContext run;
    SlotOfThisFile() = 1;
    SlotOfOtherFile() = 2;
    EXPECT_EQ(SlotOfThisFile(), 1);
    EXPECT_EQ(SlotOfOtherFile(), 2);
    EXPECT_NE(&SlotOfThisFile(), &SlotOfOtherFile());
}

TEST(RunContext, AFreshContextStartsFromValueInitialisedSlotsAndPutsThePreviousBack) {
    engine::ScopedRunContext outer;
    SlotOfThisFile() = 5;
    {
        engine::ScopedRunContext inner;
        EXPECT_EQ(SlotOfThisFile(), 0);
        EXPECT_EQ(SlotOfOtherFile(), 0);
        SlotOfThisFile() = 9;
    }
    EXPECT_EQ(SlotOfThisFile(), 5);
}

}  // namespace
}  // namespace enginetest
