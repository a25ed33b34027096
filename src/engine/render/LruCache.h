#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that forgets its least recently used entries once their total cost passes a budget.
// Cost is whatever the owner measures (bytes of texture, or 1 per entry).
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget_(budget) {}

    // The entry, marked most recently used; nullptr when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    // Inserts (or replaces) and evicts older entries beyond the budget. The newest entry always
    // stays, even when it alone exceeds the budget.
    Value& Put(const Key& key, Value value, std::size_t cost) {
        Erase(key);
        order_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, order_.begin());
        used_ += cost;
        while (used_ > budget_ && order_.size() > 1)
            EraseIt(std::prev(order_.end()));
        return order_.front().value;
    }

    void Erase(const Key& key) {
        auto it = index_.find(key);
        if (it != index_.end())
            EraseIt(it->second);
    }
    void Clear() {
        order_.clear();
        index_.clear();
        used_ = 0;
    }
    std::size_t Size() const { return order_.size(); }
    std::size_t Used() const { return used_; }
    std::size_t Budget() const { return budget_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };
    using Iter = typename std::list<Entry>::iterator;

    void EraseIt(Iter it) {
        used_ -= it->cost;
        index_.erase(it->key);
        order_.erase(it);
    }

    std::size_t budget_;
    std::size_t used_ = 0;
    std::list<Entry> order_;  // most recent first
    std::unordered_map<Key, Iter, Hash> index_;
};

}  // namespace engine
