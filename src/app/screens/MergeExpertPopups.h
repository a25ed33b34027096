#pragma once

namespace engine {
class GameObject;
}

namespace qb {
class MergePopUpManager;
}

namespace app {

// Builds the experts' popups under the merge popup layer — the equip screen
// ("MARGE_GAME_EXPERT") and the gained-expert card ("GET_EXPERT") — registers them with the
// layer's popup manager, and fills the store's expert tab when the store is already built
// under the layer.
void MergeExpertPopups(engine::GameObject* layer, qb::MergePopUpManager& popUps);

}  // namespace app
