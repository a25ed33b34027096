#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace engine {

// An open SDL audio output that pulls its samples from a mixer on SDL's audio thread.
// Opening may fail (no sound card, CI): that is logged once as information and the device
// stays closed; the mixer keeps working offline.
class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(Mixer& mixer);
    // The factory the engine is given to open this output.
    static AudioOutputFactory Factory();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool IsOpen() const override { return device_ != 0; }

private:
    static void Callback(void* user, std::uint8_t* stream, int length);

    Mixer& mixer_;
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace engine
