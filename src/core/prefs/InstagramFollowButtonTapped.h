#pragma once

#include "core/GameStores.h"

namespace qb {

// Whether the player tapped the follow link (off until tapped). Kept in the preferences store as 1
// or 0 and read as true exactly when it holds 1; never cached.
class InstagramFollowButtonTapped {
public:
    static constexpr const char* kKey = "InstagramFollowButtonTapped";
    static bool Value() { return GameStores::Prefs().GetInt(kKey, 0) == 1; }
    static void SetValue(bool value) { GameStores::Prefs().SetInt(kKey, value ? 1 : 0); }
};

}  // namespace qb
