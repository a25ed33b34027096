#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Signal.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace qb {

// A phone-style sliding switch: the knob slides right and the track turns green when on, the
// knob slides left on a light grey track when off. A click flips it.
class ToggleMobileUI : public engine::Component {
public:
    static constexpr float SWITCH_DURATION = 0.36f;
    static engine::Color OffBgColor() { return {0.92f, 0.92f, 0.92f, 1.0f}; }
    static engine::Color OnBgColor() { return {0.2f, 0.84f, 0.3f, 1.0f}; }

    engine::Image* backgroundImage = nullptr;
    engine::GameObject* handle = nullptr;
    // Optional state words: shown on the side the knob leaves free, so the state reads without
    // the colour.
    engine::GameObject* onLabel = nullptr;
    engine::GameObject* offLabel = nullptr;

    bool Value() const { return value_; }
    // Sets the value without a notification; drawn at once when started.
    void SetValue(bool value);
    // The click: flips the value, animates and notifies.
    void SwitchToggle();
    // Redraws for the current value over `duration` seconds (0 = at once).
    void UpdateToggle(float duration);
    float HandlePosX() const { return handlePosX_; }

    engine::Signal<bool> OnValueChanged;

    void Start() override;
    void OnDestroy() override;

private:
    bool value_ = false;
    float handlePosX_ = 0.0f;
    engine::SequenceHandle sequence_;
    bool isStarted_ = false;
};

}  // namespace qb
