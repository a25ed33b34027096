#pragma once

#include "core/GameStores.h"

namespace qb {

// The highest cleared drawing level (its key is the established "ClearedLevel"). Read from and
// written to the preferences store at once, never cached, so it survives a crash right after the
// change.
class ClearedStageLevel {
public:
    static constexpr const char* kKey = "ClearedLevel";
    static int Value() { return GameStores::Prefs().GetInt(kKey, 0); }
    static void SetValue(int value) { GameStores::Prefs().SetInt(kKey, value); }
};

}  // namespace qb
