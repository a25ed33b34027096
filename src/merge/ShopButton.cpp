/*
 * Makes a click open the shop popup, taking the button from its own object when none was assigned.
 */
#include "merge/ShopButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "merge/MergeGame.h"
#include "merge/PopUpKeyMargeGame.h"

namespace qb {

void ShopButton::Awake() {
    if (!_button)
        _button = Object().GetComponent<engine::Button>();
    if (_button)
        _button->onClick.AddListener([] { MergeGame::OpenPopUp(PopUpKeyMargeGame::SHOP); });
}

}  // namespace qb
