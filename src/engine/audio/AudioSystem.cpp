#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSystem::AudioSystem(bool openDevice) : openDevice_(openDevice) {}
AudioSystem::~AudioSystem() = default;
void AudioSystem::PlayOneShot(std::string_view clip, float) { played_.emplace_back(clip); }

}  // namespace engine
