#pragma once

#include <map>
#include <string>
#include <vector>

#include "drawing/extras/SkinImageSet.h"
#include "engine/Component.h"
#include "engine/observable/Observable.h"
#include "engine/observable/ReactiveProperty.h"
#include "engine/observable/SubscriptionBag.h"

namespace engine {
class Image;
}

namespace qb {

// Which pen skins the player owns and which one draws. The list is in unlock order; the first
// skin is always owned. Both records go to the preferences store at every change: the selected
// id as an int, the ownership as one encoded id -> bool dictionary.
class SkinImageSetter : public engine::Component {
public:
    static constexpr const char* kDefaultUnlockStateKey = "PEN_SKIN_UNLOCK_STATES";
    static constexpr const char* kDefaultSelectedIdKey = "PEN_SKIN_SELECTED_ID";
    using UnlockDictionary = std::map<int, bool>;

    explicit SkinImageSetter(std::vector<SkinImageSet> skinSets,
                             std::string unlockStatePrefsKey = kDefaultUnlockStateKey,
                             std::string selectedIndexPrefsKey = kDefaultSelectedIdKey);

    // The two pictures of the selected skin (the pen, the album button); either may be null.
    engine::Image* _targetSkin = nullptr;
    engine::Image* _collectionSkinBtnImage = nullptr;

    const std::vector<SkinImageSet>& SkinSetList() const { return _skinSets; }
    const std::map<int, SkinImageSet>& SkinSetDic();
    const UnlockDictionary& UnlockedStates();
    // The dictionary now, then after every unlock.
    engine::Observable<UnlockDictionary> OnUnlockedStatesChanged();
    bool IsOwned(int skinId);

    int SelectedSkinId();
    // nullptr only when the list is empty.
    const SkinImageSet* SelectedSkin();
    // The selected id now, then every change.
    engine::Observable<int> OnSelectedIdChanged();
    engine::Observable<SkinImageSet> OnSelectedSkinChanged();
    // The pen picture of the selected skin (what the drawing pencil shows); empty without skins.
    std::string SelectedPenSprite();

    bool IsUnlockCompleted();
    // The first skin in list order that is not owned; nullptr when all are.
    const SkinImageSet* NextSkin();
    // The next skin (nullptr when all are owned) now, then after every unlock.
    engine::Observable<const SkinImageSet*> OnNextSkinChanged();

    void Unlock(int skinId);
    // Selects an owned skin; an unknown or locked id is refused (logged).
    void Select(int skinId);

    // Sets the two pictures of the selected skin and shows it on them.
    void SetSkinImages(engine::Image* pen, engine::Image* albumButton);

    // Sets up from the stored records; runs when the holder wakes, and earlier if asked first.
    void InitIfNeed();

protected:
    void Awake() override { InitIfNeed(); }
    // Pictures set after the holder woke get the selected skin here.
    void Start() override { ShowSelected(_selected.Value()); }

private:
    UnlockDictionary DefaultDictionary();
    UnlockDictionary LoadDictionary(const UnlockDictionary& defaults);
    int LoadSelectedId();
    void ShowSelected(int skinId);

    std::string _unlockStatePrefsKey;
    std::string _selectedIndexPrefsKey;
    std::vector<SkinImageSet> _skinSets;
    std::map<int, SkinImageSet> _skinSetDic;
    engine::ReactiveProperty<int> _selected;
    engine::ReactiveProperty<UnlockDictionary> _unlockStateDic;
    engine::SubscriptionBag subscriptions_;
    bool inited_ = false;
};

}  // namespace qb
