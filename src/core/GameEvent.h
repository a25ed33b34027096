#pragma once

#include <memory>
#include <string>

#include "core/GameParams.h"

namespace qb {

// The record carried by the game event bus.
struct GameEvent {
    std::string Name;
    int MainLevel = 0;
    int Level = 0;
    int ID = 0;
    int RewardedCoinAmount = 0;
    std::string SegmentID;
    // Shared with the raiser: the bus hands listeners the raiser's own dictionary.
    std::shared_ptr<GameParams> SpecificGameParams = std::make_shared<GameParams>();

    // The same fields with a dictionary of its own holding the same entries.
    GameEvent Clone() const {
        GameEvent copy;
        copy.Name = Name;
        copy.SegmentID = SegmentID;
        copy.MainLevel = MainLevel;
        copy.Level = Level;
        copy.ID = ID;
        copy.RewardedCoinAmount = RewardedCoinAmount;
        copy.SpecificGameParams =
            std::make_shared<GameParams>(SpecificGameParams ? *SpecificGameParams : GameParams{});
        return copy;
    }
};

}  // namespace qb
