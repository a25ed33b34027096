#pragma once

namespace app {

class Driver;

// Driver commands of the merge mode's workers and city (see docs/driver.md).
class MergeWorkerCommands {
public:
    static void Register(Driver& driver);
};

}  // namespace app
