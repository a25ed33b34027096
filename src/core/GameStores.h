#pragma once

#include "platform/Stores.h"

namespace qb {

// The one way game code reaches the player's stores. The application sets them at boot; tests set
// an in-memory pair. The stores are not owned here.
class GameStores {
public:
    // nullptr clears the accessor (tests do so when their stores go away).
    static void Set(platform::Stores* stores);
    static bool IsSet();

    // Without stores set, these log an error once and fall back to a private in-memory pair, so
    // a wiring mistake loses nothing on disk and crashes nothing.
    static platform::Stores& Get();
    static platform::SaveStore& Save() { return Get().Save(); }
    static platform::PreferencesStore& Prefs() { return Get().Prefs(); }
};

}  // namespace qb
