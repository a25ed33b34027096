#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"

namespace qb {

class SettingsPanel;

// Owns the drawing mode's music and applies the two switches: its music is muted exactly when
// sound is off, and the panel's toggles write the switches. Effects and the merge mode's music
// are not muted here; they follow the sound model. On the first start of an install the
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

    // True while this manager's music is muted.
    bool BgmMuted() const { return bgmMuted_; }

    void Start() override;
    void OnDestroy() override;

private:
    void ApplyFirstStartDefault();
    void MuteBgm(bool muted);

    SettingsPanel* settingsPanel_ = nullptr;
    std::function<bool()> bgmDefaultOn_;
    bool bgmMuted_ = false;
    // The toggles may outlive this manager by a frame (deferred destruction); their handlers
    // check this flag.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qb
