/*
 * Reports the merge experts and lets the driver draw, equip, unequip or give one. Expert picks the
 * action, the field helpers turn request fields into checked indexes and IDs, and Describe then
 * reads the model again so the reply shows the state after the action. One rarity index, 0 to 2,
 * is shared by the names, the prices and the model's rarity list, so their orders must agree.
 */
#include "app/driver/MergeExpertCommands.h"

#include <chrono>
#include <string>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "core/Models.h"
#include "core/PopUpManager.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "merge/experts/MergeExpertAdDraw.h"
#include "merge/experts/ModelMergeGameExpert.h"
#include "merge/experts/PopUpMargeGameGetExpert.h"

namespace app {
namespace {

using nlohmann::json;
using qb::ModelMergeGameExpert;

// Indexed by the rarity's integer value and also searched by RarityField, so these words are both
// output and accepted input.
constexpr const char* kRarityNames[qb::kExpertRareCount] = {"common", "rare", "epic"};
// Indexed by the power kind's integer value, so the order must follow the enum. A new kind needs
// its name here at the matching place.
constexpr const char* kPowerNames[] = {"None",          "BatchMulti",      "ObjectMergeMulti",
                                       "CoinMulti",     "FieldObjectLvup", "ObjectDuplicate",
                                       "InstantLevelUp"};

// The registry and the model are checked one after the other, so each failure has its own message
// before GetModel is called.
ModelMergeGameExpert& Model() {
    if (!qb::Models::Instance())
        throw DriverError("the model registry is not running yet (the stage scene starts it)");
    if (!qb::Models::HasModel<ModelMergeGameExpert>())
        throw DriverError("no ModelMergeGameExpert is registered");
    return qb::Models::GetModel<ModelMergeGameExpert>();
}

// Returns the index, not the enum value: "epic" gives 2. The match is exact, so "Epic" is refused.
int RarityField(const CommandFields& fields) {
    const std::string name = fields.String("rarity");
    for (int i = 0; i < qb::kExpertRareCount; ++i)
        if (name == kRarityNames[i])
            return i;
    throw DriverError("field rarity must be common, rare or epic");
}

// Read as optional so that a missing slot gets this function's own message. The range in that text
// is written by hand and has to follow kSlotCount.
int SlotField(const CommandFields& fields) {
    const auto slot = fields.OptionalInteger("slot", 0, ModelMergeGameExpert::kSlotCount - 1);
    if (!slot)
        throw DriverError("field slot is required: 0 to 5");
    return static_cast<int>(*slot);
}

// Checks that the expert exists, not that it is owned: "equip" tests ownership itself, and "give"
// must accept experts not yet owned. The upper bound of 1073741824 keeps the cast to int in range.
int IdField(const CommandFields& fields, const ModelMergeGameExpert& model) {
    const auto id = fields.OptionalInteger("expert", 0, 1 << 30);
    if (!id)
        throw DriverError("field expert is required: an expert's ID");
    if (!model.GetExpertData(static_cast<int>(*id)))
        throw DriverError("no expert has ID " + std::to_string(*id));
    return static_cast<int>(*id);
}

json Describe(ModelMergeGameExpert& model) {
    json experts = json::array();
    for (const qb::MergeGameExpertData& d : model.DataLists()) {
        json powers = json::array();
        for (const qb::MergeGameExpertPower& p : d.PowerList)
            powers.push_back({{"kind", kPowerNames[static_cast<int>(p.Kind)]}, {"value", p.Value}});
        experts.push_back({{"id", d.ID},
                           {"name", d.NameKey},
                           {"rarity", kRarityNames[static_cast<int>(d.rare)]},
                           {"kind", d.Kind},
                           {"owned", model.IsHaveExpert(d.ID)},
                           {"powers", powers}});
    }
    // "value" is the raw price and "shown" the same number as wallet text. "left" counts what the
    // draw pool of that rarity still holds; at 0 the "draw" action refuses.
    json prices = json::object();
    json left = json::object();
    for (int i = 0; i < qb::kExpertRareCount; ++i) {
        prices[kRarityNames[i]] = {{"value", model.GetCoin(i)},
                                   {"shown", qb::WalletView::GetString(model.GetCoin(i))}};
        left[kRarityNames[i]] =
            model.GetGachaList(ModelMergeGameExpert::rareritys[static_cast<std::size_t>(i)]).size();
    }
    json values = json::object();
    // Starts at 1 to leave out "None", so the seven names give six summed values.
    for (int k = 1; k < static_cast<int>(std::size(kPowerNames)); ++k)
        values[kPowerNames[k]] =
            model.GetMergeBoostValue(static_cast<qb::MergeGameExpertPowerKind>(k));
    // The clock is read once, so "ad_open" and "ad_wait" describe the same moment. This needs a
    // current engine.
    const auto now = engine::Engine::Current().Clock().Now();
    const auto open = qb::MergeExpertAdDraw::LoadOpenTime(now);
    return {{"owned", json(std::vector<int>(model.ExpertList().begin(), model.ExpertList().end()))},
            {"equip", model.EquipID()},
            {"gacha_num", model.GachaNumList()},
            {"prices", prices},
            {"left", left},
            {"values", values},
            {"ad_open", qb::MergeExpertAdDraw::IsActive(open, now)},
            {"ad_wait", qb::MergeExpertAdDraw::RemainingText(open, now)},
            {"batch", model.IsBatch()},
            {"experts", experts}};
}

// A missing manager or popup is not an error, since the draw is already done by then and the reply
// still names the expert. The ID is set before opening so the popup has it when it appears.
void ShowGained(int id) {
    qb::PopUpManager* popUps = qb::PopUpManager::Instance();
    auto* popUp = popUps
                      ? popUps->Get<qb::PopUpMargeGameGetExpert>(qb::PopUpMargeGameGetExpert::kKey)
                      : nullptr;
    if (!popUp)
        return;
    popUp->SetData(id);
    popUp->Open();
}

// expert: the experts, slots, prices, summed powers and the ad draw's state. "action": "draw"
// pays a coin draw of "rarity" as the tab's button does; "equip" puts "expert" (an ID) into
// "slot"; "unequip" empties "slot"; "give" hands over "expert" as reaching its family's level 5
// does (source "lv_max").
json Expert(const json& command) {
    CommandFields fields(command);
    ModelMergeGameExpert& model = Model();
    const auto action = fields.OptionalString("action");
    json reply = json::object();
    if (!action) {
        // A stray field without an action is refused, so a request that forgot "action" does not
        // pass as a plain query.
        for (const char* f : {"rarity", "slot", "expert"})
            if (fields.Has(f))
                throw DriverError(std::string("field ") + f + " needs an action");
    } else if (*action == "draw") {
        const int i = RarityField(fields);
        const auto rare = ModelMergeGameExpert::rareritys[static_cast<std::size_t>(i)];
        // Tested before paying, so no coins are spent on an empty pool.
        if (model.GetGachaList(rare).empty())
            throw DriverError(std::string("every ") + kRarityNames[i] + " expert is owned");
        auto& wallet = qb::Models::GetModel<qb::ModelWalletDouble>();
        // Read before paying, so the reply gives the price asked even if the purchase changes the
        // next one.
        const double price = model.GetCoin(i);
        reply["paid"] = model.TryPayGacha(i, wallet);
        reply["price"] = price;
        // A payment that fails is a normal answer, not an error: "paid" is false, "price" is given
        // and "drawn" is absent.
        if (reply["paid"]) {
            const int id = model.Gacha(rare, engine::Engine::Current().Rng());
            reply["drawn"] = id;
            ShowGained(id);
        }
    } else if (*action == "equip") {
        const int slot = SlotField(fields);
        const int id = IdField(fields, model);
        // Tested before Equip, so an expert that is not owned is an error, while a refusal by
        // Equip itself is reported as "equipped": false.
        if (!model.IsHaveExpert(id))
            throw DriverError("expert " + std::to_string(id) + " is not owned");
        // "ok" is the driver's own; whether the slot took the expert is "equipped".
        reply["equipped"] = model.Equip(slot, id);
        if (!reply["equipped"])
            reply["why"] = "the expert sits in another slot";
    } else if (*action == "unequip") {
        reply["unequipped"] = model.Unequip(SlotField(fields));
    } else if (*action == "give") {
        const int id = IdField(fields, model);
        // "new" passes on what AddExpert returns, and ownership is not checked first.
        reply["new"] = model.AddExpert(id, ModelMergeGameExpert::kSourceLvMax);
    } else {
        throw DriverError("field action must be draw, equip, unequip or give");
    }
    json state = Describe(model);
    // The action's results are merged over the state, and a shared key would take the action's
    // value. The names differ now, such as "equip" for the slots and "equipped" for the result;
    // keep new ones distinct.
    state.update(reply);
    return state;
}

}  // namespace

void MergeExpertCommands::Register(Driver& driver) {
    driver.RegisterCommand("expert", Expert);
}

}  // namespace app
