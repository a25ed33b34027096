#pragma once

#include <cstdint>
#include <functional>

#include "engine/Signal.h"

namespace engine {

// The listener list of a widget event (a button's click, a toggle's value). Listeners run in
// the order they were added; one may remove itself or others while the event fires.
template <typename... Args>
class UiEvent {
public:
    using ListenerId = std::uint64_t;

    ListenerId AddListener(std::function<void(Args...)> listener) {
        return signal_.Connect(std::move(listener));
    }
    void RemoveListener(ListenerId id) { signal_.Disconnect(id); }
    void RemoveAllListeners() { signal_.DisconnectAll(); }
    std::size_t ListenerCount() const { return signal_.Count(); }

    // An exception from a listener stops the rest and reaches the caller.
    void Invoke(Args... args) const { signal_.Emit(args...); }

private:
    Signal<Args...> signal_;
};

}  // namespace engine
