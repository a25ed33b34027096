#pragma once

namespace engine {
class GameObject;
}

namespace qb {
class MergePopUpManager;
}

namespace app {

// Builds the journal, the new-discovery popup and the two delete popups under the merge popup
// layer, registers them with the layer's popup manager, and connects the board's discovery and
// delete-prompt hooks to them.
void MergeJournalPopups(engine::GameObject* layer, qb::MergePopUpManager& popUps);

}  // namespace app
