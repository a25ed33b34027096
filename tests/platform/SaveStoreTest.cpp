/*
 * Exercises the key-value store that keeps typed game data as JSON text in SQLite. Most tests
 * share a fixture that opens a new in-memory Stores for each test, save through the typed Save
 * call, and look at the result through Load with a default or as raw text through RawValue. The
 * last two tests use a folder on disk instead, because they need to close the stores and open them
 * again. A Load that cannot decode its row hands back the default, so the defaults are picked to
 * differ from the saved values.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "StoreLogProbe.h"
#include "StoreTempDir.h"
#include "platform/Stores.h"

namespace {

using platform::Stores;
using platform::testing::StoreLogProbe;
using platform::testing::StoreTempDir;
using namespace std::chrono_literals;

struct Piece {
    std::string name;
    int level = 0;
    std::vector<int> cells;
    bool operator==(const Piece&) const = default;
};
// The generated reader throws when a listed field is absent, which makes the record-missing-field
// case below a decoding failure. A field added to Piece must be listed here too, or it is lost in
// saving.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Piece, name, level, cells)

enum class Currency { Coin, Gem, Ink };

class SaveStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<Stores> stores_ = Stores::OpenInMemory();
    // Refers into the object that stores_ owns, so it must stay declared after it: members are
    // initialised in declaration order.
    platform::SaveStore& store_ = stores_->Save();

    // Saves `value`, then loads it with a default that differs, so a lost value cannot pass.
    template <class T>
    void ExpectRoundTrip(const std::string& key, const T& value, const T& otherDefault) {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next value.
        ASSERT_NE(value, otherDefault) << key;
        store_.Save(key, value);
        EXPECT_EQ(store_.Load(key, otherDefault), value) << key;
    }
};

TEST_F(SaveStoreTest, MissingKeyGivesTheDefault) {
    EXPECT_EQ(store_.Load("StageIndex", 7), 7);
    EXPECT_EQ(store_.Load<std::string>("Name", "ink"), "ink");
    EXPECT_FALSE(store_.KeyExists("StageIndex"));
    EXPECT_FALSE(store_.RawValue("StageIndex").has_value());
}

TEST_F(SaveStoreTest, TypedValuesRoundTrip) {
    const auto now = std::chrono::system_clock::now();  // nanosecond ticks: no rounding allowed
    ExpectRoundTrip("int", -123456, 0);
    ExpectRoundTrip("float", 0.1f, 0.0f);
    ExpectRoundTrip("double", 1.0 / 3.0, 0.0);
    ExpectRoundTrip("bool", false, true);
    ExpectRoundTrip<std::string>("string", "quill \"brook\"\n\u00e9\u4e2d", "");
    ExpectRoundTrip<std::vector<int>>("vector", {3, 1, 2}, {});
    ExpectRoundTrip<std::set<std::string>>("set", {"b", "a"}, {"z"});
    ExpectRoundTrip<std::vector<std::vector<int>>>("grid", {{1, 2}, {}, {3}}, {{1, 2}});
    // Covers a negative key and a record with an empty list. The enum-keyed map below adds a value
    // of 0, which must come back as an entry and not as a missing one.
    ExpectRoundTrip<std::map<int, Piece>>("board", {{4, {"cup", 2, {1}}}, {-1, {"pen", 0, {}}}},
                                          {});
    ExpectRoundTrip<std::map<Currency, int>>("wallet", {{Currency::Gem, 5}, {Currency::Ink, 0}},
                                             {});
    ExpectRoundTrip("now", now, std::chrono::system_clock::time_point{});
    ExpectRoundTrip("record", Piece{"brush", 3, {7, 8}}, Piece{});
}

TEST_F(SaveStoreTest, RecordsAreStoredFieldByFieldByName) {
    store_.Save("piece", Piece{"brush", 3, {7}});
    const auto stored = nlohmann::json::parse(store_.RawValue("piece").value());
    EXPECT_EQ(stored, (nlohmann::json{{"name", "brush"}, {"level", 3}, {"cells", {7}}}));
}

TEST_F(SaveStoreTest, DateTimesAreNanosecondsSinceTheUnixEpoch) {
    // Whole seconds are scaled on saving: 1717243200 times 1,000,000,000 gives the text expected
    // below.
    const std::chrono::sys_seconds juneFirstNoonUtc{1717243200s};  // 2024-06-01T12:00:00Z
    store_.Save("t", juneFirstNoonUtc);
    EXPECT_EQ(store_.RawValue("t"), "1717243200000000000");
    // Coarser time points share the encoding, so either can read the other's value.
    EXPECT_EQ(store_.Load("t", std::chrono::system_clock::time_point{}), juneFirstNoonUtc);
}

TEST_F(SaveStoreTest, StoredMapReplacesTheDefaultWhole) {
    const std::map<int, std::string> defaults{{1, "a"}, {2, "b"}, {3, "c"}};
    // Key 2 is in both maps with different values, 1 and 3 only in the defaults, 9 only in the
    // saved map, so a merge of the two would show.
    const std::map<int, std::string> saved{{2, "x"}, {9, "y"}};
    store_.Save("map", saved);
    EXPECT_EQ(store_.Load("map", defaults), saved);
}

TEST_F(SaveStoreTest, SaveOverwritesAndDeleteRemoves) {
    store_.Save("k", 1);
    store_.Save("k", 2);
    EXPECT_EQ(store_.Load("k", 0), 2);
    store_.DeleteKey("k");
    EXPECT_FALSE(store_.KeyExists("k"));
    EXPECT_EQ(store_.Load("k", 5), 5);
    store_.DeleteKey("never-there");  // harmless
    EXPECT_TRUE(store_.Keys().empty());
}

// Each case saves one thing and reads it back as a type it is not.
TEST_F(SaveStoreTest, WrongTypeIsAbsentLoggedAndTheRowSurvives) {
    struct Case {
        const char* key;
        std::function<void(platform::SaveStore&)> save;
        std::function<bool(const platform::SaveStore&)> loadsDefault;
    };
    const std::vector<Case> cases = {
        {"string-as-int", [](auto& s) { s.Save("string-as-int", std::string("hello")); },
         [](const auto& s) { return s.Load("string-as-int", 42) == 42; }},
        {"int-as-vector", [](auto& s) { s.Save("int-as-vector", 3); },
         [](const auto& s) { return s.Load("int-as-vector", std::vector<int>{9}).size() == 1; }},
        {"record-missing-field",
         [](auto& s) {
             // The stored object has no name, so Load returns the default record, recognised by
             // its name "d".
             s.Save("record-missing-field", std::map<std::string, int>{{"level", 1}});
         },
         [](const auto& s) {
             return s.Load("record-missing-field", Piece{"d", 1, {}}).name == "d";
         }},
        {"float-as-date", [](auto& s) { s.Save("float-as-date", 1.5); },
         [](const auto& s) {
             const std::chrono::system_clock::time_point fallback{5s};
             return s.Load("float-as-date", fallback) == fallback;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        c.save(store_);
        // Taken after the save and compared after the failed Load, to show that reading as the
        // wrong type leaves the stored text alone.
        const auto before = store_.RawValue(c.key);
        StoreLogProbe log;
        EXPECT_TRUE(c.loadsDefault(store_));
        EXPECT_TRUE(log.ErrorWith(c.key, "does not decode"));
        EXPECT_EQ(store_.RawValue(c.key), before);
    }
    // Read with its real type, the value is still there.
    EXPECT_EQ(store_.Load<std::string>("string-as-int", ""), "hello");
}

TEST_F(SaveStoreTest, KeysWithQuotesAndSqlAreStoredVerbatim) {
    // The length 10 keeps the embedded NUL: without it the string would stop at "nul" and collide
    // with the last key. The wildcards, the placeholder ?1 and the empty string must work as
    // ordinary keys too.
    const std::vector<std::string> keys = {
        "it's",           "\"quoted\"", "'; DROP TABLE save_store; --", "%_*?", "",
        "ключ \u4e2d \t", "?1",         std::string("nul\0inside", 10), "nul",
    };
    for (std::size_t i = 0; i < keys.size(); ++i)
        store_.Save(keys[i], static_cast<int>(i));
    std::vector<std::string> expected = keys;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store_.Keys(), expected);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store_.Load(keys[i], -1), static_cast<int>(i)) << keys[i];
}

// Text that is not JSON at all can only come from outside the game (a damaged or hand-edited
// file); write it behind the store's back.
TEST(SaveStoreFileTest, TextThatIsNotJsonIsAbsentAndKept) {
    StoreTempDir dir;
    // The temporary Stores is destroyed at the end of this statement, so the folder is released
    // before the plain connection opens the file.
    Stores::Open(dir.Path())->Save().Save("StageIndex", 3);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(raw, "UPDATE save_store SET value = '{not json' WHERE key = 'StageIndex'",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(raw);

    auto stores = Stores::Open(dir.Path());
    StoreLogProbe log;
    EXPECT_EQ(stores->Save().Load("StageIndex", 1), 1);
    EXPECT_TRUE(log.ErrorWith("StageIndex", "does not decode"));
    EXPECT_EQ(stores->Save().RawValue("StageIndex"), "{not json");
}

TEST(SaveStoreFileTest, ValuesSurviveClosingAndReopening) {
    StoreTempDir dir;
    const std::map<int, Piece> board{{0, {"cup", 1, {2, 3}}}};
    {
        // This scope closes the first stores before the second Open; were they still open, the
        // second would find the folder in use and run without saving.
        auto stores = Stores::Open(dir.Path());
        ASSERT_FALSE(stores->IsInMemory());
        stores->Save().Save("board", board);
        stores->Save().Save("StageIdList", std::vector<int>{1, 2, 3});
        // 0 is saved and later read with a default of 1, so a lost row cannot look like a stored
        // zero.
        stores->Prefs().SetInt("Sound", 0);
        stores->Prefs().SetString("Lang", "ja");
    }
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Save().Load("board", std::map<int, Piece>{}), board);
    EXPECT_EQ(stores->Save().Load("StageIdList", std::vector<int>{}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(stores->Prefs().GetInt("Sound", 1), 0);
    EXPECT_EQ(stores->Prefs().GetString("Lang", "en"), "ja");
}

}  // namespace
