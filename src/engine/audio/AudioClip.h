#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Decoded sound in the mixer's format: interleaved float32 stereo at kSampleRate.
// Clips are shared immutably between the game thread and the mixing thread.
struct AudioClip {
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    std::string name;
    std::vector<float> samples;  // left, right, left, right, ...

    std::size_t Frames() const { return samples.size() / kChannels; }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
};

}  // namespace engine
