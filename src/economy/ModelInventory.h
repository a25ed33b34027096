#pragma once

#include <utility>
#include <vector>

#include "config/RCValue.h"
#include "economy/InventoryItemKind.h"
#include "economy/KindWallet.h"

namespace qb {

// The consumable items, counted like the whole-number currencies.
class ModelInventory final : public KindWallet<InventoryItemKind, int, RCValueInt> {
public:
    static constexpr const char* SAVE_KEY = "INVENTORY_STATE";
    static constexpr const char* SAVE_KEY_USED = "USED_INVENTORY_ITEM_STATE";

    explicit ModelInventory(std::vector<ItemKindCount> defaultItemCounts = {})
        : KindWallet("ModelInventory", SAVE_KEY, SAVE_KEY_USED, std::move(defaultItemCounts)) {}

    // The sum of every used total (at most the largest int).
    int GetUsedTotalCount();
};

}  // namespace qb
