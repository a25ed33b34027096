/*
 * Finds the game executable; an empty QB_BINARY counts as unset, and build/tests/suite then leads
 * to build/quillbrook.
 */
#include "GameBinary.h"

#include <cstdlib>

namespace testkit {

std::filesystem::path GameBinary::Path() {
    if (const char* env = std::getenv("QB_BINARY"); env && *env)
        return env;
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "quillbrook";
}

}  // namespace testkit
