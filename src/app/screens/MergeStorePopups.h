#pragma once

#include <string>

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

// The gift tickets held ("2 left") on the top-right corner of a button that spends one, hidden
// while none is held.
void GiftTicketCounter(engine::GameObject* button, const std::string& name);

}  // namespace app
