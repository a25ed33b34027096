#pragma once

namespace app {

class Driver;

// Driver commands of the merge store and the boosts (see docs/driver.md).
class MergeStoreCommands {
public:
    static void Register(Driver& driver);
};

}  // namespace app
