#include "ui/SoundManager.h"

#include <algorithm>

#include "core/Models.h"
#include "core/prefs/SoundActive.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioSystem.h"
#include "ui/ModelSoundActive.h"

namespace qb {

void SoundManager::SingletonAwake() {
    engine::Engine::Current().DontDestroyOnLoad(&Object());
}

void SoundManager::Play(std::string_view name) {
    engine::Engine::Current().Audio().SetFloat(kPitchParameter, 1.0f);
    Play(name, sourcePitch_);
}

void SoundManager::Play(std::string_view name, float pitch) {
    if (SoundOn())
        PlayClip(name, pitch);
}

void SoundManager::PlayBySwitch(std::string_view name) {
    if (SoundActive::Value())
        PlayClip(name, 1.0f);
}

void SoundManager::PlayClip(std::string_view name, float pitch) {
    auto it = std::find_if(sounds_.begin(), sounds_.end(),
                           [name](const SoundSet& s) { return s.Name == name; });
    if (it == sounds_.end()) {
        engine::Log::Error("Sound Missing " + std::string(name));
        return;
    }
    auto& audio = engine::Engine::Current().Audio();
    audio.SetFloat(kPitchParameter, pitch);
    audio.PlayOneShot(it->Sound, 1.0f, pitch);
}

void SoundManager::Play(std::string_view name, int pitchIdx) {
    if (pitchList_.empty()) {
        engine::Log::Error("SoundManager: empty pitch list; playing at pitch 1");
        Play(name, 1.0f);
        return;
    }
    // A negative index is a caller's slip; the first entry is the nearest sane pitch.
    const auto last = static_cast<int>(pitchList_.size()) - 1;
    Play(name, pitchList_[static_cast<std::size_t>(std::clamp(pitchIdx, 0, last))]);
}

// The model is looked up on every call rather than cached: the player outlives scenes, and a
// pointer into one scene's registry would outlive it. Without a registry (the loading scene) the
// merge mode cannot have opened: silent, and no registry is made just to ask.
bool SoundManager::SoundOn() {
    if (!Models::Instance() || !Models::HasModel<ModelSoundActive>())
        return false;
    return Models::GetModel<ModelSoundActive>().ActiveState() == SoundState::On;
}

std::vector<SoundSet> SoundManager::DefaultSounds() {
    return {
        {"se1", "se1"},
        {"se2", "se2"},
        {"merge_xp", "merge_xp"},
        {"clear", "clear"},
        {"coin", "coin"},
        {"merge_pop", "merge_pop"},
        {"icon_burst", "icon_burst"},
        {"icon_arrive", "icon_arrive"},
        {"miss", "miss"},
        {"coin_shower", "coin_shower"},
    };
}

std::vector<float> SoundManager::DefaultPitchList() {
    return {1.0f, 1.125f, 1.25f, 4.0f / 3.0f, 1.5f, 5.0f / 3.0f, 1.875f, 2.0f};
}

}  // namespace qb
