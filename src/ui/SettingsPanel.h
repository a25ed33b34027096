#pragma once

#include "engine/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

class ToggleMobileUI;

// The settings popup: a dimmed backdrop over a card with the sound and vibration switches, the
// follow link with its "+100" reward mark, and a close button. Hidden until shown.
class SettingsPanel : public engine::Component {
public:
    // Builds the whole panel under `parent` (a canvas), hidden.
    static SettingsPanel* Create(engine::GameObject* parent);

    void Show();
    void Hide();
    bool IsShown() const;
    void SetInstagramRewardActive(bool isActive);
    bool InstagramRewardActive() const;

    ToggleMobileUI* SoundToggle() const { return soundToggle_; }
    ToggleMobileUI* VibrationToggle() const { return vibrationToggle_; }
    engine::Button* InstagramLink() const { return instagramLink_; }
    engine::Button* CloseButton() const { return closeButton_; }

private:
    ToggleMobileUI* soundToggle_ = nullptr;
    ToggleMobileUI* vibrationToggle_ = nullptr;
    engine::Button* instagramLink_ = nullptr;
    engine::GameObject* firstInstagramLinkTapReward_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    engine::GameObject* view_ = nullptr;
};

}  // namespace qb
