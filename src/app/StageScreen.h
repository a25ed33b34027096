#pragma once

namespace engine {
class GameObject;
}

namespace app {

// The stage scene: the start-up objects (model registry, boot, start-up creator, popups) and
// the stage screen. The drawing puzzle fills the screen later; until then it shows the day,
// the coin counter and a card saying puzzles are on their way.
class StageScreen {
public:
    static constexpr const char* kSceneName = "Stage";
    static engine::GameObject* Build();
};

}  // namespace app
