#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class Button;
}

namespace qb {

// A button that opens the store on its expert tab. The store belongs to another part, so the
// screen that builds both hands this button the way there.
class MergeGameExpertShopButton : public engine::Component {
public:
    engine::Button* _button = nullptr;
    std::function<void()> OpenExpert;

protected:
    void Awake() override;
};

}  // namespace qb
