#pragma once

#include <cstdint>

namespace engine {

class Mixer;

// An open SDL audio output that pulls its samples from a mixer on SDL's audio thread.
// Opening may fail (no sound card, CI): that is logged once as information and the device
// stays closed; the mixer keeps working offline.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return device_ != 0; }

private:
    static void Callback(void* user, std::uint8_t* stream, int length);

    Mixer& mixer_;
    std::uint32_t device_ = 0;
    bool subsystemStarted_ = false;
};

}  // namespace engine
