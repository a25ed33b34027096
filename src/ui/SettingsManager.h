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
    // How long a first start waits for the remote music default before using the built-in one.
    static constexpr float kRemoteWaitSeconds = 5.0f;

    void SetPanel(SettingsPanel* panel) { settingsPanel_ = panel; }
    SettingsPanel* Panel() const { return settingsPanel_; }
    // Where the remote music default comes from; without one the music defaults to on.
    void SetBgmDefaultOn(std::function<bool()> source) { bgmDefaultOn_ = std::move(source); }

    // True while this manager's music is muted.
    bool BgmMuted() const { return bgmMuted_; }
    // True on a first start while the remote default is still being fetched.
    bool AwaitingDefault() const { return awaitingDefault_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyFirstStartDefault();
    bool RemoteStillComing() const;
    void MuteBgm(bool muted);

    SettingsPanel* settingsPanel_ = nullptr;
    std::function<bool()> bgmDefaultOn_;
    bool bgmMuted_ = false;
    bool awaitingDefault_ = false;
    float waited_ = 0.0f;
    // The toggles may outlive this manager by a frame (deferred destruction); their handlers
    // check this flag.
};

}  // namespace qb
