#pragma once

#include "core/GameStores.h"

namespace qb {

// The vibration switch (on until the player turns it off). Kept in the preferences store as 1 or 0
// and read as true exactly when it holds 1; never cached.
class VibrationActive {
public:
    static constexpr const char* kKey = "VibrationActive";
    static bool Value() { return GameStores::Prefs().GetInt(kKey, 1) == 1; }
    static void SetValue(bool value) { GameStores::Prefs().SetInt(kKey, value ? 1 : 0); }
};

}  // namespace qb
