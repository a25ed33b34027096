/*
 * Decodes WAV bytes in stages: FindChunks walks the file and records the format and a view of the
 * sample data, Supported rejects what the later stages cannot handle, ToStereo turns samples into
 * floats through Sample, and Resample brings the frames to the target rate. The order matters:
 * ToStereo divides by the frame size and Resample by the source rate, and both are known to be
 * nonzero only after Supported has passed. The data span points into the caller's bytes, which
 * must stay alive until ToStereo has read them.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
// Far more than any clip of the game; a header claiming more is taken as damaged.
constexpr std::size_t kMaxFrames = 48000u * 60u * 30u;

// Assembles little-endian bytes whatever the host's order: 44 AC 00 00 gives 44100. The caller
// must have checked that four bytes are there.
std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct Format {
    std::uint16_t encoding = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

struct Chunks {
    Format format;
    bool hasFormat = false;
    std::span<const std::uint8_t> data;
    bool hasData = false;
};

bool ReadFormat(std::span<const std::uint8_t> body, Format& f, std::string& error) {
    if (body.size() < 16) {
        error = "format chunk too short";
        return false;
    }
    f.encoding = U16(&body[0]);
    f.channels = U16(&body[2]);
    // A rate above the int range turns negative here and is then refused by Supported.
    f.rate = static_cast<int>(U32(&body[4]));
    f.bits = U16(&body[14]);
    if (f.encoding == kExtensible) {
        // The sub-format code is read from bytes 24 and 25, hence at least 26.
        if (body.size() < 26) {
            error = "extensible format chunk too short";
            return false;
        }
        f.encoding = U16(&body[24]);  // the sub-format's leading code
    }
    return true;
}

bool FindChunks(std::span<const std::uint8_t> bytes, Chunks& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    std::size_t at = 12;
    // A whole chunk header must fit, which also keeps the subtraction for `available` from
    // wrapping below zero.
    while (at + 8 <= bytes.size()) {
        const std::string_view id(reinterpret_cast<const char*>(&bytes[at]), 4);
        const std::size_t size = U32(&bytes[at + 4]);
        const std::size_t bodyAt = at + 8;
        const std::size_t available = bytes.size() - bodyAt;
        // A data chunk cut short keeps what is there; any other chunk must be whole.
        const std::size_t bodySize = std::min(size, available);
        if (id == "fmt ") {
            if (size > available || !ReadFormat(bytes.subspan(bodyAt, size), out.format, error)) {
                // ReadFormat names its own failures, so an empty error means the size test failed.
                // This relies on the caller passing in an empty string.
                if (error.empty())
                    error = "format chunk cut short";
                return false;
            }
            out.hasFormat = true;
        } else if (id == "data") {
            out.data = bytes.subspan(bodyAt, bodySize);
            out.hasData = true;
        }
        if (size > available)
            break;
        // A body of 5 bytes at offset 20 puts the next header at 26.
        at = bodyAt + size + (size & 1);  // chunks are padded to even sizes
    }
    // Checked after the walk, so the two chunks may come in either order.
    if (!out.hasFormat || !out.hasData) {
        error = out.hasFormat ? "no data chunk" : "no format chunk";
        return false;
    }
    return true;
}

bool Supported(const Format& f, std::string& error) {
    const bool intPcm =
        f.encoding == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floatPcm = f.encoding == kFloat && f.bits == 32;
    if (!intPcm && !floatPcm) {
        error = "unsupported encoding " + std::to_string(f.encoding) + " with " +
                std::to_string(f.bits) + " bits";
        return false;
    }
    if (f.channels < 1 || f.rate < 1000 || f.rate > 384000) {
        error = "unsupported channel count or sample rate";
        return false;
    }
    return true;
}

float Sample(const std::uint8_t* p, const Format& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 becomes -1 and 192 becomes 0.5.
            return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16:
            return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        case 24: {
            std::int32_t v =
                std::int32_t(p[0]) | std::int32_t(p[1]) << 8 | std::int32_t(p[2]) << 16;
            // Bit 23 is the sign: 0xC00000 less 0x1000000 is -4194304, which becomes -0.5.
            if (v & 0x800000)
                v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: {
            const std::uint32_t bits = U32(p);
            if (f.encoding == kFloat) {
                float v;
                std::memcpy(&v, &bits, sizeof v);
                // NaN and infinity become silence, as a NaN would spread through the later
                // interpolation and sums.
                return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
            }
            return static_cast<float>(static_cast<std::int32_t>(bits)) / 2147483648.0f;
        }
    }
}

// The source as stereo frames at its own rate.
std::vector<float> ToStereo(std::span<const std::uint8_t> data, const Format& f) {
    const std::size_t sampleBytes = static_cast<std::size_t>(f.bits / 8);
    const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(f.channels);
    // The division drops a trailing partial frame: 10 bytes of 16-bit stereo hold 2 frames.
    const std::size_t frames = std::min(data.size() / frameBytes, kMaxFrames);
    std::vector<float> out(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::uint8_t* frame = data.data() + i * frameBytes;
        const float left = Sample(frame, f);
        const float right = f.channels > 1 ? Sample(frame + sampleBytes, f) : left;
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
    return out;
}

std::vector<float> Resample(const std::vector<float>& in, int fromRate, int toRate) {
    const std::size_t inFrames = in.size() / 2;
    if (fromRate == toRate || inFrames == 0)
        return in;
    const double step = static_cast<double>(fromRate) / toRate;
    const auto outFrames =
        static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) * toRate / fromRate));
    std::vector<float> out(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        // From 24000 to 48000 Hz the step is 0.5, so output frame 3 sits at 1.5, halfway between
        // input frames 1 and 2. Past the last input frame both indexes meet and that frame is
        // held.
        const auto a = std::min(static_cast<std::size_t>(at), inFrames - 1);
        const std::size_t b = std::min(a + 1, inFrames - 1);
        const auto t = static_cast<float>(at - static_cast<double>(a));
        for (int c = 0; c < 2; ++c)
            out[2 * i + c] = in[2 * a + c] + (in[2 * b + c] - in[2 * a + c]) * t;
    }
    return out;
}

}  // namespace

bool WavDecoder::Decode(std::span<const std::uint8_t> bytes, int targetRate,
                        std::vector<float>& stereoOut, std::string& error) {
    Chunks chunks;
    if (!FindChunks(bytes, chunks, error) || !Supported(chunks.format, error))
        return false;
    // Reached only when both checks pass, so a failure leaves stereoOut untouched. An empty data
    // chunk succeeds with no samples.
    stereoOut = Resample(ToStereo(chunks.data, chunks.format), chunks.format.rate, targetRate);
    return true;
}

}  // namespace engine
