#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace qb {
class MergePopUpManager;
}

namespace app {

// Builds the world map, the completion, reset and water-tile popups under the merge popup
// layer and registers them with the layer's popup manager; puts the stage goal's button and
// panel on the merge screen and gives the board the water tiles' land panels.
void MergeWorldPopups(engine::GameObject* layer, qb::MergePopUpManager& popUps);

}  // namespace app
