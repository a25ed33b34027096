/*
 * Stores text under string keys in the save_store table, using four statements prepared once and
 * reused by later calls. Reads step a statement directly, while writes and deletes go through
 * Database::Write. An SqliteError is logged here and not passed on, so a failed read looks like a
 * missing key and a failed write shows only in the log. The JSON helpers turn numeric texts into
 * numbers and log values that do not convert.
 */
#include "platform/SaveStore.h"

#include <cmath>

#include "engine/Log.h"
#include "platform/Database.h"
#include "platform/SqliteError.h"
#include "platform/Statement.h"
#include "platform/StatementReset.h"

namespace platform {

// The table must exist before this runs, as SQLite cannot prepare a statement against an unknown
// one. The WHERE clause skips the update when the stored text is already the same, so saving an
// unchanged value alters no row.
SaveStore::SaveStore(Database& database)
    : database_(database),
      upsert_(database.Prepare("INSERT INTO save_store (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT (key) DO UPDATE SET value = excluded.value "
                               "WHERE value IS NOT excluded.value")),
      select_(database.Prepare("SELECT value FROM save_store WHERE key = ?1")),
      delete_(database.Prepare("DELETE FROM save_store WHERE key = ?1")),
      keys_(database.Prepare("SELECT key FROM save_store ORDER BY key")) {}

SaveStore::~SaveStore() = default;

void SaveStore::WriteRaw(const std::string& key, const std::string& text) {
    try {
        upsert_->Bind(1, key);
        upsert_->Bind(2, text);
        database_.Write(*upsert_);
    } catch (const SqliteError& e) {
        // SQLite refuses new bindings on a statement left mid-run, so the failed one is reset for
        // the next call.
        upsert_->Reset();
        engine::Log::Error("save store: writing '" + key + "' failed: " + e.what());
    }
}

std::optional<std::string> SaveStore::ReadRaw(const std::string& key) const {
    StatementReset reset(*select_);
    try {
        select_->Bind(1, key);
        // ON CONFLICT (key) in the upsert requires key to be unique, so one step is enough.
        if (select_->Step())
            return select_->ColumnText(0);
    } catch (const SqliteError& e) {
        engine::Log::Error("save store: reading '" + key + "' failed: " + e.what());
    }
    return std::nullopt;
}

bool SaveStore::KeyExists(const std::string& key) const {
    return ReadRaw(key).has_value();
}

void SaveStore::DeleteKey(const std::string& key) {
    try {
        delete_->Bind(1, key);
        database_.Write(*delete_);
    } catch (const SqliteError& e) {
        delete_->Reset();
        engine::Log::Error("save store: deleting '" + key + "' failed: " + e.what());
    }
}

std::vector<std::string> SaveStore::Keys() const {
    StatementReset reset(*keys_);
    std::vector<std::string> keys;
    try {
        // If a step fails midway, the keys read so far are still returned.
        while (keys_->Step())
            keys.push_back(keys_->ColumnText(0));
    } catch (const SqliteError& e) {
        engine::Log::Error(std::string("save store: listing keys failed: ") + e.what());
    }
    return keys;
}

std::optional<std::string> SaveStore::RawValue(const std::string& key) const {
    return ReadRaw(key);
}

// Recurses through arrays and objects and replaces strings that hold a number:
// ["1","x",{"a":"2.5"}] becomes [1,"x",{"a":2.5}]. It never sets changed to false, so the caller
// has to start it that way.
nlohmann::json SaveStore::NumbersInText(const nlohmann::json& value, bool& changed) {
    if (value.is_string()) {
        // The false argument stops parse from throwing; text that is not JSON gives a discarded
        // value, which fails both number tests below.
        const nlohmann::json number =
            nlohmann::json::parse(value.get_ref<const std::string&>(), nullptr, false);
        // A fraction far beyond the int range would not convert into a whole-number field.
        constexpr double kLargest = 2147483647.0;
        const bool usable = number.is_number_integer() ||
                            (number.is_number_float() && std::isfinite(number.get<double>()) &&
                             std::fabs(number.get<double>()) <= kLargest);
        // "3e9" parses as a float above the limit and stays text, as does "true", which is no
        // number.
        if (!usable)
            return value;
        changed = true;
        return number;
    }
    if (value.is_array() || value.is_object()) {
        nlohmann::json copy = value;
        for (auto& item : copy)
            item = NumbersInText(item, changed);
        return copy;
    }
    return value;
}

// Only logs: the previous value stays as long as the caller skips the write.
void SaveStore::LogUnencodable(const std::string& key, std::string_view reason) {
    engine::Log::Error("save store: value for '" + key + "' cannot be encoded (" +
                       std::string(reason) + "); the previous value is kept");
}

void SaveStore::LogUndecodable(const std::string& key, std::string_view reason) {
    engine::Log::Error("save store: stored value of '" + key +
                       "' does not decode as the requested type (" + std::string(reason) +
                       "); using the default, the stored value is left as it is");
}

}  // namespace platform
