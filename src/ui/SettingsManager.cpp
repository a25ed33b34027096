#include "ui/SettingsManager.h"

#include "config/RemoteConfigDataStoreBase.h"
#include "core/GameStores.h"
#include "core/prefs/SoundActive.h"
#include "core/prefs/VibrationActive.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "platform/PlatformServices.h"
#include "ui/MusicLevels.h"
#include "ui/SettingsPanel.h"
#include "ui/ToggleMobileUI.h"

namespace qb {

void SettingsManager::Start() {
    MusicLevels::EnsurePlaying();
    awaitingDefault_ = GameStores::Prefs().GetInt(KEY, -1) == -1 && RemoteStillComing();
    if (awaitingDefault_)
        engine::Log::Info("SettingsManager: first start; the music waits for the remote default");
    else
        ApplyFirstStartDefault();
    // Silent while the first-start default is not known yet: music that starts and then stops
    // would be worse than a moment of quiet.
    const bool on = !awaitingDefault_ && SoundActive::Value();
    MuteBgm(!on);
    if (!settingsPanel_) {
        engine::Log::Error("SettingsManager: no settings panel; the switches cannot be changed");
        return;
    }
    ToggleMobileUI* sound = settingsPanel_->SoundToggle();
    ToggleMobileUI* vibration = settingsPanel_->VibrationToggle();
    sound->SetValue(on);
    vibration->SetValue(VibrationActive::Value());
    sound->OnValueChanged.Connect([this, self = engine::HandleOf(this)](bool value) {
        if (!self.Get())
            return;
        if (awaitingDefault_) {
            // The player chose before the remote default came: the choice is the default.
            awaitingDefault_ = false;
            GameStores::Prefs().SetInt(KEY, 1);
        }
        MuteBgm(!value);
        SoundActive::SetValue(value);
    });
    vibration->OnValueChanged.Connect([](bool value) { VibrationActive::SetValue(value); });
}

void SettingsManager::Update() {
    if (!awaitingDefault_)
        return;
    waited_ += engine::Engine::Current().Time().deltaTime;
    if (RemoteStillComing())
        return;
    awaitingDefault_ = false;
    ApplyFirstStartDefault();
    MuteBgm(!SoundActive::Value());
    if (settingsPanel_)
        settingsPanel_->SoundToggle()->SetValue(SoundActive::Value());
}

// The remote store fetches a moment after the stage scene opens; the first-start default must be
// its fetched value, not the built-in one it shows before. A failed fetch, or one that takes
// longer than the wait, leaves the built-in default.
bool SettingsManager::RemoteStillComing() const {
    RemoteConfigDataStoreBase* store = RemoteConfigDataStoreBase::Instance();
    if (!store || store->IsAlreadyFetched() || waited_ >= kRemoteWaitSeconds)
        return false;
    if (!platform::PlatformServices::HasCurrent())
        return false;
    using Status = platform::RemoteConfigService::FetchStatus;
    return platform::PlatformServices::Current().RemoteConfig().LastFetchStatus() !=
           Status::Failure;
}

void SettingsManager::OnDestroy() {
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
