#pragma once

#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace qb {

class StageListManager;

// Builds the level list: its open button on the stage screen and its popup (key
// "STAGE_LIST"): a card with a header, a close button and the endless grid of level buttons.
class StageListPanel {
public:
    static constexpr engine::Vec2 kCellSize{196, 196};
    static constexpr engine::Vec2 kSpacing{32, 32};
    static constexpr int kColumns = 4;

    // The open button fills `buttonSlot`; the popup goes on `panels` (a full-screen layer);
    // `holder` carries the manager (an object that stays active).
    static StageListManager* Build(engine::GameObject* buttonSlot, engine::GameObject* panels,
                                   engine::GameObject* holder);
    // One level button (the grid's item template).
    static engine::GameObject* BuildItem(engine::GameObject* parent);
};

}  // namespace qb
