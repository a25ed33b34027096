#pragma once

namespace engine {
class GameObject;
}

namespace qb {
class MergePopUpManager;
class PopUpMargeGameStore;
}  // namespace qb

namespace app {

// Fills the store's boost tab (a row per boost of the stage, folding away once bought) and
// builds the coin boost's popup under the merge popup layer.
void MergeBoostPopups(engine::GameObject* layer, qb::MergePopUpManager& popUps,
                      qb::PopUpMargeGameStore& store);

}  // namespace app
