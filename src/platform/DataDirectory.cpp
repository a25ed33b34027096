/*
 * Picks the data folder from the environment and creates it on request; an empty path means no
 * usable location, which Ensure logs and refuses.
 */
#include "platform/DataDirectory.h"

#include <cstdlib>
#include <system_error>

#include "engine/Log.h"

namespace platform {
namespace {

constexpr const char* kAppFolder = "quillbrook";

// An environment variable as an absolute path; empty when unset, empty or relative.
std::filesystem::path AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataDirectory::Default() {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME"); !xdg.empty())
        return xdg / kAppFolder;
    // With XDG_DATA_HOME=data, which is relative, and HOME=/home/player, this gives
    // /home/player/.local/share/quillbrook.
    if (auto home = AbsoluteFromEnv("HOME"); !home.empty())
        return home / ".local" / "share" / kAppFolder;
    return {};
}

bool DataDirectory::Ensure(const std::filesystem::path& dir) {
    if (dir.empty()) {
        engine::Log::Error("data directory: none given and neither XDG_DATA_HOME nor HOME is set");
        return false;
    }
    // create_directories also returns false when the folder already exists, so its result is
    // ignored and ec together with is_directory decides.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        engine::Log::Error("data directory: cannot create " + dir.string() + " (" +
                           (ec ? ec.message() : std::string("not a directory")) + ")");
        return false;
    }
    return true;
}

}  // namespace platform
