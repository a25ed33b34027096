#pragma once

#include "core/GameStores.h"

namespace qb {

// How many launches came from a reminder notification. Read from and written to the preferences
// store at once, never cached, so it survives a crash right after the change.
class CountFromNotification {
public:
    static constexpr const char* kKey = "CountFromNotification";
    static int Value() { return GameStores::Prefs().GetInt(kKey, 0); }
    static void SetValue(int value) { GameStores::Prefs().SetInt(kKey, value); }
};

}  // namespace qb
