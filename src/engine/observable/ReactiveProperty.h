#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/observable/Observable.h"
#include "engine/observable/ObserverList.h"

namespace engine {

// A value that announces its changes. Subscribe calls the observer with the current value at
// once, then with every change; SetValue notifies only when the value differs (operator==).
//
// When an observer changes the value while a change is being announced, the newer value goes
// out to everyone and the rest of the older announcement is dropped, so no observer is left
// holding a stale value.
template <typename T>
class ReactiveProperty : public ObservableOperators<ReactiveProperty<T>, T> {
public:
    using Observer = std::function<void(const T&)>;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : core_(std::make_shared<Core>()) {
        core_->value = std::move(initial);
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return core_->value; }

    void SetValue(T value) {
        if (core_->value == value)
            return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        auto core = core_;  // an observer may destroy this property
        core->value = std::move(value);
        const std::uint64_t generation = ++core->generation;
        const T current = core->value;
        core->observers.Notify(current, [&] { return core->generation != generation; });
    }

    [[nodiscard]] Subscription Subscribe(Observer observer) {
        return Add(core_, std::move(observer));
    }
    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<Core>(core_)](Observer observer) {
            return Add(weak.lock(), std::move(observer));
        });
    }
    std::size_t ObserverCount() const { return core_->observers.Count(); }

private:
    struct Core {
        T value{};
        std::uint64_t generation = 0;
        ObserverList<T> observers;
    };

    static Subscription Add(const std::shared_ptr<Core>& core, Observer observer) {
        if (!core)
            return {};
        // The list shares the core's lifetime, so subscriptions can tell when it is gone.
        std::shared_ptr<ObserverList<T>> list(core, &core->observers);
        const T current = core->value;
        return ObserverList<T>::Add(list, std::move(observer), &current);
    }

    std::shared_ptr<Core> core_;
};

}  // namespace engine
