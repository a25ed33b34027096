/*
 * Turns each start-up object of the ad layer into a named factory in the current engine's prefab
 * library. Settings are read once, at registration, and captured by value, so the factories never
 * touch the settings object later. Each factory creates its object, adds the component, hands over
 * its configuration and returns the object. Components that need no configuration share one
 * template.
 */
#include "ads/AdPrefabs.h"

#include "ads/AdUnits.h"
#include "ads/AdWatchCounter.h"
#include "ads/GDPRManager.h"
#include "ads/GoogleMobileAdsConcent.h"
#include "ads/ImmersiveAdInit.h"
#include "ads/InterstitialTimer.h"
#include "ads/MaxManager.h"
#include "ads/NoAdSafeAreaController.h"
#include "ads/NoAdState.h"
#include "ads/RewardIntegrator.h"
#include "config/GameLinks.h"
#include "engine/Engine.h"
#include "platform/Settings.h"

namespace qb {
namespace {

// With no parent the object is created directly by the engine, otherwise as a child of the parent.
engine::GameObject* MakeObject(const char* name, engine::GameObject* parent) {
    return parent ? parent->CreateChild(name) : engine::Engine::Current().CreateObject(name);
}

template <typename T>
void RegisterPlain(engine::PrefabLibrary& prefabs, const char* name) {
    // The factory captures `name` as a bare pointer, so the text must live as long as the
    // registration; the string literals passed below do.
    prefabs.Register(name, [name](engine::GameObject* parent) {
        engine::GameObject* object = MakeObject(name, parent);
        object->AddComponent<T>();
        return object;
    });
}

}  // namespace

void RegisterAdPrefabs(const platform::Settings& settings) {
    engine::PrefabLibrary& prefabs = engine::Engine::Current().Prefabs();
    const AdUnits units = AdUnits::FromSettings(settings);
    const std::string sdkKey = settings.MediationSdkKey();
    const bool noAds = settings.NoAds();
    const std::string testDevice = settings.TestDeviceId();
    const std::string termsOfUse = settings.TermsOfUseUrl();

    prefabs.Register("MaxManager", [units, sdkKey](engine::GameObject* parent) {
        engine::GameObject* object = MakeObject("MaxManager", parent);
        auto* manager = object->AddComponent<MaxManager>();
        manager->SetAndroidAdUnits(units);
        manager->SetSdkKey(sdkKey);
        return object;
    });
    prefabs.Register("NoAdState", [noAds](engine::GameObject* parent) {
        engine::GameObject* object = MakeObject("NoAdState", parent);
        object->AddComponent<NoAdState>()->SetSettingsGrant(noAds);
        return object;
    });
    prefabs.Register("ImmersiveAdInit", [testDevice](engine::GameObject* parent) {
        engine::GameObject* object = MakeObject("ImmersiveAdInit", parent);
        // The test device goes in through the constructor, whereas MaxManager and NoAdState are
        // configured by setters after they are added.
        object->AddComponent<ImmersiveAdInit>(testDevice);
        return object;
    });
    prefabs.Register("GDPRManager", [termsOfUse](engine::GameObject* parent) {
        // Create builds a root canvas of its own, so MakeObject is not used and a given parent is
        // applied afterwards. The privacy address is looked up when the object is created, while
        // the terms address was captured at registration.
        GDPRManager* manager =
            GDPRManager::Create(engine::Engine::Current(), termsOfUse, GameLinks::PrivacyPolicy());
        if (parent)
            manager->Object().SetParent(parent);
        return &manager->Object();
    });
    RegisterPlain<RewardIntegrator>(prefabs, "RewardIntegrator");
    RegisterPlain<InterstitialTimer>(prefabs, "InterstitialTimer");
    RegisterPlain<AdWatchCounter>(prefabs, "AdWatchCounter");
    RegisterPlain<NoAdSafeAreaController>(prefabs, "NoAdSafeAreaController");
    RegisterPlain<GoogleMobileAdsConcent>(prefabs, "GoogleMobileAdsConcent");
}

}  // namespace qb
