#pragma once

namespace app {

class Driver;

// Driver commands of the world map, the stage goal, the water tiles and the journal (see
// docs/driver.md).
class MergeWorldCommands {
public:
    static void Register(Driver& driver);
};

}  // namespace app
