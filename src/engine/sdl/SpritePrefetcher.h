#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/sdl/SdlPtr.h"

namespace engine {

// Rasterises sprites a screen is about to show on worker threads, so the frame that first
// draws them only turns finished pixels into a texture instead of rasterising a whole screen
// at once. The workers only make surfaces; textures stay with the main thread's renderer.
// Requests and takes come from the main thread.
class SpritePrefetcher {
public:
    struct Job {
        std::string key;  // the sprite cache's key for this file and box
        std::filesystem::path file;
        int width = 0;
        int height = 0;
        bool preserveAspect = false;
    };

    // Finished pixels beyond `heldBudgetBytes` push out the oldest ones (a hint nobody drew);
    // at most `maxQueued` jobs wait, further requests are dropped.
    // 32 MiB holds the next level's two full pictures and a screen's icons several times.
    // `workers` 0: one per spare core, at most three.
    explicit SpritePrefetcher(std::size_t heldBudgetBytes = 32u << 20, std::size_t maxQueued = 512,
                              unsigned workers = 0);
    ~SpritePrefetcher();
    SpritePrefetcher(const SpritePrefetcher&) = delete;
    SpritePrefetcher& operator=(const SpritePrefetcher&) = delete;

    // Queues `job` unless its key is already queued, being rasterised or finished. The workers
    // start with the first request. False when the request was not queued.
    bool Request(Job job);
    // The finished pixels of `key`; waits while a worker is on that very job (it is already
    // part done). A job still queued is withdrawn and nullptr returned, as for an unknown key
    // or a file that failed: the caller then rasterises (and reports) it itself.
    SurfacePtr Take(const std::string& key);
    // Blocks until the queue is empty and the workers idle (tests, benchmarks).
    void WaitIdle();

    std::size_t HeldBytes() const;
    std::size_t Queued() const;

private:
    void Run();
    bool Running(const std::string& key) const;
    void Hold(const std::string& key, SurfacePtr pixels);

    const std::size_t budget_;
    const std::size_t maxQueued_;
    const unsigned workerCount_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // work queued, or stopping
    std::condition_variable idle_;  // a job finished
    std::deque<Job> queue_;
    std::vector<std::string> running_;  // keys of the jobs the workers are on
    std::unordered_map<std::string, SurfacePtr> done_;
    std::deque<std::string> doneOrder_;  // oldest first
    std::size_t heldBytes_ = 0;
    bool stop_ = false;
    // Last: started after, and joined before, everything above goes. A few, so the first
    // frame of a screen that comes before its hints are done still finds most of them made.
    std::vector<std::thread> workers_;
};

}  // namespace engine
