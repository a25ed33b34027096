#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Loads clips by name from <assets>/sounds/<name>.wav, converted once to the mixer format and
// cached. A clip that is missing or cannot be decoded is logged once and cached as absent, so a
// game that plays it every frame does not flood the log. Game thread only.
class ClipLibrary {
public:
    void SetRoot(std::filesystem::path assetsRoot);
    const std::filesystem::path& Root() const { return root_; }

    // The clip, or nullptr when it is missing or broken.
    std::shared_ptr<const AudioClip> Get(std::string_view name);
    std::size_t CachedCount() const { return cache_.size(); }

    // Decodes a WAV file into the mixer format; nullptr (and `error` set) on failure.
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, std::string& error);

private:
    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache_;
};

}  // namespace engine
