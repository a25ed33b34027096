#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
}

namespace qb {

// A button that opens the merge store ("MARGE_GAME_SHOP").
class ShopButton : public engine::Component {
public:
    engine::Button* _button = nullptr;

protected:
    void Awake() override;
};

}  // namespace qb
