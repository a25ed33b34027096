#include "drawing/extras/MiniGameOrderPacked.h"

namespace qb {

const MiniGameOrderSet* MiniGameOrderPacked::PackAt(int packIndex) const {
    if (_gameOrders.empty())
        return nullptr;
    const int count = static_cast<int>(_gameOrders.size());
    // A negative count (a bad save) wraps from the end rather than reading before the list.
    const int wrapped = ((packIndex % count) + count) % count;
    return &_gameOrders[static_cast<std::size_t>(wrapped)];
}

}  // namespace qb
