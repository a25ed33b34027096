#pragma once

#include <vector>

#include "drawing/extras/SkinImageSet.h"
#include "drawing/extras/SkinImageSetter.h"
#include "engine/Component.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"
#include "engine/observable/SubscriptionBag.h"

namespace engine {
class ParticleBurst;
}

namespace qb {

class CollectionItem;
class CollectionPage;

// The album of one kind of skin: its pages of icons, laid out one item per skin in list order.
class CollectionGenre : public engine::Component {
public:
    explicit CollectionGenre(std::vector<CollectionPage*> pages = {}) : Pages(std::move(pages)) {}

    engine::ParticleBurst* confetti = nullptr;
    SkinImageSetter* skinImageSetter = nullptr;
    std::vector<CollectionPage*> Pages;

    // Skin ids gathered from every page: an owned icon tapped, an ad button tapped.
    engine::Observable<int> OnSelected() const { return _selectSbj.AsObservable(); }
    engine::Observable<int> OnActivated() const { return _activateSbj.AsObservable(); }

    void Init(const std::vector<SkinImageSet>& skinSetList,
              const SkinImageSetter::UnlockDictionary& unlockedStates, int selectedId);
    void SelectItem(int selectedId);
    void SetUnlockState(const SkinImageSetter::UnlockDictionary& dic);

    // Every item of every page, in page order.
    std::vector<CollectionItem*> Items() const;

private:
    void WirePages();

    engine::Subject<int> _selectSbj;
    engine::Subject<int> _activateSbj;
    engine::SubscriptionBag subscriptions_;
    bool wired_ = false;
};

}  // namespace qb
