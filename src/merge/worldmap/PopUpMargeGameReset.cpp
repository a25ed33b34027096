/*
 * Hands over from the reached goal to the world map, closing this popup and opening the map in its
 * completed mode.
 */
#include "merge/worldmap/PopUpMargeGameReset.h"

#include "core/PopUpManager.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "merge/model/MergePopUpInputs.h"
#include "merge/worldmap/PopUpMargeWorldMap.h"

namespace qb {

void PopUpMargeGameReset::OnFirstActive() {
    if (_resetButton)
        _resetButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameReset& p) { p.OnReset(); }));
}

void PopUpMargeGameReset::OnReset() {
    // The map is looked up before closing, but this popup closes even when there is no map to
    // open.
    PopUpManager* popUps = PopUpManager::Instance();
    PopUpBase* map = popUps ? popUps->Get<PopUpBase>(PopUpMargeWorldMap::kKey) : nullptr;
    Close();
    if (!map) {
        engine::Log::Error("PopUpMargeGameReset: no world map is registered");
        return;
    }
    // Must come before Open: the map reads the flag while building its cards, and without it would
    // open in view-only mode.
    if (auto* input = dynamic_cast<IMergeWorldMapInput*>(map))
        input->SetIsComplete(true);
    map->Open();
}

}  // namespace qb
