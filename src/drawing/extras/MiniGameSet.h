#pragma once

#include <memory>
#include <string>

#include "drawing/extras/MiniGamePlayerBase.h"

namespace qb {

// One entry of the mini-game catalogue.
struct MiniGameSet {
    int LastClearedLevel = 0;
    std::shared_ptr<MiniGamePlayerBase> MiniGame;
    std::string GameImage;  // sprite path
    std::string Description;
};

}  // namespace qb
