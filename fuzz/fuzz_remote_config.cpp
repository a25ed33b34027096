// A remote-config document as the service reads it from a file source, through the whole
// start-up chain: the service's parse, the store's typed values with their checks, the keyed
// values and their copy into the merge constants, and the readers of those constants.
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>

#include "FuzzSupport.h"
#include "config/CloudMessagingInit.h"
#include "config/FirebaseInit.h"
#include "config/FirebaseRemoteConfigFetch.h"
#include "config/RemoteConfigDataStore.h"
#include "core/GameStores.h"
#include "engine/Engine.h"
#include "engine/RunContext.h"
#include "merge/ModelConfig.h"
#include "merge/model/MergeGameConstant.h"
#include "platform/PlatformServices.h"
#include "platform/Stores.h"

namespace {

// The authored keyed values, parsed once.
const nlohmann::json& AuthoredKeyedValues() {
    // Exceptions are off, so a file that cannot be read gives a discarded value instead of a throw
    // out of the static's initialiser.
    static const nlohmann::json doc = [] {
        std::ifstream in(QB_SOURCE_DIR "/assets/data/FirebaseRemoteConfigFetch.json");
        return nlohmann::json::parse(in, nullptr, false);
    }();
    return doc;
}

void ReadConstants() {
    using C = qb::MergeGameConstant;
    for (int level : {0, 1, 3, 10, 150, 999})
        (void)C::GetMergeBoxPattern(level);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    (void)AuthoredKeyedValues();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path document = fuzz::TempDir() / "remote.json";
    {
        // Every input reuses the same path, so truncation drops what a longer earlier input left.
        // The enclosing block closes the stream, which flushes the bytes before the service is
        // pointed at the file.
        std::ofstream out(document, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    engine::ScopedRunContext run;
    auto engine = std::make_unique<engine::Engine>(
        engine::Engine::Config{.seed = 1, .assetsRoot = QB_SOURCE_DIR "/assets"});
    auto services = std::make_unique<platform::PlatformServices>(engine->MainThread(),
                                                                 fuzz::TempDir() / "device");
    auto stores = platform::Stores::OpenInMemory();
    qb::GameStores::Set(stores.get());
    services->RemoteConfig().SetWaitForEachWorker(true);
    services->RemoteConfig().SetSource(document.string());

    // The initialiser and the model config share this one object, so keyed values changed during
    // start-up are the ones the config reads.
    std::shared_ptr<qb::FirebaseRemoteConfigFetch> fetch =
        qb::FirebaseRemoteConfigFetch::FromJson(AuthoredKeyedValues(), "fuzz");
    {
        qb::FirebaseInit init({fetch, std::make_shared<qb::CloudMessagingInit>()});
        qb::ModelConfig config(fetch);
        // A plain pointer to a component on an object the engine created; it is used only inside
        // this block, before the engine is reset.
        auto* store = engine->CreateObject("RemoteConfigDataStore")
                          ->AddComponent<qb::RemoteConfigDataStore>();
        init.Initialize();
        config.Init();
        // At most 90 steps of 1/60 s, 1.5 s of game time, so an input whose fetch never completes
        // still ends. Both conditions must hold to leave early.
        for (int frame = 0; frame < 90; ++frame) {
            if (store->IsAlreadyFetched() && qb::FirebaseInit::IsInitialized())
                break;
            // Waiting before the step lets the frame see finished background work, so the outcome
            // depends less on thread timing.
            services->RemoteConfig().WaitForWorkers();
            engine->Step(1.0f / 60.0f);
        }
        ReadConstants();
        // Background work is waited for once more while the initialiser and config still exist;
        // both are destroyed at the end of this block.
        services->RemoteConfig().WaitForWorkers();
    }
    fetch.reset();
    engine.reset();
    services.reset();
    // The global pointer is cleared before the stores it refers to are freed, so it never dangles
    // between inputs.
    qb::GameStores::Set(nullptr);
    stores.reset();
    return 0;
}
