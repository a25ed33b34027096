#include "drawing/extras/GridItem.h"

#include "engine/GameObject.h"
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
    if (_check)
        _check->SetActive(flag);
}

void GridItem::SetLockState(bool isLocked) {
    if (_lock)
        _lock->SetActive(isLocked);
    interactable = !isLocked;
    ApplyTint();
}

void GridItem::SetOnChosen(std::function<void()> action) {
    if (chosenListener_)
        onClick.RemoveListener(chosenListener_);
    chosenListener_ = action ? onClick.AddListener(std::move(action)) : 0;
}

}  // namespace qb
