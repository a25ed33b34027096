#pragma once

namespace engine {
class GameObject;
}
namespace platform {
class NetworkReachability;
}
namespace qb {
class NetworkChecker;
}

namespace app {

// The "No connection" banner of the stage screen, with the checker that shows it while the
// device is offline. It goes on the screen's own root, so it is drawn over the screen, fitted
// with it into the safe area, and covered like the rest of the screen when a popup opens.
class NetworkWarningWiring {
public:
    static constexpr const char* kHolderName = "NetworkChecker";

    // Adds the holder (stretched, last child of `screen`) and returns its checker;
    // `reachability` null: the installed one.
    static qb::NetworkChecker* Build(engine::GameObject* screen,
                                     platform::NetworkReachability* reachability = nullptr);
};

}  // namespace app
