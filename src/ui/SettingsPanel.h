#pragma once

#include <string>

#include "core/PopUpBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace qb {

class ToggleMobileUI;

// The settings popup (key SETTINGS): a dimmed backdrop over a card with the sound and vibration
// switches, the follow link with its reward mark, and a close button. Closed until opened,
// through the popup manager like the other popups.
class SettingsPanel : public PopUpBase {
public:
    static constexpr const char* kPopUpKey = "SETTINGS";

    // Builds the whole popup under `parent` (a canvas or a stretched holder), closed. Without a
    // follow link the card is built without its row.
    static SettingsPanel* Create(engine::GameObject* parent, bool withFollowLink = true);

    std::string Key() const override { return kPopUpKey; }

    // Opens and closes through the popup manager when one knows this popup, so its list of open
    // popups stays true; directly otherwise.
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
};

}  // namespace qb
