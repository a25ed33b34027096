#pragma once

#include "core/GameEvent.h"

namespace qb {

// An analytics handler for events of the game bus, plugged into the event sender.
class GameEventHandler {
public:
    virtual ~GameEventHandler() = default;
    virtual void OnEvent(const GameEvent& gameEvent) = 0;
};

}  // namespace qb
