/*
 * Turns UTF-8 bytes into code points that remember their place in the string. Decode advances by
 * the length DecodeOne reports, which is at least 1, so the loop ends and the entries cover the
 * bytes without gaps.
 */
#include "engine/render/Utf8.h"

namespace engine::Utf8 {
namespace {
constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes one sequence at `i`; sets `len` to the bytes consumed (at least 1).
char32_t DecodeOne(std::string_view s, std::size_t i, std::size_t& len) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t need = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (c < 0x80) {
        len = 1;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        need = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        need = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        need = 3, cp = c & 0x07, min = 0x10000;
    } else {
        len = 1;
        return kReplacement;
    }
    for (std::size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size() || !IsContinuation(static_cast<unsigned char>(s[i + k]))) {
            // The byte that broke the sequence is not consumed and gets decoded next: E2 82 41
            // gives one U+FFFD of length 2, then 'A'.
            len = k;
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    len = need + 1;
    bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // Overlong forms are refused too: C0 80 decodes to 0, below its min of 0x80.
    return (cp < min || cp > 0x10FFFF || surrogate) ? kReplacement : cp;
}
}  // namespace

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        char32_t cp = DecodeOne(text, i, len);
        out.push_back({cp, i, len});
        i += len;
    }
    return out;
}

}  // namespace engine::Utf8
