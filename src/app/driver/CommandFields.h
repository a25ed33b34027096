#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Vec2.h"

namespace app {

// Typed reads of a driver command's fields. A missing required field or a value of the wrong
// type throws DriverError naming the field, so every handler answers bad input the same way.
class CommandFields {
public:
    explicit CommandFields(const nlohmann::json& command) : command_(command) {}

    bool Has(const char* key) const;
    std::string String(const char* key) const;
    std::optional<std::string> OptionalString(const char* key) const;
    double Number(const char* key) const;
    std::optional<double> OptionalNumber(const char* key) const;
    std::optional<bool> OptionalBool(const char* key) const;
    // A whole number in [min, max].
    std::optional<long long> OptionalInteger(const char* key, long long min, long long max) const;
    // [x, y]
    engine::Vec2 Point(const char* key) const;
    // [[x, y], ...], at least `minCount` of them.
    std::vector<engine::Vec2> Points(const char* key, std::size_t minCount) const;

    static engine::Vec2 ToPoint(const nlohmann::json& value, const std::string& what);
    // A point as replies write it: [x, y].
    static nlohmann::json PointJson(engine::Vec2 point);

private:
    const nlohmann::json* Find(const char* key) const;
    const nlohmann::json& command_;
};

}  // namespace app
