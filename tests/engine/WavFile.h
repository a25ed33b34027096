/*
 * Writes a small sound file to disk for tests that need a real one. WriteWav puts down the header
 * and then the samples through PutU16 and PutU32, which emit the low byte first whatever the
 * host's byte order.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace enginetest {

inline void PutU32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void PutU16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>((v >> 8) & 0xFF));
}

// A minimal 16-bit PCM RIFF/WAVE file; `samples` are interleaved.
inline void WriteWav(const std::filesystem::path& file, int channels, int rate,
                     const std::vector<std::int16_t>& samples) {
    // Only the file is created here; its folder must already exist.
    std::ofstream out(file, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Everything after this field: 4 for the WAVE tag, 24 for the format chunk, 8 for the data
    // header, then the samples.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, static_cast<std::uint16_t>(channels));
    PutU32(out, static_cast<std::uint32_t>(rate));
    PutU32(out, static_cast<std::uint32_t>(rate * channels * 2));
    PutU16(out, static_cast<std::uint16_t>(channels * 2));
    PutU16(out, 16);
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
}

}  // namespace enginetest
