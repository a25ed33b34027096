#pragma once

#include <utility>

#include "engine/Signal.h"
#include "engine/observable/Subscription.h"

namespace qb {

// Connects `handler` to `signal` and returns the handle that disconnects it, safely even once
// the signal is gone.
template <typename... Args, typename Handler>
[[nodiscard]] engine::Subscription Listen(engine::Signal<Args...>& signal, Handler&& handler) {
    return signal.Subscribe(std::forward<Handler>(handler));
}

}  // namespace qb
