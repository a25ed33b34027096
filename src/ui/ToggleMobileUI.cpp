/*
 * Draws a two-state switch and animates it when clicked. SetValue() and SwitchToggle() both store
 * the value and leave the drawing to UpdateToggle(), which either sets the look at once or builds
 * a tween sequence. Start() has to measure the knob before the first draw, since both end
 * positions come from that one distance.
 */
#include "ui/ToggleMobileUI.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace qb {

void ToggleMobileUI::Start() {
    // The knob is authored at one end; the other end is its mirror image.
    if (handle)
        handlePosX_ = std::fabs(handle->Transform().anchoredPosition.x);
    isStarted_ = true;
    UpdateToggle(0.0f);
}

void ToggleMobileUI::OnDestroy() {
    sequence_.Kill();
}

void ToggleMobileUI::SetValue(bool value) {
    value_ = value;
    // Before Start() the knob distance is still 0, so only the value is kept and Start() draws it.
    if (isStarted_)
        UpdateToggle(0.0f);
}

void ToggleMobileUI::SwitchToggle() {
    value_ = !value_;
    UpdateToggle(SWITCH_DURATION);
    OnValueChanged.Emit(value_);
}

void ToggleMobileUI::UpdateToggle(float duration) {
    // Ends a running animation first, so two never move the same knob.
    sequence_.Complete();
    sequence_.Kill();
    const engine::Color colour = value_ ? OnBgColor() : OffBgColor();
    const float x = value_ ? handlePosX_ : -handlePosX_;
    if (onLabel)
        onLabel->SetActive(value_);
    if (offLabel)
        offLabel->SetActive(!value_);
    if (duration <= 0.0f) {
        // Drawn in the same frame: a panel opened with its switches set must not slide.
        if (backgroundImage)
            backgroundImage->color = colour;
        if (handle)
            handle->Transform().anchoredPosition.x = x;
        return;
    }
    sequence_ = engine::Tweens::NewSequence();
    if (backgroundImage) {
        engine::Image* image = backgroundImage;
        sequence_.Join(engine::Tweens::DoColor([image] { return image->color; },
                                               [image](engine::Color c) { image->color = c; },
                                               colour, duration, &image->Object()));
    }
    // The knob needs half the colour's time: 0.18 s of a 0.36 s click.
    if (handle)
        sequence_.Join(engine::Tweens::DoAnchorPosX(handle, x, duration * 0.5f));
}

}  // namespace qb
