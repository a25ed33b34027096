#pragma once

#include <utility>

#include "engine/Handle.h"
#include "engine/Signal.h"
#include "engine/observable/Subscription.h"

namespace engine {

// Connects `handler` to a signal that belongs to `owner` (a member of a service that may go
// away first) and returns the subscription that disconnects it: once the owner is gone the
// subscription disconnects nothing instead of touching its memory.
template <class Owner, typename... Args, typename Handler>
[[nodiscard]] Subscription ConnectOwned(const Owner* owner, Signal<Args...>& signal,
                                        Handler&& handler) {
    const auto id = signal.Connect(std::forward<Handler>(handler));
    return Subscription([&signal, owner = Handle<Owner>(owner), id] {
        if (owner.Get())
            signal.Disconnect(id);
    });
}

}  // namespace engine
