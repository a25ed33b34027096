#pragma once

#include <filesystem>
#include <optional>

namespace qb {

class DirectoryUtils {
public:
    // Creates the directory (and its parents) when it does not exist and returns it; returns
    // nothing when it already exists. A directory that cannot be created is logged and gives
    // nothing as well.
    static std::optional<std::filesystem::path> SafeCreateDirectory(
        const std::filesystem::path& path);
};

}  // namespace qb
