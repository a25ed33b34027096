#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Animator;
}

namespace qb {

// Plays a button's press look on its animators: "Pressed" while the finger is down on it,
// "Normal" when it is lifted or slides off. Sliding back on re-presses, after `upTime` when
// the button was let go only a moment ago, so a quick wobble of the finger does not flicker.
class ButtonAnimConnect : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    static constexpr const char* kPressed = "Pressed";
    static constexpr const char* kNormal = "Normal";

    engine::Animator* _buttonAnimator = nullptr;
    std::vector<engine::Animator*> _buttonAnimators;
    bool isDown = false;
    float upInterval = 0.5f;
    float upTime = 0.0f;
    float downTime = 0.0f;
    bool isAnim = true;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;

protected:
    void Update() override;

private:
    // The press that started on this button is still held (its release has not come).
    bool PrimaryHeld() const;
    void Release();
    void TriggerAll(std::string_view trigger);

    int pointerId_ = 0;
};

}  // namespace qb
