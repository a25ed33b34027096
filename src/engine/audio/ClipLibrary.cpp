/*
 * Turns clip names into decoded sounds. Get answers from the cache when it can; otherwise it
 * builds a path under the root and passes it to Decode, which checks the file, runs WavDecoder and
 * packs the floats into an AudioClip. The result is stored either way, null included, so a file
 * added later is not noticed until SetRoot moves to a different root.
 */
#include "engine/audio/ClipLibrary.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/WavDecoder.h"

namespace engine {
namespace {

// Clips are short sound effects and loops; a larger file is not one of them.
constexpr std::uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

}  // namespace

void ClipLibrary::SetRoot(std::filesystem::path assetsRoot) {
    if (assetsRoot == root_)
        return;
    root_ = std::move(assetsRoot);
    cache_.clear();  // names now resolve to other files
}

std::shared_ptr<AudioClip> ClipLibrary::Decode(const std::filesystem::path& file,
                                               std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "file not found";
        return nullptr;
    }
    // On failure file_size returns the largest uintmax_t, which also passes the size test, so the
    // message is chosen by ec and not by the comparison.
    if (std::filesystem::file_size(file, ec) > kMaxFileBytes || ec) {
        error = ec ? "unreadable file" : "file too large for a clip";
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto clip = std::make_shared<AudioClip>();
    // Get replaces this with the requested name, which may hold a folder: "ui/click" has the stem
    // "click".
    clip->name = file.stem().string();
    std::string reason;
    std::vector<float> decoded;  // let go once stored in the clip's form
    if (!WavDecoder::Decode(bytes, AudioClip::kSampleRate, decoded, reason)) {
        error = "not a readable WAV: " + reason;
        return nullptr;
    }
    // The decoder gives stereo; a sound whose sides agree everywhere is kept as one channel.
    bool sidesAlike = true;
    for (std::size_t k = 0; sidesAlike && k + 1 < decoded.size(); k += 2)
        sidesAlike = decoded[k] == decoded[k + 1];
    clip->channels = sidesAlike ? 1 : AudioClip::kChannels;
    // Six floats become three samples, taken from indexes 0, 2 and 4, when the sides agree, and
    // stay six otherwise. No floats at all gives an empty one-channel clip.
    clip->samples.resize(decoded.size() / (sidesAlike ? 2 : 1));
    for (std::size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = AudioClip::ToStored(decoded[sidesAlike ? 2 * i : i]);
    return clip;
}

std::shared_ptr<const AudioClip> ClipLibrary::Get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end())
        return it->second;
    std::shared_ptr<AudioClip> clip;
    if (name.empty()) {
        Log::Error("audio clip with an empty name requested");
    } else {
        std::filesystem::path file = root_ / "sounds" / (std::string(name) + ".wav");
        std::string error;
        clip = Decode(file, error);
        if (clip) {
            clip->name = std::string(name);
        } else {
            Log::Error("audio clip '" + std::string(name) + "' (" + file.string() + "): " + error);
        }
    }
    cache_.emplace(std::string(name), clip);
    return clip;
}

}  // namespace engine
