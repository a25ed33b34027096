#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded sound in the mixer's format: interleaved 16-bit stereo at kSampleRate. Sixteen bits
// are what the shipped sounds carry; kept as floats a clip would take twice the memory (the
// music alone 9 MiB instead of 4.5). Clips are shared immutably between the game thread and
// the mixing thread.
struct AudioClip {
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    std::string name;
    std::vector<std::int16_t> samples;  // left, right, left, right, ...

    // Sample k as the mixer's float in [-1, 1).
    float Sample(std::size_t k) const { return static_cast<float>(samples[k]) * (1.0f / 32768); }
    // A float sample in [-1, 1] to the stored form, clamped.
    static std::int16_t ToStored(float v) {
        return static_cast<std::int16_t>(
            std::lround(std::clamp(v * 32768.0f, -32768.0f, 32767.0f)));
    }

    std::size_t Frames() const { return samples.size() / kChannels; }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
};

}  // namespace engine
