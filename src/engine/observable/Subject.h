#pragma once

#include <memory>
#include <type_traits>

#include "engine/observable/Observable.h"
#include "engine/observable/ObserverList.h"
#include "engine/observable/Unit.h"

namespace engine {

// A source the owner pushes values into; observers hear them in subscription order.
// Subscriptions may outlive the subject (they then do nothing).
template <typename T>
class Subject : public ObservableOperators<Subject<T>, T> {
public:
    using Observer = std::function<void(const T&)>;

    Subject() : list_(std::make_shared<ObserverList<T>>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        auto list = list_;  // an observer may destroy this subject
        list->Notify(value);
    }
    void OnNext() requires std::is_same_v<T, Unit> { OnNext(Unit{}); }

    [[nodiscard]] Subscription Subscribe(Observer observer) {
        return ObserverList<T>::Add(list_, std::move(observer));
    }
    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<ObserverList<T>>(list_)](Observer observer) {
            return ObserverList<T>::Add(weak.lock(), std::move(observer));
        });
    }
    std::size_t ObserverCount() const { return list_->Count(); }

private:
    std::shared_ptr<ObserverList<T>> list_;
};

}  // namespace engine
