/*
 * Keeps skin ownership and the selected skin in two reactive properties that are loaded once from
 * the preferences. Public calls that need the records go through InitIfNeed first, so callers need
 * not wait for Awake. Unlock and Select only change the properties; the subscriptions made during
 * setup write the preferences and update the pictures. Observers therefore see the same changes
 * that are stored.
 */
#include "drawing/extras/SkinImageSetter.h"

#include "core/GameStores.h"
#include "core/PrefsUtility.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

namespace qb {

// Only keeps its arguments; the preferences are not read until InitIfNeed.
SkinImageSetter::SkinImageSetter(std::vector<SkinImageSet> skinSets,
                                 std::string unlockStatePrefsKey, std::string selectedIndexPrefsKey)
    : _unlockStatePrefsKey(std::move(unlockStatePrefsKey)),
      _selectedIndexPrefsKey(std::move(selectedIndexPrefsKey)),
      _skinSets(std::move(skinSets)) {}

// The steps build on each other: the defaults fill the id map, the ownership record is merged with
// them, and the selected id is checked against both. The subscriptions come last, so loading does
// not trigger them.
void SkinImageSetter::InitIfNeed() {
    if (inited_)
        return;
    // Set before the list is checked, so an empty list is reported once and later calls return at
    // once with nothing loaded.
    inited_ = true;
    if (_skinSets.empty()) {
        engine::Log::Error("SkinImageSetter: no pen skins are configured");
        return;
    }
    const UnlockDictionary defaults = DefaultDictionary();
    _unlockStateDic.SetValueAndForceNotify(LoadDictionary(defaults));
    _selected.SetValue(LoadSelectedId());

    // Subscribing delivers the current id at once, so the loaded selection is shown and written
    // back; an id that LoadSelectedId replaced is thereby corrected in the store too.
    subscriptions_ += _selected.Subscribe([this](int id) {
        GameStores::Prefs().SetInt(_selectedIndexPrefsKey, id);
        ShowSelected(id);
    });
    // Only real changes are written: an unreadable stored text stays until the player unlocks.
    subscriptions_ += _unlockStateDic.Skip(1).Subscribe(
        [this](const UnlockDictionary& dic) { PrefsUtility::SaveDict(_unlockStatePrefsKey, dic); });
}

// Besides returning the defaults it fills _skinSetDic and strips repeated ids from _skinSets. The
// ids 3, 5, 3 leave the list 3, 5 and the defaults 3 owned, 5 locked. The list must not be empty,
// because its first entry is read at the end.
SkinImageSetter::UnlockDictionary SkinImageSetter::DefaultDictionary() {
    UnlockDictionary defaults;
    std::vector<SkinImageSet> unique;
    for (const SkinImageSet& skin : _skinSets) {
        if (_skinSetDic.count(skin.Id)) {
            engine::Log::Error("SkinImageSetter: the skin id " + std::to_string(skin.Id) +
                               " is listed twice; the first entry is kept");
            continue;
        }
        _skinSetDic[skin.Id] = skin;
        defaults[skin.Id] = false;
        unique.push_back(skin);
    }
    _skinSets = std::move(unique);
    defaults[_skinSets.front().Id] = true;
    return defaults;
}

// Merges the stored record with the current list without overwriting stored entries. If skins 1
// and 2 are stored as owned and the list now has 1, 2 and 3, the result is 1 and 2 owned, 3
// locked.
SkinImageSetter::UnlockDictionary SkinImageSetter::LoadDictionary(
    const UnlockDictionary& defaults) {
    UnlockDictionary stored = PrefsUtility::LoadDict(_unlockStatePrefsKey, defaults);
    // Skins added in a later version start locked; entries of removed skins stay stored.
    for (const auto& [id, owned] : defaults)
        stored.try_emplace(id, false);
    bool& first = stored[_skinSets.front().Id];
    if (!first) {
        engine::Log::Error(
            "SkinImageSetter: the stored record says the first skin is locked; "
            "it is always owned");
        first = true;
    }
    return stored;
}

int SkinImageSetter::LoadSelectedId() {
    const int firstId = _skinSets.front().Id;
    const int stored = GameStores::Prefs().GetInt(_selectedIndexPrefsKey, firstId);
    // The lookup with at() cannot throw: the first test limits the id to listed skins, and
    // LoadDictionary gave each of those an entry.
    if (!_skinSetDic.count(stored) || !_unlockStateDic.Value().at(stored)) {
        engine::Log::Error("SkinImageSetter: the stored pen skin " + std::to_string(stored) +
                           " is unknown or not owned; the first skin is selected");
        return firstId;
    }
    return stored;
}

void SkinImageSetter::ShowSelected(int skinId) {
    const auto it = _skinSetDic.find(skinId);
    // With no skins configured the map is empty, and the pictures stay as they are.
    if (it == _skinSetDic.end())
        return;
    for (engine::Image* image : {_targetSkin, _collectionSkinBtnImage})
        if (image)
            image->sprite = it->second.Applyed;
}

void SkinImageSetter::SetSkinImages(engine::Image* pen, engine::Image* albumButton) {
    _targetSkin = pen;
    _collectionSkinBtnImage = albumButton;
    InitIfNeed();
    // Needed when setup ran earlier, since its subscription showed the skin on the previous
    // pictures only.
    ShowSelected(_selected.Value());
}

const std::map<int, SkinImageSet>& SkinImageSetter::SkinSetDic() {
    InitIfNeed();
    return _skinSetDic;
}

const SkinImageSetter::UnlockDictionary& SkinImageSetter::UnlockedStates() {
    InitIfNeed();
    return _unlockStateDic.Value();
}

engine::Observable<SkinImageSetter::UnlockDictionary> SkinImageSetter::OnUnlockedStatesChanged() {
    InitIfNeed();
    return _unlockStateDic.AsObservable();
}

// Ownership alone is not enough: the record may still hold an owned skin that is no longer listed,
// and such an id counts as not owned.
bool SkinImageSetter::IsOwned(int skinId) {
    const UnlockDictionary& dic = UnlockedStates();
    const auto it = dic.find(skinId);
    return it != dic.end() && it->second && _skinSetDic.count(skinId);
}

int SkinImageSetter::SelectedSkinId() {
    InitIfNeed();
    return _selected.Value();
}

const SkinImageSet* SkinImageSetter::SelectedSkin() {
    InitIfNeed();
    const auto it = _skinSetDic.find(_selected.Value());
    return it == _skinSetDic.end() ? nullptr : &it->second;
}

engine::Observable<int> SkinImageSetter::OnSelectedIdChanged() {
    InitIfNeed();
    return _selected.AsObservable();
}

engine::Observable<SkinImageSet> SkinImageSetter::OnSelectedSkinChanged() {
    InitIfNeed();
    // Ids without an entry are dropped first, because at() would throw on them.
    return _selected.Where([this](const int& id) { return _skinSetDic.count(id) > 0; })
        .Select([this](const int& id) { return _skinSetDic.at(id); });
}

std::string SkinImageSetter::SelectedPenSprite() {
    const SkinImageSet* skin = SelectedSkin();
    return skin ? skin->Applyed : std::string();
}

bool SkinImageSetter::IsUnlockCompleted() {
    return NextSkin() == nullptr;
}

// Looks for the first gap, not the entry after the last owned one: with 1 and 3 owned out of 1, 2,
// 3 it returns 2. The pointer refers into _skinSets, which does not change after setup, so it
// lasts as long as this component.
const SkinImageSet* SkinImageSetter::NextSkin() {
    InitIfNeed();
    for (const SkinImageSet& skin : _skinSets)
        if (!IsOwned(skin.Id))
            return &skin;
    return nullptr;
}

engine::Observable<const SkinImageSet*> SkinImageSetter::OnNextSkinChanged() {
    InitIfNeed();
    return _unlockStateDic.Select([this](const UnlockDictionary&) { return NextSkin(); });
}

void SkinImageSetter::Unlock(int skinId) {
    InitIfNeed();
    if (!_skinSetDic.count(skinId)) {
        engine::Log::Error("SkinImageSetter: cannot unlock the unknown skin " +
                           std::to_string(skinId));
        return;
    }
    // The change is made on a copy and put in as a whole. The forced notification means that
    // unlocking an owned skin again still saves the record and informs the observers.
    UnlockDictionary copy = _unlockStateDic.Value();
    copy[skinId] = true;
    _unlockStateDic.SetValueAndForceNotify(std::move(copy));
}

void SkinImageSetter::Select(int skinId) {
    InitIfNeed();
    if (!IsOwned(skinId)) {
        engine::Log::Error("SkinImageSetter: cannot select the skin " + std::to_string(skinId) +
                           ", which is unknown or not owned");
        return;
    }
    // Saving the id and changing the pictures is left to the subscription made in InitIfNeed.
    _selected.SetValue(skinId);
}

}  // namespace qb
