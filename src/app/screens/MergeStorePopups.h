#pragma once

namespace engine {
class GameObject;
}

namespace qb {
class MergePopUpManager;
class PopUpMargeGameStore;
}  // namespace qb

namespace app {

// Builds the merge store under the merge popup layer and registers it with the layer's popup
// manager. The store's pages start empty: each part fills its tab through TabContent.
qb::PopUpMargeGameStore* MergeStorePopups(engine::GameObject* layer, qb::MergePopUpManager& popUps);

}  // namespace app
