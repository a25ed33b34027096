#include "engine/sdl/SpritePrefetcher.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/sdl/SpriteRaster.h"

namespace engine {

SpritePrefetcher::SpritePrefetcher(std::size_t heldBudgetBytes, std::size_t maxQueued)
    : budget_(heldBudgetBytes), maxQueued_(maxQueued) {}

SpritePrefetcher::~SpritePrefetcher() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

bool SpritePrefetcher::Request(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stop_ || queue_.size() >= maxQueued_ || running_ == job.key || done_.count(job.key))
            return false;
        if (std::any_of(queue_.begin(), queue_.end(),
                        [&](const Job& queued) { return queued.key == job.key; }))
            return false;
        queue_.push_back(std::move(job));
        if (!worker_.joinable()) {
            // Decoders SDL_image loads on demand are loaded here, on the main thread, so the
            // worker never races another thread's first load.
            IMG_Init(IMG_INIT_PNG);
            worker_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
    return true;
}

SurfacePtr SpritePrefetcher::Take(const std::string& key) {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return running_ != key; });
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
        running_ = job.key;
        lock.unlock();
        std::string error;  // the main thread reports it when it rasterises the file itself
        SurfacePtr pixels =
            SpriteRaster::FromFile(job.file, job.width, job.height, job.preserveAspect, error);
        lock.lock();
        if (pixels)
            Hold(job.key, std::move(pixels));
        running_.clear();
        idle_.notify_all();
    }
}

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
