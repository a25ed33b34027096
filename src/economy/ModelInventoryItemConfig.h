#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/InventoryItemKind.h"
#include "economy/ItemInfoConfig.h"

namespace qb {

struct ItemKindInfo {
    InventoryItemKind ItemKind = InventoryItemKind::Hint;
    std::string Icon;  // sprite path without extension
    std::string Name;
};

// Icons and names of the inventory items.
class ModelInventoryItemConfig final : public ItemInfoConfig<InventoryItemKind, ItemKindInfo> {
public:
    using ItemInfoConfig::ItemInfoConfig;
};

}  // namespace qb
