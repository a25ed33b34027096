#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Signal.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

// One tab of a tab strip: a button with an "on" and an "off" look. A click on the button
// raises OnTap; the group decides what the tap does.
class ToggleGroupChildUI : public engine::Component {
public:
    engine::Button* _btn = nullptr;
    engine::GameObject* _onObj = nullptr;
    engine::GameObject* _offObj = nullptr;
    bool IsOn = false;
    engine::Signal<> OnTap;

    // Shows the on look when on and the off look when off.
    void SetState(bool isOn);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ObjectHandle button_;
    std::uint64_t clickListener_ = 0;
};

}  // namespace qb
