/*
 * Lets only HUNT events of the bus through to both analytics services, and offers a static way to
 * raise events on that bus.
 */
#include "analytics/FindGameEventHandler.h"

#include "analytics/EventTracking.h"
#include "analytics/FindGameEventKind.h"
#include "core/GameEvents.h"

namespace qb {

void FindGameEventHandler::OnEvent(const GameEvent& gameEvent) {
    if (gameEvent.Name != FindGameEventKind::HUNT)
        return;
    // Built once, so both services get the same parameters.
    const EventParams dic = EventTracking::GameEventDic(gameEvent);
    EventTracking::TrackFirebase(gameEvent.Name, dic);
    EventTracking::TrackCustom(gameEvent.Name, dic);
}

void FindGameEventHandler::SendEvent(const std::string& eventName,
                                     std::shared_ptr<GameParams> specificGameParams) {
    GameEvents::Send(eventName, std::move(specificGameParams));
}

}  // namespace qb
