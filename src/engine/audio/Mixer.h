#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// The software mixer: one-shot voices, one music track and the master stage, producing
// interleaved float32 stereo at AudioClip::kSampleRate. Every method locks, because Mix runs on
// the audio device's thread while the game thread enqueues and steers.
class Mixer {
public:
    // Beyond this many one-shots the oldest is dropped: new sounds matter more than old tails.
    static constexpr std::size_t kMaxVoices = 64;
    // Playback-rate limits; a rate of 0 would keep a voice alive forever.
    static constexpr float kMinRate = 0.01f;
    static constexpr float kMaxRate = 16.0f;

    void AddVoice(std::shared_ptr<const AudioClip> clip, float volume, float pitch);
    // Multiplier applied to the rate of every one-shot, including those already playing.
    void SetOneShotRate(float rate);
    void SetMaster(float volume, bool muted);

    void StartMusic(std::shared_ptr<const AudioClip> clip, bool loop);
    void StopMusic();
    void SetMusicVolume(float volume);
    bool MusicPlaying() const;

    std::size_t VoiceCount() const;

    // Overwrites `frames` stereo frames of `out` with the next block of the mix.
    void Mix(float* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double position = 0.0;  // in source frames; fractional for resampling
        float volume = 1.0f;
        float pitch = 1.0f;
    };
    struct MusicTrack {
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0;
        bool loop = false;
        float volume = 1.0f;
    };

    // Adds the voice into `out`; true once it has played to its end.
    static bool MixVoice(Voice& voice, double rate, float* out, int frames);
    void MixMusic(float* out, int frames);
    void ApplyMaster(float* out, int frames) const;

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    MusicTrack music_;
    float oneShotRate_ = 1.0f;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace engine
