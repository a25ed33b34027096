#pragma once

namespace engine {
class GameObject;
}

namespace app {

// The first scene: the game's title over a soft backdrop, a progress bar while the stage scene
// loads, and the Start button (object "buttonStart") once it is ready.
class LoadingScreen {
public:
    static constexpr const char* kSceneName = "Loading";
    static constexpr const char* kStartButton = "buttonStart";

    // Builds the screen into the scene being loaded; `nextScene` is the scene Start opens and
    // `adInitTimeoutSeconds` the longest wait for the ad SDK.
    static engine::GameObject* Build(const char* nextScene, float adInitTimeoutSeconds);
};

}  // namespace app
