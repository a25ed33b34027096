/*
 * Runs a one-time delete action once the player confirms. The caller supplies the action through
 * SetDeleteAction, OnDelete consumes it, and Close discards whatever is left, so no action carries
 * over to the next prompt.
 */
#include "merge/journal/PopUpMargeGameDeleteObject.h"

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace qb {

void PopUpMargeGameDeleteObject::OnFirstActive() {
    if (_deleteButton)
        _deleteButton->onClick.AddListener(
            engine::WhileAlive(this, [](PopUpMargeGameDeleteObject& p) { p.OnDelete(); }));
}

void PopUpMargeGameDeleteObject::OnEnable() {
    if (_image)
        _image->Object().SetActive(!_image->sprite.empty());
}

void PopUpMargeGameDeleteObject::SetSprite(const std::string& sprite) {
    if (!_image)
        return;
    _image->sprite = sprite;
    _image->Object().SetActive(!sprite.empty());
}

void PopUpMargeGameDeleteObject::SetDeleteAction(std::function<void()> p) {
    deleteAction = std::move(p);
}

void PopUpMargeGameDeleteObject::OnDelete() {
    // Taken out first because Close clears the member. The action runs after closing, so it can
    // set up a new prompt without this close wiping it.
    std::function<void()> action = std::move(deleteAction);
    deleteAction = {};
    Close();
    if (action)
        action();
}

void PopUpMargeGameDeleteObject::Close() {
    // A prompt closed without the delete button keeps the object.
    deleteAction = {};
    PopUpBase::Close();
}

}  // namespace qb
