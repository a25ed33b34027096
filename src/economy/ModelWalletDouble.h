#pragma once

#include <utility>
#include <vector>

#include "config/RCValue.h"
#include "economy/CurrencyKindDouble.h"
#include "economy/KindWallet.h"

namespace qb {

// The currencies that grow without practical bound (merge coins), as doubles. A balance is
// always a finite number: a NaN or infinite amount is refused and logged, and a sum beyond the
// largest double stops there.
class ModelWalletDouble final : public KindWallet<CurrencyKindDouble, double, RCValueDouble> {
public:
    static constexpr const char* SAVE_KEY = "WALLET_DOUBLE_STATE";
    static constexpr const char* SAVE_KEY_USED = "USED_WALLET_DOUBLE_ITEM_STATE";

    explicit ModelWalletDouble(std::vector<ItemKindCount> defaultItemCounts = {})
        : KindWallet("ModelWalletDouble", SAVE_KEY, SAVE_KEY_USED, std::move(defaultItemCounts)) {}
};

}  // namespace qb
