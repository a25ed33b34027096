/*
 * Hands the popup manager the tail of the list it has not received yet; without a manager nothing
 * is marked as added, so a later call retries.
 */
#include "merge/MergePopUpManager.h"

#include "core/PopUpManager.h"
#include "engine/Log.h"

namespace qb {

void MergePopUpManager::AddPopup() {
    PopUpManager* manager = PopUpManager::Instance();
    if (!manager) {
        engine::Log::Error("MergePopUpManager: no popup manager; the merge popups stay unknown");
        return;
    }
    if (added_ >= _popUps.size())
        return;
    manager->AddPopups({_popUps.begin() + static_cast<std::ptrdiff_t>(added_), _popUps.end()});
    added_ = _popUps.size();
}

}  // namespace qb
