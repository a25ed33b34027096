#include "app/wiring/StageKitWiring.h"

#include "app/wiring/NetworkWarningWiring.h"
#include "app/wiring/PromoClipLoader.h"
#include "core/GameStores.h"
#include "core/PopUpManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RunContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "platform/NetworkReachability.h"
#include "platform/UrlOpener.h"
#include "ui/PopUpOurGames.h"
#include "ui/SaveWarning.h"

namespace app {

platform::NetworkReachability& StageKitWiring::Reachability() {
    if (!platform::NetworkReachability::Installed())
        platform::NetworkReachability::Install(
            &engine::RunContext::Current().Get<platform::NetworkReachability>());
    return *platform::NetworkReachability::Installed();
}

platform::UrlOpener& StageKitWiring::Opener() {
    return engine::RunContext::Current().Get<platform::UrlOpener>();
}

void StageKitWiring::Build(engine::Engine& engine) {
    // Both join the stage scene's own layers, so they share its safe-area fitting and its
    // order: the banner over the screen, the card among the other popups.
    engine::GameObject* screen = engine.FindByPath(kScreenPath);
    engine::GameObject* panels = engine.FindByPath(kPanelsPath);
    if (!screen || !panels)
        engine::Log::Error(
            "StageKit: the stage scene has no screen or panel layer; the network "
            "banner and the more-games card get a canvas of their own");
    if (!screen)
        screen = &engine::UiFactory::CreateCanvas(engine, "NetworkWarning", 10)->Object();
    if (!panels)
        panels = &engine::UiFactory::CreateCanvas(engine, "OurGames", 22)->Object();
    NetworkWarningWiring::Build(screen, &Reachability());
    // Over the banner: the player hears at once when their progress is not kept as usual.
    if (qb::GameStores::IsSet())
        qb::SaveWarning::Build(screen, qb::GameStores::Get().Status());
    qb::PopUpOurGames* popUp = qb::PopUpOurGames::Create(
        panels, PromoClipLoader::Load(PromoClipLoader::kOurGamesClip), &Opener());
    if (qb::PopUpManager* manager = qb::PopUpManager::Instance())
        manager->AddPopups({popUp});
}

qb::PopUpOurGames* StageKitWiring::OurGames(engine::Engine& engine) {
    engine::GameObject* popUp = engine.FindByName(qb::PopUpOurGames::kPopUpKey);
    return popUp ? popUp->GetComponent<qb::PopUpOurGames>() : nullptr;
}

}  // namespace app
