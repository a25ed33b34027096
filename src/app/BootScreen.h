#pragma once

namespace engine {
class GameObject;
}

namespace app {

// The title screen shown at start: a soft backdrop, the game's name, a subtitle and a Start
// button (object "buttonStart"). It stands in front of the game until the loading scene exists.
class BootScreen {
public:
    static constexpr const char* kSceneName = "Boot";
    static constexpr const char* kStartButton = "buttonStart";

    // Builds the screen into the scene being loaded; returns its root.
    static engine::GameObject* Build();
};

}  // namespace app
