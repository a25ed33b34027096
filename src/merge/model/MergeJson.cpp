/*
 * Reads typed values out of parsed JSON and throws a MergeFieldError with the full path of the
 * field when one does not fit. Callers build the path with Field and Index as they descend, and
 * pass it along with the value. The readers that take a key and a fallback return the fallback for
 * an absent key; a key that is present must hold the right type. The list, cell and colour readers
 * are built from the single-value ones, so their errors name the exact element.
 */
#include "merge/model/MergeJson.h"

#include <limits>

namespace qb::MergeJson {

// At the root the path is empty and the key stands alone; below it a dot joins them, as in
// LvSettings[2].popKinds.
std::string Field(const std::string& at, const char* key) {
    return at.empty() ? std::string(key) : at + "." + key;
}

std::string Index(const std::string& at, std::size_t i) {
    return at + "[" + std::to_string(i) + "]";
}

const nlohmann::json& Required(const nlohmann::json& object, const char* key,
                               const std::string& at) {
    // The key is tested first because indexing a const JSON object with an absent key is undefined
    // in nlohmann::json.
    if (!object.is_object() || !object.contains(key))
        throw MergeFieldError(Field(at, key), "missing");
    return object[key];
}

const nlohmann::json& Object(const nlohmann::json& j, const std::string& at) {
    if (!j.is_object())
        throw MergeFieldError(at, "must be an object");
    return j;
}

const nlohmann::json& Array(const nlohmann::json& j, const std::string& at) {
    if (!j.is_array())
        throw MergeFieldError(at, "must be a list");
    return j;
}

int Int(const nlohmann::json& j, const std::string& at) {
    // A number written with a fraction is refused, even 3.0, rather than rounded.
    if (!j.is_number_integer())
        throw MergeFieldError(at, "must be a whole number");
    const long long v = j.get<long long>();
    // Tested in the wider type before the cast: 3000000000 is reported instead of turning into
    // some other int.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw MergeFieldError(at, "is out of range");
    return static_cast<int>(v);
}

int Int(const nlohmann::json& object, const char* key, const std::string& at, int fallback) {
    // A key that is present with null does not count as absent: it goes on to the strict reader
    // and throws.
    if (!object.contains(key))
        return fallback;
    return Int(object[key], Field(at, key));
}

bool Bool(const nlohmann::json& object, const char* key, const std::string& at, bool fallback) {
    if (!object.contains(key))
        return fallback;
    if (!object[key].is_boolean())
        throw MergeFieldError(Field(at, key), "must be true or false");
    return object[key].get<bool>();
}

std::string String(const nlohmann::json& j, const std::string& at) {
    if (!j.is_string())
        throw MergeFieldError(at, "must be a string");
    return j.get<std::string>();
}

std::string String(const nlohmann::json& object, const char* key, const std::string& at,
                   const std::string& fallback) {
    if (!object.contains(key))
        return fallback;
    return String(object[key], Field(at, key));
}

std::vector<int> IntList(const nlohmann::json& j, const std::string& at) {
    Array(j, at);
    std::vector<int> out;
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(Int(j[i], Index(at, i)));
    return out;
}

std::vector<std::string> StringList(const nlohmann::json& j, const std::string& at) {
    Array(j, at);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(String(j[i], Index(at, i)));
    return out;
}

GridPos Pos(const nlohmann::json& j, const std::string& at) {
    if (!j.is_array() || j.size() != 2)
        throw MergeFieldError(at, "must be a cell [x, y]");
    return {Int(j[0], Index(at, 0)), Int(j[1], Index(at, 1))};
}

engine::Color Color(const nlohmann::json& j, const std::string& at) {
    const std::string text = String(j, at);
    // The length and digit checks come first, so std::stoi below gets two hex digits each time and
    // cannot throw.
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shapeOk)
        throw MergeFieldError(at,
                              "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not '" + text + "'");
    // Reads two digits from position i as 0 to 1. For "#FF8000", byte(1) is 255/255 = 1, byte(3)
    // is 128/255, about 0.5, and byte(5) is 0; with 7 characters alpha is 1.
    const auto byte = [&](std::size_t i) {
        return static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
    };
    return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 1.0f};
}

}  // namespace qb::MergeJson
