#pragma once

#include "economy/CurrencyKindDouble.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletViewBase.h"

namespace qb {

// A label showing one double currency (merge coins), rounded down to whole coins; PopValue
// shows the tween's value as it is. Its animator is required.
class WalletViewDouble final : public WalletViewBase<ModelWalletDouble, CurrencyKindDouble> {
public:
    explicit WalletViewDouble(CurrencyKindDouble kind = CurrencyKindDouble::MergeCoin,
                              engine::Text* text = nullptr, engine::Animator* anim = nullptr,
                              ModelWalletDouble* model = nullptr)
        : WalletViewBase(kind, text, anim, model, {true, true, "WalletViewDouble"}) {}
};

}  // namespace qb
