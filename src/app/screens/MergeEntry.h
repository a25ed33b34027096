#pragma once

namespace engine {
class GameObject;
}

namespace qb {
class MergeButton;
class MergeGame;
}  // namespace qb

namespace app {

// The merge mode's way in from the drawing screen: the mode button (`MergeButton`, its
// `button` with the `batchObj` badge) in the screen's slot for it, and the entry popup
// (`MERGE_GAME`, its `startButton`) among the screen's panels, registered with the popups.
class MergeEntry {
public:
    static qb::MergeButton* Build(engine::GameObject* buttonSlot, engine::GameObject* panels,
                                  qb::MergeGame* game);
};

}  // namespace app
