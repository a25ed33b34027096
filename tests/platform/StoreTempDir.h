#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::testing {

// A fresh directory under the system temp folder, removed with everything in it at scope end.
class StoreTempDir {
public:
    StoreTempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "qb-stores-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~StoreTempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    StoreTempDir(const StoreTempDir&) = delete;
    StoreTempDir& operator=(const StoreTempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File() const { return path_ / "save.db"; }

private:
    std::filesystem::path path_;
};

}  // namespace platform::testing
