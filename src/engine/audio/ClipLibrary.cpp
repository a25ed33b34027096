#include "engine/audio/ClipLibrary.h"

#include <SDL.h>

#include <cstring>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

struct WavDeleter {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
using WavBuffer = std::unique_ptr<Uint8, WavDeleter>;

// Converts raw PCM of `source` into float32 stereo at the mixer rate.
bool ConvertToMixerFormat(const SDL_AudioSpec& source, const Uint8* data, Uint32 length,
                          std::vector<float>& out, std::string& error) {
    SDL_AudioCVT cvt;
    int built = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, AUDIO_F32SYS,
                                  AudioClip::kChannels, AudioClip::kSampleRate);
    if (built < 0) {
        error = std::string("unsupported format: ") + SDL_GetError();
        return false;
    }
    // SDL converts in place, in a buffer len_mult times the input size.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult));
    if (length > 0)
        std::memcpy(work.data(), data, length);
    std::size_t convertedBytes = length;
    if (built == 1) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = std::string("conversion failed: ") + SDL_GetError();
            return false;
        }
        convertedBytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    // Whole stereo frames only; a trailing partial frame is noise.
    std::size_t frameBytes = sizeof(float) * AudioClip::kChannels;
    std::size_t frames = convertedBytes / frameBytes;
    out.resize(frames * AudioClip::kChannels);
    if (frames > 0)
        std::memcpy(out.data(), work.data(), frames * frameBytes);
    return true;
}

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
    SDL_AudioSpec source;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &source, &raw, &length)) {
        error = std::string("not a readable WAV: ") + SDL_GetError();
        return nullptr;
    }
    WavBuffer buffer(raw);
    auto clip = std::make_shared<AudioClip>();
    clip->name = file.stem().string();
    if (!ConvertToMixerFormat(source, buffer.get(), length, clip->samples, error))
        return nullptr;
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
