#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/GameEvent.h"
#include "engine/Signal.h"

namespace qb {

// The game event bus: one multicast notification from any raiser to every listener. Delivery is
// synchronous and in subscription order; a listener that throws stops the delivery to those
// after it and the exception reaches the raiser.
class GameEvents {
public:
    using Signal = engine::Signal<const GameEvent&>;

    // Subscribe with OnEvent().Connect(handler), keep the id, Disconnect(id) when done.
    static Signal& OnEvent();

    // Raises `eventName` with `params` (the caller's dictionary itself; null means none). Returns
    // false when nobody listens: then no record is built at all.
    static bool Send(const std::string& eventName, std::shared_ptr<GameParams> params = nullptr);

    // Where raisers read the player's segment id; "undefined" until the user-property model
    // plugs in. An empty function restores that default.
    static void SetSegmentIdProvider(std::function<std::string()> provider);
    static std::string SegmentId();
};

}  // namespace qb
