#pragma once

#include <cstddef>
#include <deque>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "merge/model/MergeGameStageObjectData.h"

namespace qb {

class PopUpMargeGameNewDiscovery;

// First sightings while the player is busy with a popup: popups open side by side, so a
// discovery made by the workers while the store is open would cover the store. A sighting
// made while any popup shows (the discovery popup itself too) is paid at once and held; the
// held ones show one after another, each once no popup is open any more.
class MergeDiscoveryHold : public engine::Component {
public:
    engine::Handle<PopUpMargeGameNewDiscovery> discovery;

    // A first sighting of `discovered`: shown now, or paid now and held.
    void Offer(const MergeGameStageObjectData& discovered);
    std::size_t Held() const { return held_.size(); }

protected:
    void Update() override;

private:
    static bool AnyPopupOpen();

    std::deque<MergeGameStageObjectData> held_;
};

}  // namespace qb
