/*
 * Parses ints, lists and pairs out of short texts, and joins ints back into text. The list readers
 * cut the text with Split and judge each piece with ParseInt, skipping what does not fit, whereas
 * the JSON reader accepts or rejects the array as a whole.
 */
#include "core/util/ValueParsing.h"

#include <cctype>
#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Strings.h"

namespace qb::ValueParsing {

std::optional<int> ParseInt(std::string_view text) {
    std::string_view t = engine::strings::TrimView(text);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

// Each character of `separators` splits on its own. Empty pieces are kept: "1,,2" gives "1", ""
// and "2", and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The loop runs one step past the last character to emit the final piece; the size test comes
    // first so that text[i] is not read there.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
            out.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

std::vector<int> ParseIntList(std::string_view text) {
    std::vector<int> out;
    for (const auto& piece : Split(text, ",;"))
        if (auto v = ParseInt(piece))
            out.push_back(*v);
    return out;
}

// Reports what ParseIntList drops, except blank pieces: "1,x;;3" gives just "x". Pieces are
// returned untrimmed.
std::vector<std::string> UnreadableIntPieces(std::string_view text) {
    std::vector<std::string> out;
    for (const auto& piece : Split(text, ",;"))
        if (!engine::strings::TrimView(piece).empty() && !ParseInt(piece))
            out.push_back(piece);
    return out;
}

// Looks at the outer brackets alone, so "[1,x]" passes here and is still refused by
// ParseJsonIntArray.
bool LooksLikeJsonArray(std::string_view text) {
    const std::string_view t = engine::strings::TrimView(text);
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

std::optional<std::vector<int>> ParseJsonIntArray(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an array and so
    // ends in nullopt. An empty array gives an empty list instead.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_array())
        return std::nullopt;
    std::vector<int> out;
    for (const auto& item : doc) {
        if (!item.is_number_integer())
            return std::nullopt;
        const auto v = item.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        out.push_back(static_cast<int>(v));
    }
    return out;
}

std::vector<std::pair<int, std::string>> ParseIntStringPairList(std::string_view text) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& piece : Split(text, ",;")) {
        auto parts = Split(piece, ":");
        // "1:a,2:b:c,3:" gives (1, "a") and (3, ""); the middle piece has three parts and is
        // skipped. Repeated numbers are kept in order.
        if (parts.size() != 2)
            continue;
        if (auto v = ParseInt(parts[0]))
            out.emplace_back(*v, parts[1]);
    }
    return out;
}

std::string JoinInts(const std::vector<int>& values, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            out += separator;
        out += std::to_string(values[i]);
    }
    return out;
}

}  // namespace qb::ValueParsing
