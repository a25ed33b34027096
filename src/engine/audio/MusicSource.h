#pragma once

#include <string>
#include <string_view>

namespace engine {

class ClipLibrary;
class Mixer;

// The one background-music channel. Playing replaces (and restarts) whatever was playing.
// CurrentClip is the name last asked for, kept after a one-time track ends and cleared by Stop;
// IsPlaying is true while a loaded clip is actually being played (a missing clip never plays).
class MusicSource {
public:
    MusicSource(ClipLibrary& clips, Mixer& mixer) : clips_(clips), mixer_(mixer) {}
    MusicSource(const MusicSource&) = delete;
    MusicSource& operator=(const MusicSource&) = delete;

    void Play(std::string_view clip, bool loop = true);
    void Stop();
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    bool IsPlaying() const;
    const std::string& CurrentClip() const { return current_; }
    bool Looping() const { return loop_; }

private:
    ClipLibrary& clips_;
    Mixer& mixer_;
    std::string current_;
    bool loop_ = false;
    float volume_ = 1.0f;
};

}  // namespace engine
