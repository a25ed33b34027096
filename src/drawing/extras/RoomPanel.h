#pragma once

namespace engine {
class GameObject;
}

namespace qb {

class RoomManager;

// Builds the room: its round button (with the badge) in `buttonSlot`, the room screen (key
// "ROOM") on `panels` with every authored room set, the coin label, the buy and the reward
// buttons and the burst, and the RoomManager on a child of `holder`.
class RoomPanel {
public:
    static constexpr const char* kPopUpKey = "ROOM";

    static RoomManager* Build(engine::GameObject* buttonSlot, engine::GameObject* panels,
                              engine::GameObject* holder);
};

}  // namespace qb
