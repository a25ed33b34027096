#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/observable/Subscription.h"

namespace engine {

// A multicast notification: handlers run synchronously in subscription order. Handlers may
// connect or disconnect (themselves or others) while it fires; a handler removed during a call
// is not invoked afterwards, one added during a call waits for the next.
template <typename... Args>
class Signal {
public:
    using Id = std::uint64_t;
    using Handler = std::function<void(Args...)>;

    Id Connect(Handler handler) {
        Id id = ++lastId_;
        slots_->push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void Disconnect(Id id) { Remove(*slots_, id); }
    // Connects and returns the subscription that disconnects: safe to dispose after the signal
    // itself is gone (it then does nothing), so a listener need not outlive its source.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const Id id = Connect(std::move(handler));
        return Subscription([weak = std::weak_ptr<std::vector<Slot>>(slots_), id] {
            if (auto slots = weak.lock())
                Remove(*slots, id);
        });
    }
    void DisconnectAll() { slots_->clear(); }
    bool Empty() const { return slots_->empty(); }
    std::size_t Count() const { return slots_->size(); }

    // Exceptions from a handler stop the delivery and reach the caller.
    void Emit(Args... args) const {
        auto snapshot = *slots_;
        for (const auto& slot : snapshot) {
            if (!Contains(slot.id))
                continue;
            (*slot.handler)(args...);
        }
    }

private:
    struct Slot {
        Id id;
        std::shared_ptr<Handler> handler;
    };
    static void Remove(std::vector<Slot>& s, Id id) {
        s.erase(std::remove_if(s.begin(), s.end(), [id](const Slot& x) { return x.id == id; }),
                s.end());
    }
    bool Contains(Id id) const {
        return std::any_of(slots_->begin(), slots_->end(),
                           [id](const Slot& s) { return s.id == id; });
    }
    std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
    Id lastId_ = 0;
};

}  // namespace engine
