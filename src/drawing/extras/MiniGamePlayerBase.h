#pragma once

#include <functional>

namespace qb {

// A playable mini game of the catalogue. This version ships none; a team that adds one derives
// from this and keeps the loader's hooks unchanged for the stage flow.
class MiniGamePlayerBase {
public:
    virtual ~MiniGamePlayerBase() = default;

    std::function<void()> OnCompleted;

    // Starts the game and answers the running player.
    virtual MiniGamePlayerBase* Load() = 0;
    virtual void Leave() = 0;
};

}  // namespace qb
