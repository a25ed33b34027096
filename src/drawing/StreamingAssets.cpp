/*
 * Finds the streaming-assets folder and turns a relative path into a full path inside it. Resolve
 * refuses bad text first, then bad path parts, and last compares the resolved paths on disk. A
 * refusal returns nullopt and fills in the reason; a success leaves the reason untouched.
 */
#include "drawing/StreamingAssets.h"

#include <algorithm>

#include "engine/Engine.h"

namespace qb {

std::filesystem::path StreamingAssets::Root() {
    const std::filesystem::path assets = engine::Engine::HasCurrent()
                                             ? engine::Engine::Current().Assets().Root()
                                             : engine::Resources::DefaultRoot();
    return assets / kFolder;
}

std::optional<std::filesystem::path> StreamingAssets::Resolve(const std::filesystem::path& root,
                                                              const std::string& relative,
                                                              std::string& reason) {
    if (relative.empty()) {
        reason = "empty path";
        return std::nullopt;
    }
    if (relative.find('\0') != std::string::npos || relative.find(':') != std::string::npos) {
        reason = "a path with a scheme or a drive is not a streaming-assets path";
        return std::nullopt;
    }
    if (relative.front() == '/' || relative.front() == '\\') {
        reason = "absolute paths are refused";
        return std::nullopt;
    }
    const std::filesystem::path path(relative);
    // Where a backslash is not a separator it stays inside a part, and is refused here.
    for (const auto& part : path)
        if (part == ".." || part.string().find('\\') != std::string::npos) {
            reason = "the path leaves the streaming-assets folder";
            return std::nullopt;
        }
    // Symbolic links inside the folder must not lead out of it either.
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
    // The part of the path that exists is resolved and the rest is kept, so a file that does not
    // exist still gets a path.
    const std::filesystem::path full = std::filesystem::weakly_canonical(root / path, ec);
    if (ec) {
        reason = ec.message();
        return std::nullopt;
    }
    // Compares whole path parts, not characters: for the base /a/b, the path /a/bc differs at the
    // last part and is refused, while /a/b/c matches all of the base and passes.
    const auto [baseEnd, fullIt] =
        std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    if (baseEnd != base.end()) {
        reason = "the path leaves the streaming-assets folder";
        return std::nullopt;
    }
    return full;
}

}  // namespace qb
