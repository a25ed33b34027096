/*
 * Lets the driver set what the device reports about its network and open or close the "more games"
 * popup. Both handlers reach their objects through StageKitWiring and answer with the state read
 * back after any change. Network works on the reachability object and looks up the banner in the
 * scene, while Promo needs the stage scene to be built.
 */
#include "app/driver/KitCommands.h"

#include <optional>
#include <string>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "app/wiring/NetworkWarningWiring.h"
#include "app/wiring/StageKitWiring.h"
#include "core/PopUpManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/NetworkReachability.h"
#include "platform/UrlOpener.h"
#include "ui/OurGamesVideoClip.h"
#include "ui/PopUpOurGames.h"

namespace app {
namespace {

using nlohmann::json;
using State = platform::NetworkReachability::State;

// There is no default case, so a compiler can warn when an enumerator is added without a name. The
// last return covers values outside the enumerators.
const char* StateName(State state) {
    switch (state) {
        case State::NotReachable:
            return "none";
        case State::ReachableViaCarrierDataNetwork:
            return "carrier";
        case State::ReachableViaLocalAreaNetwork:
            return "local";
    }
    return "none";
}

// A missing "via" means "local"; any other word than the two is refused.
State ReachableVia(const CommandFields& fields) {
    const std::string via = fields.OptionalString("via").value_or("local");
    if (via == "local")
        return State::ReachableViaLocalAreaNetwork;
    if (via == "carrier")
        return State::ReachableViaCarrierDataNetwork;
    throw DriverError("field via must be \"local\" or \"carrier\", not \"" + via + "\"");
}

}  // namespace

void KitCommands::Register(Driver& driver) {
    driver.RegisterCommand("network", &KitCommands::Network);
    driver.RegisterCommand("promo", &KitCommands::Promo);
}

// Without "reachable" nothing is changed and the reply only reports. "via" counts only when
// "reachable" is true, yet it is always checked: true with "carrier" gives state "carrier", and
// false gives "none" whatever "via" says.
json KitCommands::Network(const json& command) {
    CommandFields fields(command);
    platform::NetworkReachability& reachability = StageKitWiring::Reachability();
    const std::optional<bool> reachable = CommandFields(command).OptionalBool("reachable");
    // Checked in full before anything changes: a bad "via" leaves the device as it was.
    const State via = ReachableVia(fields);
    if (reachable)
        reachability.Set(*reachable ? via : State::NotReachable);
    json reply{{"reachable", reachability.IsReachable()},
               {"state", StateName(reachability.Current())}};
    // The banner follows at the checker's next fixed step, so after a change step a frame.
    json banner = nullptr;
    // The banner stays null when there is no engine, holder or panel, which differs from false, a
    // panel that exists but is hidden. The panel name is a lookup key and must match the scene
    // object's name letter for letter.
    if (engine::Engine::HasCurrent())
        if (engine::GameObject* holder =
                engine::Engine::Current().FindByName(NetworkWarningWiring::kHolderName))
            if (engine::GameObject* panel = holder->Find("worningPanel"))
                banner = panel->ActiveInHierarchy();
    reply["banner"] = banner;
    return reply;
}

// "open" defaults to true, so an empty request opens the popup. Asking for the state it is already
// in changes nothing.
json KitCommands::Promo(const json& command) {
    const bool open = CommandFields(command).OptionalBool("open").value_or(true);
    qb::PopUpOurGames* popUp = engine::Engine::HasCurrent()
                                   ? StageKitWiring::OurGames(engine::Engine::Current())
                                   : nullptr;
    if (!popUp)
        throw DriverError("the stage scene is not built yet");
    if (open && !popUp->Object().ActiveSelf()) {
        // Checked only when about to open, so closing and reporting work without a store address.
        if (popUp->Clip()->StoreUrl().empty())
            throw DriverError("no promoted app: OurNewAppStoreURL is empty");
        qb::PopUpManager* manager = qb::PopUpManager::Instance();
        // The manager opens by key, so it is used only when that key leads to this very popup.
        // Otherwise the popup is opened directly, so that no other one is opened in its place.
        if (manager && manager->Get<qb::PopUpBase>(qb::PopUpOurGames::kPopUpKey) == popUp)
            manager->Open(qb::PopUpOurGames::kPopUpKey);
        else
            popUp->Open();
    } else if (!open && popUp->Object().ActiveSelf()) {
        popUp->Close();
    }
    return json{{"open", popUp->Object().ActiveSelf()},
                {"app_name", popUp->Clip()->AppName()},
                {"links_opened", StageKitWiring::Opener().Opened().size()}};
}

}  // namespace app
