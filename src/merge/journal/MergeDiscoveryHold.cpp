/*
 * Queues first sightings so that each is shown when no popup is in the way. Offer either opens the
 * discovery popup at once or pays and stores the sighting, and Update takes one from the front
 * whenever nothing is showing.
 */
#include "merge/journal/MergeDiscoveryHold.h"

#include <string>

#include "core/PopUpBase.h"
#include "core/PopUpManager.h"
#include "engine/GameObject.h"
#include "merge/journal/PopUpMargeGameNewDiscovery.h"

namespace qb {

bool MergeDiscoveryHold::AnyPopupOpen() {
    PopUpManager* popUps = PopUpManager::Instance();
    if (!popUps)
        return false;
    // A popup counts while it shows: one that went without closing does not hold discoveries.
    for (const std::string& key : popUps->OpenList())
        if (PopUpBase* popUp = popUps->Get<PopUpBase>(key))
            if (popUp->Object().ActiveInHierarchy())
                return true;
    return false;
}

void MergeDiscoveryHold::Offer(const MergeGameStageObjectData& discovered) {
    PopUpMargeGameNewDiscovery* popUp = discovery.Get();
    if (!popUp)
        return;
    // A waiting queue also forces holding, so a new sighting cannot overtake older ones.
    if (held_.empty() && !AnyPopupOpen()) {
        popUp->Open();
        popUp->SetData(discovered);
        return;
    }
    // Only a sighting that Pay accepts is queued for showing.
    if (popUp->Pay(discovered))
        held_.push_back(discovered);
}

void MergeDiscoveryHold::Update() {
    if (held_.empty() || AnyPopupOpen())
        return;
    PopUpMargeGameNewDiscovery* popUp = discovery.Get();
    if (!popUp) {
        held_.clear();
        return;
    }
    // Copied, since pop_front destroys the element a reference would point to.
    const MergeGameStageObjectData next = held_.front();
    held_.pop_front();
    popUp->Open();
    popUp->Show(next);
}

}  // namespace qb
