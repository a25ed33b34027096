#pragma once

#include <string>
#include <string_view>

namespace engine::strings {

// `text` without the white space (std::isspace) at either end; a view into `text`.
std::string_view TrimView(std::string_view text);
std::string Trim(std::string_view text);
// ASCII letters in lower case; other bytes (UTF-8 included) unchanged.
std::string Lower(std::string text);

}  // namespace engine::strings
