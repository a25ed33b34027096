/*
 * Builds small WAVE files in memory and checks what the decoder makes of them. The Put overloads
 * append fields and tags to a byte vector, Wave assembles a whole file from them, and Repeat and
 * Float supply the sample bytes. The first test decodes a table of layouts and expects interleaved
 * stereo floats at 48000 Hz, checking the frame count and the middle frame. The second feeds in
 * files that must be refused and looks for a word of the reason in the error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/WavDecoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low `size` bytes of `v`, lowest first as RIFF stores them: 22 in two bytes becomes
// 0x16 0x00. Higher bytes are dropped silently, and `size` must not exceed 4.
void Put(Bytes& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
        b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
// The terminating zero is left out, because a chunk tag is exactly four bytes.
void Put(Bytes& b, const char* text) {
    b.insert(b.end(), text, text + std::strlen(text));
}

// A RIFF/WAVE file with the given format fields and sample bytes; `extraChunk` puts an odd-sized
// chunk before the data, as some editors write.
Bytes Wave(std::uint16_t encoding, int channels, int rate, int bits, const Bytes& data,
           bool extensible = false, bool extraChunk = false) {
    Bytes fmt;
    // An extensible file carries its real encoding further on, in the sub-format field.
    Put(fmt, extensible ? 0xFFFE : encoding, 2);
    Put(fmt, static_cast<std::uint32_t>(channels), 2);
    Put(fmt, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 48000 Hz stereo at 16 bits gives 192000 and 4. The
    // division truncates, so the 12-bit mono case declares one byte per frame.
    Put(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Put(fmt, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(fmt, static_cast<std::uint32_t>(bits), 2);
    if (extensible) {
        // Counts the bytes that follow in this chunk: 2 + 4 + 2 + 14 = 22.
        Put(fmt, 22, 2);
        Put(fmt, static_cast<std::uint32_t>(bits), 2);
        Put(fmt, 3, 4);         // channel mask
        Put(fmt, encoding, 2);  // the sub-format's code, then the rest of its GUID
        for (int i = 0; i < 14; ++i)
            fmt.push_back(0);
    }
    Bytes out;
    Put(out, "RIFF");
    Put(out, 0, 4);  // the size is not checked
    Put(out, "WAVEfmt ");
    Put(out, static_cast<std::uint32_t>(fmt.size()), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    if (extraChunk) {
        Put(out, "LIST");
        // The chunk declares 3 bytes but takes up 4. A reader that skips only the declared size
        // lands on the padding byte and misses the data tag.
        Put(out, 3, 4);
        Put(out, "abc");
        out.push_back(0);  // padding to an even size
    }
    Put(out, "data");
    Put(out, static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Repeating one frame gives a constant signal, so the expected value stays the same after
// resampling.
Bytes Repeat(const Bytes& frame, int times) {
    Bytes out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), frame.begin(), frame.end());
    return out;
}

// Copies the float in the host's byte order, which matches the file format only on a little-endian
// machine.
Bytes Float(float v) {
    Bytes b(4);
    std::memcpy(b.data(), &v, 4);
    return b;
}

TEST(WavDecoder, ReadsEveryIntegerAndFloatLayoutAsStereoAtTheTargetRate) {
    struct Case {
        const char* name;
        Bytes file;
        float left, right;
        std::size_t frames;
    };
    // The sample bytes are picked to give round values: 8-bit samples are unsigned around 128, so
    // 192 is (192 - 128) / 128 = 0.5, and 16-bit 0x4000 is 16384 / 32768 = 0.5.
    const Case cases[] = {
        {"8-bit mono", Wave(1, 1, 48000, 8, Repeat({192}, 100)), 0.5f, 0.5f, 100},
        {"16-bit stereo", Wave(1, 2, 48000, 16, Repeat({0x00, 0x40, 0x00, 0xC0}, 100)), 0.5f, -0.5f,
         100},
        {"24-bit mono", Wave(1, 1, 48000, 24, Repeat({0x00, 0x00, 0x40}, 100)), 0.5f, 0.5f, 100},
        {"32-bit mono", Wave(1, 1, 48000, 32, Repeat({0, 0, 0, 0x40}, 100)), 0.5f, 0.5f, 100},
        {"float mono", Wave(3, 1, 48000, 32, Repeat(Float(0.25f), 100)), 0.25f, 0.25f, 100},
        {"extensible 16-bit", Wave(1, 1, 48000, 16, Repeat({0x00, 0x40}, 100), true), 0.5f, 0.5f,
         100},
        {"three channels keep the first two",
         Wave(1, 3, 48000, 16, Repeat({0x00, 0x40, 0x00, 0x20, 0xFF, 0x7F}, 100)), 0.5f, 0.25f,
         100},
        {"odd chunk before the data", Wave(1, 1, 48000, 16, Repeat({0x00, 0x40}, 100), false, true),
         0.5f, 0.5f, 100},
        {"24 kHz doubles", Wave(1, 1, 24000, 16, Repeat({0x00, 0x40}, 100)), 0.5f, 0.5f, 200},
        {"data cut short keeps the whole frames",
         [] {
             Bytes b = Wave(1, 2, 48000, 16, Repeat({0x00, 0x40, 0x00, 0x40}, 10));
             // Ten frames of 4 bytes make 40; losing 3 leaves 37, which is nine whole frames and
             // one stray byte. The chunk header still claims 40.
             b.resize(b.size() - 3);
             return b;
         }(),
         0.5f, 0.5f, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> out;
        std::string error;
        ASSERT_TRUE(engine::WavDecoder::Decode(c.file, 48000, out, error)) << error;
        // Two floats per frame even for mono input. This has to stop the test on a mismatch,
        // because the indexing below is unchecked.
        ASSERT_EQ(out.size(), c.frames * 2);
        const std::size_t mid = c.frames / 2;
        EXPECT_NEAR(out[2 * mid], c.left, 1e-3f);
        EXPECT_NEAR(out[2 * mid + 1], c.right, 1e-3f);
    }
}

TEST(WavDecoder, RefusesWhatIsNotAWaveItCanRead) {
    struct Case {
        const char* name;
        Bytes file;
        const char* reason;
    };
    Bytes truncatedFormat = Wave(1, 1, 48000, 16, {});
    // Keeps the 12-byte RIFF header and the 8-byte header of the format chunk, but none of the 16
    // bytes that chunk promises.
    truncatedFormat.resize(20);
    const Case cases[] = {
        {"not RIFF", Bytes{'n', 'o', 'p', 'e', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "RIFF"},
        {"empty", {}, "RIFF"},
        {"compressed", Wave(2, 1, 48000, 4, Bytes(10, 0)), "unsupported encoding"},
        {"12-bit", Wave(1, 1, 48000, 12, Bytes(10, 0)), "unsupported encoding"},
        {"no channels", Wave(1, 0, 48000, 16, Bytes(10, 0)), "channel"},
        {"absurd rate", Wave(1, 1, 5, 16, Bytes(10, 0)), "sample rate"},
        {"format cut short", truncatedFormat, "format"},
        {"no data chunk",
         [] {
             Bytes b = Wave(1, 1, 48000, 16, {});
             // Cuts off the data tag and its size, leaving a file that ends right after a complete
             // format chunk.
             b.resize(b.size() - 8);
             return b;
         }(),
         "no data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> out;
        std::string error;
        EXPECT_FALSE(engine::WavDecoder::Decode(c.file, 48000, out, error));
        // Matching a fragment leaves the wording free but still proves that the file was refused
        // for the intended reason.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
