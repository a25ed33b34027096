/*
 * Runs rasterising jobs on a few threads and holds the results until they are claimed. A job's key
 * moves from queue_ to running_ to done_ under mutex_, and Request refuses a key found in any of
 * them, so no sprite is worked on twice at once. Workers give up the lock only to wait or to
 * rasterise. Take claims a result, waits for a running job or cancels a queued one, so afterwards
 * the key is in none of the three.
 */
#include "engine/sdl/SpritePrefetcher.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/sdl/SpriteRaster.h"

namespace engine {

namespace {
// One core is left for the main thread: 8 cores give 3 workers, 2 give 1, and an unknown count,
// reported as 0, also gives 1.
unsigned SpareCores() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
}
}  // namespace

SpritePrefetcher::SpritePrefetcher(std::size_t heldBudgetBytes, std::size_t maxQueued,
                                   unsigned workers)
    : budget_(heldBudgetBytes),
      maxQueued_(maxQueued),
      workerCount_(workers > 0 ? workers : SpareCores()) {}

SpritePrefetcher::~SpritePrefetcher() {
    {
        // Set under the lock so that a worker about to sleep cannot miss it. The lock is released
        // before joining, as workers need it to see stop_ and return; a job in progress is
        // finished first.
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

// Call with mutex_ held.
bool SpritePrefetcher::Running(const std::string& key) const {
    return std::find(running_.begin(), running_.end(), key) != running_.end();
}

bool SpritePrefetcher::Request(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stop_ || queue_.size() >= maxQueued_ || Running(job.key) || done_.count(job.key))
            return false;
        if (std::any_of(queue_.begin(), queue_.end(),
                        [&](const Job& queued) { return queued.key == job.key; }))
            return false;
        queue_.push_back(std::move(job));
        if (workers_.empty()) {
            // Decoders SDL_image loads on demand are loaded here, on the main thread, so the
            // workers never race another thread's first load.
            IMG_Init(IMG_INIT_PNG);
            for (unsigned i = 0; i < workerCount_; ++i)
                workers_.emplace_back([this] { Run(); });
        }
    }
    wake_.notify_one();
    return true;
}

SurfacePtr SpritePrefetcher::Take(const std::string& key) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return !Running(key); });
    if (auto it = done_.find(key); it != done_.end()) {
        SurfacePtr pixels = std::move(it->second);
        done_.erase(it);
        doneOrder_.erase(std::find(doneOrder_.begin(), doneOrder_.end(), key));
        if (pixels)
            heldBytes_ -= static_cast<std::size_t>(pixels->pitch) * pixels->h;
        return pixels;
    }
    auto queued =
        std::find_if(queue_.begin(), queue_.end(), [&](const Job& job) { return job.key == key; });
    if (queued != queue_.end())
        queue_.erase(queued);
    return nullptr;
}

void SpritePrefetcher::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && running_.empty(); });
}

std::size_t SpritePrefetcher::HeldBytes() const {
    std::lock_guard lock(mutex_);
    return heldBytes_;
}

std::size_t SpritePrefetcher::Queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void SpritePrefetcher::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_)
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Recorded before unlocking: otherwise a Take in between would find the key nowhere and
        // rasterise the same sprite again.
        running_.push_back(job.key);
        lock.unlock();
        std::string error;  // the main thread reports it when it rasterises the file itself
        SurfacePtr pixels =
            SpriteRaster::FromFile(job.file, job.width, job.height, job.preserveAspect, error);
        lock.lock();
        // A failed job leaves nothing in done_, so a Take waiting for it gets nullptr. Results are
        // stored before the key leaves running_, all under one lock.
        if (pixels)
            Hold(job.key, std::move(pixels));
        running_.erase(std::find(running_.begin(), running_.end(), job.key));
        idle_.notify_all();
    }
}

// Call with mutex_ held. With a budget of 32 MiB and 30 held, a 4 MiB result makes 34, so the
// oldest go until the sum is 32 or less.
void SpritePrefetcher::Hold(const std::string& key, SurfacePtr pixels) {
    heldBytes_ += static_cast<std::size_t>(pixels->pitch) * pixels->h;
    done_.emplace(key, std::move(pixels));
    doneOrder_.push_back(key);
    // The newest stays even alone over the budget: it is the one most likely drawn next.
    while (heldBytes_ > budget_ && doneOrder_.size() > 1) {
        auto oldest = done_.find(doneOrder_.front());
        heldBytes_ -= static_cast<std::size_t>(oldest->second->pitch) * oldest->second->h;
        done_.erase(oldest);
        doneOrder_.pop_front();
    }
}

}  // namespace engine
