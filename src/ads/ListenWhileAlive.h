#pragma once

#include <memory>
#include <utility>

#include "engine/Signal.h"
#include "engine/observable/Subscription.h"

namespace qb {

// Connects `handler` to a signal owned by an outside service (the ad SDK stand-in) and returns
// the handle that disconnects it. `alive` expires with the signal's owner: a handle that
// outlives the service then disconnects nothing instead of touching freed memory.
template <typename... Args, typename Handler>
[[nodiscard]] engine::Subscription ListenWhileAlive(engine::Signal<Args...>& signal,
                                                    std::weak_ptr<void> alive, Handler&& handler) {
    const auto id = signal.Connect(std::forward<Handler>(handler));
    return engine::Subscription([&signal, alive = std::move(alive), id] {
        if (alive.lock())
            signal.Disconnect(id);
    });
}

}  // namespace qb
