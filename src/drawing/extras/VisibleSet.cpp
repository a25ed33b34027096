/*
 * Applies the level range to the decoration's active state; a null Item is skipped.
 */
#include "drawing/extras/VisibleSet.h"

#include "engine/GameObject.h"

namespace qb {

void VisibleSet::SetVisibleFromLevel(int level) const {
    if (Item)
        Item->SetActive(IsVisibleAt(level));
}

}  // namespace qb
