#pragma once

namespace engine {
class Engine;
}
namespace platform {
class NetworkReachability;
class UrlOpener;
}  // namespace platform
namespace qb {
class PopUpOurGames;
}

namespace app {

// The shared widgets the stage scene carries on its layers: the "No connection" banner over
// the screen and the "more games" popup of the publisher's promoted app.
class StageKitWiring {
public:
    // Where they go: the stage screen's root and its popup layer.
    static constexpr const char* kScreenPath = "StageManager";
    static constexpr const char* kPanelsPath = "StageEffects/panels";

    // Called once each time the stage scene is built, after its screen.
    static void Build(engine::Engine& engine);

    // The device stand-ins these widgets use; they live for the process, like the system
    // services they stand for, and the reachability one is installed on first use.
    static platform::NetworkReachability& Reachability();
    static platform::UrlOpener& Opener();

    // The popup of the current stage scene; nullptr before the stage scene is built.
    static qb::PopUpOurGames* OurGames(engine::Engine& engine);
};

}  // namespace app
