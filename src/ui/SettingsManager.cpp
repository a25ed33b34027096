#include "ui/SettingsManager.h"

#include "core/GameStores.h"
#include "core/SoundActive.h"
#include "core/VibrationActive.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "ui/SettingsPanel.h"
#include "ui/ToggleMobileUI.h"

namespace qb {

void SettingsManager::Start() {
    ApplyFirstStartDefault();
    auto& music = engine::Engine::Current().Audio().Music();
    if (music.CurrentClip() != kMusicClip) {
        music.SetVolume(kMusicVolume);
        music.Play(kMusicClip, true);
    }
    MuteBgm(!SoundActive::Value());
    if (!settingsPanel_) {
        engine::Log::Error("SettingsManager: no settings panel; the switches cannot be changed");
        return;
    }
    ToggleMobileUI* sound = settingsPanel_->SoundToggle();
    ToggleMobileUI* vibration = settingsPanel_->VibrationToggle();
    sound->SetValue(SoundActive::Value());
    vibration->SetValue(VibrationActive::Value());
    sound->OnValueChanged.Connect([this](bool on) {
        MuteBgm(!on);
        SoundActive::SetValue(on);
    });
    vibration->OnValueChanged.Connect([](bool on) { VibrationActive::SetValue(on); });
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

// The switch is the game's sound switch, so it silences the whole mix, music and effects alike.
void SettingsManager::MuteBgm(bool muted) {
    engine::Engine::Current().Audio().SetMuted(muted);
}

bool SettingsManager::BgmMuted() const {
    return engine::Engine::Current().Audio().Muted();
}

}  // namespace qb
