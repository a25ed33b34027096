#pragma once

namespace app {

class Driver;

// Driver commands of the economy (wallets and inventory) (see docs/driver.md).
class EconomyCommands {
public:
    static void Register(Driver& driver);
};

}  // namespace app
