#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "StoreLogProbe.h"
#include "StoreTempDir.h"
#include "platform/Database.h"
#include "platform/PreferencesStore.h"
#include "platform/SaveStore.h"
#include "platform/Stores.h"

namespace {

using platform::Stores;
using platform::testing::StoreTempDir;

constexpr int kKeys = 5;

std::string KeyName(int i) {
    return "key" + std::to_string(i);
}

void SaveAll(Stores& stores, const std::string& value) {
    for (int i = 0; i < kKeys; ++i)
        stores.Save().Save(KeyName(i), value);
}

bool AllAre(platform::SaveStore& save, const std::string& value) {
    for (int i = 0; i < kKeys; ++i)
        if (save.Load<std::string>(KeyName(i), "") != value)
            return false;
    return true;
}

bool AllAre(Stores& stores, const std::string& value) {
    return AllAre(stores.Save(), value);
}

// A second connection on the game's file, outside the game: a second game would not get one
// (the folder is locked to the first, and the second plays on a copy), but a connection of its
// own sees exactly what the writer has committed to the file.
struct FileReader {
    explicit FileReader(const StoreTempDir& dir)
        : database(platform::Database::Open(dir.Path())), save(*database), prefs(*database) {}
    platform::SaveStore& Save() { return save; }
    platform::PreferencesStore& Prefs() { return prefs; }

    std::unique_ptr<platform::Database> database;
    platform::SaveStore save;
    platform::PreferencesStore prefs;
};

bool AllAre(FileReader& reader, const std::string& value) {
    return AllAre(reader.save, value);
}

// Two connections on one file: `reader_` sees only what the writer has committed.
class BatchScopeTest : public ::testing::Test {
protected:
    StoreTempDir dir_;
    std::unique_ptr<Stores> writer_ = Stores::Open(dir_.Path());
    FileReader reader_{dir_};
};

TEST_F(BatchScopeTest, StandaloneWritesAreEachOneTransaction) {
    const auto before = writer_->CommitCount();
    SaveAll(*writer_, "a");
    writer_->Prefs().SetInt("p", 1);
    writer_->Save().DeleteKey(KeyName(0));
    EXPECT_EQ(writer_->CommitCount(), before + kKeys + 2);
    EXPECT_FALSE(reader_.Save().KeyExists(KeyName(0)));
    EXPECT_EQ(reader_.Save().Load<std::string>(KeyName(1), ""), "a");
}

TEST_F(BatchScopeTest, NestedScopesOfBothStoresCommitOnceAtTheOutermostEnd) {
    SaveAll(*writer_, "old");
    const auto before = writer_->CommitCount();
    {
        auto outer = writer_->Batch();
        writer_->Save().Save(KeyName(0), std::string("new"));
        {
            auto inner = writer_->Batch();
            SaveAll(*writer_, "new");
            writer_->Prefs().SetString("Lang", "fr");
        }
        EXPECT_TRUE(AllAre(*writer_, "new"));  // a batch reads its own writes
        EXPECT_TRUE(AllAre(reader_, "old"));   // the inner end did not commit
        EXPECT_FALSE(reader_.Prefs().HasKey("Lang"));
        EXPECT_EQ(writer_->CommitCount(), before);
    }
    EXPECT_EQ(writer_->CommitCount(), before + 1);
    EXPECT_TRUE(AllAre(reader_, "new"));
    EXPECT_EQ(reader_.Prefs().GetString("Lang", ""), "fr");
}

TEST_F(BatchScopeTest, MovedScopeKeepsTheBatchOpenUntilItsNewOwnerEnds) {
    const auto before = writer_->CommitCount();
    auto begin = [this] {
        auto scope = writer_->Batch();
        writer_->Save().Save("moved", 1);
        return scope;
    };
    {
        platform::BatchScope kept = begin();
        platform::BatchScope other = std::move(kept);
        writer_->Save().Save("moved", 2);
        EXPECT_FALSE(reader_.Save().KeyExists("moved"));
    }
    EXPECT_EQ(writer_->CommitCount(), before + 1);
    EXPECT_EQ(reader_.Save().Load("moved", 0), 2);
}

TEST_F(BatchScopeTest, ExceptionUnwindingTheScopeRollsBack) {
    SaveAll(*writer_, "old");
    const auto before = writer_->CommitCount();
    EXPECT_THROW(
        {
            auto batch = writer_->Batch();
            SaveAll(*writer_, "half");
            throw std::runtime_error("save pass failed");
        },
        std::runtime_error);
    EXPECT_EQ(writer_->CommitCount(), before);
    EXPECT_TRUE(AllAre(*writer_, "old"));
    EXPECT_TRUE(AllAre(reader_, "old"));
}

// An inner scope unwound by an exception dooms the pass even if an outer caller catches it.
TEST_F(BatchScopeTest, InnerUnwindingRollsBackTheWholeOuterBatch) {
    SaveAll(*writer_, "old");
    {
        auto outer = writer_->Batch();
        writer_->Save().Save(KeyName(0), std::string("new"));
        try {
            auto inner = writer_->Batch();
            writer_->Save().Save(KeyName(1), std::string("new"));
            throw std::runtime_error("model failed to save");
        } catch (const std::runtime_error&) {
        }
    }
    EXPECT_TRUE(AllAre(reader_, "old"));
}

// A batch that starts while another exception is already in flight (a save from a destructor
// during unwinding) ends normally and must commit.
TEST_F(BatchScopeTest, ScopeBegunDuringUnwindingStillCommits) {
    struct SavesWhenDestroyed {
        Stores& stores;
        ~SavesWhenDestroyed() {
            auto batch = stores.Batch();
            SaveAll(stores, "saved-on-unwind");
        }
    };
    try {
        SavesWhenDestroyed guard{*writer_};
        throw std::runtime_error("leaving");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(AllAre(reader_, "saved-on-unwind"));
}

// A process killed in the middle of a batch leaves the previous values, all of them.
TEST(BatchScopeCrashTest, ProcessDyingBeforeCommitLeavesTheOldValues) {
    StoreTempDir dir;
    {
        auto stores = Stores::Open(dir.Path());
        SaveAll(*stores, "old");
    }
    constexpr int kDiedInBatch = 42;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // The child opens its own connection: SQLite connections must not cross a fork.
        auto stores = Stores::Open(dir.Path());
        stores->Save().Save("standalone", 1);  // committed before the batch
        auto batch = stores->Batch();
        SaveAll(*stores, "new");
        stores->Prefs().SetInt("inBatch", 1);
        _exit(AllAre(*stores, "new") ? kDiedInBatch : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kDiedInBatch) << "the child did not reach its batch";

    auto stores = Stores::Open(dir.Path());
    EXPECT_TRUE(AllAre(*stores, "old"));
    EXPECT_FALSE(stores->Prefs().HasKey("inBatch"));
    EXPECT_EQ(stores->Save().Load("standalone", 0), 1);
}

}  // namespace
