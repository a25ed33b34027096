#pragma once

#include "drawing/extras/MiniGame.h"
#include "drawing/extras/MiniGameOrder.h"

namespace qb {

// One pack of the packed catalogue: an ordered run of games and the kind they share.
struct MiniGameOrderSet {
    MiniGameOrder Order;
    MiniGame GameType = MiniGame::Palette;
};

}  // namespace qb
