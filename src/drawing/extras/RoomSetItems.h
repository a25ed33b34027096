#pragma once

#include <vector>

#include "drawing/extras/VisibleSet.h"
#include "engine/Component.h"

namespace qb {

// One decorated room: its items in the order they are bought (item i shows once the room level
// is above i) and the decorations that show over a range of levels.
class RoomSetItems : public engine::Component {
public:
    std::vector<engine::GameObject*> _roomItems;
    std::vector<VisibleSet> _visibles;

    int ItemCount() const { return static_cast<int>(_roomItems.size()); }
    // Shows exactly the items owned at `level` and applies every ranged decoration.
    void ApplyLevel(int level) const;
    void ApplyVisibles(int level) const;
};

}  // namespace qb
