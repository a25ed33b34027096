#pragma once

#include <utility>

#include "engine/Signal.h"
#include "engine/observable/Subscription.h"

namespace qb {

// Connects `handler` to `signal` and returns the handle that disconnects it. The signal must
// outlive the handle (static signals, or a source the owner keeps alive).
template <typename... Args, typename Handler>
[[nodiscard]] engine::Subscription Listen(engine::Signal<Args...>& signal, Handler&& handler) {
    const auto id = signal.Connect(std::forward<Handler>(handler));
    return engine::Subscription([&signal, id] { signal.Disconnect(id); });
}

}  // namespace qb
