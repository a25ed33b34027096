/*
 * Puts files of an unexpected shape where the stores keep their save and checks what Stores::Open
 * does with them. Three parameterised suites share one pattern: build the file, open the stores,
 * check Status and the files left in the folder, then save, close and reopen to prove the folder
 * is usable. Files that cannot be used are moved aside byte for byte and replaced by a fresh
 * store, while older files with the right tables are used in place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "StoreFiles.h"
#include "StoreLogProbe.h"
#include "StoreTempDir.h"
#include "platform/Stores.h"

namespace {

namespace fs = std::filesystem;
using platform::Stores;
using platform::testing::ReadBytes;
using platform::testing::RunSql;
using platform::testing::SetAsideFiles;
using platform::testing::StoreLogProbe;
using platform::testing::StoreTempDir;
using platform::testing::WriteBytes;

// The two table shapes the stores accept. Several foreign shapes pair one of them with a broken
// version of the other table, so that each table's check is tested on its own.
constexpr const char* kSaveTable =
    "CREATE TABLE save_store (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;";
constexpr const char* kPrefsTable =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";

// A valid SQLite file that the stores cannot use as it is.
struct ForeignShape {
    // Also becomes the suffix of the test's name, so it must be unique in its suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::string sql;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const ForeignShape& shape, std::ostream* os) {
    *os << shape.name;
}

class ForeignShapeTest : public ::testing::TestWithParam<ForeignShape> {};

// Each of these threw out of opening before: start-up died on every launch.
TEST_P(ForeignShapeTest, IsSetAsideAndAFreshStoreSaves) {
    StoreTempDir dir;
    RunSql(dir.File(), GetParam().sql);
    // Read before Open, which moves this file away and puts another in its place.
    const std::string original = ReadBytes(dir.File());

    StoreLogProbe log;
    std::unique_ptr<Stores> stores;
    ASSERT_NO_THROW(stores = Stores::Open(dir.Path()));
    EXPECT_FALSE(stores->IsInMemory());
    EXPECT_EQ(stores->Status().condition, platform::StoreCondition::SetAside);
    const auto aside = SetAsideFiles(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original);  // kept byte for byte
    EXPECT_EQ(stores->Status().setAside, aside[0].string());
    EXPECT_TRUE(log.ErrorWith("is not a save file of this game", aside[0].string()));

    stores->Prefs().SetInt("level", 4);
    stores->Save().Save("coins", 12);
    stores.reset();
    // The reset above frees the folder first. SetAside describes only the opening that moved the
    // file, so this one reports Saving and the count of set-aside files stays at one.
    auto reopened = Stores::Open(dir.Path());
    EXPECT_EQ(reopened->Status().condition, platform::StoreCondition::Saving);
    EXPECT_EQ(reopened->Prefs().GetInt("level", 0), 4);
    EXPECT_EQ(reopened->Save().Load("coins", 0), 12);
    EXPECT_EQ(SetAsideFiles(dir.Path()).size(), 1u);
}

// KeyNotUnique has both columns but would allow two rows for one key; the views offer the right
// columns but cannot be inserted into. The last two have the right tables, and only their
// application_id or user_version rules them out.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ForeignShapeTest,
    ::testing::Values(
        ForeignShape{
            "PreferencesWithoutValue",
            std::string(kSaveTable) + "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL);"},
        ForeignShape{"SaveStoreWithoutValue",
                     std::string(kPrefsTable) + "CREATE TABLE save_store (key TEXT PRIMARY KEY);"},
        ForeignShape{"PreferencesWithoutKey",
                     std::string(kSaveTable) + "CREATE TABLE preferences (name TEXT, value);"},
        ForeignShape{"KeyNotUnique",
                     std::string(kSaveTable) + "CREATE TABLE preferences (key TEXT, value);"},
        ForeignShape{"PreferencesIsAView",
                     std::string(kSaveTable) +
                         "CREATE TABLE t (k, v); CREATE VIEW preferences AS SELECT k AS key, v "
                         "AS value FROM t;"},
        ForeignShape{"SaveStoreIsAView", std::string(kPrefsTable) +
                                             "CREATE VIEW save_store AS SELECT 'a' AS key, 'b' "
                                             "AS value;"},
        ForeignShape{"AnotherProgramsTables",
                     "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"
                     "INSERT INTO notes (body) VALUES ('shopping');"},
        ForeignShape{"AnotherProgramsId",
                     std::string(kSaveTable) + kPrefsTable + "PRAGMA application_id = 1234;"},
        ForeignShape{"ANewerSchema",
                     std::string(kSaveTable) + kPrefsTable + "PRAGMA user_version = 99;"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files the stores of earlier builds wrote: the same tables, without the identity and the
// schema version. They open in place, keeping everything.
struct OlderShape {
    const char* name;
    std::string sql;
    // False when the file has no save_store table, so there is no coins row to look for.
    bool hasSaveRow;
};

void PrintTo(const OlderShape& shape, std::ostream* os) {
    *os << shape.name;
}

class OlderShapeTest : public ::testing::TestWithParam<OlderShape> {};

TEST_P(OlderShapeTest, OpensInPlaceKeepingItsValues) {
    StoreTempDir dir;
    RunSql(dir.File(), GetParam().sql);

    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Status().condition, platform::StoreCondition::Saving);
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
    EXPECT_EQ(stores->Prefs().GetInt("ClearedLevel", 0), 7);
    if (GetParam().hasSaveRow) {
        EXPECT_EQ(stores->Save().Load("coins", 0), 30);
    }
    // For OnlyPreferences this works only if Open has added the save_store table.
    stores->Save().Save("more", 1);
    stores.reset();
    EXPECT_EQ(Stores::Open(dir.Path())->Save().Load("more", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OlderShapeTest,
    ::testing::Values(
        OlderShape{"BothTables",
                   std::string("PRAGMA journal_mode=WAL;") + kSaveTable + kPrefsTable +
                       "INSERT INTO preferences VALUES ('ClearedLevel', 7);"
                       "INSERT INTO save_store VALUES ('coins', '30');",
                   true},
        OlderShape{"OnlyPreferences",
                   std::string(kPrefsTable) + "INSERT INTO preferences VALUES ('ClearedLevel', 7);",
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite refuses files whose header asks for a newer reader ("unsupported file format"). Such a
// file used to be neither used nor set aside: every start ran in memory and saved nothing.
struct HeaderPatch {
    const char* name;
    // Index into the file's bytes; the patches stay within the 100-byte header that starts a
    // SQLite database.
    std::size_t offset;
    char value;
};

void PrintTo(const HeaderPatch& patch, std::ostream* os) {
    *os << patch.name;
}

class UnreadableFormatTest : public ::testing::TestWithParam<HeaderPatch> {};

TEST_P(UnreadableFormatTest, IsSetAsideAndTheGameSavesAgain) {
    StoreTempDir dir;
    {
        // Closing at the end of this scope leaves the save whole in one file, with no write-ahead
        // log holding another copy of the header page.
        auto stores = Stores::Open(dir.Path());
        stores->Prefs().SetInt("ClearedLevel", 5);
    }
    std::string bytes = ReadBytes(dir.File());
    // Makes sure the whole header is there, so the patch changes an existing byte.
    ASSERT_GT(bytes.size(), 100u);
    bytes[GetParam().offset] = GetParam().value;
    WriteBytes(dir.File(), bytes);

    StoreLogProbe log;
    auto stores = Stores::Open(dir.Path());
    EXPECT_FALSE(stores->IsInMemory());
    EXPECT_EQ(stores->Status().condition, platform::StoreCondition::SetAside);
    const auto aside = SetAsideFiles(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared with the patched bytes: the file is kept as it was found, with no attempt to
    // restore it.
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
    EXPECT_TRUE(log.ErrorWith(aside[0].string()));

    stores->Prefs().SetInt("ClearedLevel", 1);
    stores.reset();
    auto reopened = Stores::Open(dir.Path());
    EXPECT_FALSE(reopened->IsInMemory());
    // 1 is neither the old save's 5 nor the default 0, so it must come from the fresh store.
    EXPECT_EQ(reopened->Prefs().GetInt("ClearedLevel", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Patches, UnreadableFormatTest,
                         ::testing::Values(HeaderPatch{"ReadVersion", 18, 3},
                                           HeaderPatch{"WriteAndReadVersion", 19, 3},
                                           HeaderPatch{"SchemaFormat", 47, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
