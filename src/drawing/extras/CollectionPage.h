#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/observable/Observable.h"
#include "engine/observable/Subject.h"
#include "engine/observable/SubscriptionBag.h"

namespace engine {
class GameObject;
}

namespace qb {

class CollectionItem;

// One page of the album: its icons, and a "coming soon" note for a page with none to show.
class CollectionPage : public engine::Component {
public:
    explicit CollectionPage(std::vector<CollectionItem*> items = {}) : _Items(std::move(items)) {}

    std::vector<CollectionItem*> _Items;
    engine::GameObject* _comingSoonTxt = nullptr;

    // Item ids: an icon tapped, an ad button tapped.
    engine::Subject<int> SelectSbj;
    engine::Subject<int> ActivateSbj;

    // Feeds the item taps into the page streams; once. Pages that were never shown are wired
    // by their album when it is set up.
    void WireIfNeed();
    // Shows the note when no item of the page is shown.
    void RefreshComingSoon();

protected:
    void Start() override { WireIfNeed(); }

private:
    engine::SubscriptionBag subscriptions_;
    bool wired_ = false;
};

}  // namespace qb
