#pragma once

namespace app {

class Driver;

// Driver commands of the experts (see docs/driver.md).
class MergeExpertCommands {
public:
    static void Register(Driver& driver);
};

}  // namespace app
