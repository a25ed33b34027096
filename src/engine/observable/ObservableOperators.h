#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/observable/DelayedCall.h"
#include "engine/observable/Subscription.h"

namespace engine {

template <typename T>
class Observable;

// The operators the game uses, shared by Observable, Subject and ReactiveProperty. Each returns
// a new Observable; nothing is subscribed until Subscribe is called on the result, and each
// subscription to it gets its own operator state (its own Skip count, its own First).
template <typename Derived, typename T>
class ObservableOperators {
public:
    using Observer = std::function<void(const T&)>;

    // Drops the first `count` values.
    Observable<T> Skip(std::size_t count) const {
        return Observable<T>([source = Source(), count](Observer down) {
            auto seen = std::make_shared<std::size_t>(0);
            return source.Subscribe([seen, count, down](const T& v) {
                if (*seen < count) {
                    ++*seen;
                    return;
                }
                down(v);
            });
        });
    }

    // Passes on the first value only, then unsubscribes from the source.
    Observable<T> First() const {
        return Observable<T>([source = Source()](Observer down) {
            struct State {
                bool done = false;
                Subscription upstream;
            };
            auto state = std::make_shared<State>();
            Subscription upstream = source.Subscribe([state, down](const T& v) {
                if (state->done)
                    return;
                state->done = true;
                Subscription ending = std::move(state->upstream);
                down(v);
                ending.Dispose();
            });
            // A source that emits on subscribe (a property) has already delivered the value.
            if (state->done)
                upstream.Dispose();
            else
                state->upstream = std::move(upstream);
            return Subscription([state] { state->upstream.Dispose(); });
        });
    }

    Observable<T> Where(std::function<bool(const T&)> predicate) const {
        return Observable<T>([source = Source(), predicate](Observer down) {
            return source.Subscribe([predicate, down](const T& v) {
                if (predicate(v))
                    down(v);
            });
        });
    }

    template <typename F, typename U = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<U> Select(F map) const {
        return Observable<U>([source = Source(), map](std::function<void(const U&)> down) {
            return source.Subscribe([map, down](const T& v) mutable { down(map(v)); });
        });
    }

    // (previous, current) for every value after the first.
    Observable<std::pair<T, T>> Pairwise() const {
        using Pair = std::pair<T, T>;
        return Observable<Pair>([source = Source()](std::function<void(const Pair&)> down) {
            auto previous = std::make_shared<std::optional<T>>();
            return source.Subscribe([previous, down](const T& v) {
                if (!*previous) {
                    *previous = v;
                    return;
                }
                Pair pair{**previous, v};
                *previous = v;  // before the call: it may push the next value
                down(pair);
            });
        });
    }

    // Re-emits each value after `seconds` of engine time; disposing drops values in flight.
    Observable<T> Delay(float seconds) const {
        return Observable<T>([source = Source(), seconds](Observer down) {
            struct State {
                bool alive = true;
                std::vector<RoutineHandle> pending;
            };
            auto state = std::make_shared<State>();
            auto upstream =
                std::make_shared<Subscription>(source.Subscribe([state, seconds, down](const T& v) {
                    std::erase_if(state->pending,
                                  [](const RoutineHandle& h) { return !h.IsRunning(); });
                    std::weak_ptr<State> weak = state;
                    state->pending.push_back(CallAfterEngineTime(seconds, [weak, down, v] {
                        if (auto s = weak.lock(); s && s->alive)
                            down(v);
                    }));
                }));
            return Subscription([state, upstream] {
                state->alive = false;
                for (RoutineHandle& h : state->pending)
                    h.Cancel();
                state->pending.clear();
                upstream->Dispose();
            });
        });
    }

private:
    Observable<T> Source() const { return static_cast<const Derived&>(*this).AsObservable(); }
};

}  // namespace engine
