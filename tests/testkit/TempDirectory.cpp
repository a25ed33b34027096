/*
 * Creates a uniquely named directory and deletes it with its owner; mkdtemp fills in pattern in
 * place, so path_ is set afterwards.
 */
#include "TempDirectory.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace testkit {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qb-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testkit
