#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded sound at the mixer's rate, kSampleRate, as 16-bit samples: stereo interleaved, or one
// channel for a sound whose two sides are the same (a mono file), which the mixer plays on both.
// Sixteen bits are what the shipped sounds carry; kept as float stereo the mono music would take
// four times the memory (9 MiB instead of 2.2). Clips are shared immutably between the game
// thread and the mixing thread.
struct AudioClip {
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    std::string name;
    int channels = kChannels;           // stored: 2, or 1 for both sides alike
    std::vector<std::int16_t> samples;  // left, right, left, right, ... (or one per frame)

    // Channel `channel` (0 left, 1 right) of frame `frame` as the mixer's float in [-1, 1).
    float Sample(std::size_t frame, int channel) const {
        const std::size_t k = frame * static_cast<std::size_t>(channels) +
                              static_cast<std::size_t>(channels == 1 ? 0 : channel);
        return static_cast<float>(samples[k]) * (1.0f / 32768);
    }
    // A float sample in [-1, 1] to the stored form, clamped.
    static std::int16_t ToStored(float v) {
        return static_cast<std::int16_t>(
            std::lround(std::clamp(v * 32768.0f, -32768.0f, 32767.0f)));
    }

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
};

}  // namespace engine
