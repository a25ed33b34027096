#pragma once

#include <filesystem>

namespace platform {

// Where the player's data lives when --data-dir is not given.
class DataDirectory {
public:
    // $XDG_DATA_HOME/quillbrook, else $HOME/.local/share/quillbrook; a relative or empty
    // XDG_DATA_HOME is ignored, as the XDG base-directory rules ask. Empty when neither variable is usable.
    static std::filesystem::path Default();
    // Creates the directory (and its parents). Logs and returns false when it cannot.
    static bool Ensure(const std::filesystem::path& dir);
};

}  // namespace platform
