/*
 * Gives the tests a second slot, of this file's own type, in the current run context.
 */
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

int& SlotOfOtherFile() {
    return Current();
}

}  // namespace enginetest
