#pragma once

#include <functional>
#include <utility>

#include "engine/observable/ObservableOperators.h"
#include "engine/observable/Subscription.h"

namespace engine {

// A stream of values, as a small value type wrapping "how to subscribe". Copies are cheap and
// subscribe to the same source. A default-constructed observable never emits.
template <typename T>
class Observable : public ObservableOperators<Observable<T>, T> {
public:
    using Observer = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(Observer)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    [[nodiscard]] Subscription Subscribe(Observer observer) const {
        if (!subscribe_ || !observer)
            return {};
        return subscribe_(std::move(observer));
    }
    Observable AsObservable() const { return *this; }

private:
    SubscribeFn subscribe_;
};

}  // namespace engine
