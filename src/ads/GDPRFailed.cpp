/*
 * Shows and hides the panel by switching its own game object on and off; the button may be null.
 */
#include "ads/GDPRFailed.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace qb {

void GDPRFailed::SetButton(engine::Button* button) {
    _button = button;
    if (_button)
        _button->onClick.AddListener([this] { Close(); });
}

void GDPRFailed::Open() {
    Object().SetActive(true);
}

void GDPRFailed::Close() {
    Object().SetActive(false);
}

}  // namespace qb
