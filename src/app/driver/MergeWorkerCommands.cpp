/*
 * Answers the driver commands "workers" and "city", which report on and change the merge mode's
 * workers and city buildings. Both handlers check their fields before acting, then act, then read
 * the models again for the reply. Workers must cope with a merge screen that is not built yet and
 * gives a shorter reply in that case, while City works on the registered models alone. A refused
 * city purchase is part of a normal reply, whereas bad fields and absent models throw DriverError.
 */
#include "app/driver/MergeWorkerCommands.h"

#include <string>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "app/screens/MergeWorkerPopups.h"
#include "core/GameStores.h"
#include "core/Models.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "merge/city/MargeGameCityShop.h"
#include "merge/city/ModelMergeGameCity.h"
#include "merge/model/ModelMergeGame.h"
#include "merge/workers/MergeGameWorker.h"
#include "merge/workers/MergeGameWorkerManager.h"
#include "merge/workers/ModelMergeWorkerRight.h"

namespace app {
namespace {

using nlohmann::json;

// Indexed by the value of MergeCityKind. City writes these names and CityKindOf searches them, so
// a name taken from a reply can be sent back as "buy".
constexpr const char* kCityNames[qb::ModelMergeGameCity::KindCount] = {
    "Automation", "CityHall", "Warehouse", "Bank", "Marketing"};
// Indexed by the worker body's State, so the order must follow that enum.
constexpr const char* kStateNames[] = {"Moving", "Working", "Waiting", "WaitHome"};

template <class Model>
Model& Registered(const char* name) {
    if (!qb::Models::Instance())
        throw DriverError("the model registry is not running yet (the stage scene starts it)");
    if (!qb::Models::HasModel<Model>())
        throw DriverError(std::string("no ") + name + " is registered");
    return qb::Models::GetModel<Model>();
}

json WorkerJson(const qb::MergeGameWorker& w) {
    // A worker without a grid cell reports null, which keeps it apart from one at cell (0, 0).
    json grid = w.grid ? json::array({w.grid->x, w.grid->y}) : json(nullptr);
    const auto& body = w.body;
    // The mask keeps the index within the four names: 3 gives "WaitHome", and a value of 4 would
    // wrap round to "Moving".
    return {{"name", w.Object().Name()},
            {"grid", grid},
            {"active", body.isActive},
            {"state", kStateNames[static_cast<int>(body.State) & 3]},
            {"task", body.CurrentTask ? json(body.CurrentTask->ToString()) : json(nullptr)},
            {"position", json::array({body.position.x, body.position.y})}};
}

// workers: the worker time, the right, the trial and every figure; "grant" adds seconds of
// worker time as a paid block would, "permanent": true grants the permanent-worker right.
json Workers(const json& command) {
    CommandFields fields(command);
    const auto grant = fields.OptionalNumber("grant");
    // The negated range also refuses NaN. The upper limit of 86400 seconds is itself accepted.
    if (grant && !(*grant > 0 && *grant <= 24 * 3600))
        throw DriverError("field grant must be seconds above 0 and at most a day");
    const auto permanent = fields.OptionalBool("permanent");
    if (permanent && !*permanent)
        throw DriverError("the permanent-worker right is never taken back; permanent must be true");
    auto& right = Registered<qb::ModelMergeWorkerRight>("ModelMergeWorkerRight");
    auto& model = Registered<qb::ModelMergeGame>("ModelMergeGame");
    // The manager exists with the merge screen, but its time is the saved one only once the
    // board has been built this run: before that it reads 0, and the reply says not built.
    qb::MergeGameWorkerManager* workers = CurrentWorkers();
    // From here on a null pointer stands for both cases, no manager and a time not yet restored,
    // so the later code needs just one test.
    if (workers && !workers->TimeRestored())
        workers = nullptr;
    // Checked before the permanent right is granted, so a request with both fields cannot grant
    // the right and then fail on the time.
    if (grant && !workers)
        throw DriverError("the merge screen is not built yet: open the merge mode first");

    // Repeating the request does nothing once the right is held. The right can be granted without
    // a built screen; only the call to the running manager is then skipped.
    if (permanent && !right.IsGranted()) {
        right.Grant();
        if (workers)
            workers->PurchaseWorker();
    }
    if (grant)
        workers->ActivateWorkers(static_cast<float>(*grant));

    // These figures do not need the manager, so they are answered even when "built" is false.
    // "saved_time" comes from the save store and reads 0 when nothing was saved, while "time"
    // below is the manager's own value.
    json reply = {{"permanent", right.IsGranted()},
                  {"trial_available", model.IsTryWorker},
                  {"granted_block", PopUpMargeGameWorkers::GrantedTime()},
                  {"saved_time",
                   qb::GameStores::Save().Load<float>(qb::MergeGameWorkerManager::SaveKey, 0.0f)}};
    if (!workers) {
        reply["built"] = false;
        return reply;
    }
    reply["built"] = true;
    reply["active"] = workers->IsActive();
    reply["time"] = workers->GetTime();
    reply["time_text"] = workers->GetTimeText();
    json list = json::array();
    for (const qb::MergeGameWorker* w : workers->Workers())
        list.push_back(WorkerJson(*w));
    reply["workers"] = list;
    return reply;
}

// Matches the exact spelling, case included, and throws for an unknown name. The -1 in City
// therefore only means that nothing is to be bought.
int CityKindOf(const std::string& name) {
    for (int i = 0; i < qb::ModelMergeGameCity::KindCount; ++i)
        if (name == kCityNames[i])
            return i;
    throw DriverError("no city building named '" + name +
                      "' (Automation, CityHall, Warehouse, Bank, Marketing)");
}

// city: every building's level, power and next price; "buy" buys the next level of a building
// with merge coins as its row's button does.
json City(const json& command) {
    CommandFields fields(command);
    const auto buy = fields.OptionalString("buy");
    const int kind = buy ? CityKindOf(*buy) : -1;
    auto& city = Registered<qb::ModelMergeGameCity>("ModelMergeGameCity");
    auto& wallet = Registered<qb::ModelWalletDouble>("ModelWalletDouble");

    json reply = json::object();
    if (buy) {
        // A negative result means no purchase.
        const int lv = qb::BuyCityLevel(city, wallet, static_cast<qb::MergeCityKind>(kind));
        reply["bought"] = lv >= 0;
        // The reason is worked out afterwards from the cost: NoCost means there is no further
        // level to buy, and any other cost is put down to too few coins.
        if (lv < 0)
            reply["reason"] =
                city.GetCost(static_cast<qb::MergeCityKind>(kind)) == qb::ModelMergeGameCity::NoCost
                    ? "top level"
                    : "not enough merge coins";
    }
    json buildings = json::object();
    // Filled after the purchase, so a building just bought shows its new level and the price of
    // the one after it.
    for (int i = 0; i < qb::ModelMergeGameCity::KindCount; ++i) {
        const auto k = static_cast<qb::MergeCityKind>(i);
        const double cost = city.GetCost(k);
        // "cost" carries the raw number, which at the top level is the NoCost marker and not a
        // price; "cost_shown" replaces it with "max".
        buildings[kCityNames[i]] = {{"level", city.GetLv(k)},
                                    {"power", city.GetPower(k)},
                                    {"cost", cost},
                                    {"cost_shown", cost == qb::ModelMergeGameCity::NoCost
                                                       ? json("max")
                                                       : json(qb::WalletView::GetString(cost))}};
    }
    reply["buildings"] = buildings;
    reply["bank"] = {{"coin", city.GetBankCoin()},
                     {"cash_par", city.GetBankCashPar()},
                     {"cash_power", city.GetBankCashPower()}};
    reply["merge_coins"] = wallet.GetCount(qb::CurrencyKindDouble::MergeCoin);
    reply["badge"] = city.IsBatch();
    return reply;
}

}  // namespace

void MergeWorkerCommands::Register(Driver& driver) {
    driver.RegisterCommand("workers", Workers);
    driver.RegisterCommand("city", City);
}

}  // namespace app
