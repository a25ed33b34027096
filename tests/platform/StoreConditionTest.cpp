#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FaultyVfs.h"
#include "StoreFiles.h"
#include "StoreLogProbe.h"
#include "StoreTempDir.h"
#include "platform/Stores.h"

namespace {

namespace fs = std::filesystem;
using platform::StoreCondition;
using platform::Stores;
using platform::testing::FaultyVfs;
using platform::testing::ReadBytes;
using platform::testing::SetAsideFiles;
using platform::testing::StoreLogProbe;
using platform::testing::StoreTempDir;

void SaveProgress(const StoreTempDir& dir) {
    auto stores = Stores::Open(dir.Path());
    stores->Prefs().SetInt("ClearedLevel", 17);
    stores->Save().Save("coins", 420);
}

// The player's save in a folder the game may not write: it used to start empty in memory, as
// if the player had never played. It loads, runs without saving and says so.
TEST(StoreConditionTest, AReadOnlyFolderLoadsTheSaveAndDoesNotSave) {
    StoreTempDir dir;
    SaveProgress(dir);
    const std::string before = ReadBytes(dir.File());

    StoreLogProbe log;
    {
        FaultyVfs readOnly(FaultyVfs::Fault::ReadOnlyFolder);
        auto stores = Stores::Open(dir.Path());
        EXPECT_TRUE(stores->IsInMemory());
        EXPECT_EQ(stores->Status().condition, StoreCondition::ReadOnly);
        EXPECT_TRUE(stores->Status().loaded);
        EXPECT_FALSE(stores->Status().Saving());
        EXPECT_EQ(stores->Prefs().GetInt("ClearedLevel", 0), 17);
        EXPECT_EQ(stores->Save().Load("coins", 0), 420);
        // The session plays on: its changes hold in memory.
        stores->Prefs().SetInt("ClearedLevel", 18);
        EXPECT_EQ(stores->Prefs().GetInt("ClearedLevel", 0), 18);
        EXPECT_TRUE(log.ErrorWith("cannot be written", "nothing will be saved"));
    }
    EXPECT_EQ(ReadBytes(dir.File()), before);
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
}

TEST(StoreConditionTest, AReadOnlyFolderWithoutASaveStartsFreshWithoutSaving) {
    StoreTempDir dir;
    FaultyVfs readOnly(FaultyVfs::Fault::ReadOnlyFolder);
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Status().condition, StoreCondition::ReadOnly);
    EXPECT_FALSE(stores->Status().loaded);
    EXPECT_FALSE(fs::exists(dir.File()));
}

// A full disk at start used to put the session in memory without a word: it loads the save and
// names the reason.
TEST(StoreConditionTest, AFullDiskLoadsTheSaveAndNamesTheReason) {
    StoreTempDir dir;
    SaveProgress(dir);
    StoreLogProbe log;
    FaultyVfs full(FaultyVfs::Fault::DiskFull);
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Status().condition, StoreCondition::DiskFull);
    EXPECT_TRUE(stores->Status().loaded);
    EXPECT_EQ(stores->Prefs().GetInt("ClearedLevel", 0), 17);
    EXPECT_TRUE(log.ErrorWith("disk is full"));
    EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
}

TEST(StoreConditionTest, AFullDiskWithoutASaveStartsFreshAndSaysSo) {
    StoreTempDir dir;
    FaultyVfs full(FaultyVfs::Fault::DiskFull);
    auto stores = Stores::Open(dir.Path());
    EXPECT_EQ(stores->Status().condition, StoreCondition::DiskFull);
    EXPECT_FALSE(stores->Status().Saving());
}

// Two games on one data folder overwrote each other's progress. The first owns the folder; a
// second loads what the first has saved, saves nothing and says so.
TEST(StoreConditionTest, ASecondGameOnTheFolderRunsWithoutSaving) {
    StoreTempDir dir;
    auto first = Stores::Open(dir.Path());
    first->Prefs().SetInt("ClearedLevel", 5);
    EXPECT_EQ(first->Status().condition, StoreCondition::Saving);

    StoreLogProbe log;
    auto second = Stores::Open(dir.Path());
    EXPECT_EQ(second->Status().condition, StoreCondition::InUse);
    EXPECT_TRUE(second->Status().loaded);
    EXPECT_EQ(second->Prefs().GetInt("ClearedLevel", 0), 5);
    EXPECT_TRUE(log.ErrorWith("another game", dir.Path().string()));

    second->Prefs().SetInt("ClearedLevel", 1);
    first->Prefs().SetInt("ClearedLevel", 6);
    second.reset();
    first.reset();
    auto third = Stores::Open(dir.Path());
    EXPECT_EQ(third->Status().condition, StoreCondition::Saving);
    EXPECT_EQ(third->Prefs().GetInt("ClearedLevel", 0), 6);
}

TEST(StoreConditionTest, TheFolderIsFreeAgainOnceItsGameHasGone) {
    StoreTempDir dir;
    Stores::Open(dir.Path()).reset();
    auto next = Stores::Open(dir.Path());
    EXPECT_EQ(next->Status().condition, StoreCondition::Saving);
    EXPECT_FALSE(next->IsInMemory());
}

}  // namespace
