#pragma once

namespace qb {

// The one light haptic pulse of the game, gated by the player's vibration switch.
class TapticActiveManager {
public:
    // One light impact on the installed haptics service when vibration is on; nothing otherwise.
    static void Impact();
};

}  // namespace qb
