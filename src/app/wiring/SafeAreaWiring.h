#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
}
namespace qb {
class SafeArea;
}

namespace app {

class Driver;

// Fits the screens inside the device's safe area, and the driver command that sets the
// device's reading (a desktop has no notch, so tests and sessions give it one).
class SafeAreaWiring {
public:
    static constexpr const char* kCommand = "safe_area";

    // Puts a safe area on a built screen's root and returns the root. The banner keeps its own
    // strip below the screens, so these make no banner room. A null root is logged.
    static engine::GameObject* Attach(engine::GameObject* root);
    // The stage screen: its root and the roots built beside it that lay out over the same
    // canvas (the stage content, the effects with the panels). The background stays whole, so
    // it still shows under a notch.
    static engine::GameObject* AttachStage(engine::GameObject* root);

    static void RegisterCommands(Driver& driver);
    // The command itself: sets (or with "reset" restores) the reading, re-fits every live safe
    // area at once and answers the reading.
    static nlohmann::json HandleCommand(const nlohmann::json& command);
};

}  // namespace app
