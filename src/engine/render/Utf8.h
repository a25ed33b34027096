#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

// Minimal UTF-8 helpers for text layout and font fallback. Malformed bytes decode as U+FFFD
// so broken strings still lay out instead of stopping.
namespace Utf8 {

struct CodePoint {
    char32_t value;
    std::size_t offset;  // byte offset of the first byte
    std::size_t length;  // bytes used
};

std::vector<CodePoint> Decode(std::string_view text);

}  // namespace Utf8
}  // namespace engine
