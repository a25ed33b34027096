/*
 * Keeps a borrowed store pointer in the run context and lets Get choose between it and a lazily
 * made in-memory pair.
 */
#include "core/GameStores.h"

#include <memory>

#include "engine/Log.h"
#include "engine/RunContext.h"

namespace qb {
namespace {

// The run's stores, and the stand-in pair made when none were set.
struct RunStores {
    platform::Stores* stores = nullptr;
    std::unique_ptr<platform::Stores> fallback;
};

RunStores& Run() {
    return engine::RunContext::Current().Get<RunStores>();
}

// The pair lasts for the run once made: after Set(nullptr), Get returns the same pair with its
// earlier contents. Nothing is copied from it into stores set later.
platform::Stores& Fallback() {
    RunStores& run = Run();
    if (!run.fallback) {
        engine::Log::Error(
            "GameStores: no stores were set; using a temporary in-memory store (nothing will be "
            "kept)");
        run.fallback = platform::Stores::OpenInMemory();
    }
    return *run.fallback;
}

}  // namespace

void GameStores::Set(platform::Stores* stores) {
    Run().stores = stores;
}

// The fallback does not count as set.
bool GameStores::IsSet() {
    return Run().stores != nullptr;
}

platform::Stores& GameStores::Get() {
    platform::Stores* stores = Run().stores;
    return stores ? *stores : Fallback();
}

}  // namespace qb
