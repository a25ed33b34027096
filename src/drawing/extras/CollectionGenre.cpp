/*
 * Lays the skin list over the album's icons one by one and gathers the taps of its pages into two
 * streams of skin ids. Init must come first: it hands out ids and pictures, and SelectItem and
 * SetUnlockState then match items by those ids. Ownership and selection are not decided here; they
 * come in as arguments.
 */
#include "drawing/extras/CollectionGenre.h"

#include "drawing/extras/CollectionItem.h"
#include "drawing/extras/CollectionPage.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/fx/ParticleBurst.h"

namespace qb {
namespace {

// A skin with no entry counts as not owned, the same as one stored as false.
bool Owned(const SkinImageSetter::UnlockDictionary& dic, int id) {
    const auto it = dic.find(id);
    return it != dic.end() && it->second;
}

}  // namespace

std::vector<CollectionItem*> CollectionGenre::Items() const {
    std::vector<CollectionItem*> items;
    for (const CollectionPage* page : Pages)
        if (page)
            for (CollectionItem* item : page->_Items)
                if (item)
                    items.push_back(item);
    return items;
}

void CollectionGenre::Init(const std::vector<SkinImageSet>& skinSetList,
                           const SkinImageSetter::UnlockDictionary& unlockedStates,
                           int selectedId) {
    const std::vector<CollectionItem*> items = Items();
    for (CollectionItem* item : items)
        item->Object().SetActive(false);
    // The lists are matched by position, up to the shorter length. With 8 icons and 7 skins the
    // mismatch is logged, seven icons are filled and the eighth stays hidden.
    if (items.size() != skinSetList.size())
        engine::Log::Error("CollectionGenre: the album has " + std::to_string(items.size()) +
                           " icons for " + std::to_string(skinSetList.size()) + " skins");
    for (std::size_t i = 0; i < items.size() && i < skinSetList.size(); ++i) {
        CollectionItem* item = items[i];
        item->ItemId = skinSetList[i].Id;
        item->SetIcon(skinSetList[i].CollectionIcon);
        item->Object().SetActive(true);
        item->SetSelected(item->ItemId == selectedId);
        item->SetSkinActive(Owned(unlockedStates, item->ItemId));
    }
    // Must follow the loop above, since the note depends on which items are active.
    for (CollectionPage* page : Pages)
        if (page)
            page->RefreshComingSoon();
    WirePages();
}

void CollectionGenre::WirePages() {
    // Init may run again, and a second subscription would send each tap twice.
    if (wired_)
        return;
    wired_ = true;
    for (CollectionPage* page : Pages) {
        if (!page)
            continue;
        page->WireIfNeed();
        subscriptions_ += page->SelectSbj.Subscribe([this](int id) { _selectSbj.OnNext(id); });
        subscriptions_ += page->ActivateSbj.Subscribe([this](int id) {
            // The celebration plays at the tap, before the ad's result is known.
            if (confetti)
                confetti->Emit(confetti->emitCount);
            _activateSbj.OnNext(id);
        });
    }
}

void CollectionGenre::SelectItem(int selectedId) {
    for (CollectionItem* item : Items())
        item->SetSelected(item->ItemId == selectedId);
}

void CollectionGenre::SetUnlockState(const SkinImageSetter::UnlockDictionary& dic) {
    // Only items that were given a skin take part: a spare icon has no entry and stays hidden.
    for (CollectionItem* item : Items()) {
        // An unfilled icon still has the default ItemId 0, which may be a real skin's id, so being
        // shown is checked too. An item hidden here stays hidden until Init runs again.
        const bool known = item->Object().ActiveSelf() && dic.count(item->ItemId);
        item->Object().SetActive(known);
        if (known)
            item->SetSkinActive(Owned(dic, item->ItemId));
    }
}

}  // namespace qb
