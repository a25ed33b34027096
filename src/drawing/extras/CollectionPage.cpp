/*
 * Merges the taps of a page's items into two page streams and shows a note when the page has
 * nothing to show.
 */
#include "drawing/extras/CollectionPage.h"

#include <algorithm>

#include "drawing/extras/CollectionItem.h"
#include "engine/GameObject.h"

namespace qb {

void CollectionPage::WireIfNeed() {
    // Both the page's start and its album call this, in either order; wiring twice would report
    // each tap twice.
    if (wired_)
        return;
    wired_ = true;
    for (CollectionItem* item : _Items) {
        if (!item)
            continue;
        item->WireIfNeed();
        subscriptions_ +=
            item->OnButtonTapped().Subscribe([this](int id) { SelectSbj.OnNext(id); });
        subscriptions_ +=
            item->OnAdButtonTapped().Subscribe([this](int id) { ActivateSbj.OnNext(id); });
    }
}

void CollectionPage::RefreshComingSoon() {
    if (!_comingSoonTxt)
        return;
    // Null and hidden items do not count, so a page without items shows the note.
    const bool anyShown = std::any_of(_Items.begin(), _Items.end(), [](CollectionItem* item) {
        return item && item->Object().ActiveSelf();
    });
    _comingSoonTxt->SetActive(!anyShown);
}

}  // namespace qb
