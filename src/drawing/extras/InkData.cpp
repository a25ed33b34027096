/*
 * Keeps an unlocked and a selected flag in the preferences as integers, loaded on construction and
 * written back by Save().
 */
#include "drawing/extras/InkData.h"

#include "core/GameStores.h"

namespace qb {

InkData::InkData(std::string key) : Key(std::move(key)) {
    Load();
}

void InkData::Load() {
    auto& prefs = GameStores::Prefs();
    // The current value is passed as the fallback for a key not yet stored.
    IsUnlocked = FromInt(prefs.GetInt(UnlockedKey(), FromBool(IsUnlocked)));
    IsSelected = FromInt(prefs.GetInt(SelectedKey(), FromBool(IsSelected)));
}

void InkData::Save() const {
    auto& prefs = GameStores::Prefs();
    prefs.SetInt(UnlockedKey(), FromBool(IsUnlocked));
    prefs.SetInt(SelectedKey(), FromBool(IsSelected));
}

}  // namespace qb
