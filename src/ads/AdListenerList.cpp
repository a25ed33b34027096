/*
 * Keeps listeners in a shared vector that removal handles refer to weakly, by an increasing id.
 * Invoke walks a copy of that vector, so a listener added during a call waits for the next one.
 */
#include "ads/AdListenerList.h"

#include <algorithm>

namespace qb {

engine::Subscription AdListenerList::Add(AdListener listener, int index) {
    const std::uint64_t id = ++lastId_;
    // Held by shared pointer, so the snapshot in Invoke keeps a listener alive while it removes
    // itself.
    entries_->push_back({id, index, std::make_shared<AdListener>(std::move(listener))});
    std::weak_ptr<std::vector<Entry>> weak = entries_;
    return engine::Subscription([weak, id] {
        if (auto entries = weak.lock())
            std::erase_if(*entries, [id](const Entry& e) { return e.id == id; });
    });
}

void AdListenerList::Invoke(const std::string& adUnitId, const AdListenerArg& arg,
                            int index) const {
    // A snapshot: listeners may add or remove listeners while they run; one removed meanwhile
    // is skipped.
    const std::vector<Entry> snapshot = *entries_;
    for (const Entry& e : snapshot) {
        // Invoking index 2 reaches entries bound to 2 or -1 and skips one bound to 0.
        if (e.index != kAnyIndex && e.index != index)
            continue;
        const bool stillThere = std::any_of(entries_->begin(), entries_->end(),
                                            [&](const Entry& x) { return x.id == e.id; });
        if (stillThere && *e.listener)
            (*e.listener)(adUnitId, arg);
    }
}

}  // namespace qb
