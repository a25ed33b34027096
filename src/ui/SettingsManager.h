#pragma once

#include <functional>

#include "engine/Component.h"

namespace qb {

class SettingsPanel;

// Owns the drawing mode's music and applies the two switches: the music is muted exactly when
// sound is off, and the panel's toggles write the switches. On the first start of an install the
// sound switch takes the remote music default once.
//
// It lives on the panel's own object, so the toggles' handlers never outlive it.
class SettingsManager : public engine::Component {
public:
    // Marks that the first-start default has been applied (absent = -1).
    static constexpr const char* KEY = "AlreadyDefaultBgmOnSet";
    static constexpr const char* kMusicClip = "bgm";
    static constexpr float kMusicVolume = 0.25f;

    void SetPanel(SettingsPanel* panel) { settingsPanel_ = panel; }
    SettingsPanel* Panel() const { return settingsPanel_; }
    // Where the remote music default comes from; without one the music defaults to on.
    void SetBgmDefaultOn(std::function<bool()> source) { bgmDefaultOn_ = std::move(source); }

    // True while the music is muted.
    bool BgmMuted() const;

    void Start() override;

private:
    void ApplyFirstStartDefault();
    void MuteBgm(bool muted);

    SettingsPanel* settingsPanel_ = nullptr;
    std::function<bool()> bgmDefaultOn_;
};

}  // namespace qb
