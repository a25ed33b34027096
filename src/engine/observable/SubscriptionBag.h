/*
 * Gathers move-only Subscription objects so that one owner can end them together, through Clear,
 * move assignment or destruction.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/observable/Subscription.h"

namespace engine {

// Several subscriptions with one owner (typically a component): all of them end with the bag.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    ~SubscriptionBag() { Clear(); }
    SubscriptionBag(SubscriptionBag&&) noexcept = default;
    SubscriptionBag& operator=(SubscriptionBag&& other) noexcept {
        if (this != &other) {
            Clear();
            subscriptions_ = std::move(other.subscriptions_);
        }
        return *this;
    }

    void Add(Subscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    SubscriptionBag& operator+=(Subscription subscription) {
        Add(std::move(subscription));
        return *this;
    }

    // Disposes everything, newest first.
    void Clear() {
        // The list is moved out before anything is disposed, so a callback that calls Add or Clear
        // on this bag works on the member and not on the vector being walked. A subscription added
        // that way stays in the bag until the next Clear or the bag's end.
        std::vector<Subscription> ending = std::move(subscriptions_);
        subscriptions_.clear();
        for (auto it = ending.rbegin(); it != ending.rend(); ++it)
            it->Dispose();
    }
    std::size_t Size() const { return subscriptions_.size(); }
    bool Empty() const { return subscriptions_.empty(); }

private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace engine
