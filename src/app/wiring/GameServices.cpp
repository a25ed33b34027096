/*
 * Sets up the services the game runs on and keeps the owned ones alive until the end of the run.
 * The constructor loads the settings, creates the platform services, configures the models and
 * registers the object templates; RegisterScenes adds the loading and stage scenes. Most of the
 * work is deferred: templates and scenes are stored as functions and run when the engine asks for
 * them, so they capture what they need. Several services are published through global hooks, which
 * the destructor clears before it releases the analytics and the platform.
 */
#include "app/wiring/GameServices.h"

#include "ads/AdInitBase.h"
#include "ads/AdPrefabs.h"
#include "ads/MAXAdInit.h"
#include "ads/ModelAdWatchData.h"
#include "ads/NoAdSafeAreaRoom.h"
#include "ads/RewardIntegrator.h"
#include "analytics/FindGameEventHandler.h"
#include "analytics/FirebaseEventSender.h"
#include "analytics/GameAnalyticsEventSender.h"
#include "analytics/GameAnalyticsInitializer.h"
#include "analytics/MergeEventHandler.h"
#include "analytics/ModelUserProperty.h"
#include "analytics/TenjinManager.h"
#include "analytics/UserEventSender.h"
#include "app/run/AppOptions.h"
#include "app/screens/LoadingScreen.h"
#include "app/screens/StageScreen.h"
#include "app/wiring/DrawingExtrasWiring.h"
#include "app/wiring/EconomyWiring.h"
#include "app/wiring/MergeWiring.h"
#include "app/wiring/SafeAreaWiring.h"
#include "app/wiring/StageKitWiring.h"
#include "config/CloudMessagingInit.h"
#include "config/FirebaseInit.h"
#include "config/FirebaseIntializer.h"
#include "config/FirebaseRemoteConfigFetch.h"
#include "config/GameInit.h"
#include "config/RemoteConfigDataStore.h"
#include "core/GameEvents.h"
#include "core/GameStores.h"
#include "core/Locator.h"
#include "core/LocatorSetUpDefault.h"
#include "core/Models.h"
#include "drawing/DebugStageSetting.h"
#include "drawing/GifAnimation.h"
#include "drawing/GlobalConfig.h"
#include "drawing/InitCreater.h"
#include "drawing/ModelLevelPlayData.h"
#include "drawing/ModelStagePlayState.h"
#include "drawing/UniqueObject.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "localization/Localizer.h"
#include "merge/ModelConfig.h"
#include "notifications/NotificationManager.h"
#include "platform/AnalyticsServices.h"
#include "platform/HapticsDesktop.h"
#include "platform/HouseAdTexts.h"
#include "platform/PlatformServices.h"
#include "platform/SafeAreaProvider.h"
#include "platform/Stores.h"
#include "ui/CoinRewardManager.h"
#include "ui/ModelSoundActive.h"
#include "ui/ModelVibrationActive.h"
#include "ui/SoundBgm.h"
#include "ui/SoundManager.h"

namespace app {
namespace {

// Builds an object whose only purpose is to carry one component; T has to be constructible without
// arguments.
template <typename T>
engine::GameObject* MakeHolder(const char* name) {
    engine::GameObject* object = engine::Engine::Current().CreateObject(name);
    object->AddComponent<T>();
    return object;
}

// The long-lived analytics senders, created once by the start-up list.
engine::GameObject* MakeAnalyticsSenders() {
    engine::GameObject* object = engine::Engine::Current().CreateObject("AnalyticsSenders");
    object->AddComponent<qb::FirebaseEventSender>();
    object->AddComponent<qb::GameAnalyticsEventSender>();
    // This sender gets its event handlers from outside: one for the merge events and one for the
    // find-game events.
    object->AddComponent<qb::UserEventSender>(std::vector<std::shared_ptr<qb::GameEventHandler>>{
        std::make_shared<qb::MergeEventHandler>(), std::make_shared<qb::FindGameEventHandler>()});
    object->AddComponent<qb::GameAnalyticsInitializer>();
    object->AddComponent<qb::TenjinManager>();
    return object;
}

// The reminder scheduler with its device service. Its "an ad is on screen" flag follows the
// ad facade, which the notifications cannot see; the handler looks the scheduler up on each
// call, so neither object outliving the other leaves a dangling pointer.
engine::GameObject* MakeNotificationManager(const std::filesystem::path& dataDir,
                                            bool fromNotification) {
    engine::GameObject* object = engine::Engine::Current().CreateObject("NotificationManager");
    auto* manager = object->AddComponent<qb::NotificationManager>();
    // The service is given the channel id only if this run was started from a notification.
    manager->SetService(std::make_unique<platform::LocalNotificationService>(
        dataDir, fromNotification ? qb::NotificationManager::kChannelId : ""));
    // Reads the global language, which the constructor sets before it registers this template.
    manager->SetLanguage(qb::GlobalConfig::Language());
    manager->SetReturnReporter([](int count) {
        if (auto* sender = qb::FirebaseEventSender::Instance())
            sender->PostEventOnReturnFromPush(count);
    });
    // The connection is made only once, here. A RewardIntegrator created after this object is not
    // followed, so it has to exist first.
    if (auto* ads = qb::RewardIntegrator::Instance())
        ads->OnNotificationAdState.Connect([](bool state) {
            if (auto* notifications = qb::NotificationManager::Instance())
                notifications->IsAd = state;
        });
    else
        engine::Log::Error("NotificationManager: no RewardIntegrator; ads will not hold reminders");
    return object;
}

}  // namespace

GameServices::GameServices(engine::Engine& engine, platform::Stores& stores,
                           const AppOptions& options, const std::filesystem::path& dataDir)
    : settings_(platform::Settings::Load(dataDir)) {
    // Safe areas that follow the banner find its keeper through the locator.
    qb::Locator::Register<qb::ISafeAreaBannerRoom>(std::make_shared<qb::NoAdSafeAreaRoom>());
    // Runs before the ad templates and the ad set-up are made, since both take these settings.
    settings_.UseDemoAdUnitsIfNone();
    engine::Log::Info("settings: " + settings_.Describe());
    // The services below are built on this object, so it comes before the analytics and the remote
    // config settings.
    platform_ = std::make_unique<platform::PlatformServices>(
        engine.MainThread(), dataDir, platform::AdSdkOptions::Parse(options.ads));
    platform_->RemoteConfig().SetSource(options.remoteConfig);
    // The drawing mode's English/Chinese texts follow --lang, else the system's language.
    qb::GlobalConfig::SetLanguage(options.language);
    // The keyed texts choose their table from the same language.
    qb::Localizer::SetDeviceLanguage(qb::GlobalConfig::Language());
    // So do the stand-in ads' creatives, as a network serves the device's language.
    platform::HouseAdTexts::SetLanguage(qb::GlobalConfig::Language());
    platform_->RemoteConfig().SetWaitForEachWorker(options.headless);
    // Uses the analytics service owned by platform_, which is why the destructor releases this one
    // first.
    analytics_ =
        std::make_unique<platform::AnalyticsServices>(platform_->Analytics(), dataDir, settings_);
    qb::GameStores::Set(&stores);
    haptics_ = std::make_unique<platform::HapticsDesktop>();
    // The global hook gets a bare pointer; ownership stays with haptics_, and the destructor
    // withdraws the pointer before the member goes away.
    platform::HapticsService::Install(haptics_.get());
    safeArea_ = std::make_unique<platform::SafeAreaProvider>();
    platform::SafeAreaProvider::Install(safeArea_.get());
    qb::CoinRewardManager::InstallFollowUrl(settings_.FollowUrl());
    ConfigureModels(engine);
    RegisterTemplates(engine);
    // The folder and the flag are captured by value because the template runs later, when the
    // constructor's arguments may no longer exist.
    engine.Prefabs().Register("NotificationManager",
                              [dataDir, from = options.fromNotification](engine::GameObject*) {
                                  return MakeNotificationManager(dataDir, from);
                              });
    // Hands this object the function that builds the extras; the stage scene passes it on when it
    // loads.
    DrawingExtrasWiring::Install(*this);
    RecordBusEvents();
    // The SDK starts initialising at once; the loading scene waits for it.
    platform_->Ads().Initialize(settings_.MediationSdkKey());
}

// The global hooks are cleared first, then analytics_ goes before platform_ because it was built
// on a service of that object.
GameServices::~GameServices() {
    qb::CoinRewardManager::InstallFollowUrl({});
    platform::HapticsService::Uninstall(haptics_.get());
    qb::GameInit::SetDefaultSetUp(nullptr);
    qb::GameInit::SetDefaultModelConfig(nullptr);
    // The subscription tests false while nothing is connected, and then there is nothing to undo.
    if (busSubscription_)
        qb::GameEvents::OnEvent().Disconnect(busSubscription_);
    analytics_.reset();
    platform_.reset();
}

void GameServices::RecordBusEvents() {
    // Upper limit of the event record: the 501st entry is added first, then the oldest is removed,
    // which leaves 500.
    constexpr std::size_t kKept = 500;
    // The callback writes to this object, so the destructor has to disconnect it.
    busSubscription_ = qb::GameEvents::OnEvent().Connect([this](const qb::GameEvent& e) {
        nlohmann::json params = nlohmann::json::object();
        // The parameters are optional; an event without them is recorded with an empty JSON object
        // rather than null.
        if (e.SpecificGameParams)
            for (const auto& [k, v] : *e.SpecificGameParams)
                params[k] = v;
        busEvents_.push_back({{"name", e.Name}, {"params", params}, {"segment", e.SegmentID}});
        if (busEvents_.size() > kKept)
            busEvents_.erase(busEvents_.begin());
    });
}

void GameServices::ConfigureModels(engine::Engine& engine) {
    // One fetch object is shared by the model config and the Firebase start-up list, so both work
    // with the same remote values.
    std::shared_ptr<qb::FirebaseRemoteConfigFetch> fetch =
        qb::FirebaseRemoteConfigFetch::Load(engine.Assets());
    auto modelConfig = std::make_shared<qb::ModelConfig>(fetch);
    auto firebaseInit =
        std::make_shared<qb::FirebaseInit>(std::vector<std::shared_ptr<qb::FirebaseOnInitBase>>{
            fetch, std::make_shared<qb::CloudMessagingInit>()});
    auto setUp = std::make_shared<qb::LocatorSetUpDefault>();
    // The MAX set-up is stored under its base type, so code asking for AdInitBase does not need to
    // know which network kit is behind it.
    setUp->SetAd<qb::AdInitBase>(qb::MAXAdInit::Create(settings_));
    setUp->SetFirebaseInit(firebaseInit);
    // GameInit takes these two as its defaults; the destructor sets both back to null.
    qb::GameInit::SetDefaultSetUp(setUp);
    qb::GameInit::SetDefaultModelConfig(modelConfig);

    qb::ModelRegistryConfig registry;
    // The same config object that GameInit received, so there is only one instance of it.
    registry.scriptables.push_back(modelConfig);
    registry.scriptables.push_back(std::make_shared<qb::DebugStageSetting>());
    // Models in the unsavables and savables lists are given as factories, while the scriptables
    // are finished shared objects.
    registry.unsavables.push_back([] { return std::make_unique<qb::ModelStagePlayState>(); });
    registry.savables.push_back([] { return std::make_unique<qb::ModelLevelPlayData>(); });
    registry.savables.push_back([] { return std::make_unique<qb::ModelAdWatchData>(); });
    registry.savables.push_back([] { return std::make_unique<qb::ModelVibrationActive>(); });
    registry.savables.push_back([] { return std::make_unique<qb::ModelSoundActive>(); });
    registry.savables.push_back([] { return std::make_unique<qb::ModelUserProperty>(); });
    // The economy and merge models are appended to the same lists, so both calls must come before
    // the registry is moved away.
    EconomyWiring::AddModels(registry);
    MergeWiring::AddModels(registry);
    // Moves the whole registry out; anything pushed into the local after this would not reach
    // Models.
    qb::Models::Configure(std::move(registry));
}

void GameServices::RegisterTemplates(engine::Engine& engine) {
    // The ad templates depend on the settings, so the demo ad units must already be filled in.
    qb::RegisterAdPrefabs(settings_);
    qb::UniqueObject::RegisterTemplate();
    auto& prefabs = engine.Prefabs();
    // The factories here ignore the object they are passed and return one they have created
    // themselves.
    prefabs.Register("RemoteConfigDataStore", [](engine::GameObject*) {
        return MakeHolder<qb::RemoteConfigDataStore>("RemoteConfigDataStore");
    });
    prefabs.Register("AnalyticsSenders",
                     [](engine::GameObject*) { return MakeAnalyticsSenders(); });
    prefabs.Register("FirebaseIntializer", [](engine::GameObject*) {
        return MakeHolder<qb::FirebaseIntializer>("FirebaseIntializer");
    });
    qb::GifAnimation::RegisterTemplates(prefabs);  // the GIF loader and the stage animations
}

void GameServices::RegisterScenes(engine::Engine& engine) {
    // Copied into the scene function, which runs when the loading scene loads and not during this
    // call.
    float timeout = settings_.AdInitTimeoutSeconds();
    // The loading screen is told the name of the stage scene and how long to wait for the ad SDK.
    engine.RegisterScene(LoadingScreen::kSceneName, [timeout](engine::Scene&) {
        SafeAreaWiring::Attach(LoadingScreen::Build(StageScreen::kSceneName, timeout));
    });
    // Captures this object and the engine by reference, so both must outlive every load of the
    // stage. Reading stageExtras_ at load time means that the provider set by then is the one
    // used.
    engine.RegisterScene(StageScreen::kSceneName, [this, &engine](engine::Scene&) {
        EnsureSoundPlayers(engine);
        // The screen is built first because the safe area is attached to the object it returns.
        SafeAreaWiring::AttachStage(StageScreen::Build(stageExtras_));
        StageKitWiring::Build(engine);
    });
}

void GameServices::EnsureSoundPlayers(engine::Engine& engine) {
    // Each moves itself out of the scene when it wakes; a later stage load finds them alive.
    if (!qb::SoundManager::Instance())
        engine.CreateObject("SoundManager")->AddComponent<qb::SoundManager>();
    // Checked apart from the sound manager, so if only one of the two is missing, only that one is
    // created.
    if (!qb::SoundBgm::Instance())
        engine.CreateObject("SoundBgm")->AddComponent<qb::SoundBgm>();
}

}  // namespace app
