#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "StoreFiles.h"
#include "StoreLogProbe.h"
#include "StoreTempDir.h"
#include "platform/StoreSchema.h"
#include "platform/Stores.h"

namespace {

namespace fs = std::filesystem;
using platform::StoreCondition;
using platform::Stores;
using platform::testing::FilesStartingWith;
using platform::testing::ReadBytes;
using platform::testing::StoreLogProbe;
using platform::testing::StoreTempDir;
using platform::testing::WriteBytes;

// What a crash leaves: the database and its write-ahead log as they are on disk while the game
// runs, copied into `to`.
void CopyAsACrashLeavesIt(const fs::path& from, const fs::path& to) {
    WriteBytes(to / "save.db", ReadBytes(from / "save.db"));
    WriteBytes(to / "save.db-wal", ReadBytes(from / "save.db-wal"));
}

TEST(StoreJournalTest, TheLogOfTheStoreItselfIsReplayedAfterACrash) {
    StoreTempDir running;
    StoreTempDir crashed;
    auto stores = Stores::Open(running.Path());
    stores->Prefs().SetInt("ClearedLevel", 9);
    stores->Save().Save("coins", 250);
    ASSERT_GT(fs::file_size(running.Path() / "save.db-wal"), 0u);
    CopyAsACrashLeavesIt(running.Path(), crashed.Path());

    StoreLogProbe log;
    auto recovered = Stores::Open(crashed.Path());
    EXPECT_EQ(recovered->Status().condition, StoreCondition::Saving);
    EXPECT_EQ(recovered->Prefs().GetInt("ClearedLevel", 0), 9);
    EXPECT_EQ(recovered->Save().Load("coins", 0), 250);
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// The log of another save (a restored backup beside the log of a crashed session, a copied
// folder) used to be replayed silently: its pages replaced this save's and the preferences
// were gone. It is set aside instead, and this save opens as it was.
TEST(StoreJournalTest, ALogOfAnotherSaveIsSetAsideAndThisSaveKept) {
    StoreTempDir mine;
    {
        auto stores = Stores::Open(mine.Path());
        stores->Prefs().SetInt("ClearedLevel", 42);
        stores->Prefs().SetString("lang", "fr");
        stores->Save().Save("coins", 900);
    }
    ASSERT_FALSE(fs::exists(mine.Path() / "save.db-wal"));  // a clean close leaves no log

    StoreTempDir other;
    auto otherStores = Stores::Open(other.Path());
    otherStores->Prefs().SetInt("SoundActive", 0);
    const std::string foreignLog = ReadBytes(other.Path() / "save.db-wal");
    ASSERT_FALSE(foreignLog.empty());
    WriteBytes(mine.Path() / "save.db-wal", foreignLog);

    StoreLogProbe log;
    auto stores = Stores::Open(mine.Path());
    EXPECT_EQ(stores->Prefs().GetInt("ClearedLevel", 0), 42);
    EXPECT_EQ(stores->Prefs().GetString("lang", ""), "fr");
    EXPECT_EQ(stores->Save().Load("coins", 0), 900);
    EXPECT_FALSE(stores->Prefs().HasKey("SoundActive"));
    EXPECT_EQ(stores->Status().condition, StoreCondition::JournalSetAside);
    const auto aside = FilesStartingWith(mine.Path(), "save.db-wal.foreign-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), foreignLog);
    EXPECT_EQ(stores->Status().setAside, aside[0].string());
    EXPECT_TRUE(log.ErrorWith("belongs to another save", aside[0].string()));

    // The store saves as usual afterwards.
    stores->Prefs().SetInt("ClearedLevel", 43);
    stores.reset();
    EXPECT_EQ(Stores::Open(mine.Path())->Prefs().GetInt("ClearedLevel", 0), 43);
}

// A log left beside a save that is gone (deleted by hand) would be replayed into the fresh file.
TEST(StoreJournalTest, ALogWithoutItsSaveIsSetAside) {
    StoreTempDir other;
    auto otherStores = Stores::Open(other.Path());
    otherStores->Prefs().SetInt("ClearedLevel", 3);
    StoreTempDir dir;
    WriteBytes(dir.Path() / "save.db-wal", ReadBytes(other.Path() / "save.db-wal"));

    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Status().condition, StoreCondition::JournalSetAside);
    EXPECT_FALSE(stores->Prefs().HasKey("ClearedLevel"));
    EXPECT_EQ(FilesStartingWith(dir.Path(), "save.db-wal.foreign-").size(), 1u);
}

// A game stopped during its very first start, after the new save's first commit and before its
// first checkpoint, leaves a file that holds an empty database and the log that holds all of the
// save: that is the save's own log, replayed as usual.
TEST(StoreJournalTest, ALogBesideTheEmptyFileOfANewSaveIsItsOwn) {
    StoreTempDir dir;
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.File().c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        platform::StoreSchema::BringUpToDate(db);
        sqlite3_exec(db, "INSERT INTO preferences VALUES ('FirstOpenEventName', 1)", nullptr,
                     nullptr, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
    }
    ASSERT_LE(fs::file_size(dir.File()), 4096u);  // no table has reached the file
    ASSERT_GT(fs::file_size(dir.Path() / "save.db-wal"), 0u);

    StoreLogProbe log;
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Status().condition, StoreCondition::Saving);
    EXPECT_EQ(stores->Prefs().GetInt("FirstOpenEventName", 0), 1);
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "save.db-wal.foreign-").empty());
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// A log that is not a log (garbage, cut short) is what SQLite ignores too: nothing to set aside.
TEST(StoreJournalTest, AnUnreadableLogIsLeftToSqlite) {
    StoreTempDir dir;
    {
        auto stores = Stores::Open(dir.Path());
        stores->Prefs().SetInt("ClearedLevel", 8);
    }
    WriteBytes(dir.Path() / "save.db-wal", std::string(100, 'x'));
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Status().condition, StoreCondition::Saving);
    EXPECT_EQ(stores->Prefs().GetInt("ClearedLevel", 0), 8);
    EXPECT_TRUE(FilesStartingWith(dir.Path(), "save.db-wal.foreign-").empty());
}

}  // namespace
