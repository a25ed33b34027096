#pragma once

namespace engine {
class Engine;
}
namespace platform {
class NetworkReachability;
}
namespace qb {
class NetworkChecker;
}

namespace app {

// The "No connection" banner of the stage screen: its own canvas over the screen, with the
// checker that shows the banner while the device is offline.
class NetworkWarningWiring {
public:
    static constexpr const char* kCanvasName = "NetworkChecker";
    // Above the stage screen, below its panels and popups: an open popup dims the banner like
    // the rest of the screen instead of being written over.
    static constexpr int kSortOrder = 10;

    // `reachability` null: the installed one.
    static qb::NetworkChecker* Build(engine::Engine& engine,
                                     platform::NetworkReachability* reachability = nullptr);
};

}  // namespace app
