#include "engine/audio/MusicSource.h"

#include <algorithm>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"

namespace engine {

void MusicSource::Play(std::string_view clip, bool loop) {
    current_ = std::string(clip);
    loop_ = loop;
    // A missing clip is logged by the library; the track then simply stays silent.
    mixer_.StartMusic(clips_.Get(clip), loop);
}

void MusicSource::Stop() {
    current_.clear();
    mixer_.StopMusic();
}

void MusicSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    mixer_.SetMusicVolume(volume_);
}

bool MusicSource::IsPlaying() const {
    return mixer_.MusicPlaying();
}

}  // namespace engine
