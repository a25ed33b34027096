/*
 * Reads typed values out of one JSON driver command and turns every mismatch into a DriverError
 * that names the field. All readers go through Find, which treats a missing key and an explicit
 * null alike. The Optional readers return an empty optional in that case, while String, Number,
 * Point and Points throw; a value of the wrong type throws in both groups. ToPoint and PointJson
 * convert between a JSON pair and a vector.
 */
#include "app/driver/CommandFields.h"

#include <cmath>

#include "app/driver/DriverError.h"

namespace app {

// The result points into command_ and is valid only as long as that JSON value lives unchanged. A
// command that is not a JSON object simply has no fields.
const nlohmann::json* CommandFields::Find(const char* key) const {
    const auto it = command_.find(key);
    if (it == command_.end() || it->is_null())
        return nullptr;
    return &*it;
}

bool CommandFields::Has(const char* key) const {
    return Find(key) != nullptr;
}

std::optional<std::string> CommandFields::OptionalString(const char* key) const {
    const nlohmann::json* v = Find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        throw DriverError(std::string("field ") + key + " must be a string");
    return v->get<std::string>();
}

// An empty string counts as present and is returned; only a missing or null field throws.
std::string CommandFields::String(const char* key) const {
    auto v = OptionalString(key);
    if (!v)
        throw DriverError(std::string("missing field: ") + key);
    return *v;
}

std::optional<double> CommandFields::OptionalNumber(const char* key) const {
    const nlohmann::json* v = Find(key);
    if (!v)
        return std::nullopt;
    if (!v->is_number())
        throw DriverError(std::string("field ") + key + " must be a number");
    const double d = v->get<double>();
    // Infinity and NaN are refused here so that callers can calculate with the result without
    // testing it.
    if (!std::isfinite(d))
        throw DriverError(std::string("field ") + key + " must be finite");
    return d;
}

double CommandFields::Number(const char* key) const {
    auto v = OptionalNumber(key);
    if (!v)
        throw DriverError(std::string("missing field: ") + key);
    return *v;
}

// Both bounds are inclusive. With bounds 1 and 10, the value 3.0 gives 3, 2.5 fails as not a whole
// number and 30 fails as out of range.
std::optional<long long> CommandFields::OptionalInteger(const char* key, long long min,
                                                        long long max) const {
    const nlohmann::json* v = Find(key);
    if (!v)
        return std::nullopt;
    const std::string range = " between " + std::to_string(min) + " and " + std::to_string(max);
    // 30.0 is a whole number too; clients in some languages only have doubles.
    if (v->is_number_float()) {
        const double d = v->get<double>();
        // NaN fails the comparison with its own floor, but infinity equals its floor, so it needs
        // the separate finite test.
        if (d != std::floor(d) || !std::isfinite(d))
            throw DriverError(std::string("field ") + key + " must be a whole number" + range);
        if (d < static_cast<double>(min) || d > static_cast<double>(max))
            throw DriverError(std::string("field ") + key + " must be" + range);
        return static_cast<long long>(d);
    }
    // Floating-point values have been dealt with above, so this rejects the types that are not
    // numbers, such as strings and booleans.
    if (!v->is_number_integer())
        throw DriverError(std::string("field ") + key + " must be a whole number" + range);
    // Unsigned values beyond long long would wrap; compare them before converting.
    if (v->is_number_unsigned() &&
        v->get<unsigned long long>() > static_cast<unsigned long long>(max))
        throw DriverError(std::string("field ") + key + " must be" + range);
    const long long n = v->get<long long>();
    if (n < min || n > max)
        throw DriverError(std::string("field ") + key + " must be" + range);
    return n;
}

// Requires exactly two numbers, so [1, 2, 3] is refused instead of being cut short. The caller
// supplies the wording for the error, and the coordinates are narrowed from double to float.
engine::Vec2 CommandFields::ToPoint(const nlohmann::json& value, const std::string& what) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        throw DriverError(what + " must be a point [x, y]");
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y))
        throw DriverError(what + " must be finite");
    return {static_cast<float>(x), static_cast<float>(y)};
}

engine::Vec2 CommandFields::Point(const char* key) const {
    const nlohmann::json* v = Find(key);
    if (!v)
        throw DriverError(std::string("missing field: ") + key);
    return ToPoint(*v, std::string("field ") + key);
}

// One bad element rejects the whole list, and the error gives its zero-based index, such as
// path[2] for the third point of a field called path. With minCount 0 an empty list is accepted.
std::vector<engine::Vec2> CommandFields::Points(const char* key, std::size_t minCount) const {
    const nlohmann::json* v = Find(key);
    if (!v)
        throw DriverError(std::string("missing field: ") + key);
    if (!v->is_array())
        throw DriverError(std::string("field ") + key + " must be a list of [x, y]");
    if (v->size() < minCount)
        throw DriverError(std::string("field ") + key + " needs at least " +
                          std::to_string(minCount) + " point(s)");
    std::vector<engine::Vec2> points;
    points.reserve(v->size());
    for (std::size_t i = 0; i < v->size(); ++i)
        points.push_back(ToPoint((*v)[i], std::string(key) + "[" + std::to_string(i) + "]"));
    return points;
}

std::optional<bool> CommandFields::OptionalBool(const char* key) const {
    const nlohmann::json* value = Find(key);
    if (!value)
        return std::nullopt;
    // There is no conversion from numbers or text: 1 and "true" both throw.
    if (!value->is_boolean())
        throw DriverError(std::string("field ") + key + " must be true or false");
    return value->get<bool>();
}

// Writes the same [x, y] form that ToPoint reads.
nlohmann::json CommandFields::PointJson(engine::Vec2 point) {
    return nlohmann::json::array({point.x, point.y});
}

}  // namespace app
