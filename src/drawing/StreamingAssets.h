#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qb {

// The folder of files read by path at run time (assets/StreamingAssets). A path from outside
// (a remote value) is only ever resolved inside it.
class StreamingAssets {
public:
    static constexpr const char* kFolder = "StreamingAssets";

    static std::filesystem::path Root();
    // The file for a relative path inside `root`; nullopt (and the reason) for an absolute
    // path, a scheme, a ".." part, or anything that resolves outside the folder.
    static std::optional<std::filesystem::path> Resolve(const std::filesystem::path& root,
                                                        const std::string& relative,
                                                        std::string& reason);
};

}  // namespace qb
