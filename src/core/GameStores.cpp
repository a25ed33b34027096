#include "core/GameStores.h"

#include <memory>

#include "engine/Log.h"

namespace qb {
namespace {

platform::Stores* g_stores = nullptr;

platform::Stores& Fallback() {
    static std::unique_ptr<platform::Stores> fallback = [] {
        engine::Log::Error(
            "GameStores: no stores were set; using a temporary in-memory store (nothing will be "
            "kept)");
        return platform::Stores::OpenInMemory();
    }();
    return *fallback;
}

}  // namespace

void GameStores::Set(platform::Stores* stores) {
    g_stores = stores;
}

bool GameStores::IsSet() {
    return g_stores != nullptr;
}

platform::Stores& GameStores::Get() {
    return g_stores ? *g_stores : Fallback();
}

}  // namespace qb
