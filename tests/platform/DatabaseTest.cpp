#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "StoreLogProbe.h"
#include "StoreTempDir.h"
#include "platform/Database.h"
#include "platform/Stores.h"

namespace {

namespace fs = std::filesystem;
using platform::Stores;
using platform::testing::StoreLogProbe;
using platform::testing::StoreTempDir;

std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

void WriteFile(const fs::path& path, const std::string& bytes, std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The database files set aside, without their -wal and -shm companions.
std::vector<fs::path> CorruptFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm"))
            found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A real store with enough rows to span many pages, then its pages past the header overwritten.
void MakeDamagedDatabase(const StoreTempDir& dir) {
    {
        auto stores = Stores::Open(dir.Path());
        auto batch = stores->Batch();
        for (int i = 0; i < 400; ++i)
            stores->Save().Save("k" + std::to_string(i), std::string(100, 'x'));
    }
    const std::string original = ReadFile(dir.File());
    ASSERT_GT(original.size(), 16384u);
    WriteFile(dir.File(), original.substr(0, 4096) + RandomBytes(original.size() - 4096, 7),
              std::ios::trunc);
}

struct CorruptCase {
    const char* name;
    std::function<void(const StoreTempDir&)> damage;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) {
    *os << c.name;
}

class CorruptFileTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideLoggedAndReplacedByAFreshStore) {
    StoreTempDir dir;
    GetParam().damage(dir);
    const std::string damaged = ReadFile(dir.File());

    StoreLogProbe log;
    auto stores = Stores::Open(dir.Path());
    ASSERT_FALSE(stores->IsInMemory());
    const auto aside = CorruptFiles(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), damaged);  // kept byte for byte
    EXPECT_TRUE(log.ErrorWith("cannot be read as a database", aside[0].string()));

    stores->Save().Save("fresh", 1);
    stores.reset();
    EXPECT_EQ(Stores::Open(dir.Path())->Save().Load("fresh", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, CorruptFileTest,
                         ::testing::Values(CorruptCase{"RandomBytes",
                                                       [](const StoreTempDir& d) {
                                                           WriteFile(d.File(), RandomBytes(8192, 1),
                                                                     std::ios::trunc);
                                                       }},
                                           CorruptCase{"DamagedPages", MakeDamagedDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CorruptFileCompanionTest, WalAndShmMoveAsideWithTheFile) {
    StoreTempDir dir;
    WriteFile(dir.File(), RandomBytes(4096, 2), std::ios::trunc);
    WriteFile(dir.Path() / "save.db-wal", RandomBytes(1000, 3), std::ios::trunc);
    WriteFile(dir.Path() / "save.db-shm", RandomBytes(1000, 4), std::ios::trunc);
    const std::string wal = ReadFile(dir.Path() / "save.db-wal");

    auto stores = Stores::Open(dir.Path());
    const auto aside = CorruptFiles(dir.Path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0].string() + "-wal"), wal);
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));
    stores->Save().Save("fresh", 1);
    EXPECT_EQ(stores->Save().Load("fresh", 0), 1);
}

// Two failures within the same second must not overwrite the first file set aside.
TEST(CorruptFileCompanionTest, RepeatedCorruptionKeepsEveryCopy) {
    StoreTempDir dir;
    for (unsigned round = 0; round < 2; ++round) {
        WriteFile(dir.File(), RandomBytes(4096, 10 + round), std::ios::trunc);
        Stores::Open(dir.Path());
    }
    const auto aside = CorruptFiles(dir.Path());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

TEST(StoresOpenTest, UsesWalJournalOnDisk) {
    StoreTempDir dir;
    auto stores = Stores::Open(dir.Path());
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File().c_str(), &raw), SQLITE_OK);
    std::string mode;
    sqlite3_exec(
        raw, "PRAGMA journal_mode",
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0];
            return 0;
        },
        &mode, nullptr);
    sqlite3_close(raw);
    EXPECT_EQ(mode, "wal");
}

// Durability on return depends on this per-connection setting (not stored in the file); it must
// not be weakened to NORMAL or OFF, nor left to a build default.
TEST(StoresOpenTest, SyncsFullyOnEveryCommit) {
    StoreTempDir dir;
    auto database = platform::Database::Open(dir.Path());
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database->Handle(), "PRAGMA synchronous", -1, &statement, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 2);  // FULL
    sqlite3_finalize(statement);
}

TEST(StoresOpenTest, CreatesAMissingDataDirectory) {
    StoreTempDir dir;
    const fs::path nested = dir.Path() / "a" / "b";
    auto stores = Stores::Open(nested);
    EXPECT_FALSE(stores->IsInMemory());
    EXPECT_TRUE(fs::exists(nested / "save.db"));
}

// A data directory that cannot exist (its parent is a file): the game still runs, in memory.
TEST(StoresOpenTest, UnusableDirectoryFallsBackToMemoryAndLogs) {
    StoreTempDir dir;
    WriteFile(dir.Path() / "file", "x", std::ios::trunc);
    StoreLogProbe log;
    auto stores = Stores::Open(dir.Path() / "file" / "data");
    EXPECT_TRUE(stores->IsInMemory());
    EXPECT_TRUE(log.ErrorWith("cannot open"));
    stores->Save().Save("k", 1);
    EXPECT_EQ(stores->Save().Load("k", 0), 1);
    EXPECT_EQ(ReadFile(dir.Path() / "file"), "x");
}

}  // namespace
