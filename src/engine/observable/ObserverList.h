#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/observable/Subscription.h"

namespace engine {

// The observers of one source, notified in subscription order. Re-entrancy rules: an observer
// added during a notification first hears the next one; one removed during a notification is
// not called again (even in the same pass) and is freed once the pass is over.
template <typename T>
class ObserverList {
public:
    using Observer = std::function<void(const T&)>;

    // Adds `observer` to `list`; with `initial`, calls it with that value at once. The returned
    // subscription removes it, and does nothing once the list is gone.
    static Subscription Add(const std::shared_ptr<ObserverList>& list, Observer observer,
                            const T* initial = nullptr) {
        if (!list || !observer)
            return {};
        auto entry = std::make_shared<Entry>(Entry{list->nextId_++, std::move(observer), true});
        list->entries_.push_back(entry);
        Subscription subscription([weak = std::weak_ptr<ObserverList>(list), id = entry->id] {
            if (auto alive = weak.lock())
                alive->Remove(id);
        });
        if (initial) {
            list->Begin();
            Call(*entry, *initial);
            list->End();
        }
        return subscription;
    }

    void Notify(const T& value) {
        Notify(value, [] { return false; });
    }
    // Stops early once `stale()` says a newer notification has already gone out.
    template <typename Stale>
    void Notify(const T& value, Stale stale) {
        Begin();
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<Entry> entry = entries_[i];  // survives its own removal
            if (!entry->active)
                continue;
            Call(*entry, value);
            if (stale())
                break;
        }
        End();
    }

    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                      [](const auto& e) { return e->active; }));
    }

private:
    struct Entry {
        std::uint64_t id;
        Observer observer;
        bool active;
    };

    static void Call(Entry& entry, const T& value) {
        try {
            entry.observer(value);
        } catch (const std::exception& e) {
            Log::Exception(e, "observer");
        } catch (...) {
            Log::Error("observer: unknown exception");
        }
    }
    void Begin() { ++depth_; }
    void End() {
        if (--depth_ == 0 && dirty_) {
            dirty_ = false;
            std::erase_if(entries_, [](const auto& e) { return !e->active; });
        }
    }
    void Remove(std::uint64_t id) {
        for (auto& e : entries_)
            if (e->id == id)
                e->active = false;
        if (depth_ > 0) {
            dirty_ = true;  // indices of a running pass must stay valid
            return;
        }
        std::erase_if(entries_, [](const auto& e) { return !e->active; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
