#pragma once

namespace enginetest {

// Slots made through a function-local struct of the same name in two different files' anonymous
// namespaces, the way the game's current-service slots are declared.
int& SlotOfThisFile();
int& SlotOfOtherFile();

}  // namespace enginetest
