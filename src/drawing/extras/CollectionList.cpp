/*
 * Shows and hides the album through its popup component if the panel has one, else by switching
 * the panel object itself. Without a panel nothing happens.
 */
#include "drawing/extras/CollectionList.h"

#include "core/PopUpBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace qb {

void CollectionList::Start() {
    if (openBtn)
        openBtn->onClick.AddListener([this] { Open(); });
    if (closeBtn)
        closeBtn->onClick.AddListener([this] { Close(); });
}

void CollectionList::Open() {
    if (!collectionPanel)
        return;
    if (closeBtn)
        closeBtn->Object().SetActive(true);
    if (auto* popUp = collectionPanel->GetComponent<PopUpBase>())
        popUp->Open();
    else
        collectionPanel->SetActive(true);
}

void CollectionList::Close() {
    if (!collectionPanel)
        return;
    if (closeBtn)
        closeBtn->Object().SetActive(false);
    // A popup is closed as one only while it is open; a panel that is already hidden, or has no
    // popup, is just set inactive.
    if (auto* popUp = collectionPanel->GetComponent<PopUpBase>(); popUp && IsOpen())
        popUp->Close();
    else
        collectionPanel->SetActive(false);
}

bool CollectionList::IsOpen() const {
    return collectionPanel && collectionPanel->ActiveSelf();
}

}  // namespace qb
