/*
 * Trims white space and lowers case one byte at a time; Trim copies what TrimView finds, so its
 * result doesn't depend on the caller's buffer.
 */
#include "engine/Strings.h"

#include <algorithm>
#include <cctype>

namespace engine::strings {

std::string_view TrimView(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char can hold, hence the cast.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace engine::strings
