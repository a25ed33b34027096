// The cost of a save pass against the real file store (WAL, synchronous=FULL) in a temporary
// directory on the same disk as /tmp: one transaction for the whole pass versus one per key, and
// a bare 4 KiB write + fsync as the floor a durable write cannot beat.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Stores.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPassKeys = 30;

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "qb-store-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Values shaped like a registry pass: counters, id lists and a small board map.
void SaveKey(platform::SaveStore& save, int key, int round) {
    const std::string name = "Model" + std::to_string(key);
    switch (key % 3) {
        case 0:
            save.Save(name, round + key);
            break;
        case 1:
            save.Save(name, std::vector<int>(20, round));
            break;
        default:
            save.Save(name, std::map<int, std::string>{{round, "cup"}, {key, "pen"}});
            break;
    }
}

void ReportCommits(benchmark::State& state, const platform::Stores& stores, std::uint64_t before) {
    state.counters["commits/pass"] =
        benchmark::Counter(static_cast<double>(stores.CommitCount() - before) /
                           static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kPassKeys);
}

void BM_SavePassOneBatch(benchmark::State& state) {
    TempDir dir;
    auto stores = platform::Stores::Open(dir.Path());
    const auto before = stores->CommitCount();
    int round = 0;
    for (auto _ : state) {
        auto batch = stores->Batch();
        for (int key = 0; key < kPassKeys; ++key)
            SaveKey(stores->Save(), key, round);
        ++round;
    }
    ReportCommits(state, *stores, before);
}
BENCHMARK(BM_SavePassOneBatch)->Unit(benchmark::kMillisecond);

void BM_SavePassSeparateTransactions(benchmark::State& state) {
    TempDir dir;
    auto stores = platform::Stores::Open(dir.Path());
    const auto before = stores->CommitCount();
    int round = 0;
    for (auto _ : state) {
        for (int key = 0; key < kPassKeys; ++key)
            SaveKey(stores->Save(), key, round);
        ++round;
    }
    ReportCommits(state, *stores, before);
}
BENCHMARK(BM_SavePassSeparateTransactions)->Unit(benchmark::kMillisecond);

// Rewrites a 4 KiB file in place and syncs it: the price of one durable write on this disk.
void BM_File4KiBWriteFsync(benchmark::State& state) {
    TempDir dir;
    const std::string path = (dir.Path() / "block").string();
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    if (fd < 0) {
        state.SkipWithError("cannot create the file");
        return;
    }
    std::vector<char> block(4096, 'q');
    for (auto _ : state) {
        if (::pwrite(fd, block.data(), block.size(), 0) != static_cast<ssize_t>(block.size()) ||
            ::fsync(fd) != 0) {
            state.SkipWithError("write or fsync failed");
            break;
        }
        ++block[0];
    }
    ::close(fd);
}
BENCHMARK(BM_File4KiBWriteFsync)->Unit(benchmark::kMillisecond);

}  // namespace
