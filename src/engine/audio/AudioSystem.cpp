/*
 * Passes sound requests to the mixer and keeps its own record of volume, mute, parameters and
 * requested clips. Clips come from the library by name, and the optional output pulls the finished
 * mix.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/Resources.h"

namespace engine {

AudioSystem::AudioSystem(const AudioOutputFactory& openOutput) : music_(clips_, mixer_) {
    clips_.SetRoot(Resources::DefaultRoot());
    parameters_[kPitchParameter] = 1.0f;
    // Opened last, because its thread may start pulling from the mixer at once.
    if (openOutput)
        output_ = openOutput(mixer_);
}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetAssetsRoot(std::filesystem::path root) {
    clips_.SetRoot(std::move(root));
}

void AudioSystem::PlayOneShot(std::string_view clip, float volume, float pitch) {
    // Recorded before the lookup, so a missing clip is listed too.
    played_.emplace_back(clip);
    mixer_.AddVoice(clips_.Get(clip), volume, pitch);
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    // The volume is kept apart from the mute, so unmuting restores it.
    mixer_.SetMaster(masterVolume_, muted_);
}

void AudioSystem::SetMasterVolume(float volume) {
    masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
    mixer_.SetMaster(masterVolume_, muted_);
}

void AudioSystem::SetFloat(std::string_view name, float value) {
    parameters_[std::string(name)] = value;
    // Other names are only stored for GetFloat.
    if (name == kPitchParameter)
        mixer_.SetOneShotRate(value);
}

float AudioSystem::GetFloat(std::string_view name, float fallback) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? fallback : it->second;
}

bool AudioSystem::DeviceOpen() const {
    return output_ && output_->IsOpen();
}

}  // namespace engine
