#pragma once

#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace qb {

class CollectionList;
class CollectionManager;
class SkinImageSetter;

// Builds the pen album: the album button on the stage screen (showing the selected pen) and
// the album popup (key "COLLECTION"): a card of pages of skin icons, six to a page, with
// arrows between pages and confetti for an unlock.
class CollectionPanel {
public:
    static constexpr int kItemsPerPage = 6;
    static constexpr engine::Vec2 kItemSize{276, 440};

    struct Parts {
        CollectionManager* manager = nullptr;
        CollectionList* list = nullptr;
        engine::GameObject* popUp = nullptr;
    };

    // The album button fills `buttonSlot`; the popup goes on `panels` (a full-screen layer);
    // `holder` carries the manager and the list (an object that stays active).
    static Parts Build(engine::GameObject* buttonSlot, engine::GameObject* panels,
                       engine::GameObject* holder, SkinImageSetter& skins);
};

}  // namespace qb
