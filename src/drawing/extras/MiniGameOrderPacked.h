#pragma once

#include <vector>

#include "drawing/extras/MiniGameOrderSet.h"

namespace qb {

// The packed catalogue: packs of games played one after another, the packs taken in turn.
class MiniGameOrderPacked {
public:
    MiniGameOrderPacked() = default;
    explicit MiniGameOrderPacked(std::vector<MiniGameOrderSet> gameOrders)
        : _gameOrders(std::move(gameOrders)) {}

    // The pack for a running pack count: `packIndex` wraps around the packs, so a player who
    // finished them all starts over at the first. nullptr when there are no packs.
    const MiniGameOrderSet* PackAt(int packIndex) const;
    const std::vector<MiniGameOrderSet>& GameOrders() const { return _gameOrders; }

private:
    std::vector<MiniGameOrderSet> _gameOrders;
};

}  // namespace qb
