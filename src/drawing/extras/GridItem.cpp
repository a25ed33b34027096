/*
 * Dresses one level button through part pointers that may each be null, in which case that part is
 * skipped. The cleared and locked states both feed the face colour, so both setters end in
 * ApplyFace().
 */
#include "drawing/extras/GridItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qb {

void GridItem::SetTitle(const std::string& title) {
    if (_title)
        _title->text = title;
}

std::string GridItem::Title() const {
    return _title ? _title->text : std::string();
}

void GridItem::SetCheckState(bool flag) {
    cleared_ = flag;
    if (_check)
        _check->SetActive(flag);
    ApplyFace();
}

void GridItem::SetThumbnail(const std::string& sprite) {
    if (_thumbnail)
        _thumbnail->sprite = sprite;
    if (_thumbnailFrame)
        _thumbnailFrame->SetActive(!sprite.empty());
}

std::string GridItem::Thumbnail() const {
    // Without a frame, an existing image counts as shown; a hidden frame yields an empty name even
    // if the image still holds a sprite.
    const bool shown = _thumbnailFrame ? _thumbnailFrame->ActiveSelf() : _thumbnail != nullptr;
    return shown && _thumbnail ? _thumbnail->sprite : std::string();
}

void GridItem::SetPlayState(bool isCurrent) {
    if (_play)
        _play->SetActive(isCurrent);
}

void GridItem::SetLockState(bool isLocked) {
    if (_lock)
        _lock->SetActive(isLocked);
    interactable = !isLocked;
    ApplyTint();
    ApplyFace();
}

// Locked wins over cleared, so a locked level shows lockedColor even with its check set.
void GridItem::ApplyFace() {
    if (_face)
        _face->color = !interactable ? lockedColor : cleared_ ? clearedColor : openColor;
}

void GridItem::SetOnChosen(std::function<void()> action) {
    if (chosenListener_)
        onClick.RemoveListener(chosenListener_);
    // Id 0 means no listener, so an empty action just removes the earlier one.
    chosenListener_ = action ? onClick.AddListener(std::move(action)) : 0;
}

}  // namespace qb
