/*
 * Loads one stored int on first use and saves it again at each change. Read and Write bypass the
 * loaded value and go straight to the preferences.
 */
#include "drawing/extras/CollectionSkinSelected.h"

#include "core/GameStores.h"

namespace qb {

void CollectionSkinSelected::LoadIfNeed() {
    if (loaded_)
        return;
    loaded_ = true;
    // Set before subscribing, so that the first write stores the loaded id and not the property's
    // initial value.
    _ItemIdRP.SetValue(Read());
    subscriptions_ += _ItemIdRP.Subscribe([this](int id) { Write(id); });
}

int CollectionSkinSelected::Value() {
    LoadIfNeed();
    return _ItemIdRP.Value();
}

engine::Observable<int> CollectionSkinSelected::OnValueChanged() {
    LoadIfNeed();
    return _ItemIdRP.AsObservable();
}

void CollectionSkinSelected::Set(int id) {
    LoadIfNeed();
    _ItemIdRP.SetValue(id);
}

int CollectionSkinSelected::Read() const {
    return GameStores::Prefs().GetInt(_junleKey, _defaultItemId);
}

void CollectionSkinSelected::Write(int id) const {
    GameStores::Prefs().SetInt(_junleKey, id);
}

}  // namespace qb
