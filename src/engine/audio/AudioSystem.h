#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MusicSource.h"

namespace engine {

// One-shot clips by name, one music source, master volume and mute, and named float
// parameters ("Pitch" is the playback-rate multiplier of one-shots).
//
// With an output open, its thread pulls the mix; the game thread only enqueues. Without one
// (headless, CI, no sound card) nothing is heard, but every request is still recorded and Mix
// can be called offline to inspect the output.
class AudioSystem {
public:
    static constexpr const char* kPitchParameter = "Pitch";

    // `openOutput` empty: no output, the mix is only computed when asked for.
    explicit AudioSystem(const AudioOutputFactory& openOutput = {});
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The assets folder; clips load from <root>/sounds/<name>.wav.
    void SetAssetsRoot(std::filesystem::path root);

    // Plays a clip once at volume x pitch (pitch multiplies with the "Pitch" parameter).
    // A missing clip is recorded, logged once and plays nothing.
    void PlayOneShot(std::string_view clip, float volume = 1.0f, float pitch = 1.0f);
    // Names of the clips asked for so far (for tests and tools).
    const std::vector<std::string>& PlayedClips() const { return played_; }

    MusicSource& Music() { return music_; }
    const MusicSource& Music() const { return music_; }

    void SetMuted(bool muted);
    bool Muted() const { return muted_; }
    // Clamped to [0, 1].
    void SetMasterVolume(float volume);
    float MasterVolume() const { return masterVolume_; }

    void SetFloat(std::string_view name, float value);
    // The parameter's value, or `fallback` when it was never set ("Pitch" starts at 1).
    float GetFloat(std::string_view name, float fallback = 0.0f) const;

    // Writes the next `frames` frames of the mix (interleaved float32 stereo, 48 kHz).
    void Mix(float* stereoOut, int frames) { mixer_.Mix(stereoOut, frames); }
    bool DeviceOpen() const;
    std::size_t ActiveVoiceCount() const { return mixer_.VoiceCount(); }
    ClipLibrary& Clips() { return clips_; }

private:
    ClipLibrary clips_;
    Mixer mixer_;
    MusicSource music_;
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<std::string> played_;
    float masterVolume_ = 1.0f;
    bool muted_ = false;
    std::unique_ptr<AudioOutput> output_;  // last: closed before the mixer it reads goes away
};

}  // namespace engine
