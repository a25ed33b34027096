/*
 * Creates a directory on demand, using the error_code overloads so that file system errors are
 * reported through the log. A returned path means this call created it.
 */
#include "core/util/DirectoryUtils.h"

#include <system_error>

#include "core/ED.h"

namespace qb {

std::optional<std::filesystem::path> DirectoryUtils::SafeCreateDirectory(
    const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return std::nullopt;
    if (!std::filesystem::create_directories(path, ec) || ec) {
        ED::LogError("DirectoryUtils: cannot create " + path.string() + ": " + ec.message());
        return std::nullopt;
    }
    return path;
}

}  // namespace qb
