#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Authored content by path without extension, below one assets folder:
// Resolve("stages/007") finds assets/stages/007.svg or .png; data assets load from
// assets/data/NAME.json.
class Resources {
public:
    explicit Resources(std::filesystem::path root);
    const std::filesystem::path& Root() const { return root_; }

    // The asset file for a path without extension (tries .svg, .png, then the exact name).
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;
    // The file at a path with extension, if it exists below the root.
    std::optional<std::filesystem::path> File(std::string_view relative) const;
    // Parses assets/<path>.json; logs and returns nullopt when missing or malformed.
    std::optional<nlohmann::json> LoadJson(std::string_view path) const;
    // assets/data/<name>.json
    std::optional<nlohmann::json> LoadData(std::string_view name) const;

    // The assets folder: $QB_ASSETS, else next to the executable, else the source tree.
    static std::filesystem::path DefaultRoot();

private:
    std::filesystem::path root_;
};

}  // namespace engine
