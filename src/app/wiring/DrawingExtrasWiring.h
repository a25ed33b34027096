#pragma once

#include "drawing/StageExtras.h"
#include "drawing/StageSlots.h"

namespace app {

class GameServices;

// Puts the drawing extras (level list, pen inks, pen skins with their album and reveal panel,
// mini-game and story hooks, rating request) into the stage screen's slots and connects them
// to the stage flow's hooks.
class DrawingExtrasWiring {
public:
    static constexpr const char* kHolderName = "DrawingExtras";

    // At start-up: installs the review stand-in and makes the stage screen build the extras.
    static void Install(GameServices& services);

    // Builds the extras into `slots` and returns the stage flow's hooks they provide. The
    // selected pen shows on the LineDrawer's pencil and the selected ink draws its line as soon
    // as the LineDrawer exists (the stage content makes it after the screen).
    static qb::StageExtras Build(const qb::StageSlots& slots);
};

}  // namespace app
