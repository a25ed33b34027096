#pragma once

namespace app {

class Driver;

// Driver commands of the merge mode (see docs/driver.md).
class MergeCommands {
public:
    static void Register(Driver& driver);
};

}  // namespace app
