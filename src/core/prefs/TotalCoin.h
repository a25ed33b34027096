#pragma once

#include "core/GameStores.h"

namespace qb {

// Drawing coins the player holds. Read from and written to the preferences store at once, never
// cached, so it survives a crash right after the change.
class TotalCoin {
public:
    static constexpr const char* kKey = "TotalCoin";
    static int Value() { return GameStores::Prefs().GetInt(kKey, 0); }
    static void SetValue(int value) { GameStores::Prefs().SetInt(kKey, value); }
};

}  // namespace qb
