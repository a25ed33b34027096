/*
 * Keeps a level per player in the audio system's named parameters and derives the one music
 * channel's volume from them.
 */
#include "ui/MusicLevels.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace qb {

void MusicLevels::Set(std::string_view player, float level) {
    auto& audio = engine::Engine::Current().Audio();
    audio.SetFloat(player, std::clamp(level, 0.0f, 1.0f));
    // Reads both levels back after the store above: 0 and 0.6 play at 0.6.
    audio.Music().SetVolume(std::max(Get(kSettings), Get(kSoundBgm)));
}

float MusicLevels::Get(std::string_view player) {
    return engine::Engine::Current().Audio().GetFloat(player, 0.0f);
}

void MusicLevels::EnsurePlaying() {
    auto& music = engine::Engine::Current().Audio().Music();
    if (music.CurrentClip() != kClip || !music.IsPlaying())
        music.Play(kClip, true);
}

}  // namespace qb
