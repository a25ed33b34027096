/*
 * Looks up files below one assets root and parses JSON from them. Resolve and File report a
 * missing file only by an empty result, while LoadJson also logs it. DefaultRoot tries the
 * environment, then the folders above the executable, then a fallback chosen at build time.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"

namespace engine {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
    // The first match wins, so an .svg hides a .png of the same name.
    for (const char* ext : {".svg", ".png", ""}) {
        std::filesystem::path p = root_ / (std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec))
            return p;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::File(std::string_view relative) const {
    std::filesystem::path p = root_ / std::string(relative);
    // The error_code overload makes a failed lookup count as "not a file" instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec))
        return p;
    return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) const {
    std::filesystem::path p = root_ / (std::string(path) + ".json");
    std::ifstream in(p);
    if (!in) {
        Log::Error("asset missing: " + p.string());
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("asset " + p.string() + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

std::optional<nlohmann::json> Resources::LoadData(std::string_view name) const {
    return LoadJson("data/" + std::string(name));
}

std::filesystem::path Resources::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("QB_ASSETS"); env && *env)
        return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's folder: /a/build/game tries /a/build, then /a. The
        // filesystem root itself is not tried.
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets" / "data", ec))
                return dir / "assets";
        }
    }
#ifdef QB_SOURCE_DIR
    return std::filesystem::path(QB_SOURCE_DIR) / "assets";
#else
    return "assets";
#endif
}

}  // namespace engine
