#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads a RIFF/WAVE file's bytes into interleaved float32 stereo at `targetRate`: integer PCM
// of 8, 16, 24 or 32 bits and 32-bit float, any channel count (mono is copied to both sides,
// channels past the second are left out), resampled linearly. Anything else, or a file cut
// short, fails with `error` set and nothing returned.
class WavDecoder {
public:
    static bool Decode(std::span<const std::uint8_t> bytes, int targetRate,
                       std::vector<float>& stereoOut, std::string& error);
};

}  // namespace engine
