#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdListenerArg.h"
#include "engine/observable/Subscription.h"

namespace qb {

// The listeners of one facade event, each optionally bound to a rewarded index. Adding one
// returns the handle that removes it; the handle may outlive the list (the facade) safely,
// so a screen that goes away takes its listeners with it and never leaves a dangling callback.
class AdListenerList {
public:
    static constexpr int kAnyIndex = -1;

    [[nodiscard]] engine::Subscription Add(AdListener listener, int index = kAnyIndex);
    // Calls the listeners of `index` (and those bound to no index) in the order they were added.
    void Invoke(const std::string& adUnitId, const AdListenerArg& arg, int index = kAnyIndex) const;
    std::size_t Count() const { return entries_->size(); }

private:
    struct Entry {
        std::uint64_t id;
        int index;
        std::shared_ptr<AdListener> listener;
    };
    std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
    std::uint64_t lastId_ = 0;
};

}  // namespace qb
