#pragma once

#include "core/GameStores.h"
#include "core/prefs/PrefsCounter.h"

namespace qb {

// How many launches came from a reminder notification. Read from and written to the preferences
// store at once, never cached, so it survives a crash right after the change.
class CountFromNotification {
public:
    static constexpr const char* kKey = "CountFromNotification";
    static int Value() { return GameStores::Prefs().GetInt(kKey, 0); }
    static void SetValue(int value) { GameStores::Prefs().SetInt(kKey, value); }
    // Saturating changes (the stored value stops at the int's ends); each returns the new value.
    static int Add(int delta) { return PrefsCounter::Add(kKey, delta); }
    static int Increment() { return Add(1); }
};

}  // namespace qb
