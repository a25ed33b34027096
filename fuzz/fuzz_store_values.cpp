// Stored values as a damaged or foreign save file can hold them, read back through the
// preference store's and the save store's decoders with every type the game reads.
//
// Input: a first byte choosing the table and the stored kind (preferences: integer, text, real,
// blob; the save store: text, the column's only kind), the rest the stored value.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/RunContext.h"
#include "platform/Database.h"
#include "platform/PreferencesStore.h"
#include "platform/SaveStore.h"

namespace {

constexpr const char* kKey = "FUZZ_KEY";

// Writes the row with SQLite directly, past the stores' own checks, as another program could.
bool WriteRow(platform::Database& database, const char* table, unsigned kind,
              std::string_view value) {
    sqlite3* db = database.Handle();
    sqlite3_exec(db, "PRAGMA ignore_check_constraints = ON", nullptr, nullptr, nullptr);
    const std::string sql =
        std::string("INSERT OR REPLACE INTO ") + table + " (key, value) VALUES (?1, ?2)";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(statement, 1, kKey, -1, SQLITE_STATIC);
    switch (kind) {
        case 0: {
            long long number = 0;
            for (unsigned char c : value.substr(0, 8))
                number = static_cast<long long>((static_cast<unsigned long long>(number) << 8) | c);
            sqlite3_bind_int64(statement, 2, number);
            break;
        }
        case 1:
            sqlite3_bind_text(statement, 2, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
            break;
        case 2: {
            double number = 0;
            std::memcpy(&number, value.data(), std::min(value.size(), sizeof number));
            sqlite3_bind_double(statement, 2, number);
            break;
        }
        default:
            sqlite3_bind_blob(statement, 2, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT);
            break;
    }
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_finalize(statement);
    return written;
}

void ReadPreferences(platform::Database& database) {
    platform::PreferencesStore prefs(database);
    (void)prefs.HasKey(kKey);
    (void)prefs.GetInt(kKey, 7);
    (void)prefs.GetString(kKey, "fallback");
    // as the driver prints it
    (void)prefs.All().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T>
void Load(const platform::SaveStore& save, const T& fallback) {
    (void)save.Load<T>(kKey, fallback);
}

void ReadSave(platform::Database& database) {
    platform::SaveStore save(database);
    Load<int>(save, 0);
    Load<long long>(save, 0);
    Load<bool>(save, false);
    Load<double>(save, 0.0);
    Load<float>(save, 0.0f);
    Load<std::string>(save, "");
    Load<nlohmann::json>(save, nullptr);
    Load<std::vector<std::string>>(save, {});
    Load<std::vector<std::int32_t>>(save, {});
    Load<std::vector<bool>>(save, {});
    Load<std::set<std::string>>(save, {});
    Load<std::map<std::string, int>>(save, {});
    Load<std::map<int, int>>(save, {});
    Load<std::chrono::system_clock::time_point>(save, {});
    Load<std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>>(save, {});
    (void)save.Keys();
    (void)save.RawValue(kKey);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

// One connection for the whole run (opening one costs more than the decoding); each input
// starts from empty tables.
platform::Database* Connection() {
    static std::unique_ptr<platform::Database> database = platform::Database::OpenInMemory();
    return database.get();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedRunContext run;
    const fuzz::Choice choice = fuzz::Choose(data, size, 5);
    platform::Database* database = Connection();
    if (!database)
        return 0;
    sqlite3_exec(database->Handle(), "DELETE FROM preferences; DELETE FROM save_store;", nullptr,
                 nullptr, nullptr);
    if (choice.index < 4) {
        if (WriteRow(*database, "preferences", choice.index, choice.payload))
            ReadPreferences(*database);
    } else if (WriteRow(*database, "save_store", 1, choice.payload)) {
        ReadSave(*database);
    }
    return 0;
}
