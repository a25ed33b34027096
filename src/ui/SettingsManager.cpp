#include "ui/SettingsManager.h"

#include "core/GameStores.h"
#include "core/SoundActive.h"
#include "core/VibrationActive.h"
#include "engine/Log.h"
#include "ui/MusicLevels.h"
#include "ui/SettingsPanel.h"
#include "ui/ToggleMobileUI.h"

namespace qb {

void SettingsManager::Start() {
    ApplyFirstStartDefault();
    MusicLevels::EnsurePlaying();
    MuteBgm(!SoundActive::Value());
    if (!settingsPanel_) {
        engine::Log::Error("SettingsManager: no settings panel; the switches cannot be changed");
        return;
    }
    ToggleMobileUI* sound = settingsPanel_->SoundToggle();
    ToggleMobileUI* vibration = settingsPanel_->VibrationToggle();
    sound->SetValue(SoundActive::Value());
    vibration->SetValue(VibrationActive::Value());
    sound->OnValueChanged.Connect([this, alive = alive_](bool on) {
        if (!*alive)
            return;
        MuteBgm(!on);
        SoundActive::SetValue(on);
    });
    vibration->OnValueChanged.Connect([](bool on) { VibrationActive::SetValue(on); });
}

void SettingsManager::OnDestroy() {
    *alive_ = false;
    // The music this manager owned leaves with it; the merge player's level stays.
    MusicLevels::Set(MusicLevels::kSettings, 0.0f);
}

// Once per install: later remote changes never touch the player's switch again.
void SettingsManager::ApplyFirstStartDefault() {
    auto& prefs = GameStores::Prefs();
    if (prefs.GetInt(KEY, -1) != -1)
        return;
    const bool defaultOn = bgmDefaultOn_ ? bgmDefaultOn_() : true;
    SoundActive::SetValue(defaultOn);
    prefs.SetInt(KEY, 1);
}

// Only this manager's own music: the merge mode's music and the effects follow the sound model,
// which takes the switch when the merge mode opens, not here.
void SettingsManager::MuteBgm(bool muted) {
    bgmMuted_ = muted;
    MusicLevels::Set(MusicLevels::kSettings, muted ? 0.0f : kMusicVolume);
}

}  // namespace qb
