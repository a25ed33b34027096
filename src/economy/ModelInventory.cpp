#include "economy/ModelInventory.h"

#include <cstdint>
#include <limits>

namespace qb {

int ModelInventory::GetUsedTotalCount() {
    std::int64_t total = 0;
    for (const auto& [kind, count] : UsedItemCounts())
        total += count;
    // Used totals are never negative in play; a hand-edited save is held to the int range.
    if (total > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (total < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}

}  // namespace qb
