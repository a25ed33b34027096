/*
 * Answers the driver commands "boosts" and "shop" with JSON snapshots of the merge boosts and the
 * merge store. Each handler reads its fields, finds the models through Registered, refuses what it
 * cannot do by throwing DriverError, carries out the optional action and only then builds the
 * reply, so the figures show the state after the action. The coin manager and the store are looked
 * up on each call and may be absent, in which case the reply says so or falls back to neutral
 * values.
 */
#include "app/driver/MergeStoreCommands.h"

#include <string>

#include "app/driver/CommandFields.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverError.h"
#include "core/Models.h"
#include "economy/ModelWallet.h"
#include "economy/ModelWalletDouble.h"
#include "economy/WalletView.h"
#include "engine/Engine.h"
#include "merge/boosts/MergeBoostRules.h"
#include "merge/boosts/MergeGameBoostCoinManager.h"
#include "merge/boosts/ModelMergeGameBoost.h"
#include "merge/store/MergeStoreRules.h"
#include "merge/store/PopUpMargeGameStore.h"

namespace app {
namespace {

using nlohmann::json;

// Turns both ways a model can be absent into a DriverError with a readable text. The registry's
// existence is tested first, because HasModel is only asked once there is a registry to ask.
template <class Model>
Model& Registered(const char* name) {
    if (!qb::Models::Instance())
        throw DriverError("the model registry is not running yet (it starts with the stage scene)");
    if (!qb::Models::HasModel<Model>())
        throw DriverError(std::string("no ") + name + " is registered");
    return qb::Models::GetModel<Model>();
}

// Indexed by the numeric value of mergeBoostKind, so the order must follow that enum, and a new
// kind needs its name here before a row uses it.
constexpr const char* kKindNames[] = {"BatchMulti", "ObjectMergeMulti", "ObjectDuplicate", "GoldUp",
                                      "FieldObjectPopMulti"};

const char* ObjectKindName(qb::MergeBoostObjectKind k) {
    switch (k) {
        case qb::MergeBoostObjectKind::None:
            return "None";
        case qb::MergeBoostObjectKind::ALL:
            return "ALL";
        case qb::MergeBoostObjectKind::Other:
            return "Other";
        case qb::MergeBoostObjectKind::Object1:
            return "Object1";
        case qb::MergeBoostObjectKind::Object2:
            return "Object2";
        case qb::MergeBoostObjectKind::Object3:
            return "Object3";
        case qb::MergeBoostObjectKind::Object4:
            return "Object4";
    }
    // Reached only by a value outside the listed enumerators. Without a default label, the
    // compiler can still warn when a new enumerator has no case.
    return "?";
}

// boosts: the stage's boost rows with their prices and what is bought, the coin payout's
// boost, and the coin boost's time. "buy" buys a row as its button does (merge coins);
// "coin_boost" starts or lengthens the coin boost by that many seconds.
json Boosts(const json& command) {
    CommandFields fields(command);
    auto& boosts = Registered<qb::ModelMergeGameBoost>("ModelMergeGameBoost");
    auto& coins = Registered<qb::ModelWalletDouble>("ModelWalletDouble");
    const int rows = static_cast<int>(boosts.GetMergeBoostItems().size());
    // This is a position in the boost list, not an item Id: with 5 rows the bounds are 0 to 4.
    const auto buy = fields.OptionalInteger("buy", 0, rows - 1);
    const auto seconds = fields.OptionalNumber("coin_boost");
    // Testing the negated range also refuses NaN, which fails both comparisons. 86400 is accepted,
    // 0 is not.
    if (seconds && !(*seconds > 0 && *seconds <= 24 * 3600))
        throw DriverError("field coin_boost must be seconds above 0 and at most a day");
    qb::MergeGameBoostCoinManager* manager = qb::MergeGameBoostCoinManager::Instance();
    // Must stay ahead of the purchase: a request with both "buy" and "coin_boost" would otherwise
    // spend the coins and then fail here.
    if (seconds && !manager)
        throw DriverError("the coin boost runs on the merge screen: open the merge mode first");
    const int stage = qb::ModelMergeGameBoost::StageLv();
    if (buy) {
        const qb::MergeBoostItem& item = boosts.GetMergeBoostItems()[*buy];
        // Tested before paying, so a second "buy" of the same row costs nothing.
        if (boosts.IsBought(item.Id))
            throw DriverError("boost " + std::to_string(item.Id) + " is already bought");
        const double price = qb::MergeBoostRules::Price(item, stage);
        // Payment comes first and a refusal throws, so AddBoost is reached only for a paid boost.
        if (!coins.TryUse(qb::CurrencyKindDouble::MergeCoin, price))
            throw DriverError("boost " + std::to_string(item.Id) + " costs " +
                              qb::WalletView::GetString(price) + " merge coins; not enough");
        boosts.AddBoost(item.Id);
    }
    if (seconds)
        manager->ActivateBoostCoin(static_cast<float>(*seconds));

    json items = json::array();
    // Read again after the purchase, so a row just bought already shows as bought. Prices use the
    // same stage as the payment above.
    for (const qb::MergeBoostItem& item : boosts.GetMergeBoostItems()) {
        const double price = qb::MergeBoostRules::Price(item, stage);
        items.push_back({{"id", item.Id},
                         {"kind", kKindNames[static_cast<int>(item.mergeBoostKind)]},
                         {"object_kind", ObjectKindName(item.mergeBoostObjectKind)},
                         {"level", item.Level},
                         {"power", item.Power},
                         {"price", price},
                         {"price_text", qb::WalletView::GetString(price)},
                         {"bought", boosts.IsBought(item.Id)}});
    }
    // "built" is false when there is no manager; the timing fields are then left out rather than
    // reported as zero.
    json coin = {{"built", manager != nullptr}};
    if (manager)
        coin.update({{"active", manager->IsActive()},
                     {"time", manager->GetTime()},
                     {"max", manager->GetMaxTime()},
                     {"text", manager->GetTimeText()}});
    return {{"stage", stage},
            {"items", items},
            {"gold_up", boosts.GetMergeBoostValue(qb::MergeBoostKind::GoldUp, -1, std::string())},
            {"coin_boost", coin}};
}

// shop: the free-cash window and the balances; "tab" opens the store on a tab (0 boosts,
// 1 town, 2 experts, 3 offers).
json Shop(const json& command) {
    CommandFields fields(command);
    const auto tab = fields.OptionalInteger("tab", 0, qb::PopUpMargeGameStore::kTabCount - 1);
    auto& cash = Registered<qb::ModelWallet>("ModelWallet");
    qb::PopUpMargeGameStore* store = qb::PopUpMargeGameStore::Find();
    if (tab && !store)
        throw DriverError("no store is built yet (the stage scene builds it)");
    // Done before the reply is put together, so "open" and "tab" describe the store after the
    // switch.
    if (tab)
        qb::PopUpMargeGameStore::OpenOn(static_cast<int>(*tab));
    // One reading of the clock serves both CheckAd and AdTimeLeft, so the count and the remaining
    // time refer to the same moment.
    const auto now = engine::Engine::Current().Clock().Now();
    const qb::MergeStoreRules::CashAdState ad = qb::MergeStoreRules::CheckAd(now);
    if (store)
        store->CheckAd();
    // The time left is an empty string unless adNum is above 0. Without a store, "open" is false
    // and "tab" is 0, the same number as the boosts tab, so read the two together.
    return {{"ad_num", ad.adNum},
            {"ad_max", qb::MergeStoreRules::kAdMaxNum},
            {"ad_time_left", ad.adNum > 0 ? qb::MergeStoreRules::AdTimeLeft(ad, now) : ""},
            {"merge_cash", cash.GetCount(qb::CurrencyKind::MergeCash)},
            {"gift_tickets", cash.GetCount(qb::CurrencyKind::MergeGiftTicket)},
            {"open", store && store->Object().ActiveSelf()},
            {"tab", store ? store->ActiveTab() : 0}};
}

}  // namespace

void MergeStoreCommands::Register(Driver& driver) {
    driver.RegisterCommand("boosts", Boosts);
    driver.RegisterCommand("shop", Shop);
}

}  // namespace app
