#pragma once

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/TimePointJson.h"

namespace platform {

class Database;
class Statement;

// Key → typed value, each value stored as JSON text. Any type nlohmann::json can encode works:
// numbers, bool, strings, containers (maps with non-string keys become arrays of [key, value]
// pairs), date-times (see TimePointJson.h) and records declared with
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE (an object, field by field, by field name).
//
// JSON has no NaN or infinity: such a float is stored as null and loads as the default.
//
// A stored value replaces the default as a whole. A stored value that does not decode as the
// requested type is logged and treated as absent; the row itself is left alone, so nothing the
// player saved is lost by reading it with the wrong type. A number written as a JSON string
// ("7") reads as the number.
class SaveStore {
public:
    explicit SaveStore(Database& database);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    template <class T>
    void Save(const std::string& key, const T& value) {
        std::string text;
        try {
            text = nlohmann::json(value).dump();
        } catch (const std::exception& e) {
            // e.g. a string that is not UTF-8; the previous value stays.
            LogUnencodable(key, e.what());
            return;
        }
        WriteRaw(key, text);
    }

    template <class T>
    T Load(const std::string& key, const T& defaultValue) const {
        const std::optional<std::string> text = ReadRaw(key);
        if (!text)
            return defaultValue;
        nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
        if (value.is_discarded()) {
            LogUndecodable(key, "not JSON");
            return defaultValue;
        }
        try {
            return Convert<T>(value);
        } catch (const std::exception& e) {
            // Numbers written as text ("7", at the top or inside a record) read as the numbers.
            try {
                bool changed = false;
                nlohmann::json numbers = NumbersInText(value, changed);
                if (changed)
                    return Convert<T>(numbers);
            } catch (const std::exception&) {
            }
            LogUndecodable(key, e.what());
            return defaultValue;
        }
    }

    bool KeyExists(const std::string& key) const;
    void DeleteKey(const std::string& key);

    // For tools (the driver's `store` command): every key, sorted, and a value's stored text.
    std::vector<std::string> Keys() const;
    std::optional<std::string> RawValue(const std::string& key) const;

private:
    // value.get<T>(), except that a number outside an integral T's range is refused: the
    // library would convert it without a check (undefined behaviour).
    template <class T>
    static T Convert(const nlohmann::json& value) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            if (value.is_number() && !FitsIntegral<T>(value))
                throw std::out_of_range("a number outside the range of its field");
        return value.get<T>();
    }
    // Whether the number `value` converts to the integral T without leaving its range.
    template <class T>
    static bool FitsIntegral(const nlohmann::json& value) {
        using Limits = std::numeric_limits<T>;
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Limits::max());
        if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            return v >= static_cast<std::int64_t>(Limits::min()) &&
                   (v < 0 ||
                    static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max()));
        }
        const double v = value.get<double>();
        return std::isfinite(v) && v >= static_cast<double>(Limits::min()) &&
               v < static_cast<double>(Limits::max()) + 1.0;
    }

    void WriteRaw(const std::string& key, const std::string& text);
    std::optional<std::string> ReadRaw(const std::string& key) const;
    // `value` with every text that holds a whole number, or a fraction no larger than an int,
    // replaced by that number; `changed` tells whether any was.
    static nlohmann::json NumbersInText(const nlohmann::json& value, bool& changed);
    static void LogUnencodable(const std::string& key, std::string_view reason);
    static void LogUndecodable(const std::string& key, std::string_view reason);

    Database& database_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> select_;
    std::unique_ptr<Statement> delete_;
    std::unique_ptr<Statement> keys_;
};

}  // namespace platform
