#pragma once

#include <filesystem>
#include <string>

namespace testkit {

// The whole file as text; empty when it cannot be read (a test shows what there is).
std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace testkit
