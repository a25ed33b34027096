#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace qb {
class MergeGame;
}

namespace app {

// The merge mode's screen, laid over the stage screen in the stage scene and hidden until the
// mode opens: the root `MergeGame` (its controller) with the level gauge, the merge-coin and
// merge-cash labels and the back button along the top, the row of mode buttons under them,
// the board filling the middle, the box button and the box row at the bottom; the effects, the
// tutorial's overlays and the stage transition over them; and the layer of the merge popups.
class MergeScreen {
public:
    static constexpr const char* kRootName = "MergeGame";
    // Above the stage screen and its effects and panels, below the reward flights and ads.
    static constexpr int kSortOrder = 30;
    static constexpr int kTutorialSortOrder = 50;
    static constexpr int kTransitionSortOrder = 55;
    static constexpr int kPopUpSortOrder = 70;

    // Builds the screen (inactive) and returns its controller.
    static qb::MergeGame* Build(engine::Engine& engine);
};

}  // namespace app
