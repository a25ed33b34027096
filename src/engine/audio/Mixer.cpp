/*
 * Sums the playing one-shots and the music track into a float block. The game-facing setters
 * change the shared state under mutex_, and Mix holds the same lock while it adds voices, then
 * music, then applies the master gain. MixVoice, MixMusic and ApplyMaster take no lock themselves,
 * so they rely on Mix holding it; the mutex is not recursive and must not be locked again there.
 * Finished voices and one-time tracks are dropped during the mix, which is how MusicPlaying turns
 * false without a StopMusic.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

namespace engine {
namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void Mixer::AddVoice(std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    if (!clip || clip->Frames() == 0)
        return;
    std::lock_guard lock(mutex_);
    // New voices go to the back, so the front one is the oldest.
    if (voices_.size() >= kMaxVoices)
        voices_.erase(voices_.begin());
    // A volume above 1 is kept; only the clamp in ApplyMaster limits how loud it gets.
    voices_.push_back({std::move(clip), 0.0, std::max(volume, 0.0f), pitch});
}

void Mixer::SetOneShotRate(float rate) {
    std::lock_guard lock(mutex_);
    oneShotRate_ = rate;
}

void Mixer::SetMaster(float volume, bool muted) {
    std::lock_guard lock(mutex_);
    masterVolume_ = Clamp01(volume);
    muted_ = muted;
}

void Mixer::StartMusic(std::shared_ptr<const AudioClip> clip, bool loop) {
    std::lock_guard lock(mutex_);
    music_.clip = std::move(clip);
    music_.position = 0;
    music_.loop = loop;
}

void Mixer::StopMusic() {
    std::lock_guard lock(mutex_);
    music_.clip.reset();
    music_.position = 0;
}

void Mixer::SetMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    music_.volume = Clamp01(volume);
}

bool Mixer::MusicPlaying() const {
    std::lock_guard lock(mutex_);
    return music_.clip != nullptr;
}

std::size_t Mixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void Mixer::Mix(float* out, int frames) {
    if (!out || frames <= 0)
        return;
    std::fill(out, out + static_cast<std::size_t>(frames) * AudioClip::kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Voice& v) {
        // Worked out for each block, so a new one-shot rate reaches voices already playing: pitch
        // 1.5 at rate 2 advances 3 source frames per output frame.
        double rate = std::clamp(static_cast<double>(v.pitch) * oneShotRate_,
                                 static_cast<double>(kMinRate), static_cast<double>(kMaxRate));
        return MixVoice(v, rate, out, frames);
    });
    MixMusic(out, frames);
    ApplyMaster(out, frames);
}

bool Mixer::MixVoice(Voice& voice, double rate, float* out, int frames) {
    const AudioClip& s = *voice.clip;
    const std::size_t n = s.Frames();
    for (int f = 0; f < frames; ++f) {
        auto i = static_cast<std::size_t>(voice.position);
        if (i >= n)
            return true;
        // Linear interpolation between neighbouring source frames; the last frame holds.
        std::size_t j = i + 1 < n ? i + 1 : i;
        // At position 2.25 with a = 0.4 and b = 0.8, t is 0.25 and the value is 0.5 before volume.
        auto t = static_cast<float>(voice.position - static_cast<double>(i));
        for (int c = 0; c < AudioClip::kChannels; ++c) {
            float a = s.Sample(i, c);
            float b = s.Sample(j, c);
            out[f * AudioClip::kChannels + c] += voice.volume * (a + (b - a) * t);
        }
        voice.position += rate;
    }
    return voice.position >= static_cast<double>(n);
}

void Mixer::MixMusic(float* out, int frames) {
    if (!music_.clip)
        return;
    const AudioClip& s = *music_.clip;
    const std::size_t n = s.Frames();
    for (int f = 0; f < frames; ++f) {
        if (music_.position >= n) {
            // An empty clip ends even when looping, since rewinding would leave no frame to read.
            if (!music_.loop || n == 0) {
                music_.clip.reset();
                return;
            }
            music_.position = 0;
        }
        for (int c = 0; c < AudioClip::kChannels; ++c)
            out[f * AudioClip::kChannels + c] += music_.volume * s.Sample(music_.position, c);
        ++music_.position;
    }
    // A one-time track that ended exactly on this block is over now, not one block later.
    if (!music_.loop && music_.position >= n)
        music_.clip.reset();
}

void Mixer::ApplyMaster(float* out, int frames) const {
    const float gain = muted_ ? 0.0f : masterVolume_;
    // Limiting comes after the gain, so a sum of 1.5 at master 0.5 leaves as 0.75, unclipped.
    // Muting only scales to zero here; positions have still advanced.
    for (std::size_t k = 0; k < static_cast<std::size_t>(frames) * AudioClip::kChannels; ++k)
        out[k] = std::clamp(out[k] * gain, -1.0f, 1.0f);
}

}  // namespace engine
