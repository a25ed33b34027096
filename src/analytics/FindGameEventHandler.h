#pragma once

#include <memory>
#include <string>

#include "analytics/GameEventHandler.h"
#include "core/GameParams.h"

namespace qb {

// Reports the find mini-game's hunts and raises its events on the bus.
class FindGameEventHandler : public GameEventHandler {
public:
    void OnEvent(const GameEvent& gameEvent) override;
    // Raises `eventName` on the bus as every raiser of the game does.
    static void SendEvent(const std::string& eventName,
                          std::shared_ptr<GameParams> specificGameParams = nullptr);
};

}  // namespace qb
