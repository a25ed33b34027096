/*
 * Reads typed values out of a parameter dictionary by way of text. The three getters share Read,
 * which finds the key, takes the value's text and hands it to a parser; an empty optional from the
 * parser means the text did not fit. Because of the text step, the JSON number 5 and the string
 * "5" both read as the int 5.
 */
#include "core/util/DictionaryUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "core/ED.h"
#include "engine/Strings.h"

namespace qb {
namespace {

std::optional<bool> ParseBool(const std::string& text) {
    std::string lower = engine::strings::Trim(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true")
        return true;
    if (lower == "false")
        return false;
    return std::nullopt;
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    const std::string t = engine::strings::Trim(text);
    const char* begin = t.data();
    const char* end = t.data() + t.size();
    // std::from_chars accepts no leading plus sign, so it is skipped here.
    if (begin != end && *begin == '+')
        ++begin;
    T value{};
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "1.5" read as an int stops at the dot and yields nothing.
    if (t.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

template <class T, class Parse>
T Read(const GameParams& dictionary, const std::string& key, T defaultValue, const char* kind,
       Parse parse) {
    auto it = dictionary.find(key);
    // An absent key is normal and stays silent; just a present but unreadable value is logged
    // below.
    if (it == dictionary.end())
        return defaultValue;
    const std::string text = DictionaryUtils::TextOf(it->second);
    if (std::optional<T> value = parse(text))
        return *value;
    ED::LogError("DictionaryUtils: \"" + key + "\" holds \"" + text + "\", not " + kind +
                 "; using the default");
    return defaultValue;
}

}  // namespace

std::string DictionaryUtils::TextOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool DictionaryUtils::GetBool(const GameParams& dictionary, const std::string& key,
                              bool defaultValue) {
    return Read(dictionary, key, defaultValue, "a bool", ParseBool);
}

float DictionaryUtils::GetFloat(const GameParams& dictionary, const std::string& key,
                                float defaultValue) {
    return Read(dictionary, key, defaultValue, "a float", ParseNumber<float>);
}

int DictionaryUtils::GetInt(const GameParams& dictionary, const std::string& key,
                            int defaultValue) {
    return Read(dictionary, key, defaultValue, "an int", ParseNumber<int>);
}

}  // namespace qb
