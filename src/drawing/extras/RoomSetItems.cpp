/*
 * Switches a room's items and ranged decorations on or off for one level; level 2, for example,
 * shows items 0 and 1.
 */
#include "drawing/extras/RoomSetItems.h"

#include "engine/GameObject.h"

namespace qb {

void RoomSetItems::ApplyLevel(int level) const {
    for (int i = 0; i < ItemCount(); ++i)
        if (_roomItems[i])
            _roomItems[i]->SetActive(i < level);
    ApplyVisibles(level);
}

void RoomSetItems::ApplyVisibles(int level) const {
    for (const VisibleSet& visible : _visibles)
        visible.SetVisibleFromLevel(level);
}

}  // namespace qb
