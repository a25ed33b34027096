#pragma once

#include <utility>
#include <vector>

#include "config/RCValue.h"
#include "economy/CurrencyKind.h"
#include "economy/KindWallet.h"

namespace qb {

// The whole-number currencies (merge cash, gift tickets; the drawing coins are counted
// elsewhere and never pass through here). A credit that would pass the int range stops at its
// largest value and logs.
class ModelWallet final : public KindWallet<CurrencyKind, int, RCValueInt> {
public:
    static constexpr const char* SAVE_KEY = "WALLET_STATE";
    static constexpr const char* SAVE_KEY_USED = "USED_WALLET_ITEM_STATE";

    explicit ModelWallet(std::vector<ItemKindCount> defaultItemCounts = {})
        : KindWallet("ModelWallet", SAVE_KEY, SAVE_KEY_USED, std::move(defaultItemCounts)) {}
};

}  // namespace qb
