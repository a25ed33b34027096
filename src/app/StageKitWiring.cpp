/*
 * Adds the parts that surround the stage screen: the offline banner and the promo clip popup, each
 * on its own canvas. Build creates both and hands the popup to the popup manager, and OurGames
 * finds that popup again by object name. Reachability and Opener supply the platform objects they
 * need from function-local statics, which live until the program ends.
 */
#include "app/StageKitWiring.h"

#include "app/NetworkWarningWiring.h"
#include "app/PromoClipLoader.h"
#include "app/SafeAreaWiring.h"
#include "core/PopUpManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "platform/NetworkReachability.h"
#include "platform/UrlOpener.h"
#include "ui/NetworkChecker.h"
#include "ui/PopUpOurGames.h"

namespace app {

// A reachability object that is already installed wins; the local static is installed as a
// fallback only when there is none, so the dereference below has a target.
platform::NetworkReachability& StageKitWiring::Reachability() {
    static platform::NetworkReachability reachability;
    if (!platform::NetworkReachability::Installed())
        platform::NetworkReachability::Install(&reachability);
    return *platform::NetworkReachability::Installed();
}

platform::UrlOpener& StageKitWiring::Opener() {
    static platform::UrlOpener opener;
    return opener;
}

void StageKitWiring::Build(engine::Engine& engine) {
    // Both sit inside the device's safe area, like the stage screen they belong to: the banner
    // stays over the picture, the card clear of a notch.
    SafeAreaWiring::Attach(&NetworkWarningWiring::Build(engine, &Reachability())->Object());

    engine::Canvas* canvas =
        engine::UiFactory::CreateCanvas(engine, "OurGamesVideoClip", kPopUpSortOrder);
    SafeAreaWiring::Attach(&canvas->Object());
    qb::PopUpOurGames* popUp = qb::PopUpOurGames::Create(
        &canvas->Object(), PromoClipLoader::Load(PromoClipLoader::kOurGamesClip), &Opener());
    // Without a popup manager the popup is still created but not added to one, so create the
    // manager before calling Build.
    if (qb::PopUpManager* manager = qb::PopUpManager::Instance())
        manager->AddPopups({popUp});
}

// Looks up the canvas, then the popup below it, then the component, and returns null as soon as
// one of them is missing.
qb::PopUpOurGames* StageKitWiring::OurGames(engine::Engine& engine) {
    engine::GameObject* canvas = engine.FindByName("OurGamesVideoClip");
    engine::GameObject* popUp = canvas ? canvas->Find(qb::PopUpOurGames::kPopUpKey) : nullptr;
    return popUp ? popUp->GetComponent<qb::PopUpOurGames>() : nullptr;
}

}  // namespace app
