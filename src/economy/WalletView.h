#pragma once

#include <string>

#include "economy/CurrencyKind.h"
#include "economy/ModelWallet.h"
#include "economy/WalletViewBase.h"

namespace qb {

// A label showing one whole-number currency. Its animator is optional.
class WalletView final : public WalletViewBase<ModelWallet, CurrencyKind> {
public:
    explicit WalletView(CurrencyKind kind = CurrencyKind::Coin, engine::Text* text = nullptr,
                        engine::Animator* anim = nullptr, ModelWallet* model = nullptr)
        : WalletViewBase(kind, text, anim, model, {false, false, "WalletView"}) {}

    // The one formatter of every amount the game shows (prices, balances, rewards).
    //
    // A value below 1000 shows whole ("999"). Larger ones are divided by 1000 until they are
    // below it and show one decimal with the suffix of the number of divisions: K, M, B, T, Qa,
    // Qi, Sx, Sp, Oc, No, Dc, Ud, Dd, Td; from the fifteenth division on, "e+" and the power of
    // ten ("250.0e+48"). The suffix is chosen before rounding and never revised, so 999999
    // shows "1000.0K". Negative values are never divided and show whole ("-5000"). A value
    // that is not finite shows "Infinity".
    //
    // The amount is taken as the shortest decimal that stands for it, so the division is exact
    // and 1e45 is 1.0e+45. Rounding is to the nearest, halves away from zero (1250 shows
    // "1.3K"); the decimal separator is always a point.
    static std::string GetString(double current);
};

}  // namespace qb
