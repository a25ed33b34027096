/*
 * Stores settings in the preferences table through five statements prepared once and reused. Reads
 * pass through Read, which turns the column into JSON, and the getters then check its kind and
 * fall back to the caller's default. Writes bind and run a statement directly. SQLite errors
 * raised along the way are caught and logged here, so callers get a default or an unchanged
 * setting, not an exception.
 */
#include "platform/PreferencesStore.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Log.h"
#include "engine/Strings.h"
#include "platform/Database.h"
#include "platform/SqliteError.h"
#include "platform/Statement.h"
#include "platform/StatementReset.h"

namespace platform {
namespace {

// The stored column as JSON: an integer, a string, or null for anything unexpected.
nlohmann::json ColumnValue(const Statement& statement, int column) {
    switch (statement.ColumnType(column)) {
        case SQLITE_INTEGER:
            return statement.ColumnInt(column);
        case SQLITE_TEXT:
            return statement.ColumnText(column);
        // Kept as a number so that GetInt can still accept a whole one such as 8.0.
        case SQLITE_FLOAT:
            return statement.ColumnDouble(column);
        // A blob or an SQL NULL ends here, and callers then treat the key as absent.
        default:
            return nullptr;
    }
}

bool FitsInt(std::int64_t value) {
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The range is checked before the cast because converting an out-of-range double to int is
// undefined. 8.0 gives 8; 8.5, infinity and 3000000000.0 give nothing.
std::optional<int> WholeInt(double value) {
    if (!std::isfinite(value) || value != std::floor(value) ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// A number another tool or an older build stored as text ("7", " 30 ", "8.0"), when it is a
// whole number in the int range.
std::optional<int> IntFromText(const std::string& stored) {
    const std::string text = engine::strings::Trim(stored);
    if (text.empty())
        return std::nullopt;
    std::int64_t whole = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
    // The whole text must be consumed. "30" ends here, while "8.0" stops at the point and goes on
    // to the second parse. "3000000000" fits 64 bits but not an int, so it gives nothing.
    if (error == std::errc() && end == text.data() + text.size())
        return FitsInt(whole) ? std::optional<int>(static_cast<int>(whole)) : std::nullopt;
    // Decimal only, whatever the process locale: no hexadecimal, no decimal comma.
    double value = 0;
    // Also takes exponents, so "1e3" reads as 1000; "7 days" leaves characters over and is
    // refused.
    const auto [last, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || last != text.data() + text.size())
        return std::nullopt;
    return WholeInt(value);
}

std::optional<int> IntOf(const nlohmann::json& value) {
    if (value.is_number_integer())
        return FitsInt(value.get<std::int64_t>())
                   ? std::optional<int>(static_cast<int>(value.get<std::int64_t>()))
                   : std::nullopt;
    if (value.is_number_float())
        return WholeInt(value.get<double>());
    if (value.is_string())
        return IntFromText(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

// The database is held by reference and must outlive the store. The upsert overwrites the value of
// an existing key, whichever kind it held before.
PreferencesStore::PreferencesStore(Database& database)
    : database_(database),
      upsert_(database.Prepare("INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value")),
      select_(database.Prepare("SELECT value FROM preferences WHERE key = ?1")),
      delete_(database.Prepare("DELETE FROM preferences WHERE key = ?1")),
      deleteAll_(database.Prepare("DELETE FROM preferences")),
      all_(database.Prepare("SELECT key, value FROM preferences ORDER BY key")) {}

// Defined here because the header only forward-declares Statement, and unique_ptr needs the full
// type to delete it.
PreferencesStore::~PreferencesStore() = default;

int PreferencesStore::GetInt(const std::string& key, int defaultValue) const {
    const nlohmann::json value = Read(key);
    // An absent key is normal and gives the default without a wrong-kind message; only a value
    // that cannot become an int is logged as one.
    if (value.is_null())
        return defaultValue;
    const std::optional<int> number = IntOf(value);
    if (!number) {
        LogWrongKind(key, "an int", value);
        return defaultValue;
    }
    return *number;
}

void PreferencesStore::SetInt(const std::string& key, int value) {
    try {
        upsert_->Bind(1, key);
        upsert_->Bind(2, static_cast<std::int64_t>(value));
        database_.Write(*upsert_);
    } catch (const SqliteError& e) {
        // The statement is shared by later writes, and SQLite refuses new bindings on one left in
        // mid-run, so it is reset after a failure.
        upsert_->Reset();
        engine::Log::Error("preferences: writing '" + key + "' failed: " + e.what());
    }
}

std::string PreferencesStore::GetString(const std::string& key,
                                        const std::string& defaultValue) const {
    const nlohmann::json value = Read(key);
    if (value.is_null())
        return defaultValue;
    // Unlike GetInt, nothing is converted: a stored integer 7 gives the default here, not "7".
    if (!value.is_string()) {
        LogWrongKind(key, "a string", value);
        return defaultValue;
    }
    return value.get<std::string>();
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    try {
        upsert_->Bind(1, key);
        upsert_->Bind(2, std::string_view(value));
        database_.Write(*upsert_);
    } catch (const SqliteError& e) {
        upsert_->Reset();
        engine::Log::Error("preferences: writing '" + key + "' failed: " + e.what());
    }
}

bool PreferencesStore::HasKey(const std::string& key) const {
    // Also false when the read fails or the column has a type that ColumnValue maps to null.
    return !Read(key).is_null();
}

void PreferencesStore::DeleteKey(const std::string& key) {
    try {
        delete_->Bind(1, key);
        database_.Write(*delete_);
    } catch (const SqliteError& e) {
        delete_->Reset();
        engine::Log::Error("preferences: deleting '" + key + "' failed: " + e.what());
    }
}

void PreferencesStore::DeleteAll() {
    try {
        database_.Write(*deleteAll_);
    } catch (const SqliteError& e) {
        engine::Log::Error(std::string("preferences: deleting all keys failed: ") + e.what());
    }
}

nlohmann::json PreferencesStore::All() const {
    // Declared outside the try block so that it spans the whole listing, a caught error included.
    StatementReset reset(*all_);
    nlohmann::json all = nlohmann::json::object();
    try {
        // If a step fails midway, the keys gathered so far are still returned.
        while (all_->Step())
            all[all_->ColumnText(0)] = ColumnValue(*all_, 1);
    } catch (const SqliteError& e) {
        engine::Log::Error(std::string("preferences: listing keys failed: ") + e.what());
    }
    return all;
}

nlohmann::json PreferencesStore::Read(const std::string& key) const {
    StatementReset reset(*select_);
    try {
        select_->Bind(1, key);
        // One step is enough, since the upsert's conflict rule requires key to be unique.
        if (select_->Step())
            return ColumnValue(*select_, 0);
    } catch (const SqliteError& e) {
        engine::Log::Error("preferences: reading '" + key + "' failed: " + e.what());
    }
    // Reached for a missing key and after a logged error alike, so callers cannot tell the two
    // apart.
    return nullptr;
}

void PreferencesStore::LogWrongKind(const std::string& key, std::string_view wanted,
                                    const nlohmann::json& found) const {
    // The value is printed as JSON, so a text appears in quotes and a number without them.
    engine::Log::Error(
        "preferences: '" + key + "' was read as " + std::string(wanted) + " but holds " +
        // a text another program wrote need not be UTF-8: its bad bytes print as U+FFFD
        found.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
        "; using the default");
}

}  // namespace platform
