/*
 * Makes the start-up objects from the templates named in the shared settings, skipping names that
 * have no template. `Awake` looks for the marker object first and does nothing when it is found,
 * so repeated scene loads add no duplicates.
 */
#include "drawing/InitCreater.h"

#include "drawing/UniqueSetting.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RunContext.h"

namespace qb {

bool& InitCreater::isCreate() {
    struct Created {
        bool created = false;
    };
    return engine::RunContext::Current().Get<Created>().created;
}

engine::GameObject* InitCreater::Create(const std::string& templateName) {
    auto& engine = engine::Engine::Current();
    if (!engine.Prefabs().Has(templateName)) {
        engine::Log::Info("start-up object '" + templateName + "' is not part of this build");
        return nullptr;
    }
    engine::GameObject* object = engine.Prefabs().Instantiate(templateName);
    if (object && !object->IsDestroyed())
        engine.DontDestroyOnLoad(object);
    return object;
}

bool InitCreater::IsCreatedInThisGame() {
    return engine::Engine::HasCurrent() &&
           engine::Engine::Current().FindByName(kMarkerName) != nullptr;
}

void InitCreater::Awake() {
    if (IsCreatedInThisGame())
        return;
    isCreate() = true;
    auto& engine = engine::Engine::Current();
    // The marker goes in before the templates are instantiated, so another `InitCreater` waking
    // during that work already finds it and stops.
    engine.DontDestroyOnLoad(engine.CreateObject(kMarkerName));
    const UniqueSetting& setting = UniqueSetting::Instance();
    // One ad manager is made at most: a named `adManager` wins, and `maxManager` then stays null.
    if (!setting.adManager.empty()) {
        Create(setting.adManager);
    } else {
        maxManager = Create(setting.maxManager);
    }
    Create(setting.remoteConfigData);
    for (const auto& name : setting.initObjects)
        Create(name);
}

}  // namespace qb
