#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/CurrencyKind.h"
#include "economy/ItemInfoConfig.h"

namespace qb {

struct CurrencyKindInfo {
    CurrencyKind ItemKind = CurrencyKind::Coin;
    std::string Icon;  // sprite path without extension
    std::string Name;
};

// Icons and names of the whole-number currencies.
class ModelCurrencyItemConfig final : public ItemInfoConfig<CurrencyKind, CurrencyKindInfo> {
public:
    using ItemInfoConfig::ItemInfoConfig;
};

}  // namespace qb
