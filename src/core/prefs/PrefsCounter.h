#pragma once

#include "core/GameStores.h"
#include "core/util/Saturating.h"

namespace qb {

// A count kept under one preferences key, read and written at once. Changes saturate at the
// int's ends, so a counter at the limit stays there instead of wrapping negative and being
// saved so.
struct PrefsCounter {
    // `balance + delta` stopped at the int's ends: for the reactive copies of these counters
    // (the coin total the screens show) that are changed before they are stored.
    static constexpr int Sum(int balance, int delta) { return Saturating::Add(balance, delta); }

    static int Value(const char* key) { return GameStores::Prefs().GetInt(key, 0); }
    // Adds `delta` (which may be negative) and stores the saturated result, which it returns.
    static int Add(const char* key, int delta) {
        const int value = Saturating::Add(Value(key), delta);
        GameStores::Prefs().SetInt(key, value);
        return value;
    }
};

}  // namespace qb
