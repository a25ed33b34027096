/*
 * Connects the platform services, the stores and the game's start-up configuration for the life of
 * one GameServices object. The constructor loads the settings, creates the platform services,
 * publishes the stores and then installs the model set-up and the prefab templates. RegisterScenes
 * is a separate call that makes the loading and stage scenes known to the engine. Several
 * registrations are global, so the destructor withdraws the stores and the GameInit defaults
 * again.
 */
#include "app/GameServices.h"

#include "app/AppOptions.h"
#include "app/LoadingScreen.h"
#include "app/StageScreen.h"
#include "config/CloudMessagingInit.h"
#include "config/FirebaseInit.h"
#include "config/FirebaseIntializer.h"
#include "config/FirebaseRemoteConfigFetch.h"
#include "config/GameInit.h"
#include "config/ModelConfig.h"
#include "config/RemoteConfigDataStore.h"
#include "core/GameStores.h"
#include "core/LocatorSetUpDefault.h"
#include "core/Models.h"
#include "drawing/InitCreater.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/PlatformServices.h"
#include "platform/Stores.h"

namespace app {
namespace {

// Creates a named object in the current engine with a single T on it; the prefab makers below use
// it and ignore the object passed to them.
template <typename T>
engine::GameObject* MakeHolder(const char* name) {
    engine::GameObject* object = engine::Engine::Current().CreateObject(name);
    object->AddComponent<T>();
    return object;
}

}  // namespace

// The settings load in the initialiser list because the body needs them, for the log line and
// later for the ad SDK key. The stores are borrowed: their address is published globally, so they
// must outlive this object.
GameServices::GameServices(engine::Engine& engine, platform::Stores& stores,
                           const AppOptions& options, const std::filesystem::path& dataDir)
    : settings_(platform::Settings::Load(dataDir)) {
    engine::Log::Info("settings: " + settings_.Describe());
    platform_ = std::make_unique<platform::PlatformServices>(
        engine.MainThread(), dataDir, platform::AdSdkOptions::Parse(options.ads));
    platform_->RemoteConfig().SetSource(options.remoteConfig);
    qb::GameStores::Set(&stores);
    ConfigureModels(engine);
    RegisterTemplates(engine);
    // The SDK starts initialising at once; the loading scene waits for it.
    platform_->Ads().Initialize(settings_.MediationSdkKey());
}

// The GameInit defaults are cleared while the platform services still exist, and the stores
// pointer stays set until those services are destroyed.
GameServices::~GameServices() {
    qb::GameInit::SetDefaultSetUp(nullptr);
    qb::GameInit::SetDefaultModelConfig(nullptr);
    platform_.reset();
    qb::GameStores::Set(nullptr);
}

void GameServices::ConfigureModels(engine::Engine& engine) {
    std::shared_ptr<qb::FirebaseRemoteConfigFetch> fetch =
        qb::FirebaseRemoteConfigFetch::Load(engine.Assets());
    // The model config and the Firebase init list share this one fetch object; giving either its
    // own instance would separate the fetching from the config that was built on it.
    auto modelConfig = std::make_shared<qb::ModelConfig>(fetch);
    auto firebaseInit =
        std::make_shared<qb::FirebaseInit>(std::vector<std::shared_ptr<qb::FirebaseOnInitBase>>{
            fetch, std::make_shared<qb::CloudMessagingInit>()});
    auto setUp = std::make_shared<qb::LocatorSetUpDefault>();
    setUp->SetFirebaseInit(firebaseInit);
    qb::GameInit::SetDefaultSetUp(setUp);
    qb::GameInit::SetDefaultModelConfig(modelConfig);

    qb::ModelRegistryConfig registry;
    registry.scriptables.push_back(modelConfig);
    qb::Models::Configure(std::move(registry));
}

void GameServices::RegisterTemplates(engine::Engine& engine) {
    auto& prefabs = engine.Prefabs();
    prefabs.Register("RemoteConfigDataStore", [](engine::GameObject*) {
        return MakeHolder<qb::RemoteConfigDataStore>("RemoteConfigDataStore");
    });
    prefabs.Register("FirebaseIntializer", [](engine::GameObject*) {
        return MakeHolder<qb::FirebaseIntializer>("FirebaseIntializer");
    });
}

void GameServices::RegisterScenes(engine::Engine& engine) {
    // The timeout is read once here and captured by value, so the scene callback does not depend
    // on this object when it runs later.
    float timeout = settings_.AdInitTimeoutSeconds();
    engine.RegisterScene(LoadingScreen::kSceneName, [timeout](engine::Scene&) {
        LoadingScreen::Build(StageScreen::kSceneName, timeout);
    });
    engine.RegisterScene(StageScreen::kSceneName, [](engine::Scene&) { StageScreen::Build(); });
}

}  // namespace app
