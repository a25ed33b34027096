/*
 * Turns presses of an icon's two buttons into streams that carry its skin id, and sets its
 * picture, outline and lock. Parts that are null are skipped.
 */
#include "drawing/extras/CollectionItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qb {

void CollectionItem::WireIfNeed() {
    if (wired_)
        return;
    wired_ = true;
    // ItemId is read at the tap, not here, so the album may assign ids before or after wiring.
    if (Button)
        Button->onClick.AddListener([this] { buttonTapped_.OnNext(ItemId); });
    if (AdButton)
        AdButton->onClick.AddListener([this] { adButtonTapped_.OnNext(ItemId); });
}

void CollectionItem::SetIcon(const std::string& sprite) {
    if (!Button)
        return;
    if (auto* image = Button->Object().GetComponent<engine::Image>())
        image->sprite = sprite;
}

void CollectionItem::SetSelected(bool selected) {
    if (outline)
        outline->SetActive(selected);
}

void CollectionItem::SetSkinActive(bool active) {
    IsActive = active;
    if (_lockSurface)
        _lockSurface->SetActive(!active);
    if (Button)
        Button->interactable = active;
}

}  // namespace qb
